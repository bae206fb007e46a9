/*
 * Edits a number as a sign and a string of digits, apart from the caller's 16-bit variable: load
 * reads the variable, keys change the copy, and commit writes it back. Typed digits and sign
 * changes go through set, which refuses a result that does not fit, while the delete keys just
 * shorten the digits.
 */
#include "toolkit/entry_field.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <memory>

#include "toolkit/form.h"
#include "toolkit/vc.h"
#include "toolkit/window.h"

namespace vk {

EntryField::EntryField(Window* window, int row_, int col_, int16_t* var, std::string_view mask,
                       uint32_t flags_, const ColorScheme* scheme_)
    : Object(window, row_, col_, flags_, scheme_ ? scheme_ : scheme_by_id(14)),
      var_(var),
      width_(std::max(1, static_cast<int>(mask.size()))) {
  load(var_);
}

void EntryField::load(const int16_t* address) {
  // A null address loads 0. Held as an int, -32768 has a magnitude that abs can return without
  // overflow.
  const int v = address ? *address : 0;
  negative_ = v < 0;
  digits_ = v == 0 ? std::string() : std::to_string(std::abs(v));
}

int EntryField::value() const {
  const int magnitude = digits_.empty() ? 0 : std::atoi(digits_.c_str());
  return negative_ ? -magnitude : magnitude;
}

std::string EntryField::text() const {
  return (negative_ ? "-" : "") + (digits_.empty() ? std::string("0") : digits_);
}

std::string EntryField::shown() const {
  const std::string t = text();
  // A loaded value wider than the field shows its first digits, like numbers elsewhere.
  const auto width = static_cast<size_t>(width_);
  if (static_cast<int>(t.size()) >= width_) return t.substr(0, width);
  // With width 4, the value 12 is shown as two blanks and "12".
  return std::string(width - t.size(), ' ') + t;
}

bool EntryField::set(bool negative, std::string digits) {
  // Zero carries no sign, so '-' typed at 0 leaves plain 0; the minus has to follow a digit.
  if (digits.empty()) negative = false;
  // The sign takes a column: with width 3, 123 fits but turning it into -123 is refused.
  const int len = (negative ? 1 : 0) + static_cast<int>(digits.empty() ? 1 : digits.size());
  if (len > width_) return false;
  // The variable is 16 bits wide: a wider field still cannot hold more.
  if (!digits.empty() && std::atol(digits.c_str()) > std::numeric_limits<int16_t>::max())
    return false;
  negative_ = negative;
  digits_ = std::move(digits);
  return true;
}

bool EntryField::key(int code) {
  bool taken = true;
  if (code >= '0' && code <= '9') {
    const char d = static_cast<char>(code);
    // While armed, the first digit replaces the whole value and its sign: 5 typed over -12 gives
    // 5, not -125.
    if (armed_) {
      taken = set(false, d == '0' ? std::string() : std::string(1, d));
    } else if (digits_.empty()) {
      // A 0 typed at zero stores nothing, which keeps digits_ free of leading zeros.
      taken = set(negative_, d == '0' ? std::string() : std::string(1, d));
    } else {
      taken = set(negative_, digits_ + d);
    }
  } else if (code == '-' || code == '+') {
    taken = set(!negative_, digits_);
  } else if (code == vckey.bksp || code == vckey.del) {
    if (!digits_.empty()) digits_.pop_back();
    if (digits_.empty()) negative_ = false;
  } else if (code == vckey.clear) {
    set(false, std::string());
  } else {
    // Returns before armed_ is touched, so a key the field does not handle leaves the replacement
    // pending.
    return false;
  }
  // A refused key changes nothing, so the next digit may still replace the value.
  if (taken) armed_ = false;
  draw();
  // A refused digit also counts as handled.
  return true;
}

void EntryField::commit() {
  // The cast loses nothing: load takes a 16-bit value, set stops at 32767 and the delete keys only
  // shrink the magnitude.
  if (var_) *var_ = static_cast<int16_t>(value());
}

void EntryField::focus_changed(bool gained) {
  armed_ = gained && (flags & VCO_FIELD_REPLACE);
  draw();
}

void EntryField::draw() {
  win->put_text(row, col, shown(), state_attr());
}

std::optional<std::pair<int, int>> EntryField::cursor() const {
  // The cursor stays on the last column, where the next digit appears as the others move left.
  return std::make_pair(row, col + width_ - 1);
}

}  // namespace vk

VCOBJ vcEntryFldX(VCWIN win, int row, int col, int16_t* var, const char* mask, uint32_t flags,
                  VcHandler check, std::string_view status, std::string_view help, VCCOLOR scheme) {
  if (win == nullptr) return nullptr;
  // The field keeps the pointer var, so the variable must stay valid for as long as commit may
  // run. A null mask gives a field one column wide.
  auto f = std::make_unique<vk::EntryField>(win, row, col, var, mask ? mask : "", flags, scheme);
  return vk::add_object(win, std::move(f), check, status, help);
}

int vcPutFldBuf(VCOBJ field, const void* address) {
  // Only numeric fields reload; any other object keeps what it holds.
  if (auto* f = dynamic_cast<vk::EntryField*>(field)) {
    // The address is read as an int16_t. armed_ stays as it was, so a reload does not cancel a
    // pending replacement.
    f->load(static_cast<const int16_t*>(address));
    f->draw();
  }
  return 0;
}
