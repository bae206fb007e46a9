// What the bank's procedures keep between calls beyond the globals: the bank
// file, the outcome of the last save, the record the editor loaded and the
// record on the page. It lives in the run's study session, which installs it.
#pragma once

#include <optional>
#include <string>

#include "bank/bank_file.h"
#include "bank/save_guard.h"
#include "bank/shown_record.h"
#include "bank/state_scope.h"
#include "record/bank_format.h"

struct BankState {
  // The bank every open goes to: kBankFile in the current directory unless
  // the command line names another file.
  std::string path = kBankFile;
  SaveOutcome save_outcome = SaveOutcome::not_saved;  // of the last SaveData_B
  std::optional<NotedRecord> noted;                   // while the editor is open
  std::optional<ShownRecord> shown;                   // while a question is on the page
};

using BankStateScope = StateScope<BankState>;

// The installed bank state; none installed ends the program.
BankState& bank_state();
