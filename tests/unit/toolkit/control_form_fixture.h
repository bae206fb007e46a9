// A control window like the program's: a list box, two radio buttons and
// three push buttons (the middle one never takes the focus), and the status
// line on row 24. The form is started, the list box focused.
#pragma once

#include <cstdint>

#include "support/headless_fixture.h"
#include "toolkit/vc.h"

namespace vktest {

class ControlFormTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    pressed = nullptr;
    presses = 0;
    win = vcCreateWin(nullptr, 0, 0, 11, 79, " Form ", 0, 0, 0, vcStdBorder(), vcColorFromID(4),
                      101, nullptr);
    list = vcListBoxX(win, 1, 1, 23, 3, items, VCO_GROUP | VCO_LIST_VSCROLL, &subject, nullptr,
                      "Pick one", "TOPIC", vcColorFromID(0), vcBorderFromID(1));
    rb1 = vcRadioBtn(2, 30, "Choice 1 or A", nullptr, VCO_GROUP | VCO_ON_PRESS, &mark1);
    rb2 = vcRadioBtn(4, 30, "Choice 2 or B", nullptr, VCO_GROUP | VCO_ON_PRESS, &mark2);
    ok = vcPushBtnX(win, 9, 4, " OK ", on_press, VCO_GROUP | VCO_ON_RELEASE, nullptr, "Press OK",
                    "TOPIC", nullptr);
    off = vcPushBtnX(win, 9, 14, " Off ", on_press, VCO_GROUP | VCO_ON_RELEASE | VCO_NOFOCUS,
                     nullptr, "", "", nullptr);
    quit = vcPushBtnX(win, 9, 24, " Quit ", on_press, VCO_GROUP | VCO_ON_RELEASE, nullptr, "End",
                      "", nullptr);
    start_form(win);
  }

  static int on_press(VCOBJ obj) {
    pressed = obj;
    ++presses;
    return 0;
  }
  static inline VCOBJ pressed = nullptr;
  static inline int presses = 0;

  VCLBOXITEM items[5] = {{" CORE ", nullptr},
                         {" TYPE I QUESTIONS", nullptr},
                         {" TYPE II QUESTIONS", nullptr},
                         {" TYPE III QUESTIONS", nullptr},
                         {nullptr, nullptr}};
  int16_t subject = 1, mark1 = 0, mark2 = 0;
  VCWIN win = nullptr;
  VCOBJ list = nullptr, rb1 = nullptr, rb2 = nullptr, ok = nullptr, off = nullptr, quit = nullptr;
};

}  // namespace vktest
