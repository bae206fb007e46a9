// Placeholder until the subject search lands.
#include "bank/search.h"

int SearchForward() { return 0; }
int SearchBackward() { return 0; }
