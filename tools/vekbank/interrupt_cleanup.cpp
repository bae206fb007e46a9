// Only async-signal-safe calls in the handler: unlink, sigaction and raise.
#include "vekbank/interrupt_cleanup.h"

#include <limits.h>
#include <unistd.h>

#include <array>
#include <cstring>

namespace vekbank {
namespace {

constexpr std::array<int, 3> kSignals = {SIGINT, SIGTERM, SIGHUP};

// The path lives in a fixed buffer: the handler may neither allocate nor
// follow a std::string that is being changed.
char g_path[PATH_MAX];
volatile sig_atomic_t g_armed = 0;

extern "C" void on_interrupt(int sig) {
  if (g_armed) ::unlink(g_path);
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  sigemptyset(&fallback.sa_mask);
  ::sigaction(sig, &fallback, nullptr);
  // The signal is blocked while its handler runs: it arrives again on return
  // and ends the process the way it would have without the handler.
  ::raise(sig);
}

sigset_t interrupt_set() {
  sigset_t set;
  sigemptyset(&set);
  for (int sig : kSignals) sigaddset(&set, sig);
  return set;
}

}  // namespace

SignalsHeld::SignalsHeld() {
  const sigset_t set = interrupt_set();
  ::sigprocmask(SIG_BLOCK, &set, &previous_);
}

SignalsHeld::~SignalsHeld() {
  ::sigprocmask(SIG_SETMASK, &previous_, nullptr);
}

InterruptCleanup::InterruptCleanup() {
  struct sigaction action {};
  action.sa_handler = on_interrupt;
  action.sa_mask = interrupt_set();
  action.sa_flags = SA_RESTART;
  for (std::size_t i = 0; i < kSignals.size(); ++i) {
    if (::sigaction(kSignals[i], nullptr, &previous_[i]) != 0) continue;
    // Started under nohup or with the signal ignored on purpose: leave it so.
    if (previous_[i].sa_handler == SIG_IGN) continue;
    installed_[i] = ::sigaction(kSignals[i], &action, nullptr) == 0;
  }
}

InterruptCleanup::~InterruptCleanup() {
  SignalsHeld held;
  g_armed = 0;
  for (std::size_t i = 0; i < kSignals.size(); ++i)
    if (installed_[i]) ::sigaction(kSignals[i], &previous_[i], nullptr);
}

void InterruptCleanup::arm(const std::string& path) {
  if (path.size() >= sizeof g_path) return;  // too long to have been created
  std::memcpy(g_path, path.c_str(), path.size() + 1);
  g_armed = 1;
}

void InterruptCleanup::disarm() {
  g_armed = 0;
}

}  // namespace vekbank
