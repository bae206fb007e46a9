// NEXT>, <PREV, < BOF and EOF > with their error pages.
#pragma once

#include "toolkit/vc.h"

int GetNextQuestion(VCOBJ obj);
int GetPrevQuestion(VCOBJ obj);
int GetFirstQuestion(VCOBJ obj);
int GetLastQuestion(VCOBJ obj);
int NextQuestionError(VCWIN w);
int PrevQuestionError(VCWIN w);

// A study mode or the exam past the last (or before the first) question of
// its order: "No more questions found!" and that direction's error page.
void show_none_left(bool forward, VCWIN control);
