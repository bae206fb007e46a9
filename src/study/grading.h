// Get/Grade Question, Reset Choice, Reset Score, the key wait and the score panel.
#pragma once

#include <cstdint>

#include "toolkit/vc.h"

int Grade_Question(VCOBJ obj);
int ResetChoice(VCOBJ obj);
int ResetScore(VCOBJ obj);
int16_t get_a_key();
void DrawScorePanel();  // the eight writes of the score panel, into the current window
