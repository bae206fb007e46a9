// Records of a bank in memory, decoded through the program's own reader.
#include <algorithm>
#include <cstring>

#include "vekbank/vekbank.h"

namespace vekbank {

// Gives access to single records in a bank's bytes. The division drops a partial record at the
// end, and record_at checks no bounds, so callers keep its number from 0 to below this count. Both
// text_fields overloads return pointers into the record they are given.
int complete_records(const Bank& bank) {
  return static_cast<int>(bank.size() / kRecordSize);
}

QuestionStructure record_at(const Bank& bank, int number) {
  unsigned char bytes[kRecordSize];
  std::memcpy(bytes, bank.data() + record_offset(static_cast<int16_t>(number)), kRecordSize);
  QuestionStructure q{};
  decode_record(bytes, q);
  return q;
}

std::array<const char (*)[kTextSize], 6> text_fields(const QuestionStructure& q) {
  return {&q.Question_text, &q.Choice1, &q.Choice2, &q.Choice3, &q.Choice4, &q.Explanation};
}

std::array<char (*)[kTextSize], 6> text_fields(QuestionStructure& q) {
  return {&q.Question_text, &q.Choice1, &q.Choice2, &q.Choice3, &q.Choice4, &q.Explanation};
}

bool holds_anything(const QuestionStructure& q) {
  // Either number alone is enough: a record with subject 3 and no text counts as held.
  if (q.answer != 0 || q.subject_number != 0) return true;
  const auto fields = text_fields(q);
  return std::any_of(fields.begin(), fields.end(),
                     [](const char(*field)[kTextSize]) { return !field_text(*field).empty(); });
}

}  // namespace vekbank
