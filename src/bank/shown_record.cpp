// The shown record, taken from the record buffer as it was read into it.
#include "bank/shown_record.h"

#include <array>

#include "bank/bank_state.h"
#include "bank/globals.h"

namespace {

RecordBytes question_bytes() {
  unsigned char bytes[kRecordSize];
  // Encoding what was decoded gives back the bytes read, texts' tails and all.
  encode_record(Question, bytes);
  return std::to_array(bytes);
}

}  // namespace

void note_shown_record(int16_t number) {
  bank_state().shown = ShownRecord{number, question_bytes()};
}

void forget_shown_record() {
  bank_state().shown.reset();
}

std::optional<ShownRecord> graded_record() {
  const std::optional<ShownRecord>& shown = bank_state().shown;
  if (!shown || question_bytes() != shown->bytes) return std::nullopt;
  return shown;
}
