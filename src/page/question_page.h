// The question page and the section count.
#pragma once

#include "toolkit/vc.h"

int WriteToWindow(VCWIN w);
int PrintQuestion();
int Count_Questions();
