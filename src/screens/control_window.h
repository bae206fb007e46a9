// Start-up, the control window and the Quit handler.
#pragma once

#include "toolkit/vc.h"

int MainControlForm();
int Get_a_Question(VCOBJ obj);
int DataExit(VCOBJ obj);
