/*
 * Queues scripted events and checkpoints, then hands the events out one at a time as if a user had
 * produced them. Each builder returns the back end itself, so a script reads as one chain, and the
 * order of the calls is the order of the input. Output goes no further than a stored frame and a
 * counter.
 */
#include "toolkit/headless.h"

namespace vk {

namespace {

// Builds an event that has a screen cell but no key code; the key field keeps whatever Event gives
// it by default.
Event at(Event::Type type, int row, int col) {
  Event e;
  e.type = type;
  e.row = row;
  e.col = col;
  return e;
}

}  // namespace

HeadlessBackend& HeadlessBackend::key(int code) {
  Event e;
  e.type = Event::Type::Key;
  e.key = code;
  script_.emplace_back(e);
  return *this;
}

HeadlessBackend& HeadlessBackend::type(std::string_view chars) {
  for (char ch : chars) key(static_cast<unsigned char>(ch));
  return *this;
}

HeadlessBackend& HeadlessBackend::press(int row, int col) {
  script_.emplace_back(at(Event::Type::Press, row, col));
  return *this;
}

HeadlessBackend& HeadlessBackend::release(int row, int col) {
  script_.emplace_back(at(Event::Type::Release, row, col));
  return *this;
}

HeadlessBackend& HeadlessBackend::click(int row, int col) {
  // Two steps are queued, so each is fetched by its own wait and the program can act on the press
  // before the release arrives.
  return press(row, col).release(row, col);
}

HeadlessBackend& HeadlessBackend::move(int row, int col) {
  script_.emplace_back(at(Event::Type::Move, row, col));
  return *this;
}

HeadlessBackend& HeadlessBackend::drag(int row, int col) {
  script_.emplace_back(at(Event::Type::Drag, row, col));
  return *this;
}

HeadlessBackend& HeadlessBackend::double_click(int row, int col) {
  script_.emplace_back(at(Event::Type::DoubleClick, row, col));
  return *this;
}

HeadlessBackend& HeadlessBackend::redraw() {
  script_.emplace_back(at(Event::Type::Redraw, 0, 0));
  return *this;
}

HeadlessBackend& HeadlessBackend::terminate() {
  script_.emplace_back(at(Event::Type::Terminate, 0, 0));
  return *this;
}

HeadlessBackend& HeadlessBackend::then(std::function<void()> checkpoint) {
  script_.emplace_back(std::move(checkpoint));
  return *this;
}

void HeadlessBackend::present(const Frame& frame, bool /*force_full*/) {
  last_ = frame;
  ++presents_;
}

std::optional<Event> HeadlessBackend::wait_event() {
  while (!script_.empty()) {
    Step step = std::move(script_.front());
    script_.pop_front();
    // The event is returned by value because step ends with this pass of the loop.
    if (auto* e = std::get_if<Event>(&step)) return *e;
    // A checkpoint may itself add to the script; it runs after being taken off.
    std::get<std::function<void()>>(step)();
  }
  // A script that ends in checkpoints also gets here, once they have run without adding an event.
  return std::nullopt;
}

void HeadlessBackend::clear_screen() {
  last_ = Frame{};
}

HeadlessBackend& use_headless(bool monochrome) {
  auto b = std::make_unique<HeadlessBackend>(monochrome);
  HeadlessBackend& ref = *b;
  // After this the back end belongs to the toolkit, and the returned reference is valid as long as
  // it stays installed.
  set_backend(std::move(b));
  return ref;
}

}  // namespace vk
