// One pass over the bank for the study modes and the history.
#include "study/bank_scan.h"

#include "bank/bank_state.h"
#include "history/bank_questions.h"

BankScan scan_bank() {
  BankScan scan{};
  // A bank that cannot be read through has no questions to study by history,
  // as one that cannot be opened.
  const auto questions = vkhistory::read_bank_questions(bank_state().path);
  if (!questions) return scan;
  for (const vkhistory::BankQuestion& q : questions.value())
    scan[static_cast<std::size_t>(q.number)] = {true, q.subject, q.record_hash};
  return scan;
}
