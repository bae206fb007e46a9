// NEXT>, <PREV, < BOF and EOF > with their error pages.
#pragma once

#include "toolkit/vc.h"

int GetNextQuestion(VCOBJ obj);
int GetPrevQuestion(VCOBJ obj);
int GetFirstQuestion(VCOBJ obj);
int GetLastQuestion(VCOBJ obj);
int NextQuestionError(VCWIN w);
int PrevQuestionError(VCWIN w);
