// Mouse reports of the terminal turned into the toolkit's mouse events.
// Curses is asked for raw presses and releases only (its click merging loses
// clicks), so drags and double clicks are told apart here. Pure: the time of
// each report is passed in.
#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include "toolkit/backend.h"

namespace vk::term {

enum class MouseReport {
  Press,    // left button down; with the button already down, the pointer moved
  Release,  // left button up
  Motion,   // pointer moved
};

// The event of a wheel report at a screen cell (0-based): up (button 4) or
// down (button 5); none outside the 80x25 screen or for neither.
std::optional<Event> wheel_event(bool up, bool down, int row, int col);

class MouseTracker {
 public:
  // A second press at the same cell within this time is a double click.
  static constexpr std::chrono::milliseconds kDoubleClick{400};

  // The event for a report at a screen cell (0-based), if it makes one.
  // Reports outside the 80x25 screen make none.
  std::optional<Event> feed(MouseReport report, int row, int col, std::chrono::milliseconds now);

  // The events for one report of curses: its left-button bits and position.
  // A press and its release that arrive in one read come from curses as the
  // release alone; the press is given back, so a quick click still clicks.
  std::vector<Event> feed_report(bool pressed, bool released, bool moved, int row, int col,
                                 std::chrono::milliseconds now);

 private:
  bool held_ = false;
  int row_ = -1, col_ = -1;    // cell of the last event delivered
  bool press_counts_ = false;  // the last press may begin a double click
  int press_row_ = -1, press_col_ = -1;
  std::chrono::milliseconds press_time_{};
};

}  // namespace vk::term
