// The program's windows built as main builds them, over a fixture bank in a
// temporary directory, on the headless back end.
#pragma once

#include <string>
#include <vector>

#include "bank/globals.h"
#include "screens/control_window.h"
#include "screens/program.h"
#include "screens/question_page.h"
#include "support/bank_builder.h"
#include "support/headless_fixture.h"
#include "support/temp_dir.h"
#include "toolkit/headless.h"

namespace vktest {

// Screen cells of the places the study session writes to.
inline constexpr int kMessageRow = 7;  // control window row 6
inline constexpr int kMessageCol = 4;  // from column 3
inline constexpr int kPageTop = 13;    // question window buffer row 0 with the port at the top
inline constexpr int kPageLeft = 2;    // buffer column 0
inline constexpr int kStatusRow = 24;

// Where a user clicks: the labels of the control window's buttons.
struct ScreenCell {
  int row, col;
};
inline constexpr ScreenCell kResetChoice{1, 33};
inline constexpr ScreenCell kAuthorInfo{1, 52};
inline constexpr ScreenCell kResetScore{1, 67};
inline constexpr ScreenCell kPrev{8, 7};
inline constexpr ScreenCell kNext{8, 17};
inline constexpr ScreenCell kFirst{10, 7};
inline constexpr ScreenCell kLast{10, 17};
inline constexpr ScreenCell kGrade{10, 55};
inline constexpr ScreenCell kChoice[5] = {{0, 0}, {3, 33}, {5, 33}, {7, 33}, {9, 33}};

class StudyTest : public HeadlessTest {
 protected:
  void SetUp() override {
    reset_globals();
    HeadlessTest::SetUp();
  }

  // Writes the bank, then main's steps 2 to 4, and delivers what they queued.
  void Start(const std::vector<FixtureQuestion>& questions, int records = 307) {
    write_bank(dir_.path() / "vekdata", questions, records);
    StartWithoutBank();
  }
  void StartWithoutBank() {
    open_question_window();
    MainControlForm();
    Run();
  }

  // Runs the event loop over the script built so far, until it is used up.
  void Run() { vcProcessEvents(); }

  void Click(ScreenCell at) { input().click(at.row, at.col); }

  VCWIN control() const { return vcWinFromID(101); }
  VCOBJ quit_button() const { return vcObjFromID(201); }

  // The 24 cells of the search message line.
  static std::string message_line() { return vk::screen_text(kMessageRow, kMessageCol, 24); }
  // Row r of the question window's buffer, trimmed; rows 10 and below lie
  // under the view port until the user scrolls.
  static std::string page_row(int r) { return buffer_row(vcWinFromID(102), r); }
  // The score panel's three number fields.
  static std::string score_fields() {
    return vk::screen_text(3, 73, 3) + "|" + vk::screen_text(4, 73, 3) + "|" +
           vk::screen_text(5, 73, 3);
  }

 private:
  ScopedTempDir dir_;
};

}  // namespace vktest
