// The study session's tests: the program as main builds it, with the places
// the study session writes to.
#pragma once

#include <string>
#include <vector>

#include "bank/globals.h"
#include "bank/search.h"
#include "support/headless_fixture.h"
#include "support/program_fixture.h"
#include "toolkit/headless.h"

namespace vktest {

// Screen cells of the places the study session writes to.
inline constexpr int kMessageRow = kSearchLineRow + 1;
inline constexpr int kMessageCol = kSearchLineCol + 1;
inline constexpr int kPageTop = 13;  // question window buffer row 0 with the port at the top
inline constexpr int kPageLeft = 2;  // buffer column 0
inline constexpr int kStatusRow = 24;

class StudyTest : public ProgramTest {
 protected:
  // Writes the bank, then main's steps 2 to 4, and delivers what they queued.
  void Start(const std::vector<FixtureQuestion>& questions, int records = 307) {
    bank(questions, records);
    StartWithoutBank();
  }
  void StartWithoutBank() {
    start();
    loop();
  }

  // Runs the event loop over the script built so far, until it is used up.
  void Run() { loop(); }
  void Click(ScreenCell at) { click(at); }

  VCWIN control() const { return vcWinFromID(kControlWindowId); }
  VCOBJ quit_button() const { return vcObjFromID(kQuitButtonId); }

  // The 24 cells of the search message line.
  static std::string message_line() {
    return vk::screen_text(kMessageRow, kMessageCol, static_cast<int>(kSearchLineBlanks.size()));
  }
  // The score panel's three number fields.
  static std::string score_fields() {
    return vk::screen_text(3, 73, 3) + "|" + vk::screen_text(4, 73, 3) + "|" +
           vk::screen_text(5, 73, 3);
  }
};

}  // namespace vktest
