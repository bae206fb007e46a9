// A temporary file that SIGINT, SIGTERM or SIGHUP must not leave behind: the
// handler removes it and the process then ends with the signal's usual status.
#pragma once

#include <signal.h>

#include <string>

namespace vekbank {

// Holds the three signals back for its lifetime, so that creating, renaming or
// removing the file and telling the handler about it happen as one step.
class SignalsHeld {
 public:
  SignalsHeld();
  ~SignalsHeld();
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;

 private:
  sigset_t previous_{};
};

// Installs the handlers while it lives (a signal that was ignored stays
// ignored) and restores the previous ones after. One at a time.
class InterruptCleanup {
 public:
  InterruptCleanup();
  ~InterruptCleanup();
  InterruptCleanup(const InterruptCleanup&) = delete;
  InterruptCleanup& operator=(const InterruptCleanup&) = delete;

  // The file a signal removes from now on; call with the signals held.
  void arm(const std::string& path);
  // No file to remove any more (it was renamed or removed); signals held.
  void disarm();

 private:
  struct sigaction previous_[3]{};
  bool installed_[3] = {};
};

}  // namespace vekbank
