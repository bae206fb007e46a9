// What the bank's procedures keep between calls beyond the globals: the
// outcome of the last save, the record the editor loaded and the record on
// the page. It lives in the run's study session, which installs it.
#pragma once

#include <optional>

#include "bank/bank_file.h"
#include "bank/save_guard.h"
#include "bank/shown_record.h"
#include "bank/state_scope.h"

struct BankState {
  SaveOutcome save_outcome = SaveOutcome::not_saved;  // of the last SaveData_B
  std::optional<NotedRecord> noted;                   // while the editor is open
  std::optional<ShownRecord> shown;                   // while a question is on the page
};

using BankStateScope = StateScope<BankState>;

// The installed bank state; none installed ends the program.
BankState& bank_state();
