// The question record: 3004 bytes, no gaps, integers little-endian in the file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

inline constexpr int kRecordSize = 3004;
inline constexpr int kTextSize = 500;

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

static_assert(sizeof(QuestionStructure) == kRecordSize);
static_assert(offsetof(QuestionStructure, answer) == 0);
static_assert(offsetof(QuestionStructure, subject_number) == 2);
static_assert(offsetof(QuestionStructure, Question_text) == 4);
static_assert(offsetof(QuestionStructure, Explanation) == 504);
static_assert(offsetof(QuestionStructure, Choice1) == 1004);
static_assert(offsetof(QuestionStructure, Choice2) == 1504);
static_assert(offsetof(QuestionStructure, Choice3) == 2004);
static_assert(offsetof(QuestionStructure, Choice4) == 2504);
static_assert(sizeof(tmp_QuestionStructure) == kRecordSize);
static_assert(offsetof(tmp_QuestionStructure, answer) == 0);
static_assert(offsetof(tmp_QuestionStructure, subject_number) == 2);
static_assert(offsetof(tmp_QuestionStructure, Question_text) == 4);
static_assert(offsetof(tmp_QuestionStructure, Explanation) == 504);
static_assert(offsetof(tmp_QuestionStructure, Choice1) == 1004);
static_assert(offsetof(tmp_QuestionStructure, Choice2) == 1504);
static_assert(offsetof(tmp_QuestionStructure, Choice3) == 2004);
static_assert(offsetof(tmp_QuestionStructure, Choice4) == 2504);

// File bytes <-> record, whatever the host's byte order.
void decode_record(const unsigned char (&bytes)[kRecordSize], QuestionStructure& out);
void decode_record(const unsigned char (&bytes)[kRecordSize], tmp_QuestionStructure& out);
void encode_record(const QuestionStructure& in, unsigned char (&bytes)[kRecordSize]);

// A text field up to its first NUL or its end, whichever comes first.
inline std::string_view field_text(const char (&field)[kTextSize]) {
  std::size_t n = 0;
  while (n < kTextSize && field[n] != '\0') ++n;
  return std::string_view(field, n);
}
