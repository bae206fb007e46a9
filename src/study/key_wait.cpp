// The wait for a key or a mouse press inside a handler.
#include "study/key_wait.h"

#include "bank/globals.h"
#include "toolkit/vc.h"

namespace {

// While the wait lasts the cursor, which a screen reader follows, stands on
// what the wait is over: a box just opened is current and has it anyway; a
// wait with the control window current (a graded question's result) is over
// the page in the window the program writes to.
class WaitCursor {
 public:
  WaitCursor() {
    if (vcWinID(vcCurrentWin()) == kControlWindowId && win != vcCurrentWin())
      before_ = vcSetTextFocus(win);
    else
      before_ = vcSetTextFocus(nullptr);
  }
  ~WaitCursor() { vcSetTextFocus(before_); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;

 private:
  VCWIN before_ = nullptr;
};

}  // namespace

int16_t get_a_key() {
  const WaitCursor cursor;
  // Releases, drags and moves never end the wait; whatever ends it is
  // consumed here and reaches no control.
  for (;;) {
    const int result = vcGetOne(nullptr);
    if (result != VCM_MOUSE_RELEASE && result != VCM_MOUSE_DRAG && result != VCM_MOUSE_MOVE) {
      return static_cast<int16_t>(result);
    }
  }
}
