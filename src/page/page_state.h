// What the page layer keeps between calls: the push buttons the action keys
// stand for. It lives in the run's study session, which installs it.
#pragma once

#include <array>

#include "bank/state_scope.h"
#include "toolkit/vc.h"

// A letter and the push button it presses; null until MainControlForm makes it.
struct ActionKeyBinding {
  char key;
  VCOBJ button;
};

struct PageState {
  std::array<ActionKeyBinding, 4> action_keys = {
      {{'n', nullptr}, {'p', nullptr}, {'g', nullptr}, {'r', nullptr}}};
};

using PageStateScope = StateScope<PageState>;

// The installed page state; none installed ends the program.
PageState& page_state();
