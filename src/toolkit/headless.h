// A back end without a terminal, for tests and benchmarks. Input is a script
// read in order by whoever asks for input (the event loop or a key wait);
// checkpoints in the script run when input reaches them. When the script is
// used up, wait_event returns nullopt and the event loop returns.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <variant>

#include "toolkit/backend.h"

namespace vk {

class HeadlessBackend final : public Backend {
 public:
  explicit HeadlessBackend(bool monochrome = false) : mono_(monochrome) {}

  // Script building; rows and columns are screen cells, 0-based.
  HeadlessBackend& key(int code);
  HeadlessBackend& type(std::string_view chars);  // one key per character
  HeadlessBackend& press(int row, int col);
  HeadlessBackend& release(int row, int col);
  HeadlessBackend& click(int row, int col);  // press, then release
  HeadlessBackend& move(int row, int col);
  HeadlessBackend& drag(int row, int col);
  HeadlessBackend& double_click(int row, int col);
  HeadlessBackend& wheel_up(int row, int col);
  HeadlessBackend& wheel_down(int row, int col);
  HeadlessBackend& redraw();
  HeadlessBackend& terminate();
  // The deadline of the waits for input passes here (headless keeps no time).
  HeadlessBackend& deadline_passes();
  HeadlessBackend& then(std::function<void()> checkpoint);
  [[nodiscard]] bool script_done() const { return script_.empty(); }

  // What was last presented, and how often.
  [[nodiscard]] const Frame& presented() const { return last_; }
  [[nodiscard]] int present_count() const { return presents_; }

  [[nodiscard]] bool monochrome() const override { return mono_; }
  void present(const Frame& frame, bool force_full) override;
  std::optional<Event> wait_event() override;
  void clear_screen() override;

 private:
  using Step = std::variant<Event, std::function<void()>>;
  HeadlessBackend& push(Event::Type type, int key, int row, int col);
  std::deque<Step> script_;
  Frame last_{};
  int presents_ = 0;
  bool mono_;
};

// Installs a new headless back end for the next vcStart and returns it.
HeadlessBackend& use_headless(bool monochrome = false);

// The composed screen as the program has drawn it so far (composed on demand).
Cell screen_cell(int row, int col);
// Glyphs of a row (or of len cells from col) as UTF-8 text.
std::string screen_text(int row);
std::string screen_text(int row, int col, int len);

// Where the terminal's cursor stands after the next present: a screen cell
// (row -1: nowhere in particular), and whether it shows.
struct ScreenCursor {
  int row = -1, col = -1;
  bool visible = false;
  bool operator==(const ScreenCursor&) const = default;
};
ScreenCursor screen_cursor();

}  // namespace vk
