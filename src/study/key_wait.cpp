// The wait for a key or a mouse press inside a handler.
#include "study/key_wait.h"

#include "toolkit/vc.h"

int16_t get_a_key() {
  // Releases, drags and moves never end the wait; whatever ends it is
  // consumed here and reaches no control.
  for (;;) {
    const int result = vcGetOne(nullptr);
    if (result != VCM_MOUSE_RELEASE && result != VCM_MOUSE_DRAG && result != VCM_MOUSE_MOVE) {
      return static_cast<int16_t>(result);
    }
  }
}
