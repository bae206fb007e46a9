// Placeholder until the navigation commands land.
#include "study/navigation.h"

int GetNextQuestion(VCOBJ) { return 0; }
int GetPrevQuestion(VCOBJ) { return 0; }
int GetFirstQuestion(VCOBJ) { return 0; }
int GetLastQuestion(VCOBJ) { return 0; }
int NextQuestionError(VCWIN) { return 0; }
int PrevQuestionError(VCWIN) { return 0; }
