// One pass over the bank for the study modes and the history.
#include "study/bank_scan.h"

#include <cstdio>

#include "bank/bank_state.h"
#include "bank/globals.h"
#include "history/record_hash.h"
#include "record/record_scan.h"

static_assert(vkhistory::kHashedRecordSize == kRecordSize);

BankScan scan_bank() {
  BankScan scan{};
  const auto failure = scan_records(
      bank_state().path.c_str(), [&](int16_t n, const unsigned char(&bytes)[kRecordSize]) {
        QuestionStructure question{};
        decode_record(bytes, question);
        scan[static_cast<std::size_t>(n)] = {true, question.subject_number,
                                             vkhistory::record_hash(bytes)};
      });
  // A bank that cannot be read through has no questions to study by history,
  // as one that cannot be opened.
  if (failure) scan = BankScan{};
  return scan;
}
