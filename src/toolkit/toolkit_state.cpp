#include "toolkit/toolkit_state.h"

namespace vk {
namespace {

std::unique_ptr<Toolkit>& state() {
  static std::unique_ptr<Toolkit> instance;
  return instance;
}

}  // namespace

Toolkit& toolkit() {
  auto& s = state();
  if (!s) s = std::make_unique<Toolkit>();
  return *s;
}

void reset_toolkit() {
  state() = std::make_unique<Toolkit>();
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
