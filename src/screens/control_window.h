// Start-up, the control window, its filter and the Quit handler.
#pragma once

#include <cstdint>

#include "toolkit/vc.h"

int MainControlForm();
int Get_a_Question(VCOBJ obj);
int DataInpFilter(int msg, vk::Target* target, int32_t p1, int32_t p2, int32_t p3);
int DataExit(VCOBJ obj);
int RedrawButtons1();
