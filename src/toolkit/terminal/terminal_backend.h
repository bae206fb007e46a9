// The back end that shows the screen on a real terminal through ncurses and
// reads its keyboard and mouse.
#pragma once

#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "toolkit/backend.h"
#include "toolkit/terminal/keys.h"
#include "toolkit/terminal/mouse.h"
#include "toolkit/terminal/placement.h"
#include "toolkit/terminal/terminal_modes.h"

struct screen;  // ncurses' SCREEN

namespace vk {

class TerminalBackend final : public Backend {
 public:
  TerminalBackend() = default;
  ~TerminalBackend() override;
  TerminalBackend(const TerminalBackend&) = delete;
  TerminalBackend& operator=(const TerminalBackend&) = delete;

  std::optional<std::string> start() override;
  void stop() override;
  [[nodiscard]] bool monochrome() const override { return mono_; }
  void present(const Frame& frame, bool force_full) override;
  void flush() override;
  std::optional<Event> wait_event() override;
  std::optional<Event> wait_event_until(Deadline deadline) override;
  void clear_screen() override;

 private:
  std::optional<Event> wait(std::optional<Deadline> deadline);
  void set_up_terminal();
  void set_up_colors();
  void read_input();
  void on_mouse();
  void feed_mouse(term::MouseReport report, int terminal_row, int terminal_col);
  bool on_resize();  // true when the screen fits and was drawn whole again
  void suspend();
  void show_size_notice();
  void draw_row(const Frame& frame, int row, int first, int last);
  void draw_cell(int row, int col, Cell cell);
  short color_pair(int fg, int bg);
  void show_cursor(const Frame& frame);

  ::screen* screen_ = nullptr;
  bool started_ = false;
  bool mono_ = false;
  bool utf8_ = true;
  bool mouse_ = false;
  bool motion_pending_ = false;  // any-motion reporting still to be turned on
  int colors_ = 8;
  term::Placement place_ = term::place(kScreenRows, kScreenCols);
  bool full_next_ = true;   // the terminal does not show shown_: repaint whole
  bool clear_next_ = true;  // what the terminal shows is not known: clear first
  // Without an alternate screen the program's last screen would stay under
  // the shell's prompt; the clear at the end of the run removes it.
  bool alt_screen_ = true;
  std::string clear_sequence_;
  bool fresh_ = false;   // just drawn whole by the back end itself
  bool unsent_ = false;  // wanted_ is not on the terminal yet
  bool terminated_ = false;
  int empty_reads_ = 0;
  Frame wanted_{};  // the last frame asked for
  Frame shown_{};   // what the terminal shows
  std::array<short, 256> pairs_{};
  short next_pair_ = 1;
  term::KeyDecoder keys_;
  term::MouseTracker mouse_tracker_;
  std::deque<Event> pending_;
  term::TerminalModes modes_;  // what start() turned on
};

std::unique_ptr<Backend> make_terminal_backend();

}  // namespace vk

using vk::make_terminal_backend;
using vk::TerminalBackend;
