// The question edit form, driven through the whole program: opened with the
// control window's " Edit Data " button over the current question.
#include <gtest/gtest.h>

#include <unistd.h>
#include <ostream>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bank/globals.h"
#include "record/record.h"
#include "screens/control_window.h"
#include "screens/program.h"
#include "support/bank_builder.h"
#include "support/case_name.h"
#include "support/headless_fixture.h"
#include "support/program_fixture.h"
#include "support/toolkit_internals.h"
#include "support/unprivileged.h"
#include "toolkit/headless.h"
#include "toolkit/vc.h"

namespace {

using vk::screen_cell;
using vk::screen_text;
using vktest::bank_bytes;
using vktest::FixtureQuestion;

using vktest::kClear;
using vktest::kFinished;
using vktest::kNext;
using vktest::kSave;

// These texts are searched for as exact substrings of the screen, so their outer blanks count, and
// a message box must show each on a single row to be found.
const std::string kNotSaved = " Question not saved! Check the data file. ";
const std::string kFull = " Editor buffer is Full! ";
const std::string kChangedElsewhere = "Question changed by another program; not saved.";
const std::string kNumberRange = " Question number must be 0 to 306. ";
const std::string kClearStatus =
    " Clear this form to add a new question - check all entries before SAVING";

// The edit window's interior row, trailing blanks cut.
std::string interior(int row) {
  // Interior coordinates start inside the frame: interior(3) reads screen row 4 from column 1.
  // Checks made through screen_cell use screen coordinates, so the same editor is cell (4, 7)
  // there.
  std::string text = screen_text(row + 1, 1, 78);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// Finds the text wherever it stands, so a test need not know where a box is placed. An empty text
// is found on any screen, so pass a message that has characters.
bool screen_shows(const std::string& text) {
  return vktest::screen_rows(0, 24).find(text) != std::string::npos;
}

// Words with single blanks, `n` characters long.
std::string words(int n) {
  std::string out;
  // Each pass adds one character, and the letter is chosen by position: "abcdef hijklm opqrst",
  // where the blank at index 6 takes the place of 'g'. A shorter result is therefore a prefix of a
  // longer one, and words(499) is words(498) plus one letter. `n` must not be negative.
  for (int i = 0; static_cast<int>(out.size()) < n; ++i)
    out += (i % 7 == 6) ? ' ' : char('a' + i % 26);
  out.resize(static_cast<std::size_t>(n));
  return out;
}

// Decodes one record out of the whole file's bytes. Record `number` starts at number *
// kRecordSize, so record 1 is the second one. The length is not checked: `file` must reach the end
// of that record.
QuestionStructure decoded(const std::vector<unsigned char>& file, int number) {
  unsigned char bytes[kRecordSize];
  std::copy_n(file.begin() + static_cast<long>(number) * kRecordSize, kRecordSize, bytes);
  QuestionStructure q{};
  decode_record(bytes, q);
  return q;
}

// Number, subject and answer are 1, 2 and 3 and the six texts all differ, so a value shown or
// saved in the wrong field is noticed. The explanation's line break makes it take two rows of its
// editor.
FixtureQuestion sample() {
  return {.number = 1,
          .subject = 2,
          .answer = 3,
          .text = "Which metal is liquid at room temperature?",
          .explanation = "Mercury melts at -39 C.\nIron, lead and tin melt far higher.",
          .choice1 = "Mercury",
          .choice2 = "Iron",
          .choice3 = "Lead",
          .choice4 = "Tin"};
}

// A test queues its input and its checks first, and run() then plays them against the program. The
// callbacks passed to then() run inside run(), so locals they capture by reference must live until
// it returns, and results are read after it.
class EditFormTest : public vktest::ProgramTest {
 protected:
  std::vector<unsigned char> file() const { return bank_on_disk(); }
  // Returns the backend so that keys and checks can be chained to the click that opens the form.
  vk::HeadlessBackend& open_editor() { return press(vktest::kEditData); }
  vk::HeadlessBackend& press(vktest::ScreenCell at) { return input().click(at.row, at.col); }
  void run() { run_program(); }
};

TEST_F(EditFormTest, OpensOverTheCurrentQuestion) {
  bank({sample()});
  // The checks below sit in a callback; if the script never reached it, they would be skipped
  // without a failure. The flag, tested after run(), rules that out.
  bool seen = false;
  open_editor().then([&] {
    seen = true;
    EXPECT_EQ(screen_text(0, 34, 11), " Edit Test ");
    EXPECT_EQ(screen_cell(0, 34).attr, 0x1F);
    // Numbers stand at the right of their fields: question 1 fills columns 52 to 54 of the screen
    // as two blanks and a digit.
    EXPECT_EQ(interior(0),
              "   Finished    Save     Clear     Question number:   1 Correct Answer: 3");
    // The name's own leading blank is in column 55, so the T of TYPE is in column 56.
    EXPECT_EQ(interior(1), std::string(33, ' ') + "Subject number:   2   TYPE I QUESTIONS");
    EXPECT_EQ(interior(2), "       Question Text");
    EXPECT_EQ(interior(3), "      Which metal is liquid at room temperature?");
    EXPECT_EQ(interior(5), "       Choice 1 or A");
    EXPECT_EQ(interior(6), "      Mercury");
    EXPECT_EQ(interior(9), "      Iron");
    EXPECT_EQ(interior(12), "      Lead");
    EXPECT_EQ(interior(15), "      Tin");
    EXPECT_EQ(interior(17), "       Explanation");
    EXPECT_EQ(interior(18), "      Mercury melts at -39 C.");
    EXPECT_EQ(interior(19), "      Iron, lead and tin melt far higher.");
    EXPECT_EQ(interior(21), "         Text boxes are limited to 499 characters including spaces");
    EXPECT_EQ(vktest::trimmed_row(24), " Enter the question number to save to");

    EXPECT_EQ(screen_cell(1, 52).attr, 0x4F) << "the focused question-number field";
    EXPECT_EQ(screen_cell(2, 51).attr, 0x70);
    EXPECT_EQ(screen_cell(1, 72).attr, 0x70);
    EXPECT_EQ(screen_cell(2, 55).attr, 0x13) << "the subject name";
    EXPECT_EQ(screen_cell(1, 35).attr, 0x1B) << "a label";
    EXPECT_EQ(screen_cell(1, 3).attr, 0x70) << "a button";
    EXPECT_EQ(screen_cell(4, 7).attr, 0x17);
    EXPECT_EQ(screen_cell(4, 71).attr, 0x17) << "editors span columns 6 to 70";
    EXPECT_EQ(screen_cell(4, 72).attr, 0x1B);
    // The frame last presented carries the text cursor, which the cell checks above cannot see. It
    // stands on the last of the field's three cells, 52 to 54, where the digit is.
    const vk::Frame& f = input().presented();
    EXPECT_TRUE(f.cursor_visible);
    EXPECT_EQ(f.cursor_row, 1);
    EXPECT_EQ(f.cursor_col, 54);
  });
  run();
  EXPECT_TRUE(seen);
}

struct SubjectCase {
  int16_t subject;
  const char* name;
};
// Test names in listings show the case, not its bytes.
using vktest::PrintTo;

class EditFormSubject : public EditFormTest, public ::testing::WithParamInterface<SubjectCase> {};

TEST_P(EditFormSubject, ShowsTheNameOnceFromTheTable) {
  // The bank is given the subject under test, so the name comes from the loaded record and not
  // from typing.
  FixtureQuestion q = sample();
  q.subject = GetParam().subject;
  bank({q});
  std::string name = GetParam().name;
  // Padded to 19 cells, the length of the longest name, " TYPE III QUESTIONS". Subjects without a
  // name must then show 19 blanks, with nothing left over in those cells.
  name.resize(19, ' ');
  open_editor().then([&] { EXPECT_EQ(screen_text(2, 55, 19), name); });
  input().key(vckey.nextfld).type("3").then([&] {
    // The first digit replaces the loaded subject instead of being added to it, so even 32767
    // turns into a blank and a 3.
    EXPECT_EQ(screen_text(2, 51, 2), " 3");
    EXPECT_EQ(screen_text(2, 55, 19), name) << "typing a number does not change the name";
  });
  run();
}

// Subjects 1 to 4 have names; 0 and 5 are the nearest values outside them, and -1 and 32767 are
// far ones. All four outside must give a blank name.
INSTANTIATE_TEST_SUITE_P(Subjects, EditFormSubject,
                         ::testing::Values(SubjectCase{1, " CORE "},
                                           SubjectCase{2, " TYPE I QUESTIONS"},
                                           SubjectCase{3, " TYPE II QUESTIONS"},
                                           SubjectCase{4, " TYPE III QUESTIONS"},
                                           SubjectCase{0, ""}, SubjectCase{5, ""},
                                           SubjectCase{-1, ""}, SubjectCase{32767, ""}));

// Where an object shows its focus: a cell and the attribute it has then.
struct FocusStop {
  // A screen cell inside the object, not an interior one.
  int row, col;
  uint8_t focused;
  // Without the leading blank that the status line puts before it; expect_focus_at adds that
  // blank.
  const char* status;
};

// The index in this list is the stop number used by the tests: 0 to 2 are the number fields, 3 to
// 8 the editors from top to bottom, 9 to 11 the buttons. Choice 3, at row 13, is stop 6. A new
// object on the form needs its entry at its place in the Tab order.
const std::vector<FocusStop> kFocusOrder = {
    {1, 52, 0x4F, "Enter the question number to save to"},
    {2, 51, 0x4F, "Enter the subject number that this question applies to"},
    {1, 72, 0x4F, "Enter the correct answer number for this question"},
    {4, 7, 0x1F, "Question text goes here..up to 498 characters"},
    {7, 7, 0x1F, "Question text goes here..up to 498 characters"},
    {10, 7, 0x1F, "Question text goes here..up to 498 characters"},
    {13, 7, 0x1F, "Question text goes here..up to 498 characters"},
    {16, 7, 0x1F, "Question text goes here..up to 498 characters"},
    {19, 7, 0x1F, "Question text goes here..up to 498 characters"},
    {1, 3, 0x4F, "Leaves the edit question page"},
    {1, 15, 0x4F, "Save this question to the data file"},
    {1, 24, 0x4F, "Clear this form to add a new question - check all entries before SAVING"},
};

// Exactly one of the stops shows the focus, and the status line names it.
void expect_focus_at(std::size_t stop, const std::string& how) {
  // All stops are examined, not just the expected one, so a highlight left behind on the previous
  // object fails too. The six editors share one status text, and only the cells tell them apart.
  for (std::size_t i = 0; i < kFocusOrder.size(); ++i) {
    const FocusStop& s = kFocusOrder[i];
    const bool focused = screen_cell(s.row, s.col).attr == s.focused;
    EXPECT_EQ(focused, i == stop) << how << ": stop " << i;
  }
  EXPECT_EQ(vktest::trimmed_row(24), std::string(" ") + kFocusOrder[stop].status) << how;
}

TEST_F(EditFormTest, TabAndShiftTabFollowTheCreationOrderAndWrap) {
  bank({sample()});
  open_editor();
  const std::size_t n = kFocusOrder.size();
  // Step 0 checks the state on opening, before any Tab. With 12 stops the loop ends at step 12,
  // where 12 % 12 = 0 expects the first field again.
  for (std::size_t i = 0; i <= n; ++i) {
    if (i > 0) input().key(vckey.nextfld);
    // Captured by value: the callback runs in run(), when this loop and its `i` are gone.
    input().then([i, n] { expect_focus_at(i % n, "Tab " + std::to_string(i)); });
  }
  // The loop left the focus on stop 0, so going back wraps to stop 11, and the next step goes to
  // 10.
  input().key(vckey.prevfld).then([n] { expect_focus_at(n - 1, "Shift-Tab from the first"); });
  input().key(vckey.prevfld).then([n] { expect_focus_at(n - 2, "Shift-Tab"); });
  // A press gives the focus; the text cursor stands in the editor pressed.
  input().press(13, 10).then([&] {
    expect_focus_at(6, "press on Choice 3");
    const vk::Frame& f = input().presented();
    EXPECT_TRUE(f.cursor_visible);
    EXPECT_EQ(f.cursor_row, 13);
    EXPECT_EQ(f.cursor_col, 10);
  });
  input().release(13, 10);
  press(kFinished);
  run();
}

TEST_F(EditFormTest, QuestionNumberFieldTakesDigits) {
  bank({sample()});
  // The first digit replaces the loaded 1, and later ones push the number to the left: 7, then
  // 721. With three cells full, a further digit is ignored, and backspace drops the last one,
  // leaving 72.
  open_editor().type("7").then([] { EXPECT_EQ(screen_text(1, 52, 3), "  7"); });
  input().type("21").then([] { EXPECT_EQ(screen_text(1, 52, 3), "721"); });
  input().type("5").then([] { EXPECT_EQ(screen_text(1, 52, 3), "721") << "a fourth digit"; });
  input().key(vckey.bksp).then([] { EXPECT_EQ(screen_text(1, 52, 3), " 72"); });
  press(kFinished);
  run();
  EXPECT_EQ(record, 1) << "not saved";
}

struct SaveCase {
  const char* name;
  // `loaded` is put in the bank and `stored` is what the bank must hold after a Save with no
  // typing, so a difference between them is what passing through the form does to a text.
  FixtureQuestion loaded;
  FixtureQuestion stored;
};
// Test names in listings show the case, not its bytes.

class EditFormSave : public EditFormTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(EditFormSave, WritesTheRecordBack) {
  // A second record shows that the save leaves its neighbour alone, since the whole file is
  // compared at the end.
  const FixtureQuestion other{.number = 2, .subject = 4, .text = "Untouched"};
  bank({GetParam().loaded, other});
  open_editor();
  press(kSave).then([] {
    // ASSERT leaves the callback when there is no window, before the next line would read through
    // a null pointer. The rest of the script still runs.
    ASSERT_NE(vcCurrentWin(), nullptr);
    EXPECT_EQ(vcCurrentWin()->id, kEditWindowId) << "a save that succeeded shows nothing";
    EXPECT_EQ(vktest::trimmed_row(24), " Enter the question number to save to");
  });
  press(kFinished);
  run();
  EXPECT_EQ(file(), bank_bytes({GetParam().stored, other}));
}

// Works on its own copy of the question, so the one passed in keeps its text.
FixtureQuestion with_text(FixtureQuestion q, std::string text) {
  q.text = std::move(text);
  return q;
}

FixtureQuestion longest() {
  FixtureQuestion q = sample();
  q.text = words(498);
  // The line break counts as a character: 400 + 1 + 97 = 498, the most an editor holds.
  q.explanation = words(400) + "\n" + words(97);
  q.choice1 = q.choice2 = q.choice3 = q.choice4 = words(498);
  return q;
}

// A tab turns into four blanks wherever it stands: after the "a" in column 0, filling up to column
// 4 would take only three. In the last case the 499th character is dropped and the other 498 stay
// as they were.
INSTANTIATE_TEST_SUITE_P(
    Cases, EditFormSave,
    ::testing::Values(SaveCase{"Ordinary", sample(), sample()},
                      SaveCase{"Longest", longest(), longest()},
                      SaveCase{"CrLfBecomesLf", with_text(sample(), "line one\r\nline two"),
                               with_text(sample(), "line one\nline two")},
                      SaveCase{"TabBecomesFourBlanks", with_text(sample(), "a\tb"),
                               with_text(sample(), "a    b")},
                      SaveCase{"TextPast498IsCut", with_text(sample(), words(499)),
                               with_text(sample(), words(498))}),
    vktest::CaseName());

TEST_F(EditFormTest, SaveToANewNumberAndTheSessionGoesOnFromIt) {
  FixtureQuestion q1 = sample();
  // All the questions share one subject, so Next could stop at any of them, and the one it finds
  // tells where the search began.
  q1.subject = 1;
  const FixtureQuestion q5{.number = 5, .subject = 1, .text = "Five"};
  const FixtureQuestion q20{.number = 20, .subject = 1, .text = "Twenty"};
  bank({q1, q5, q20});
  open_editor().type("12");
  press(kSave).then([] { EXPECT_EQ(record, 12); });
  // After Save the field is armed again: the first digit replaces the number.
  input().type("5").then([] { EXPECT_EQ(screen_text(1, 52, 3), "  5"); });
  press(kFinished).then([] {
    EXPECT_EQ(vcWinFromID(kEditWindowId), nullptr);
    // The global `win` must be back on the control window, as the edit window it could have
    // pointed to no longer exists.
    EXPECT_EQ(win, vcWinFromID(kControlWindowId));
    EXPECT_EQ(vktest::trimmed_row(24), " Select the subject to study");
  });
  // A search from question 1 would have found 5, and one from the 5 typed but not saved would have
  // found 12.
  press(kNext).then([] { EXPECT_EQ(record, 20) << "the search began at 12"; });
  run();
  // Saving under another number copies the question: 1 stays in the bank as it was, and 12 has the
  // same contents.
  FixtureQuestion q12 = q1;
  q12.number = 12;
  EXPECT_EQ(file(), bank_bytes({q1, q5, q12, q20}));
}

TEST_F(EditFormTest, FinishedWithoutSaveChangesNothing) {
  bank({sample()});
  // Changes all three number fields, then the question text, then empties the first choice with
  // the clear key, so that both kinds of field hold edits when the form is left.
  open_editor().type("9").key(vckey.nextfld).type("4").key(vckey.nextfld).type("2");
  input().key(vckey.nextfld).type("XYZ").key(vckey.nextfld).key(vckey.clear);
  press(kFinished);
  run();
  EXPECT_EQ(record, 1);
  unsigned char bytes[kRecordSize];
  // The question in memory is compared in its encoded form, which covers all its fields at once;
  // the file is checked separately below.
  encode_record(Question, bytes);
  const auto expected = vktest::record_bytes(sample());
  EXPECT_TRUE(std::equal(expected.begin(), expected.end(), bytes)) << "Question changed";
  EXPECT_EQ(file(), bank_bytes({sample()}));
}

TEST_F(EditFormTest, FullEditorRefusesACharacterAndEnter) {
  const FixtureQuestion q = with_text(sample(), words(498));
  bank({q});
  int boxes = 0;
  // Three Tabs lead from the question number past the subject and the answer to the question text,
  // which is already full.
  open_editor().key(vckey.nextfld).key(vckey.nextfld).key(vckey.nextfld);
  input().type("x").then([&] {
    boxes += screen_shows(kFull);
    EXPECT_TRUE(screen_shows("[ Message ]"));
  });
  // This Enter is used up by closing the box. If it also reached the full editor, the message
  // would be on the screen again.
  input().key(vckey.retkey).then([&] { EXPECT_FALSE(screen_shows(kFull)); });
  // With the box gone, Enter goes to the editor, where a line break needs a character of room as
  // well and is refused.
  input().key(vckey.retkey).then([&] { boxes += screen_shows(kFull); });
  // Closes the second box, so that the click on Save reaches the form.
  input().key(' ');
  press(kSave);
  press(kFinished);
  run();
  EXPECT_EQ(boxes, 2);
  EXPECT_EQ(file(), bank_bytes({q}));
}

// Clear blanks the question in memory and shows answer 0, but the open editors keep their texts.
// Save then takes the texts from the editors, so the record gets the old texts with answer 0. The
// subject is kept as well.
TEST_F(EditFormTest, ClearThenSaveWritesAnswerZeroWithTheEditorsTexts) {
  bank({sample()});
  open_editor();
  press(kClear).then([] {
    EXPECT_EQ(screen_text(6, 21, 33), "Worksheet Cleared - Press any key");
    EXPECT_EQ(screen_text(8, 20, 35), "Then press FINISHED and then return");
    EXPECT_EQ(screen_text(9, 28, 22), "by selecting EDIT DATA");
    EXPECT_EQ(screen_cell(6, 21).attr, 0x1F);
    EXPECT_EQ(screen_cell(16, 12).attr, 0x08) << "shadow";
  });
  // Any key ends the wait of the box; the "q" stands for one with no meaning of its own.
  input().type("q").then([] {
    EXPECT_EQ(screen_text(1, 72, 1), "0");
    EXPECT_EQ(interior(3), "      Which metal is liquid at room temperature?");
    EXPECT_EQ(vktest::trimmed_row(24), kClearStatus);
    EXPECT_EQ(Question.answer, 0);
    // The buffer is blank already while the editor on the screen still has its text, which is why
    // the saved Choice4 below is "Tin" again.
    EXPECT_EQ(field_text(Question.Choice4), std::string(497, ' '));
  });
  press(kSave);
  press(kFinished);
  run();
  const QuestionStructure saved = decoded(file(), 1);
  const FixtureQuestion s = sample();
  EXPECT_EQ(saved.answer, 0);
  EXPECT_EQ(saved.subject_number, s.subject);
  EXPECT_EQ(field_text(saved.Question_text), s.text);
  EXPECT_EQ(field_text(saved.Explanation), s.explanation);
  EXPECT_EQ(field_text(saved.Choice1), s.choice1);
  EXPECT_EQ(field_text(saved.Choice4), s.choice4);
}

TEST_F(EditFormTest, ClearThenFinishedLeavesBlankTexts) {
  bank({sample()});
  open_editor();
  press(kClear);
  input().press(20, 40);  // a mouse press ends the wait as well
  press(kFinished);
  // Built again, the form shows what Clear left in the buffer.
  open_editor().then([] {
    EXPECT_EQ(screen_text(1, 72, 1), "0");
    // These are interior rows, so the matching cell is one row lower on the screen.
    for (int row : {3, 6, 9, 12, 15, 18}) {
      EXPECT_EQ(interior(row), "") << "editor at " << row;
      EXPECT_EQ(screen_cell(row + 1, 7).attr, 0x17);
    }
  });
  press(kFinished);
  run();
  // Clear resets the answer but leaves the subject and the current record number, so the form
  // opens again on question 1.
  EXPECT_EQ(Question.answer, 0);
  EXPECT_EQ(Question.subject_number, 2);
  EXPECT_EQ(record, 1);
  for (const char* text : {Question.Question_text, Question.Explanation, Question.Choice1,
                           Question.Choice2, Question.Choice3, Question.Choice4}) {
    // A cleared text is not an empty string but 497 blanks and a terminator. The length is checked
    // too, because an empty string would pass the test for blanks.
    EXPECT_EQ(std::strlen(text), 497u);
    EXPECT_EQ(std::string(text).find_first_not_of(' '), std::string::npos);
  }
  EXPECT_EQ(file(), bank_bytes({sample()}));
}

struct FailedCase {
  const char* name;
  // A plain function pointer, so the lambdas in the table must not capture anything. It runs
  // before the input is played and finds a good bank with one question.
  void (*prepare)(const std::filesystem::path& bank);
  // Empty keeps the loaded number, 1.
  const char* keys;               // typed into the question-number field
  bool needs_file_modes = false;  // root writes read-only files: run as an unprivileged user
  bool needs_dev_full = false;    // skipped where there is no /dev/full
};
// Test names in listings show the case, not its bytes.

class EditFormFailedSave : public EditFormTest, public ::testing::WithParamInterface<FailedCase> {};

TEST_P(EditFormFailedSave, SaysTheQuestionWasNotSaved) {
  bank({sample()});
  const auto bank_file = dir() / kBankFile;
  // The skip has to be here and not in `body`, because it works by returning from the function it
  // stands in.
  if (GetParam().needs_dev_full && !std::filesystem::exists("/dev/full"))
    GTEST_SKIP() << "no /dev/full";
  // Kept in a lambda so that the whole sequence, preparation included, can run either directly or
  // as an unprivileged user.
  const auto body = [&] {
    GetParam().prepare(bank_file);
    // symlink_status looks at the link itself, so a bank replaced by a regular file is noticed
    // even where the bank is a link to a device.
    const auto status_before = std::filesystem::symlink_status(bank_file).type();
    // Follows links, so it is false for the link to /dev/full, a directory and a missing bank.
    // Contents are read and compared just for a regular file; reading the device would never reach
    // an end.
    const bool regular = std::filesystem::is_regular_file(bank_file);
    const auto before = regular ? file() : std::vector<unsigned char>{};
    bool shown = false;
    open_editor().type(GetParam().keys);
    press(kSave).then([&] { shown = screen_shows(kNotSaved); });
    // Enter closes the message, and the form must be usable again with the focus on its first
    // field.
    input().key(vckey.retkey).then([] {
      EXPECT_FALSE(screen_shows(kNotSaved));
      EXPECT_EQ(vcCurrentWin()->id, kEditWindowId);
      EXPECT_EQ(vktest::trimmed_row(24), " Enter the question number to save to");
    });
    press(kFinished);
    run();
    EXPECT_TRUE(shown);
    EXPECT_EQ(std::filesystem::symlink_status(bank_file).type(), status_before)
        << "the bank is never created or replaced";
    if (regular) {
      EXPECT_EQ(file(), before);
    }
  };
  if (GetParam().needs_file_modes)
    vktest::as_unprivileged_user(dir(), body);
  else
    body();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EditFormFailedSave,
    ::testing::Values(FailedCase{"MissingBank", [](const auto& f) { std::filesystem::remove(f); },
                                 ""},
                      FailedCase{"NegativeNumber", [](const auto&) {}, "-"},
                      FailedCase{"BankIsADirectory",
                                 [](const auto& f) {
                                   // The name has to be free first: create_directory fails where a
                                   // regular file stands.
                                   std::filesystem::remove(f);
                                   std::filesystem::create_directory(f);
                                 },
                                 ""},
                      // Opens and seeks, but the record never reaches the disk.
                      FailedCase{"DiskFull",
                                 [](const auto& f) {
                                   // On Linux, writing to /dev/full fails with "no space left",
                                   // though opening it succeeds. The existing bank must go first,
                                   // since a link cannot be created over it.
                                   std::filesystem::remove(f);
                                   std::filesystem::create_symlink("/dev/full", f);
                                 },
                                 "", /*needs_file_modes=*/false, /*needs_dev_full=*/true},
                      FailedCase{"ReadOnlyBank",
                                 [](const auto& f) {
                                   // Replaces the whole mode, so no write permission is left for
                                   // anyone.
                                   std::filesystem::permissions(
                                       f, std::filesystem::perms::owner_read |
                                              std::filesystem::perms::group_read);
                                 },
                                 "", /*needs_file_modes=*/true}),
    vktest::CaseName());

TEST_F(EditFormTest, EscIsRefusedWhileEditingAndQuitsAfterFinished) {
  bank({sample()});
  bool after_quit = false;
  // Esc must neither close the form nor move the focus; the 5 typed next lands in the question
  // number, which shows that the form still takes input.
  open_editor().key(vckey.abort).then([] {
    EXPECT_NE(vcWinFromID(kEditWindowId), nullptr);
    EXPECT_EQ(vcCurrentWin()->id, kEditWindowId);
    EXPECT_EQ(vktest::trimmed_row(24), " Enter the question number to save to");
  });
  input().type("5").then([] { EXPECT_EQ(screen_text(1, 52, 3), "  5"); });
  press(kFinished);
  input().key(vckey.abort).then([&] { after_quit = true; });
  // The callback behind the last Esc is meant to stay in the queue: that it never runs is the
  // proof that the program has ended.
  leave_script_unread();
  run_program();
  EXPECT_FALSE(after_quit) << "Esc in the control window ends the run";
}

struct RangeCase {
  const char* name;
  const char* keys;  // typed into the question-number field
  // The value of `record` after the run, for refused numbers too: 307 stays there although nothing
  // was written.
  int16_t number;
  bool saved;
};
// Test names in listings show the case, not its keys.

class EditFormNumberRange : public EditFormTest, public ::testing::WithParamInterface<RangeCase> {};

// Numbers past the last question are refused before the bank is touched:
// such a record could never be shown, and the bank grew to reach it.
TEST_P(EditFormNumberRange, SavesOnlyQuestionsTheProgramShows) {
  const RangeCase& c = GetParam();
  bank({sample()});
  bool refused = false, not_saved = false;
  open_editor().type(c.keys);
  press(kSave).then([&] {
    refused = screen_shows(kNumberRange);
    not_saved = screen_shows(kNotSaved);
  });
  // Only a refusal opens a box. After a successful save this Enter would go to the form itself.
  if (!c.saved) input().key(vckey.retkey);
  input().then([] {
    EXPECT_EQ(vcCurrentWin()->id, kEditWindowId);
    EXPECT_EQ(vktest::trimmed_row(24), " Enter the question number to save to");
  });
  press(kFinished);
  run();
  EXPECT_EQ(refused, !c.saved);
  // The range has its own message; the general one about the data file must not appear with it or
  // in its place.
  EXPECT_FALSE(not_saved);
  EXPECT_EQ(record, c.number);
  // The saved copy differs from question 1 in its number alone. A refused save must leave the bank
  // with question 1 only.
  FixtureQuestion copy = sample();
  copy.number = c.number;
  EXPECT_EQ(file(), c.saved ? bank_bytes({sample(), copy}) : bank_bytes({sample()}));
}

// 306 and 307 are the two sides of the limit, and 999 is the largest number three digits can give.
INSTANTIATE_TEST_SUITE_P(Cases, EditFormNumberRange,
                         ::testing::Values(RangeCase{"Zero", "0", 0, true},
                                           RangeCase{"Last", "306", 306, true},
                                           RangeCase{"OnePast", "307", 307, false},
                                           RangeCase{"Largest", "999", 999, false}),
                         vktest::CaseName());

// Another program writes record `number` of the bank in the current directory.
void another_program_saves(int number, const std::string& text) {
  FixtureQuestion theirs = sample();
  theirs.number = number;
  theirs.text = text;
  const auto bytes = vktest::record_bytes(theirs);
  // Opened for reading and writing, because an output stream alone would empty the existing bank.
  // The file closes when the function returns, so the bytes are written before the next input is
  // played.
  std::fstream f(kBankFile, std::ios::in | std::ios::out | std::ios::binary);
  f.seekp(static_cast<long>(number) * kRecordSize);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
}

TEST_F(EditFormTest, SaveAfterAnotherProgramsSaveIsRefused) {
  bank({sample()});
  std::vector<std::string> shown;  // the urgent message after each Save, "" for none
  // Runs after each of the four saves and adds one entry, so the place in `shown` is the order of
  // the saves.
  const auto note_message = [&] {
    shown.push_back(screen_shows(kChangedElsewhere) ? kChangedElsewhere
                    : screen_shows(kNotSaved)       ? kNotSaved
                                                    : "");
  };
  // Two saves of our own, each changing the text: the first one's bytes are
  // what the second one finds on disk.
  open_editor();
  input().key(vckey.nextfld).key(vckey.nextfld).key(vckey.nextfld).type("Now ");
  press(kSave).then(note_message);
  // Save put the focus back on the question number, so three Tabs are needed again to reach the
  // text.
  input().key(vckey.nextfld).key(vckey.nextfld).key(vckey.nextfld).type("So ");
  press(kSave).then(note_message);
  // Another program saves the record; ours is refused and writes nothing.
  input().then([] { another_program_saves(1, "Their question"); });
  // The record on disk no longer matches what our second save left there, so this save must be
  // refused.
  press(kSave).then(note_message);
  input().key(vckey.retkey);
  // Saving to another number is not compared.
  input().type("12");
  press(kSave).then(note_message);
  press(kFinished);
  run();

  EXPECT_EQ(shown, (std::vector<std::string>{"", "", kChangedElsewhere, ""}));
  FixtureQuestion theirs = sample();
  theirs.text = "Their question";
  FixtureQuestion mine = sample();
  // The edits refused for question 1 are still in the form and go to 12, while question 1 keeps
  // the other program's text. Neither side's work is lost.
  mine.number = 12;
  mine.text = "Now So " + mine.text;  // the editor's cursor stayed after "Now "
  EXPECT_EQ(file(), bank_bytes({theirs, mine}));
}

}  // namespace
