// A bounded wait for a forked child, so that a child that hangs fails its
// test instead of the whole run.
#pragma once

#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>

#include <chrono>
#include <thread>

namespace vktest {

// Waits up to `limit` for `child` to end and returns waitpid's result (the
// child, or -1 on an error) with its status in `status`. A child still there
// after `limit` is killed and reaped, and 0 comes back.
inline pid_t wait_bounded(pid_t child, int& status, std::chrono::milliseconds limit) {
  constexpr std::chrono::milliseconds kStep(10);
  pid_t ended = 0;
  for (std::chrono::milliseconds waited(0); waited < limit && ended == 0; waited += kStep) {
    ended = ::waitpid(child, &status, WNOHANG);
    if (ended == 0) std::this_thread::sleep_for(kStep);
  }
  if (ended == 0) {
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
  }
  return ended;
}

}  // namespace vktest
