// The toolkit's whole state in one place: windows in z-order, the message
// queue, the current and status windows, the composed frame, the back end,
// the key table and the display mode.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/backend.h"
#include "toolkit/cell.h"
#include "toolkit/keys.h"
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
  std::optional<Backend::Deadline> deadline;  // of the waits for input
  VcDeadlineHandler on_deadline = nullptr;
  bool terminated = false;  // a Terminate event was seen: every wait ends
  bool quit = false;        // a quit message was delivered
  int depth = 0;            // messages being delivered right now
  // While the event loop runs, screen updates wait for the loop's one
  // present before it waits for input again.
  int batching = 0;
  bool update_wanted = false;
  std::string start_error;  // why vcStart failed

  Target* capture = nullptr;     // where drags go after a press
  Window* text_focus = nullptr;  // whose text the cursor stands on, whatever is current
  Window* bar_drag = nullptr;    // window whose scroll-bar slider is dragged

  // These outlive a reset: the back end is installed before vcStart, the key
  // table is the program's to change, and the mode is the back end's answer.
  std::unique_ptr<Backend> backend;
  VcKeyTable keys;
  bool monochrome = false;  // the schemes' monochrome attributes are in use
};

// The one state; its address never changes.
Toolkit& toolkit();
void reset_toolkit();  // a fresh state; back end, key table and mode stay

// True while the target is an open window or an object of one.
bool is_alive(const Target* target);
// The window's index in the z-order, -1 when it is not open.
int z_index(const Window* window);

// Frees closed windows once nothing is being delivered.
void free_closed_windows();

}  // namespace vk
