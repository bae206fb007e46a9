// Objects of a form: the base every kind (list box, buttons, fields, editors) derives from.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "toolkit/scheme.h"
#include "toolkit/target.h"
#include "toolkit/vc.h"

namespace vk {

class Object : public Target {
 public:
  Object(Window* window, int row, int col, uint32_t flags, const ColorScheme* scheme);
  ~Object() override;
  // Messages, the focus and the window's form hold objects by address.
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  Window* window() override { return win; }
  Object* object() override { return this; }
  [[nodiscard]] bool is_window() const override { return false; }

  Window* win;   // the window holding the object
  int id = 0;    // push buttons get 11
  int row, col;  // interior position of the top-left cell
  uint32_t flags;
  const ColorScheme* scheme;  // never null: the kind's default when none was given
  std::string status;         // status-line text; empty blanks the line
  std::string help;           // help topic
  VcHandler handler = nullptr;
  void* user = nullptr;
  bool visited = false;  // has had the focus since its form was started

  [[nodiscard]] virtual int width() const = 0;
  [[nodiscard]] virtual int height() const { return 1; }
  [[nodiscard]] bool contains(int r, int c) const {
    return r >= row && r < row + height() && c >= col && c < col + width();
  }
  [[nodiscard]] virtual bool can_focus() const {
    return (flags & (VCO_NOFOCUS | VCO_DISABLED)) == 0;
  }
  // True while the object holds no value; a required object in that state
  // keeps the focus when asked to give it up.
  [[nodiscard]] virtual bool empty() const { return false; }
  [[nodiscard]] bool may_lose_focus() const { return !(flags & VCO_REQUIRED) || !empty(); }
  [[nodiscard]] bool has_focus() const;  // the focused object of its form
  // The scheme's attribute for the object's state: a3 disabled, a1 focused, a2 else.
  [[nodiscard]] uint8_t state_attr() const;

  // Draw into the window's buffer from the object's state (message 118).
  virtual void draw() = 0;
  // A key for the focused object; true when the object used it.
  virtual bool key(int code) {
    (void)code;
    return false;
  }
  // A mouse message (1025 to 1032) at an interior cell of the window.
  virtual void mouse(int msg, int r, int c) {
    (void)msg;
    (void)r;
    (void)c;
  }
  virtual void activate() {}  // message 116, only while the form is started
  virtual void commit() {}    // message 108: store the value in the bound variable
  virtual void focus_changed(bool gained) {
    (void)gained;
    draw();
  }
  // The text cursor's interior cell while focused, for windows with flag 2.
  [[nodiscard]] virtual std::optional<std::pair<int, int>> cursor() const { return std::nullopt; }
  // The buffer cell that says what the object is, where the (hidden) cursor
  // stands while it has the focus so that a screen reader reads it: the
  // typing place where there is one, else the top-left cell.
  [[nodiscard]] virtual std::pair<int, int> focus_cell() const {
    return cursor().value_or(std::pair{row, col});
  }
};

}  // namespace vk
