/*
 * Turns left-button reports into press, drag, double-click, release and move events by remembering
 * the button, the last delivered cell and the last press. feed_report breaks one curses report
 * into at most two calls of feed, which keeps that state; wheel_event needs none. Reports must be
 * fed in order of arrival, with times from one clock.
 */
#include "toolkit/terminal/mouse.h"

#include "toolkit/cell.h"

namespace vk::term {

std::optional<Event> wheel_event(bool up, bool down, int row, int col) {
  // Neither or both flags set gives no direction.
  if (up == down) return std::nullopt;
  if (row < 0 || row >= kScreenRows || col < 0 || col >= kScreenCols) return std::nullopt;
  return Event{up ? Event::Type::WheelUp : Event::Type::WheelDown, 0, row, col};
}

std::optional<Event> MouseTracker::feed(MouseReport report, int row, int col,
                                        std::chrono::milliseconds now) {
  const bool inside = row >= 0 && row < kScreenRows && col >= 0 && col < kScreenCols;
  const bool moved = row != row_ || col != col_;
  // Only a delivered event updates the remembered cell, so leaving the screen and coming back to
  // the same cell is no motion.
  auto event = [&](Event::Type type) -> std::optional<Event> {
    row_ = row;
    col_ = col;
    return Event{type, 0, row, col};
  };

  switch (report) {
    case MouseReport::Press:
      if (held_) {
        // The terminal reports motion with the button held as another press.
        if (!inside || !moved) return std::nullopt;
        // A drag in between means the next press cannot complete a double click.
        press_counts_ = false;
        return event(Event::Type::Drag);
      }
      // Set even outside the screen, so motion that then enters it is a drag.
      held_ = true;
      if (!inside) {
        press_counts_ = false;
        return std::nullopt;
      }
      // The limit is inclusive: after a press at 1000 ms, one at 1400 is a double click, one at
      // 1401 a new first press.
      if (press_counts_ && row == press_row_ && col == press_col_ &&
          now - press_time_ <= kDoubleClick) {
        press_counts_ = false;  // a third press starts afresh
        return event(Event::Type::DoubleClick);
      }
      press_counts_ = true;
      press_row_ = row;
      press_col_ = col;
      press_time_ = now;
      return event(Event::Type::Press);

    case MouseReport::Release:
      // Cleared before the bounds check, or a release in the margin would leave the button held.
      held_ = false;
      if (!inside) return std::nullopt;
      return event(Event::Type::Release);

    case MouseReport::Motion:
      if (!inside || !moved) return std::nullopt;
      if (held_) {
        press_counts_ = false;
        return event(Event::Type::Drag);
      }
      return event(Event::Type::Move);
  }
  return std::nullopt;
}

std::vector<Event> MouseTracker::feed_report(bool pressed, bool released, bool moved, int row,
                                             int col, std::chrono::milliseconds now) {
  std::vector<Event> out;
  auto add = [&](MouseReport report) {
    if (auto e = feed(report, row, col, now)) out.push_back(*e);
  };
  if (pressed || (released && !held_)) add(MouseReport::Press);
  if (released) add(MouseReport::Release);
  if (!pressed && !released && moved) add(MouseReport::Motion);
  return out;
}

}  // namespace vk::term
