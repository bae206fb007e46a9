// Placeholder until the question page lands.
#include "screens/question_page.h"

int WriteToWindow(VCWIN) { return 0; }
int PrintQuestion() { return 0; }
int Count_Questions() { return 0; }
