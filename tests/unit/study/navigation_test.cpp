// NEXT>, <PREV, < BOF and EOF >: where they land, the number Reset Score
// returns to, the error pages, and what the user sees meanwhile.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

#include "page/question_page.h"
#include "screens/control_window.h"
#include "screens/program.h"
#include "study/grading.h"
#include "study/navigation.h"
#include "study/study_fixture.h"
#include "study/study_session.h"
#include "support/case_name.h"
#include "toolkit/backend.h"

namespace vktest {
namespace {

const std::vector<FixtureQuestion> kBank = {
    {.number = 0, .subject = 1, .text = "Record zero"},
    {.number = 1, .subject = 1, .text = "Question one"},
    {.number = 5, .subject = 1, .text = "Question five"},
    {.number = 11, .subject = 2, .text = "Question eleven"},
    {.number = 306, .subject = 1, .text = "Question last"},
};

enum class Command { Next, Prev, First, Last, ResetScore };

int Press(Command c, VCOBJ obj) {
  switch (c) {
    case Command::Next:
      return GetNextQuestion(obj);
    case Command::Prev:
      return GetPrevQuestion(obj);
    case Command::First:
      return GetFirstQuestion(obj);
    case Command::Last:
      return GetLastQuestion(obj);
    case Command::ResetScore:
      return ResetScore(obj);
  }
  return 0;
}

struct SavedCase {
  const char* name;
  int16_t start;
  std::vector<Command> commands;
  int16_t saved;
  int16_t landing;
  const char* page_row2;  // an error page's first line, or "" for a question page
};

using vktest::PrintTo;

class SavedValueTest : public StudyTest, public ::testing::WithParamInterface<SavedCase> {};

TEST_P(SavedValueTest, FirstCommandDecidesUntilASearchReads) {
  const SavedCase& c = GetParam();
  Start(kBank);
  record = c.start;  // as the editor's question-number field can leave it
  for (Command command : c.commands) Press(command, quit_button());
  Run();
  EXPECT_EQ(SavedQuestionValue, c.saved);
  EXPECT_EQ(record, c.landing);
  EXPECT_EQ(Not_Completed, FALSE);
  EXPECT_EQ(page_row(2), c.page_row2);
}

const char* const kNextError = "  Can't move forward any further...press the PREV key to continue.";
const char* const kPrevError = "  Can't move back any further...press any key to continue.";

INSTANTIATE_TEST_SUITE_P(
    Commands, SavedValueTest,
    ::testing::Values(
        SavedCase{"NextAbove306ShowsItsErrorPage", 400, {Command::Next}, 400, 400, kNextError},
        SavedCase{"NextAt306ReadsNothing", 306, {Command::Next}, 306, 306, ""},
        SavedCase{"NextThatFinds", 1, {Command::Next}, 5, 5, ""},
        SavedCase{"PrevAt1ReadsNothing", 1, {Command::Prev}, 1, 1, ""},
        SavedCase{"PrevBelow1ShowsItsErrorPage", 0, {Command::Prev}, 0, 1, kPrevError},
        SavedCase{"FirstSavesZero", 7, {Command::First}, 0, 1, ""},
        SavedCase{"LastSaves306", 7, {Command::Last}, 306, 306, ""},
        SavedCase{"LaterFirstKeepsTheFind", 1, {Command::Next, Command::First}, 5, 1, ""},
        SavedCase{"ResetScoreRestoresTheFind",
                  1,
                  {Command::Next, Command::Last, Command::ResetScore},
                  5,
                  5,
                  ""}),
    vktest::CaseName());

TEST_F(StudyTest, FirstThenResetScoreShowsRecordZeroAndPrevFails) {
  Start(kBank);
  Click(kFirst);
  Click(kResetScore);
  Click(kGrade);  // nothing marked: the page of the current number, 0
  input().then([&] {
    EXPECT_EQ(record, 0);
    EXPECT_EQ(page_row(1), "  Question   0");
    EXPECT_EQ(page_row(3), "  Record zero");
  });
  Click(kPrev);
  input().then([&] {
    EXPECT_EQ(record, 1);
    EXPECT_EQ(page_row(2), kPrevError);
    EXPECT_EQ(page_row(3), "  Returning to Question 1...Press \"Get/Grade Question\"");
  });
  Click(kResetScore);  // 0 again: no search has read a record yet
  Click(kNext);        // searches from question 1 on
  input().then([&] {
    EXPECT_EQ(record, 1);
    EXPECT_EQ(SavedQuestionValue, 1);
    EXPECT_EQ(message_line(), "Question   1 found!     ");
  });
  Run();
}

TEST_F(StudyTest, MarkedChoiceSurvivesNext) {
  Start(kBank);
  Click(kChoice[2]);
  Click(kNext);
  Run();
  EXPECT_EQ(record, 5);
  EXPECT_EQ(button2, 1);
  EXPECT_EQ(button1 + button3 + button4, 0);
  EXPECT_EQ(vk::screen_text(5, 31, 17), "(*) Choice 2 or B");
  EXPECT_EQ(page_row(3), "  Question five");
  EXPECT_EQ(page_row(10), "");  // the instruction block stays away while a choice is marked
  // The form is running again, focused on the subject list.
  EXPECT_EQ(trimmed_row(kStatusRow), " Select the subject to study");
}

TEST_F(StudyTest, NextSearchesForTheSubjectHighlightedWhenPressed) {
  Start(kBank);
  input().key(vckey.down);  // " TYPE I QUESTIONS", not yet committed
  input().then([] { EXPECT_EQ(num1, 1); });
  Click(kNext);
  Run();
  EXPECT_EQ(num1, 2);
  EXPECT_EQ(record, 11);
  EXPECT_EQ(message_line(), "Question  11 found!     ");
  EXPECT_EQ(page_row(3), "  Question eleven");
}

// Keeps every frame the toolkit presents, to see the screen in the middle of a
// handler.
class FrameRecorder final : public vk::Backend {
 public:
  void present(const vk::Frame& frame, bool) override { frames.push_back(frame); }
  std::optional<vk::Event> wait_event() override {
    if (script.empty()) return std::nullopt;
    vk::Event e = script.front();
    script.pop_front();
    return e;
  }
  void click(ScreenCell at) {
    script.push_back({vk::Event::Type::Press, 0, at.row, at.col});
    script.push_back({vk::Event::Type::Release, 0, at.row, at.col});
  }

  std::deque<vk::Event> script;
  std::vector<vk::Frame> frames;
};

std::string FrameText(const vk::Frame& frame, int row, int col, int len) {
  std::string text;
  for (int c = col; c < col + len; ++c) text += static_cast<char>(frame.at(row, c).ch);
  return text;
}

TEST(SearchingStatus, ShownWholeBeforeTheSearchStarts) {
  reset_globals();
  StudySession study;
  const SessionScope installed(study);
  ScopedTempDir dir;
  write_bank("vekdata", kBank);
  auto owned = std::make_unique<FrameRecorder>();
  FrameRecorder& recorder = *owned;
  vk::set_backend(std::move(owned));
  vcStart(0);
  open_question_window();
  MainControlForm();
  recorder.click(kNext);       // finds 5
  recorder.click(kChoice[1]);  // a mark that only the second search can show
  recorder.click(kNext);       // finds 306
  vcProcessEvents();
  vcEnd();

  const std::string searching = "                               Searching...";
  const vk::Frame* before_second = nullptr;
  for (const vk::Frame& f : recorder.frames) {
    if (FrameText(f, kStatusRow, 1, 43) == searching && FrameText(f, 3, 31, 3) == "(*)") {
      before_second = &f;
      break;
    }
  }
  ASSERT_NE(before_second, nullptr);
  for (int col = 1; col <= 43; ++col) {
    EXPECT_EQ(before_second->at(kStatusRow, col).attr, 0x1F) << col;
  }
  // The first search's result still stands: the second has not begun.
  EXPECT_EQ(FrameText(*before_second, kMessageRow, kMessageCol, 24), "Question   5 found!     ");
  EXPECT_EQ(record, 306);
}

}  // namespace
}  // namespace vktest
