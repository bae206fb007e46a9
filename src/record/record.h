// The question record: 3004 bytes, no gaps, integers little-endian in the file.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

inline constexpr int kRecordSize = 3004;
inline constexpr int kTextSize = 500;

// A record as the file holds it.
using RecordBytes = std::array<unsigned char, kRecordSize>;

struct QuestionStructure {
  int16_t answer;          // number of the correct choice, 1 to 4
  int16_t subject_number;  // 1 to 4: position of the subject's name in Subjects
  char Question_text[kTextSize];
  char Explanation[kTextSize];
  char Choice1[kTextSize];
  char Choice2[kTextSize];
  char Choice3[kTextSize];
  char Choice4[kTextSize];
};

// The section count's own buffer: a second declaration of the same layout.
struct tmp_QuestionStructure {
  int16_t answer;
  int16_t subject_number;
  char Question_text[kTextSize];
  char Explanation[kTextSize];
  char Choice1[kTextSize];
  char Choice2[kTextSize];
  char Choice3[kTextSize];
  char Choice4[kTextSize];
};

// Both buffers have the file's layout: 3004 bytes, no gaps between fields.
template <typename Record>
constexpr bool has_file_layout() {
  return sizeof(Record) == kRecordSize && offsetof(Record, answer) == 0 &&
         offsetof(Record, subject_number) == 2 && offsetof(Record, Question_text) == 4 &&
         offsetof(Record, Explanation) == 504 && offsetof(Record, Choice1) == 1004 &&
         offsetof(Record, Choice2) == 1504 && offsetof(Record, Choice3) == 2004 &&
         offsetof(Record, Choice4) == 2504;
}
static_assert(has_file_layout<QuestionStructure>());
static_assert(has_file_layout<tmp_QuestionStructure>());

// File bytes <-> record, whatever the host's byte order.
void decode_record(const unsigned char (&bytes)[kRecordSize], QuestionStructure& out);
void decode_record(const unsigned char (&bytes)[kRecordSize], tmp_QuestionStructure& out);
void encode_record(const QuestionStructure& in, unsigned char (&bytes)[kRecordSize]);
// A record read straight into its buffer as file bytes: only its integers
// need putting into host order, the texts are already in place.
void decode_integers_in_place(tmp_QuestionStructure& record);

// A text field up to its first NUL or its end, whichever comes first.
inline std::string_view field_text(const char (&field)[kTextSize]) {
  std::size_t n = 0;
  while (n < kTextSize && field[n] != '\0') ++n;
  return std::string_view(field, n);
}
