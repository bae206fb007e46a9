// The study mode on is named on the screen at all times by its option's
// word, in the control window's title (and the editor's, which covers it);
// without a mode the title is as it always was.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "study/study_modes.h"
#include "support/case_name.h"
#include "support/program_fixture.h"
#include "toolkit/headless.h"
#include "toolkit/vc.h"

namespace vktest {
namespace {

// The top border of a window 80 columns wide with `title` centred on it.
std::string top_border(const std::string& title) {
  const int start = (80 - static_cast<int>(title.size())) / 2;
  std::string row;
  for (int c = 0; c < 80; ++c) {
    if (c == 0)
      row += "┌";
    else if (c == 79)
      row += "┐";
    else if (c >= start && c < start + static_cast<int>(title.size()))
      row += title[static_cast<std::size_t>(c - start)];
    else
      row += "─";
  }
  return row;
}

struct ModeTitle {
  const char* name;
  StudyModes modes;
  const char* words;  // after " VEK Study Guide" and " Edit Test"; empty: no mode
};

using vktest::PrintTo;

const ModeTitle kTitles[] = {
    {"NoMode", {}, ""},
    {"Review", {.review = true}, " - review"},
    {"Shuffle", {.shuffle = true}, " - shuffle"},
    {"Due", {.due = true}, " - due"},
    {"ReviewShuffled", {.review = true, .shuffle = true}, " - review, shuffle"},
};

class ModeTitleTest : public ProgramTest, public ::testing::WithParamInterface<ModeTitle> {};

TEST_P(ModeTitleTest, TitlesNameTheModeAndTheStatusLineDoesNot) {
  const ModeTitle& c = GetParam();
  set_study_modes(c.modes);
  bank({{.number = 1}});
  start();
  const std::string control = top_border(std::string(" VEK Study Guide") + c.words + " ");
  input().then([&] {
    EXPECT_EQ(vk::screen_text(0), control);
    EXPECT_EQ(status_row(), " Select the subject to study");
  });
  input().key(vk::key::kF1);  // a box below the title leaves it in view
  input().then([&] { EXPECT_EQ(vk::screen_text(0), control); });
  input().key('x');
  click(kEditData);
  input().then([&] {
    EXPECT_EQ(vk::screen_text(0), top_border(std::string(" Edit Test") + c.words + " "));
  });
  click(kFinished);
  input().then([&] { EXPECT_EQ(vk::screen_text(0), control); });
  loop();
}

INSTANTIATE_TEST_SUITE_P(Modes, ModeTitleTest, ::testing::ValuesIn(kTitles), vktest::CaseName());

}  // namespace
}  // namespace vktest
