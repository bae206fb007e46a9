// Positioning at, reading and counting the bank's records.
#include "record/bank_format.h"

#include "record/record_scan.h"
#include "text/plain.h"

namespace {

void note(long offset, uint32_t* noted) {
  if (noted != nullptr) *noted = static_cast<uint32_t>(offset);
}

}  // namespace

std::string_view plain_subject_name(int subject) {
  if (subject < 1 || subject > static_cast<int>(kSubjectNames.size())) return {};
  return vktext::trim_blanks(kSubjectNames[static_cast<std::size_t>(subject - 1)]);
}

// Record n lies at n x 3004. The product is formed in 32 bits (a 16-bit one
// overflows from question 11 on); the signed value positions the stream, so a
// negative question number lies before the start of the file and fails.
long record_offset(int16_t number) {
  const int32_t offset = static_cast<int32_t>(number) * kRecordSize;
  return static_cast<long>(offset);
}

bool read_record(std::FILE* stream, int16_t number, QuestionStructure& out, uint32_t* noted) {
  note(record_offset(number), noted);
  // Read into bytes first: the record's integers are little-endian whatever the host.
  unsigned char bytes[kRecordSize];
  if (read_record_bytes(stream, number, bytes) != RecordRead::whole) return false;
  decode_record(bytes, out);
  return true;
}

int16_t count_subject_questions(std::FILE* stream, int16_t subject, tmp_QuestionStructure& buffer,
                                uint32_t* noted) {
  int16_t sum = 0;
  // The records lie one after the other, so the stream is repositioned only
  // when it is not already at the record.
  long at = -1;  // where the stream stands, -1 when unknown
  for (int16_t count = 1; count <= kHighestQuestion; ++count) {
    const long offset = record_offset(count);
    note(offset, noted);
    if (at != offset) {
      if (std::fseek(stream, offset, SEEK_SET) != 0) {
        at = -1;
        continue;
      }
      at = offset;
    }
    // Straight into the buffer, which has the file's layout: no second copy
    // of the 3004 bytes for each of the 306 records.
    if (std::fread(&buffer, kRecordSize, 1, stream) != 1) {
      at = -1;
      continue;
    }
    at += kRecordSize;
    decode_integers_in_place(buffer);
    if (buffer.subject_number == subject) ++sum;
  }
  return sum;
}
