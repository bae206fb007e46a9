/*
 * Scans the bank file and turns each record the scan delivers into its number, subject and the
 * hash of its raw bytes; a failed scan returns an error naming the file, and the questions
 * gathered so far are dropped.
 */
#include "history/bank_questions.h"

#include "history/record_hash.h"
#include "record/bank_format.h"
#include "record/record_scan.h"

namespace vkhistory {

// The scan's buffer goes straight to record_hash, so both headers must agree on the record size.
static_assert(kHashedRecordSize == kRecordSize);

Result<std::vector<BankQuestion>> read_bank_questions(const std::filesystem::path& bank) {
  std::vector<BankQuestion> questions;
  const auto failure =
      scan_records(bank.c_str(), [&](int16_t number, const unsigned char(&bytes)[kRecordSize]) {
        QuestionStructure record{};
        decode_record(bytes, record);
        questions.push_back(BankQuestion{number, record.subject_number, record_hash(bytes)});
      });
  if (failure) return Error{bank.string() + ": " + failure->what + ": " + failure->error.message()};
  return questions;
}

}  // namespace vkhistory
