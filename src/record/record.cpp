// The record's file form: integers little-endian, texts as they are, no gaps.
#include "record/record.h"

#include <cstring>

namespace {

// Two integers of 2 bytes, then six texts without gaps. In a record of 3004 bytes that leaves 3000
// / 6 = 500 for each text, so the explanation starts at 504 and the last choice at 2504.
constexpr int kAnswerAt = 0;
constexpr int kSubjectAt = 2;
constexpr int kQuestionAt = 4;
constexpr int kExplanationAt = kQuestionAt + kTextSize;
constexpr int kChoice1At = kExplanationAt + kTextSize;
constexpr int kChoice2At = kChoice1At + kTextSize;
constexpr int kChoice3At = kChoice2At + kTextSize;
constexpr int kChoice4At = kChoice3At + kTextSize;
// Stops the build when the fields no longer fill the record exactly.
static_assert(kChoice4At + kTextSize == kRecordSize);

// Low byte first: 0x2C 0x01 gives 44 + 256 = 300, and 0xFF 0xFF gives 65535, which becomes -1.
int16_t get_int16(const unsigned char (&bytes)[kRecordSize], int at) {
  const auto u = static_cast<uint16_t>(bytes[at] | (bytes[at + 1] << 8));
  return static_cast<int16_t>(u);
}

// The unsigned copy makes the shift work on the plain bits, so -1 is written as 0xFF 0xFF.
void put_int16(unsigned char (&bytes)[kRecordSize], int at, int16_t value) {
  const auto u = static_cast<uint16_t>(value);
  bytes[at] = static_cast<unsigned char>(u & 0xFF);
  bytes[at + 1] = static_cast<unsigned char>(u >> 8);
}

// Both record types have the same fields; one template decodes either.
template <typename Record>
void decode_into(const unsigned char (&bytes)[kRecordSize], Record& out) {
  out.answer = get_int16(bytes, kAnswerAt);
  out.subject_number = get_int16(bytes, kSubjectAt);
  // Texts are copied at full size, whatever follows their end included; no terminator is added.
  std::memcpy(out.Question_text, bytes + kQuestionAt, kTextSize);
  std::memcpy(out.Explanation, bytes + kExplanationAt, kTextSize);
  std::memcpy(out.Choice1, bytes + kChoice1At, kTextSize);
  std::memcpy(out.Choice2, bytes + kChoice2At, kTextSize);
  std::memcpy(out.Choice3, bytes + kChoice3At, kTextSize);
  std::memcpy(out.Choice4, bytes + kChoice4At, kTextSize);
}

}  // namespace

void decode_record(const unsigned char (&bytes)[kRecordSize], QuestionStructure& out) {
  decode_into(bytes, out);
}

void decode_record(const unsigned char (&bytes)[kRecordSize], tmp_QuestionStructure& out) {
  decode_into(bytes, out);
}

// Expects a record just filled with the file's bytes. Call it once per read: on a big-endian host
// a second call would swap the integers back.
void decode_integers_in_place(tmp_QuestionStructure& record) {
  unsigned char head[4];
  // Copied out first, because the assignments below overwrite these same four bytes.
  std::memcpy(head, &record, sizeof head);
  record.answer = static_cast<int16_t>(static_cast<uint16_t>(head[0] | (head[1] << 8)));
  record.subject_number = static_cast<int16_t>(static_cast<uint16_t>(head[2] | (head[3] << 8)));
}

// The reverse of decode_record(). The fields cover the whole array, so `bytes` needs no clearing
// beforehand.
void encode_record(const QuestionStructure& in, unsigned char (&bytes)[kRecordSize]) {
  put_int16(bytes, kAnswerAt, in.answer);
  put_int16(bytes, kSubjectAt, in.subject_number);
  std::memcpy(bytes + kQuestionAt, in.Question_text, kTextSize);
  std::memcpy(bytes + kExplanationAt, in.Explanation, kTextSize);
  std::memcpy(bytes + kChoice1At, in.Choice1, kTextSize);
  std::memcpy(bytes + kChoice2At, in.Choice2, kTextSize);
  std::memcpy(bytes + kChoice3At, in.Choice3, kTextSize);
  std::memcpy(bytes + kChoice4At, in.Choice4, kTextSize);
}
