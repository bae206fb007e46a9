// One key per action: each key leaves the whole screen as a click on the
// control it names does; while a box or the editor is up it does not act.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "bank/globals.h"
#include "screens/control_window.h"
#include "screens/program.h"
#include "screens/screen_runs.h"
#include "support/bank_builder.h"
#include "support/case_name.h"
#include "support/control_cells.h"
#include "support/temp_dir.h"
#include "toolkit/cell.h"
#include "toolkit/headless.h"
#include "toolkit/vc.h"

namespace vktest {
namespace {

// Questions 1 to 3 of CORE, answer 2 each.
std::vector<FixtureQuestion> three_questions() {
  std::vector<FixtureQuestion> q;
  for (int n = 1; n <= 3; ++n)
    q.push_back({.number = n, .answer = 2, .text = "Question " + std::to_string(n)});
  return q;
}

class ActionKeyTest : public ScreenRunTest {
 protected:
  std::string run(const Script& setup, const Script& action,
                  const std::function<void()>& at_end = {}) {
    return ScreenRunTest::run(three_questions(), setup, action, at_end);
  }
};

struct KeyCase {
  const char* name;
  char key;
  ScreenCell control;
  std::vector<ScreenCell> before;  // clicks that set the scene
  bool changes = true;             // the press changes the screen
};
using vktest::PrintTo;

const KeyCase kKeyCases[] = {
    {"Digit1", '1', kChoice1, {}},
    {"LetterA", 'a', kChoice1, {}},
    {"CapitalA", 'A', kChoice1, {}},
    {"Digit2", '2', kChoice2, {kChoice1}},
    {"LetterB", 'b', kChoice2, {}},
    {"Digit3", '3', kChoice3, {}},
    {"CapitalC", 'C', kChoice3, {}},
    {"Digit4", '4', kChoice4, {kNext}},
    {"LetterD", 'd', kChoice4, {}},
    {"MarkedChoiceStaysMarked", 'b', kChoice2, {kChoice2}, false},
    {"Next", 'n', kNext, {}},
    {"CapitalNext", 'N', kNext, {kChoice3}},
    {"NextWithNoFurtherQuestion", 'n', kNext, {kNext, kNext}},
    {"Prev", 'p', kPrev, {kNext, kNext}},
    {"PrevAtTheFirst", 'p', kPrev, {}},
    {"GradeRight", 'g', kGrade, {kChoice2}},
    {"GradeWrong", 'g', kGrade, {kChoice1}},
    {"GradeUnmarked", 'G', kGrade, {}, false},
    {"ResetChoice", 'r', kResetChoice, {kChoice1, kChoice4}},
};

class KeyAsPress : public ActionKeyTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyAsPress, LeavesTheScreenOfThePress) {
  const KeyCase& c = GetParam();
  const std::string by_key = run(clicks(c.before), keys(std::string(1, c.key)));
  const std::string by_press = run(clicks(c.before), click(c.control));
  EXPECT_EQ(by_key, by_press);
  if (c.changes) {
    EXPECT_TRUE(by_key != run(clicks(c.before), nothing())) << "the key did nothing";
  }
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyAsPress, ::testing::ValuesIn(kKeyCases), vktest::CaseName());

// Inside the information box and the help box a key only closes the box, as
// any key does; the action it names does not follow.
struct BoxCase {
  const char* name;
  Script open;
};

class KeysInABox : public ActionKeyTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(KeysInABox, CloseItAndDoNothingElse) {
  const Script& open = GetParam().open;
  const std::string closed_by_space = run(open, keys(" "));
  for (const char* k : {"n", "g", "1", "D", "r", "p"})
    EXPECT_EQ(run(open, keys(k)), closed_by_space) << k;
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, KeysInABox,
    ::testing::Values(BoxCase{"InformationBox", click(kAuthorInfo)},
                      BoxCase{"HelpBox", [](vk::HeadlessBackend& in) { in.key(vk::key::kF1); }}),
    vktest::CaseName());

// In the editor the letters and digits type into its fields.
TEST_F(ActionKeyTest, EditorFieldsStillTakeTheKeys) {
  int16_t record_after = 0, button1_after = -1;
  bool editor_open = false;
  std::string typed_row;
  // Past the three number fields to the question text.
  const Script type = then(key_codes({vk::key::kTab, vk::key::kTab, vk::key::kTab}), keys("ng1a"));
  run(click(kEditData), type, [&] {
    editor_open =
        vcWinFromID(kEditWindowId) != nullptr && vcCurrentWin() == vcWinFromID(kEditWindowId);
    record_after = record;
    button1_after = button1;
    for (int r = 1; r < 23; ++r)
      if (vk::screen_text(r).find("ng1a") != std::string::npos) typed_row = vk::screen_text(r);
  });
  EXPECT_TRUE(editor_open);
  EXPECT_EQ(record_after, 1);
  EXPECT_EQ(button1_after, 0);
  EXPECT_NE(typed_row, "") << "the keys were not typed into the question text";
}

// Keys that stand for nothing keep doing nothing.
TEST_F(ActionKeyTest, OtherLettersDoNothing) {
  EXPECT_EQ(run(nothing(), keys("exz5")), run(nothing(), nothing()));
}

}  // namespace
}  // namespace vktest
