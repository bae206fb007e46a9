// The shown record, kept beside the record buffer it was read into.
#include "bank/shown_record.h"

#include <array>

#include "bank/globals.h"

namespace {

std::optional<ShownRecord> shown;

RecordBytes question_bytes() {
  unsigned char bytes[kRecordSize];
  // Encoding what was decoded gives back the bytes read, texts' tails and all.
  encode_record(Question, bytes);
  return std::to_array(bytes);
}

}  // namespace

void note_shown_record(int16_t number) {
  shown = ShownRecord{number, question_bytes()};
}

void forget_shown_record() {
  shown.reset();
}

std::optional<ShownRecord> graded_record() {
  if (!shown || question_bytes() != shown->bytes) return std::nullopt;
  return shown;
}
