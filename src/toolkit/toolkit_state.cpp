#include "toolkit/toolkit_state.h"

namespace vk {

Toolkit& toolkit() {
  static Toolkit state;
  return state;
}

void reset_toolkit() {
  Toolkit& t = toolkit();
  Toolkit fresh;
  fresh.backend = std::move(t.backend);
  fresh.keys = t.keys;
  fresh.monochrome = t.monochrome;
  t = std::move(fresh);
}

bool is_alive(const Target* target) {
  if (target == nullptr) return false;
  for (const auto& w : toolkit().windows) {
    if (w.get() == target) return true;
    for (const auto& o : w->form.objects)
      if (o.get() == target) return true;
  }
  return false;
}

int z_index(const Window* window) {
  const auto& ws = toolkit().windows;
  for (size_t i = 0; i < ws.size(); ++i)
    if (ws[i].get() == window) return static_cast<int>(i);
  return -1;
}

void free_closed_windows() {
  Toolkit& t = toolkit();
  if (t.depth == 0) t.closed.clear();
}

}  // namespace vk

// A name for the table in the state, so the key table keeps its usual spelling.
VcKeyTable& vckey = vk::toolkit().keys;
