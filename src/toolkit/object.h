// Objects of a form: the base every kind (list box, buttons, fields, editors) derives from.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "toolkit/scheme.h"
#include "toolkit/target.h"

namespace vk {

class Window;
class Object;

}  // namespace vk

using VcHandler = int (*)(vk::Object*);

namespace vk {

// Object flag bits.
enum : uint32_t {
  kGroupStart = 0x0002,
  kDisabled = 0x0008,
  kNoFocus = 0x0020,
  kRequired = 0x0100,
  kActivateOnRelease = 0x20000,  // push buttons
  kActivateOnPress = 0x40000,    // radio buttons
  kListScrollBar = 0x100000,     // list box
};

class Object : public Target {
 public:
  Object(Window* window, int row, int col, uint32_t flags, const ColorScheme* scheme);
  ~Object() override;

  Window* window() override { return win; }
  bool is_window() const override { return false; }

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

  virtual int width() const = 0;
  virtual int height() const { return 1; }
  bool contains(int r, int c) const {
    return r >= row && r < row + height() && c >= col && c < col + width();
  }
  virtual bool can_focus() const { return (flags & (kNoFocus | kDisabled)) == 0; }
  // True while the object holds no value; a required object (0x0100) in that
  // state keeps the focus when asked to give it up.
  virtual bool empty() const { return false; }
  bool may_lose_focus() const { return !(flags & kRequired) || !empty(); }
  bool has_focus() const;  // the focused object of its form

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
  virtual std::optional<std::pair<int, int>> cursor() const { return std::nullopt; }
};

}  // namespace vk
