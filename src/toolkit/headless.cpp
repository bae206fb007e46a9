/*
 * Replays scripted input and keeps a copy of the last frame presented. Builder calls append events
 * or checkpoints to one queue and return the back end for chaining; wait_event takes steps from
 * the front, running checkpoints on the way, until it meets an event or the queue is empty. The
 * screen functions read the composed frame instead of that copy.
 */
#include "toolkit/headless.h"

#include "text/cp437.h"
#include "text/utf8.h"
#include "toolkit/compose.h"

namespace vk {

HeadlessBackend& HeadlessBackend::push(Event::Type type, int key, int row, int col) {
  script_.emplace_back(Event{type, key, row, col});
  return *this;
}

HeadlessBackend& HeadlessBackend::key(int code) {
  return push(Event::Type::Key, code, 0, 0);
}

HeadlessBackend& HeadlessBackend::type(std::string_view chars) {
  // The cast keeps bytes above 0x7F positive where char is signed: 0xE9 becomes key 233, not -23.
  for (char ch : chars) key(static_cast<unsigned char>(ch));
  return *this;
}

HeadlessBackend& HeadlessBackend::press(int row, int col) {
  return push(Event::Type::Press, 0, row, col);
}

HeadlessBackend& HeadlessBackend::release(int row, int col) {
  return push(Event::Type::Release, 0, row, col);
}

HeadlessBackend& HeadlessBackend::click(int row, int col) {
  return press(row, col).release(row, col);
}

HeadlessBackend& HeadlessBackend::move(int row, int col) {
  return push(Event::Type::Move, 0, row, col);
}

HeadlessBackend& HeadlessBackend::wheel_up(int row, int col) {
  return push(Event::Type::WheelUp, 0, row, col);
}

HeadlessBackend& HeadlessBackend::wheel_down(int row, int col) {
  return push(Event::Type::WheelDown, 0, row, col);
}

HeadlessBackend& HeadlessBackend::drag(int row, int col) {
  return push(Event::Type::Drag, 0, row, col);
}

HeadlessBackend& HeadlessBackend::double_click(int row, int col) {
  return push(Event::Type::DoubleClick, 0, row, col);
}

HeadlessBackend& HeadlessBackend::redraw() {
  return push(Event::Type::Redraw, 0, 0, 0);
}

HeadlessBackend& HeadlessBackend::deadline_passes() {
  return push(Event::Type::Deadline, 0, 0, 0);
}

HeadlessBackend& HeadlessBackend::terminate() {
  return push(Event::Type::Terminate, 0, 0, 0);
}

HeadlessBackend& HeadlessBackend::then(std::function<void()> checkpoint) {
  script_.emplace_back(std::move(checkpoint));
  return *this;
}

// The whole frame is copied each time, so force_full makes no difference here.
void HeadlessBackend::present(const Frame& frame, bool /*force_full*/) {
  last_ = frame;
  ++presents_;
}

std::optional<Event> HeadlessBackend::wait_event() {
  while (!script_.empty()) {
    // Moving the step out keeps a checkpoint's function alive while it runs, after pop_front has
    // destroyed its slot.
    Step step = std::move(script_.front());
    script_.pop_front();
    if (auto* e = std::get_if<Event>(&step)) return *e;
    // A checkpoint may itself add to the script; it runs after being taken off.
    std::get<std::function<void()>>(step)();
  }
  return std::nullopt;
}

// Blanks the stored copy only; the count of presents stays as it was.
void HeadlessBackend::clear_screen() {
  last_ = Frame{};
}

HeadlessBackend& use_headless(bool monochrome) {
  auto b = std::make_unique<HeadlessBackend>(monochrome);
  // The reference is taken before ownership moves on, and is valid only as long as the installed
  // back end lives.
  HeadlessBackend& ref = *b;
  set_backend(std::move(b));
  return ref;
}

Cell screen_cell(int row, int col) {
  if (!on_screen(row, col)) return Cell{};
  return composed_frame().at(row, col);
}

std::string screen_text(int row, int col, int len) {
  std::string out;
  const Frame& f = composed_frame();
  // Cells off the screen become spaces, so the result has len glyphs; its size in bytes can be
  // larger, since a glyph may take several bytes in UTF-8.
  for (int c = col; c < col + len; ++c)
    out += on_screen(row, c) ? vktext::utf8_encode(vktext::cp437_to_unicode(f.at(row, c).ch)) : " ";
  return out;
}

ScreenCursor screen_cursor() {
  const Frame& f = composed_frame();
  return {f.cursor_row, f.cursor_col, f.cursor_visible};
}

std::string screen_text(int row) {
  return screen_text(row, 0, kScreenCols);
}

}  // namespace vk
