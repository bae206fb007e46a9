// Cost of composing and presenting a whole screen like the program's: the
// question window, the control window with its objects, the status line and
// an information box with a shadow on top.
#include <benchmark/benchmark.h>

#include <string>

#include "toolkit/headless.h"
#include "toolkit/vc.h"

namespace {

// The list box call passes no item count, so the null entry marks the end.
VCLBOXITEM g_items[] = {{" CORE ", nullptr},
                        {" TYPE I QUESTIONS", nullptr},
                        {" TYPE II QUESTIONS", nullptr},
                        {" TYPE III QUESTIONS", nullptr},
                        {nullptr, nullptr}};
// The controls keep working on these through their addresses after build_screen returns, so they
// cannot be its locals.
int16_t g_subject = 1, g_marks[4] = {};

int no_op(VCOBJ) {
  return 0;
}

VCWIN build_screen(bool with_box) {
  VCWIN q = vcWinOpenX(12, 1, 23, 79, "", VCW_VSCROLL, 30, 76, vcStdBorder(), vcColorFromID(1));
  // Fills all 30 rows, more than the window shows; the letters start again at 'a' on row 26.
  for (int r = 0; r < 30; ++r)
    vcWinAtSay(q, r, 2, std::string(70, static_cast<char>('a' + r % 26)));
  VCWIN ctl = vcCreateWin(nullptr, 0, 0, 11, 79, " VEK Study Guide ", 0, 0, 0, vcStdBorder(),
                          vcColorFromID(4), 101, nullptr);
  vcListBoxX(ctl, 1, 1, 23, 3, g_items, VCO_GROUP | VCO_LIST_VSCROLL, &g_subject, nullptr, "Select",
             "", nullptr, vcBorderFromID(1));
  for (int i = 0; i < 4; ++i)
    vcRadioBtn(2 + 2 * i, 30, "Choice 1 or A", nullptr, VCO_GROUP | VCO_ON_PRESS, &g_marks[i]);
  // Buttons 0 to 2 go on row 0 at columns 4, 12 and 20; buttons 3 to 8 on row 9 at columns 28 to
  // 68.
  for (int i = 0; i < 9; ++i)
    vcPushBtnX(ctl, i < 3 ? 0 : 9, 4 + 8 * (i % 9), " Button ", no_op, VCO_GROUP | VCO_ON_RELEASE,
               nullptr, "Status", "", nullptr);
  vcStatOpen(24, 0, 24, 79, "", 0, 1, nullptr);
  vcStartForm(ctl, nullptr);
  // Opened last, so that the box lies over both windows.
  if (with_box)
    vcWinOpenX(2, 5, 16, 70, " Information ", VCW_SHADOW, 0, 0, vcBorderFromID(1),
               vcColorFromID(2));
  return ctl;
}

void BM_FullRedraw(benchmark::State& state) {
  // The headless backend is chosen before vcStart, and the screen is built outside the timed loop.
  auto& out = vk::use_headless();
  vcStart(0);
  VCWIN ctl = build_screen(state.range(0) != 0);
  for (auto _ : state) {
    vcWinRefresh(ctl);  // marks the screen changed, composes and presents
    benchmark::DoNotOptimize(out.presented().cells[0]);
  }
  vcEnd();
}
BENCHMARK(BM_FullRedraw)->Arg(0)->Arg(1)->ArgName("info_box");

void BM_ListBoxKeyThroughTheLoop(benchmark::State& state) {
  auto& in = vk::use_headless();
  vcStart(0);
  build_screen(false);
  int n = 0;
  for (auto _ : state) {
    // The first key is down (n = 1), the next up (n = 2), so the selection steps back and forth
    // however many iterations run.
    in.key(++n % 2 ? vckey.down : vckey.up);
    vcProcessEvents();
  }
  vcEnd();
}
BENCHMARK(BM_ListBoxKeyThroughTheLoop);

}  // namespace
