// Get/Grade Question, Reset Choice and Reset Score.
#pragma once

#include "toolkit/vc.h"

int Grade_Question(VCOBJ obj);
int ResetChoice(VCOBJ obj);
int ResetScore(VCOBJ obj);
