// The toolkit's whole state in one place: windows in z-order, the message
// queue, the current and status windows, the composed frame.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "toolkit/cell.h"
#include "toolkit/vc.h"
#include "toolkit/window.h"

namespace vk {

struct Message {
  int msg = 0;
  Target* target = nullptr;
  int32_t p1 = 0, p2 = 0, p3 = 0;
};

struct Toolkit {
  std::vector<std::unique_ptr<Window>> windows;  // bottom to top
  // Closed windows wait here until no message is being delivered, so a
  // handler whose own window closes under it never runs on freed memory.
  std::vector<std::unique_ptr<Window>> closed;
  std::deque<Message> queue;
  Window* current = nullptr;
  Window* status = nullptr;

  Frame base{};   // what lies under every window
  Frame frame{};  // the composed screen
  bool dirty = true;

  VcHelpHandler help = nullptr;
  bool terminated = false;  // a Terminate event was seen: every wait ends
  bool quit = false;        // a quit message was delivered
  int depth = 0;            // messages being delivered right now

  Target* capture = nullptr;   // where drags go after a press
  Window* bar_drag = nullptr;  // window whose scroll-bar slider is dragged
};

Toolkit& toolkit();
void reset_toolkit();  // a fresh state; the back end stays

// True while the target is an open window or an object of one.
bool is_alive(const Target* target);
// The window's index in the z-order, -1 when it is not open.
int z_index(const Window* window);

// Frees closed windows once nothing is being delivered.
void free_closed_windows();

}  // namespace vk
