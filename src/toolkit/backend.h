// The seam between the toolkit and whatever shows the screen and reads input.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "toolkit/cell.h"

namespace vk {

// An input event at the back end's level, in screen cells (0-based).
struct Event {
  enum class Type {
    Key,          // key: a toolkit key code (character, or 0x100 + scan code)
    Press,        // left button pressed
    Release,      // left button released
    Drag,         // pointer moved with the left button held
    Move,         // pointer moved, no button
    DoubleClick,  // second press of a double click (instead of a Press)
    WheelUp,      // the wheel turned one notch away from the user
    WheelDown,    // the wheel turned one notch towards the user
    Redraw,       // the screen must be drawn whole again (resize, resume)
    Terminate,  // SIGINT, SIGTERM, SIGHUP or a way out behind the size notice: end the run cleanly
    Deadline,   // the deadline given to the wait passed without input
  };
  Type type = Type::Key;
  int key = 0;
  int row = 0;
  int col = 0;
};

class Backend {
 public:
  virtual ~Backend() = default;

  // Take over the terminal, or say why it cannot be; give it back. stop() is
  // safe to call twice, and after a start that failed.
  virtual std::optional<std::string> start() { return std::nullopt; }
  virtual void stop() {}

  // True when attributes must be shown the monochrome way (no colours,
  // or NO_COLOR set); the toolkit then uses the schemes' monochrome values.
  [[nodiscard]] virtual bool monochrome() const { return false; }

  // Show the frame. The back end sends only what changed since the last one,
  // unless force_full is set.
  virtual void present(const Frame& frame, bool force_full) = 0;

  // Wait for the next input event. Blocks while there is none; nullopt means
  // input has ended for good (a headless script used up).
  virtual std::optional<Event> wait_event() = 0;

  // The same, but a Deadline event once `deadline` passes without input. A
  // back end without a clock of its own (headless: its script says when a
  // deadline passed) waits as wait_event does.
  using Deadline = std::chrono::steady_clock::time_point;
  virtual std::optional<Event> wait_event_until(Deadline) { return wait_event(); }

  // Put what was presented onto the terminal now. A back end may hold a
  // present back until it next waits for input; this is for a text that
  // must be seen before work goes on.
  virtual void flush() {}

  // Blank the terminal (the library's clrscr).
  virtual void clear_screen() {}
};

// The back end that vcStart will use. Tests install a HeadlessBackend;
// the program installs the terminal back end. Without one, vcStart installs
// a headless back end with an empty script.
void set_backend(std::unique_ptr<Backend> backend);
Backend* backend();

}  // namespace vk
