// Whole runs of the program on a headless back end, each from a fresh start
// in one test, so that a test compares the screen one way of doing a thing
// leaves with the screen another way leaves.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "bank/globals.h"
#include "screens/control_window.h"
#include "screens/program.h"
#include "study/study_session.h"
#include "support/bank_builder.h"
#include "support/control_cells.h"
#include "support/temp_dir.h"
#include "toolkit/cell.h"
#include "toolkit/headless.h"
#include "toolkit/vc.h"

namespace vktest {

using Script = std::function<void(vk::HeadlessBackend&)>;

// Glyphs and attributes of every row, so that a difference shows where it is.
inline std::string whole_screen() {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (int r = 0; r < vk::kScreenRows; ++r) {
    out += vk::screen_text(r) + "\n";
    for (int c = 0; c < vk::kScreenCols; ++c) {
      const uint8_t a = vk::screen_cell(r, c).attr;
      out += kHex[a >> 4];
      out += kHex[a & 15];
    }
    out += "\n";
  }
  return out;
}

inline Script nothing() {
  return [](vk::HeadlessBackend&) {};
}
inline Script keys(std::string k) {
  return [k](vk::HeadlessBackend& in) { in.type(k); };
}
inline Script key_codes(std::vector<int> codes) {
  return [codes](vk::HeadlessBackend& in) {
    for (int c : codes) in.key(c);
  };
}
inline Script click(ScreenCell at) {
  return [at](vk::HeadlessBackend& in) { in.click(at.row, at.col); };
}
inline Script clicks(std::vector<ScreenCell> at) {
  return [at](vk::HeadlessBackend& in) {
    for (const ScreenCell& c : at) in.click(c.row, c.col);
  };
}
inline Script then(Script first, Script second) {
  return [first, second](vk::HeadlessBackend& in) {
    first(in);
    second(in);
  };
}

class ScreenRunTest : public ::testing::Test {
 protected:
  // One run on `questions`: main's steps, `setup`, then `action`; the screen
  // when the action's input is used up (inside a key wait it opened, if any).
  // `at_end` runs at that moment too.
  std::string run(const std::vector<FixtureQuestion>& questions, const Script& setup,
                  const Script& action, const std::function<void()>& at_end = {}) {
    reset_globals();
    StudySession study;
    const SessionScope installed(study);
    write_bank(dir_.path() / kBankFile, questions);
    vk::HeadlessBackend& in = vk::use_headless();
    vcStart(0);
    open_question_window();
    MainControlForm();
    setup(in);
    action(in);
    std::string screen;
    in.then([&] {
      screen = whole_screen();
      if (at_end) at_end();
    });
    vcProcessEvents();
    if (screen.empty()) screen = whole_screen();
    vcEnd();
    return screen;
  }

 private:
  ScopedTempDir dir_;
};

}  // namespace vktest
