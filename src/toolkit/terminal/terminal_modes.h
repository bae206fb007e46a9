// The terminal modes the back end has turned on, each with the steps that
// turn it off again: for good when the toolkit ends (or a start fails half
// way), and for a while around a stop (Ctrl-Z) with the way back. Start, stop
// and suspend all go through this one list, so no way out forgets a mode.
#pragma once

#include <functional>
#include <vector>

namespace vk::term {

class TerminalModes {
 public:
  using Step = std::function<void()>;

  // A mode that is now on. `pause` takes it off before a stop and `resume`
  // puts it back after; without `pause` it stays on while stopped.
  void entered(Step leave, Step pause = {}, Step resume = {});

  void leave_all();   // last to first; none is on afterwards
  void pause_all();   // last to first
  void resume_all();  // first to last

 private:
  struct Mode {
    Step leave, pause, resume;
  };
  std::vector<Mode> modes_;
};

}  // namespace vk::term
