// The question page and the section count.
#pragma once

#include <cstdint>

#include "toolkit/vc.h"

int WriteToWindow(VCWIN w);
int PrintQuestion();
int Count_Questions();

// WriteToWindow with `questions` as the section's count, where the bank's
// count would not be the one shown: the bank is not read for it.
void write_page_counted(int16_t questions);
// The section count in the control window: `questions` in the selected section.
void show_section_count(int16_t questions);
