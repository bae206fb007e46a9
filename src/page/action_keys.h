// One key per action in the control window: 1-4 and A-D mark that choice,
// N NEXT>, P <PREV, G Get/Grade Question, R Reset Choice (either case).
#pragma once

#include "toolkit/vc.h"

// Names the push button a letter stands for; MainControlForm calls it as it
// makes the buttons.
void bind_action_key(char key, VCOBJ button);

// For a key that reached the control window's filter: when the key stands for
// a control and the control window's form is active, acts as a press of that
// control (the press gives it the focus, then activates it) and returns true.
// Any other key, or the same key anywhere else, is left alone (false).
bool action_key(vk::Target* target, int code);
