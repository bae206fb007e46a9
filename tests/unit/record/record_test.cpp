// The record's file form: little-endian integers at offsets 0 and 2, six
// 500-byte texts after them, whatever the host's byte order.
#include <gtest/gtest.h>

#include <cstring>

#include "record/record.h"

namespace {

TEST(RecordTest, DecodesAndEncodesFieldsAtTheirOffsets) {
  unsigned char bytes[kRecordSize] = {};
  bytes[0] = 0x34, bytes[1] = 0x12;  // answer 0x1234
  bytes[2] = 0xFE, bytes[3] = 0xFF;  // subject -2
  const struct {
    int offset;
    const char* text;
  } texts[] = {{4, "question"}, {504, "explanation"}, {1004, "one"},
               {1504, "two"},   {2004, "three"},      {2504, "four"}};
  for (const auto& t : texts) std::memcpy(bytes + t.offset, t.text, std::strlen(t.text));

  QuestionStructure q;
  decode_record(bytes, q);
  EXPECT_EQ(q.answer, 0x1234);
  EXPECT_EQ(q.subject_number, -2);
  EXPECT_EQ(field_text(q.Question_text), "question");
  EXPECT_EQ(field_text(q.Explanation), "explanation");
  EXPECT_EQ(field_text(q.Choice1), "one");
  EXPECT_EQ(field_text(q.Choice2), "two");
  EXPECT_EQ(field_text(q.Choice3), "three");
  EXPECT_EQ(field_text(q.Choice4), "four");

  tmp_QuestionStructure t;
  decode_record(bytes, t);
  EXPECT_EQ(t.subject_number, -2);
  EXPECT_EQ(std::memcmp(t.Choice4, q.Choice4, kTextSize), 0);

  // Read straight into the buffer as file bytes, then its integers put right.
  tmp_QuestionStructure in_place;
  std::memcpy(&in_place, bytes, kRecordSize);
  decode_integers_in_place(in_place);
  EXPECT_EQ(in_place.answer, 0x1234);
  EXPECT_EQ(in_place.subject_number, -2);
  EXPECT_EQ(field_text(in_place.Explanation), "explanation");

  unsigned char again[kRecordSize];
  std::memset(again, 0xAA, sizeof again);
  encode_record(q, again);
  EXPECT_EQ(std::memcmp(again, bytes, kRecordSize), 0);
}

TEST(RecordTest, FieldTextStopsAtTheNulOrTheFieldsEnd) {
  QuestionStructure q{};
  std::memset(q.Question_text, 'a', kTextSize);  // no NUL at all
  std::memcpy(q.Explanation, "next", 4);
  std::memset(q.Choice1, 'b', 499);  // 499 characters and the NUL
  std::memcpy(q.Choice2, "abc\0zzz", 7);
  EXPECT_EQ(field_text(q.Question_text), std::string(500, 'a'));
  EXPECT_EQ(field_text(q.Choice1), std::string(499, 'b'));
  EXPECT_EQ(field_text(q.Choice2), "abc");
}

}  // namespace
