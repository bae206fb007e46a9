// Starting and ending the toolkit, and clearing the screen.
#include "toolkit/backend.h"
#include "toolkit/headless.h"
#include "toolkit/toolkit_state.h"
#include "toolkit/vc.h"

int vcStart(int /*keep_screen*/) {
  // The old screen cannot be read back from a terminal, so it is never kept.
  vk::reset_toolkit();
  vk::Toolkit& t = vk::toolkit();
  if (t.backend == nullptr) t.backend = std::make_unique<vk::HeadlessBackend>();
  if (auto error = t.backend->start()) {
    t.start_error = std::move(*error);
    return -1;
  }
  t.monochrome = t.backend->monochrome();
  return 0;
}

const char* vcStartError() {
  return vk::toolkit().start_error.c_str();
}

void vcEnd() {
  vk::reset_toolkit();
  if (vk::Backend* b = vk::backend()) b->stop();
}

void clrscr() {
  if (vk::Backend* b = vk::backend()) b->clear_screen();
  vk::Toolkit& t = vk::toolkit();
  t.base = vk::Frame{};
  t.dirty = true;
}
