// The subject searches, called directly inside the real control window.
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>

#include "bank/search.h"
#include "study/study_fixture.h"
#include "support/case_name.h"

namespace vktest {
namespace {

// Exactly 24 characters, the width of the message line, so it needs no trailing blanks; the found
// messages in the cases below are 19 characters plus 5 blanks.
constexpr const char* kNotFound = "No more questions found!";

// Record 0 holds a question of subject 2 that must never be found.
const std::vector<FixtureQuestion> kBank = {
    {.number = 0, .subject = 2},  {.number = 1, .subject = 1},   {.number = 5, .subject = 1},
    {.number = 11, .subject = 2}, {.number = 305, .subject = 1}, {.number = 306, .subject = 3},
};

struct SearchCase {
  const char* name;
  bool forward;
  int16_t start;
  int16_t subject;
  int16_t landing;
  const char* message;  // the 24 cells of the message line
  bool reads;           // false: no record read, SavedQuestionValue kept
};

using vktest::PrintTo;

class SearchTest : public StudyTest, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(SearchTest, LandsReportsAndSavesTheNumber) {
  const SearchCase& c = GetParam();
  Start(kBank);
  record = c.start;
  num1 = c.subject;
  // 77 is no case's landing and 12345 (below) is no multiple of 3004, so a search that reads a
  // record cannot leave either value by chance.
  SavedQuestionValue = 77;
  record_length = 12345;
  std::memset(&Question, 0x5A, sizeof Question);

  c.forward ? SearchForward() : SearchBackward();

  EXPECT_EQ(record, c.landing);
  EXPECT_EQ(message_line(), c.message);
  if (c.reads) {
    EXPECT_EQ(SavedQuestionValue, c.landing);
    // The byte offset of the landing record: landing on 11 gives 11 * 3004 = 33044.
    EXPECT_EQ(record_length, static_cast<uint32_t>(c.landing) * 3004u);
  } else {
    EXPECT_EQ(SavedQuestionValue, 77);
    EXPECT_EQ(record_length, 12345u);
    EXPECT_EQ(Question.answer, 0x5A5A);
  }
}

// A forward start at 306 or above lands on 306 without a read, while 305 still steps to 306 and
// reads it, although subject 3 there does not match 1. Going back from 2 reads record 1 and stops,
// so record 0 stays unfound even though its subject is the one asked for.
INSTANTIATE_TEST_SUITE_P(
    Bounds, SearchTest,
    ::testing::Values(
        SearchCase{"ForwardAt306", true, 306, 1, 306, kNotFound, false},
        SearchCase{"ForwardAbove306", true, 400, 1, 306, kNotFound, false},
        SearchCase{"ForwardFrom305OtherSubject", true, 305, 1, 306, kNotFound, true},
        SearchCase{"ForwardOneProbeAway", true, 10, 2, 11, "Question  11 found!     ", true},
        SearchCase{"ForwardFinds306", true, 1, 3, 306, "Question 306 found!     ", true},
        SearchCase{"ForwardSubjectWithoutQuestions", true, 1, 4, 306, kNotFound, true},
        SearchCase{"BackwardAt1", false, 1, 1, 1, kNotFound, false},
        SearchCase{"BackwardAt0", false, 0, 1, 1, kNotFound, false},
        SearchCase{"BackwardBelow0", false, -5, 1, 1, kNotFound, false},
        SearchCase{"BackwardNeverFindsRecord0", false, 2, 2, 1, kNotFound, true},
        SearchCase{"BackwardSkipsOtherSubjects", false, 300, 1, 5, "Question   5 found!     ",
                   true},
        SearchCase{"BackwardSubjectWithoutQuestions", false, 306, 4, 1, kNotFound, true}),
    vktest::CaseName());

TEST_F(StudyTest, FoundNumberIsYellowOnBlueBesideTheText) {
  Start(kBank);
  record = 10;
  num1 = 2;
  SearchForward();
  // The number takes offsets 9 to 11 of the message, which starts at column 4, so 11 stands
  // right-aligned in columns 13 to 15, its leading blank coloured as well.
  for (int col = 13; col <= 15; ++col) EXPECT_EQ(vk::screen_cell(kMessageRow, col).attr, 0x1E);
  EXPECT_EQ(vk::screen_cell(kMessageRow, 4).attr, 0x1B);   // "Question"
  EXPECT_EQ(vk::screen_cell(kMessageRow, 17).attr, 0x1B);  // "found!"
}

TEST_F(StudyTest, UnreadableRecordsCountAsNoSubject) {
  // Missing bank, then a bank that ends after record 99.
  StartWithoutBank();
  num1 = 1;
  record = 1;
  SearchForward();
  EXPECT_EQ(record, 306);
  EXPECT_EQ(message_line(), kNotFound);
  SearchBackward();
  EXPECT_EQ(record, 1);
  EXPECT_EQ(message_line(), kNotFound);

  // A bank of 100 records holds 0 to 99, so the search beyond 99 gets no whole record. It is
  // written while the program runs, and the next search must pick it up.
  write_bank("vekdata", {{.number = 1, .subject = 1}, {.number = 99, .subject = 2}}, 100);
  num1 = 2;
  SearchForward();
  EXPECT_EQ(record, 99);
  Question.subject_number = 2;  // what the last whole read left must not match again
  SearchForward();
  EXPECT_EQ(record, 306);
  EXPECT_EQ(message_line(), kNotFound);
}

}  // namespace
}  // namespace vktest
