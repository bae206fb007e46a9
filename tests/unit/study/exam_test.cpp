// The practice exam on the program's screens: nothing told while it is sat,
// answers and flags kept as given, the clock running out with a box open,
// the review of the wrong and unanswered questions only, the history written
// once per question at the end, and a resume after the terminal went away.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "history/exam_store.h"
#include "history/store.h"
#include "screens/program.h"
#include "study/exam.h"
#include "study/history_recording.h"
#include "study/study_fixture.h"

namespace vktest {
namespace {

constexpr std::time_t kNow = 1'780'000'000;

// Subject 1: questions 1 to 5 (answer 1 for odd numbers, 2 for even ones);
// subject 2: 10 and 11; subject 3: none; subject 4: 20.
std::vector<FixtureQuestion> ExamBank() {
  std::vector<FixtureQuestion> q;
  for (int n = 1; n <= 5; ++n) {
    q.push_back({.number = n,
                 .subject = 1,
                 .answer = static_cast<int16_t>(n % 2 == 1 ? 1 : 2),
                 .text = "Core question " + std::to_string(n),
                 .explanation = "Because of " + std::to_string(n) + "."});
  }
  q.push_back({.number = 10, .subject = 2, .answer = 3, .text = "Type one A"});
  q.push_back({.number = 11, .subject = 2, .answer = 4, .text = "Type one B"});
  q.push_back({.number = 20, .subject = 4, .answer = 1, .text = "Type three"});
  return q;
}

// The feedback texts of a study grade.
const char* const kFeedback[] = {"Correct! Good Job!",
                                 "Thats it! Great going!",
                                 "You got this one right!",
                                 "Very good! You're correct!",
                                 "Sorry! Number one is incorrect.",
                                 "No, thats not quite right.",
                                 "Number 3 is wrong. Try again.",
                                 "I'm afraid number 4 is the wrong choice.",
                                 "Press space bar to see explanation.",
                                 "Because of"};

// Exam settings of the tests: three questions a section, untimed unless given.
ExamOptions ThreeASection() {
  ExamOptions options;
  options.on = true;
  options.questions = 3;
  return options;
}
ExamOptions Timed(int64_t seconds) {
  ExamOptions options = ThreeASection();
  options.time_limit_s = seconds;
  return options;
}
ExamOptions Resumed() {
  ExamOptions options;
  options.on = true;
  options.resume = true;
  return options;
}

class ExamTest : public StudyTest {
 protected:
  // The exam of `options` on ExamBank, prepared as main does, then started.
  void StartExam(ExamOptions options = ThreeASection(), bool recording = false) {
    bank(ExamBank());
    Prepare(options, recording);
    StartWithoutBank();
  }
  void Prepare(ExamOptions options, bool recording) {
    start_study_history({.recording = recording, .clock = [] { return kNow; }});
    ASSERT_EQ(prepare_exam(options, recording, 77, [this] { return now_ms_; }), std::nullopt);
  }

  // The exam's questions of a subject, by number, in exam order.
  static std::vector<int16_t> Section(int16_t subject) {
    std::vector<int16_t> numbers;
    for (const auto& item : exam_session().exam.items)
      if (item.subject == subject) numbers.push_back(item.number);
    return numbers;
  }
  static int16_t RightChoice(int16_t number) {
    return number <= 5    ? static_cast<int16_t>(number % 2 == 1 ? 1 : 2)
           : number == 10 ? 3
           : number == 11 ? 4
                          : 1;
  }
  static int16_t WrongChoice(int16_t number) {
    return static_cast<int16_t>(RightChoice(number) % 4 + 1);
  }
  // Marks only that choice and takes it as the answer (R, 1-4, G).
  void Answer(int16_t choice) { input().key('r').key('0' + choice).key('g'); }
  static std::string PageText() {
    std::string text;
    for (int row = 0; row < 30; ++row) text += page_row(row) + "\n";
    return text;
  }
  static void ExpectNoFeedback() {
    const std::string page = PageText();
    for (const char* text : kFeedback) EXPECT_EQ(page.find(text), std::string::npos) << text;
  }
  static std::string ClockLine() { return vk::screen_text(9, 52, 26); }

  int64_t now_ms_ = 5'000'000;
};

TEST_F(ExamTest, StartsOnTheFirstExamQuestionOfTheHighlightedSection) {
  StartExam();
  const std::vector<int16_t> core = Section(1);
  ASSERT_EQ(core.size(), 3u);
  EXPECT_EQ(Section(2).size(), 2u);  // all of a small section
  EXPECT_TRUE(Section(3).empty());
  EXPECT_EQ(page_row(1).substr(0, 14),
            "  Question " + std::string(core[0] < 10 ? "  " : " ") + std::to_string(core[0]));
  EXPECT_EQ(vk::screen_text(7, 74, 3), "  3");  // the section count: its exam questions
  EXPECT_EQ(ClockLine(), "Practice exam             ");
  EXPECT_NE(trimmed_row(0).find(" VEK Study Guide - exam "), std::string::npos) << trimmed_row(0);
  EXPECT_EQ(status_row(), " Select the subject to study");
  EXPECT_EQ(message_line(), std::string(24, ' '));
  EXPECT_EQ(score_fields(), "  0|   |   ");
}

TEST_F(ExamTest, AnAnswerIsTakenWithoutAWordAndKeptMarked) {
  bank(ExamBank());
  Prepare(ThreeASection(), false);
  const std::vector<int16_t> core = Section(1);
  // A wrong answer, then straight on: the grade waits for no key.
  Answer(WrongChoice(core[0]));
  input().then([&] {
    ExpectNoFeedback();
    EXPECT_EQ(exam_session().exam.items[0].given.has_value(), true);
    EXPECT_EQ(score_fields(), "  1|   |   ");
  });
  input().key('n').then([&] {
    EXPECT_NE(page_row(1).find(std::to_string(core[1])), std::string::npos);
    EXPECT_EQ(button1 + button2 + button3 + button4, 0);  // not answered yet
  });
  Answer(RightChoice(core[1]));
  input().then(ExpectNoFeedback);
  // Back to the first: its answer shows marked; a changed answer replaces it.
  input().key('p').then([&] {
    const int16_t marks[4] = {button1, button2, button3, button4};
    EXPECT_EQ(marks[WrongChoice(core[0]) - 1], 1);
  });
  input().key('r');  // Reset Choice clears the marks, not the answer
  Answer(RightChoice(core[0]));
  // Nothing marked and Get/Grade: unanswered again.
  input().key('n').key('r').key('g').then([&] {
    const auto& items = exam_session().exam.items;
    EXPECT_TRUE(items[0].right());
    EXPECT_FALSE(items[1].given.has_value());
    EXPECT_EQ(score_fields(), "  1|   |   ");
  });
  StartWithoutBank();
}

TEST_F(ExamTest, FlagsTheShownQuestionAndEditDataAndResetScoreOnlySaySo) {
  StartExam();
  input().key('f').then([] {
    EXPECT_EQ(page_row(1).substr(16), "Flagged for later");
    EXPECT_TRUE(exam_session().exam.items[0].flagged);
  });
  input().key('F').then([] {
    EXPECT_EQ(page_row(1).find("Flagged"), std::string::npos);
    EXPECT_FALSE(exam_session().exam.items[0].flagged);
  });
  click(kResetScore);
  input().then([] { EXPECT_EQ(status_row(), " Not available in the practice exam"); });
  click(kEditData);
  input().then([] {
    EXPECT_EQ(status_row(), " Not available in the practice exam");
    EXPECT_EQ(vcWinFromID(kEditWindowId), nullptr);
  });
  input().key('x').then(
      [] { EXPECT_EQ(status_row(), " Edit the current question and save it to the data file"); });
  // A click into the question window puts the notice away as well; F flags
  // there too.
  click(kResetScore);
  click(ScreenCell{18, 30});
  input().then([] { EXPECT_EQ(status_row(), " Press to clear the currently displayed score"); });
  input().key('f').then([] {
    EXPECT_EQ(vcCurrentWin(), vcWinFromID(kQuestionWindowId));
    EXPECT_TRUE(exam_session().exam.items[0].flagged);
    EXPECT_NE(page_row(1).find("Flagged for later"), std::string::npos) << page_row(1);
  });
  Run();
}

// A page too long for the window is shown from below its title line; the
// flag, written on that line, must not pull the view up to it, and F keeps
// the part of the page the student scrolled to.
TEST_F(ExamTest, TheFlagLeavesTheViewOfALongPageWhereItWas) {
  std::vector<FixtureQuestion> long_pages;
  for (int n = 1; n <= 2; ++n) {
    long_pages.push_back({.number = n,
                          .text = text_of(160, 'q'),
                          .choice1 = text_of(160, 'a'),
                          .choice2 = text_of(160, 'b'),
                          .choice3 = text_of(160, 'c'),
                          .choice4 = "Fourth"});
  }
  bank(long_pages);
  Prepare(ThreeASection(), false);
  const auto top_row = [] { return vk::screen_text(kPageTop, kPageLeft, 76); };
  std::string natural;
  input().then([&] {
    natural = top_row();
    ASSERT_EQ(natural.find("Question"), std::string::npos) << "the page must start out of view";
  });
  input().key('f').then([&] {
    EXPECT_TRUE(exam_session().exam.items[0].flagged);
    EXPECT_EQ(top_row(), natural);
  });
  // Scrolled down from a choice, flagged again (unflagged): the view stays.
  std::string scrolled;
  input().key('\t').key(vckey.pgdn).then([&] {
    scrolled = top_row();
    EXPECT_NE(scrolled, natural);
  });
  input().key('f').then([&] {
    EXPECT_FALSE(exam_session().exam.items[0].flagged);
    EXPECT_EQ(top_row(), scrolled);
  });
  // A flagged question landed on: shown as any other page; answered, its
  // page (now without the instructions) fits from the top, flag and all.
  input().key('f').key('n').key('p').then([&] { EXPECT_EQ(top_row(), natural); });
  input().key('1').key('g').then([&] {
    EXPECT_TRUE(exam_session().exam.items[0].given.has_value());
    EXPECT_EQ(vk::screen_text(kPageTop + 1, kPageLeft + 16, 17), "Flagged for later");
  });
  StartWithoutBank();
}

TEST_F(ExamTest, TheHelpBoxListsTheExamsKeysAndThenTheReviews) {
  StartExam();
  const auto box_has = [](const char* text) {
    for (int row = 6; row <= 20; ++row)
      if (trimmed_row(row).find(text) != std::string::npos) return true;
    return false;
  };
  input().key(0x13B).then([&] {
    EXPECT_TRUE(box_has("flag the question, or unflag it"));
    EXPECT_TRUE(box_has("Ctrl-P, Ctrl-N"));
    EXPECT_TRUE(box_has("finish the exam (asks first)"));
    EXPECT_TRUE(box_has("practice exam"));
  });
  input().key(' ').key(0x1B).key('y').key(' ').key(0x13B).then([&] {
    EXPECT_TRUE(box_has("the correction and the explanation"));
    EXPECT_TRUE(box_has("review of the practice exam"));
  });
  input().key(' ');
  Run();
}

TEST_F(ExamTest, TheQuitBoxCountsAndEscGoesBack) {
  StartExam();
  input().key('f');
  Answer(1);
  input().key(0x1B).then([] {
    EXPECT_NE(trimmed_row(10).find("5 unanswered, 1 flagged"), std::string::npos)
        << trimmed_row(10);
  });
  input().key('n').then([] {
    EXPECT_TRUE(exam_sitting());
    EXPECT_EQ(trimmed_row(10).find("unanswered"), std::string::npos);
  });
  input().key(0x1B).key(0x1B).then([] { EXPECT_TRUE(exam_sitting()); });
  Run();
}

TEST_F(ExamTest, TheTimeRunsOutWhileABoxIsOpenAndTheExamEnds) {
  bank(ExamBank());
  Prepare(Timed(90), false);
  input().then([] { EXPECT_EQ(ClockLine(), "Exam time left 1:30       "); });
  input().then([this] { now_ms_ += 1'000; });
  input().deadline_passes().then([] { EXPECT_EQ(ClockLine(), "Exam time left 1:29       "); });
  input().key(0x1B).then([] { EXPECT_NE(trimmed_row(10).find("unanswered"), std::string::npos); });
  input().then([this] { now_ms_ += 89'500; });
  input().deadline_passes().then([] {
    EXPECT_TRUE(exam_reviewing());
    EXPECT_NE(trimmed_row(7).find("Exam result"), std::string::npos) << trimmed_row(7);
    bool time_up = false;
    for (int row = 0; row < 25; ++row)
      time_up =
          time_up || trimmed_row(row).find("Time is up. Exam not passed, time 1:30 of 1:30") !=
                         std::string::npos;
    EXPECT_TRUE(time_up);
  });
  input().key(' ').then([] {
    EXPECT_EQ(ClockLine(), "Exam review               ");
    EXPECT_EQ(exam_session().exam.time_used_ms, 90'000);
  });
  StartWithoutBank();
}

// The student clicked into the question window to scroll it when the time
// ran out: the tally and the review's first page still go to their places.
TEST_F(ExamTest, TheTimeRunsOutWhileTheQuestionWindowIsCurrent) {
  bank(ExamBank());
  Prepare(Timed(60), false);
  const std::vector<int16_t> core = Section(1);
  Answer(RightChoice(core[0]));
  click(ScreenCell{18, 30});
  input().then([this] {
    ASSERT_EQ(vcCurrentWin(), vcWinFromID(kQuestionWindowId));
    now_ms_ += 60'000;
  });
  input().deadline_passes().then([] { EXPECT_TRUE(exam_reviewing()); });
  input().key(' ').then([&] {
    EXPECT_EQ(score_fields(), "  1|  1| 16");
    EXPECT_EQ(message_line().substr(0, 9), "Question ") << message_line();
    EXPECT_NE(message_line().find(std::to_string(core[1]) + " found!"), std::string::npos);
    EXPECT_NE(page_row(1).find(std::to_string(core[1])), std::string::npos) << page_row(1);
    EXPECT_EQ(page_row(1).find("Points"), std::string::npos) << page_row(1);
  });
  input().key('n').then([&] {
    EXPECT_NE(page_row(1).find(std::to_string(core[2])), std::string::npos) << page_row(1);
  });
  StartWithoutBank();
}

TEST_F(ExamTest, TheReviewVisitsOnlyTheWrongAndUnansweredWithTheirCorrection) {
  bank(ExamBank());
  Prepare(ThreeASection(), false);
  const std::vector<int16_t> core = Section(1);
  Answer(RightChoice(core[0]));
  input().key('n');
  Answer(WrongChoice(core[1]));
  // core[2] left unanswered; finish.
  input().key(0x1B).key('y').then([] { EXPECT_TRUE(exam_reviewing()); });
  input().key(' ').then([&] {
    // The first question to look at is the wrong one.
    EXPECT_NE(page_row(1).find(std::to_string(core[1])), std::string::npos) << page_row(1);
    EXPECT_EQ(score_fields(), "  2|  1| 16");
  });
  input().key('g').then([&] {
    EXPECT_NE(page_row(1).find(WrongChoice(core[1]) == 1   ? "Sorry! Number one is incorrect."
                               : WrongChoice(core[1]) == 2 ? "No, thats not quite right."
                               : WrongChoice(core[1]) == 3 ? "Number 3 is wrong. Try again."
                                                           : "I'm afraid number 4"),
              std::string::npos)
        << page_row(1);
  });
  input().key(' ').then(
      [&] { EXPECT_EQ(page_row(1), "  Because of " + std::to_string(core[1]) + "."); });
  input().key(' ').key('n').then(
      [&] { EXPECT_NE(page_row(1).find(std::to_string(core[2])), std::string::npos); });
  input().key('g').then([] { EXPECT_NE(page_row(1).find("Not answered."), std::string::npos); });
  input().key(' ').key(' ');
  input().key('n').then([] {
    EXPECT_EQ(message_line(), "No more questions found!");
    EXPECT_EQ(page_row(2), "  Can't move forward any further...press the PREV key to continue.");
  });
  input().key('p').key('p').key('p').then([&] {
    // Back past the wrong one: never the right one.
    EXPECT_EQ(page_row(2), "  Can't move back any further...press any key to continue.");
  });
  input().key('g').then([&] {
    // Get/Grade after the error page: the first question to look at again.
    EXPECT_NE(page_row(1).find(std::to_string(core[1])), std::string::npos) << page_row(1);
  });
  click(kLast);
  input().then([&] { EXPECT_NE(page_row(1).find(std::to_string(core[2])), std::string::npos); });
  input().key(0x1B);  // ends the program
  StartWithoutBank();
  EXPECT_EQ(score_fields(), "  2|  1| 16");  // the review graded nothing
  EXPECT_EQ(Total_questions_answered, 0);
}

TEST_F(ExamTest, TheHistoryCountsEachQuestionOnceAtTheEndAsFinallyAnswered) {
  bank(ExamBank());
  Prepare(ThreeASection(), true);
  const std::vector<int16_t> core = Section(1);
  Answer(WrongChoice(core[0]));
  Answer(RightChoice(core[0]));  // changed: counts once, as given last
  input().then([] {
    vkhistory::HistoryStore* store = writable_history();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->attempt_count(history_bank()).value(), 0);  // nothing graded yet
    auto exam = vkhistory::latest_unfinished_exam(*store, history_bank());
    ASSERT_TRUE(exam && exam.value());
    EXPECT_TRUE(exam.value()->items[0].right());  // the answer is kept as given
  });
  input().key(0x1B).key('y').key(' ').then([&] {
    vkhistory::HistoryStore* store = writable_history();
    ASSERT_NE(store, nullptr);
    const auto attempts = store->attempts(history_bank()).value();
    ASSERT_EQ(attempts.size(), exam_session().exam.items.size());
    int right = 0;
    for (const auto& a : attempts) right += vkhistory::is_right(a.marks, a.answer);
    EXPECT_EQ(right, 1);
    EXPECT_EQ(latest_right(core[0], exam_session().exam.items[0].record_hash), true);
    EXPECT_EQ(latest_right(core[1], exam_session().exam.items[1].record_hash), false);
    EXPECT_EQ(store->memory(history_bank()).value().size(), attempts.size());
  });
  input().key(0x1B);
  StartWithoutBank();
}

TEST_F(ExamTest, AfterTheTerminalWentAwayResumeKeepsAnswersFlagsAndTheTimeLeft) {
  bank(ExamBank());
  Prepare(Timed(600), true);
  const std::vector<int16_t> core = Section(1);
  Answer(WrongChoice(core[0]));
  input().key('n').key('f');
  input().then([this] { now_ms_ += 61'000; });
  input().terminate();  // SIGHUP: the loop ends, the time used is kept
  run_program();
  ASSERT_TRUE(exam_sitting());

  // The next run: --exam --resume, later by the clock.
  start_study_history({});
  now_ms_ += 3'600'000;
  Prepare(Resumed(), true);
  const auto& items = exam_session().exam.items;
  EXPECT_EQ(Section(1), core);
  EXPECT_EQ(items[0].given,
            (vkhistory::Marks{WrongChoice(core[0]) == 1, WrongChoice(core[0]) == 2,
                              WrongChoice(core[0]) == 3, WrongChoice(core[0]) == 4}));
  EXPECT_TRUE(items[1].flagged);
  EXPECT_FALSE(items[0].flagged);
  EXPECT_EQ(exam_time_used_ms(), 61'000);
  input().then([] { EXPECT_EQ(ClockLine(), "Exam time left 8:59       "); });
  StartWithoutBank();
}

TEST_F(ExamTest, WithoutABankThePageSaysSoAndTheExamIsEmpty) {
  Prepare(ThreeASection(), false);
  StartWithoutBank();
  EXPECT_TRUE(exam_session().exam.items.empty());
  EXPECT_NE(PageText().find("Data file corrupt or missing"), std::string::npos) << PageText();
  EXPECT_EQ(vk::screen_text(7, 74, 3), "  0");
}

TEST_F(ExamTest, ResumeWithoutAnUnfinishedExamSaysSo) {
  bank(ExamBank());
  start_study_history({.recording = true, .clock = [] { return kNow; }});
  EXPECT_EQ(prepare_exam(Resumed(), true, std::nullopt),
            "no unfinished exam to resume for this bank");
}

TEST_F(ExamTest, TheReportIsPrintedAfterTheRun) {
  bank(ExamBank());
  Prepare(ThreeASection(), false);
  Answer(RightChoice(Section(1)[0]));
  input().key(0x1B).key('y').key(' ').key(0x1B);
  std::FILE* out = std::tmpfile();
  run_program();
  exam_end_of_run(out);
  std::rewind(out);
  char text[2048] = {};
  ASSERT_GT(std::fread(text, 1, sizeof text - 1, out), 0u);
  std::fclose(out);
  const std::string report = text;
  EXPECT_NE(report.find(", seed 77, pass mark 70%, time 0:00\n"), std::string::npos) << report;
  EXPECT_NE(report.find("CORE                   1         3      3 not passed\n"),
            std::string::npos)
      << report;
  EXPECT_NE(report.find("TYPE I QUESTIONS       0         2      2 not passed\n"),
            std::string::npos);
  EXPECT_EQ(report.find("TYPE II QUESTIONS"), std::string::npos);  // left out: no questions
  EXPECT_NE(report.find("All sections           1         6        not passed\n"),
            std::string::npos);
}

}  // namespace
}  // namespace vktest
