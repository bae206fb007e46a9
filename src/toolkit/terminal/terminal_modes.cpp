/*
 * Keeps a stack of undo steps: leaving and pausing walk it backwards, so the mode entered last
 * comes off first, and resuming walks it forwards to rebuild the same order.
 */
#include "toolkit/terminal/terminal_modes.h"

#include <utility>

namespace vk::term {

void TerminalModes::entered(Step leave, Step pause, Step resume) {
  modes_.push_back({std::move(leave), std::move(pause), std::move(resume)});
}

void TerminalModes::leave_all() {
  // Unlike pause and resume, leave is called unchecked, so it must not be empty.
  for (auto it = modes_.rbegin(); it != modes_.rend(); ++it) it->leave();
  modes_.clear();
}

void TerminalModes::pause_all() {
  for (auto it = modes_.rbegin(); it != modes_.rend(); ++it)
    if (it->pause) it->pause();
}

void TerminalModes::resume_all() {
  for (auto& mode : modes_)
    if (mode.resume) mode.resume();
}

}  // namespace vk::term
