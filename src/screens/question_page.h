// The question page and the section count.
#pragma once

#include "toolkit/vc.h"

// Opens the question window as main does and makes it the current window.
void OpenQuestionWindow();

int WriteToWindow(VCWIN w);
int PrintQuestion();
int Count_Questions();
