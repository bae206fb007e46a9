/*
 * Holds what the kinds of form object share: the focus test, the attribute that follows from it,
 * and accessors that accept a null handle.
 */
#include "toolkit/object.h"

#include "toolkit/toolkit_state.h"
#include "toolkit/window.h"

namespace vk {

Object::Object(Window* window, int row_, int col_, uint32_t flags_, const ColorScheme* scheme_)
    : win(window), row(row_), col(col_), flags(flags_), scheme(scheme_) {}

Object::~Object() = default;

bool Object::has_focus() const {
  // Focus shows only in the current window: a covered form draws unfocused.
  return win != nullptr && win->focused() == this && toolkit().current == win;
}

uint8_t Object::state_attr() const {
  // Tested before the focus, so an object disabled while it holds the focus still shows as
  // disabled.
  if (flags & VCO_DISABLED) return scheme->attr(3);
  return has_focus() ? scheme->attr(1) : scheme->attr(2);
}

}  // namespace vk

int vcObjID(VCOBJ obj) {
  return obj != nullptr ? obj->id : 0;
}

void vcSetObjID(VCOBJ obj, int id) {
  if (obj != nullptr) obj->id = id;
}

VCWIN vcObjWin(VCOBJ obj) {
  return obj != nullptr ? obj->win : nullptr;
}
