// Starting and ending the toolkit, and clearing the screen.
#include "toolkit/backend.h"
#include "toolkit/headless.h"
#include "toolkit/toolkit_state.h"
#include "toolkit/vc.h"

int vcStart(int /*keep_screen*/) {
  // The old screen cannot be read back from a terminal, so it is never kept.
  vk::reset_toolkit();
  if (vk::backend() == nullptr) vk::set_backend(std::make_unique<vk::HeadlessBackend>());
  vk::backend()->start();
  vk::set_monochrome_mode(vk::backend()->monochrome());
  return 0;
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
