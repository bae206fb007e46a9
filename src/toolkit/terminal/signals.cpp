#include "toolkit/terminal/signals.h"

#include <fcntl.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <exception>

namespace vk::term {
namespace {

// SIGQUIT (Ctrl-\) would otherwise leave the terminal in raw mode too.
constexpr int kFatalSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGQUIT};
constexpr int kRecordedSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGTSTP, SIGWINCH};

constexpr char kEmergencyRestore[] =
    "\033[0m\033[?1003l\033[?1006l\033[?1000l\033[?1l\033>\033[?25h\033[?1049l";

std::atomic<int> g_terminate{0};
// The first terminating signal of the run; never taken back.
std::atomic<int> g_terminate_seen{0};
// The input wait acts on a terminating signal within moments. A call that
// never returns would keep it from acting (the handlers restart it), so the
// process is ended regardless once this time has passed, or at a second one.
constexpr unsigned kTerminateGraceSeconds = 2;
std::atomic<bool> g_stop{false};
std::atomic<bool> g_resize{false};
std::atomic<bool> g_armed{false};
int g_pipe[2] = {-1, -1};
int g_tty_fd = -1;
bool g_have_modes = false;
struct termios g_modes;
bool g_installed = false;

struct sigaction g_old_recorded[sizeof kRecordedSignals / sizeof(int)];
struct sigaction g_old_fatal[sizeof kFatalSignals / sizeof(int)];
struct sigaction g_old_alarm;
std::terminate_handler g_old_terminate = nullptr;

void wake() {
  if (g_pipe[1] < 0) return;
  const char byte = 1;
  [[maybe_unused]] auto n = write(g_pipe[1], &byte, 1);  // a full pipe already wakes
}

// Gives the terminal back and dies of `sig` as if no handler had been there.
void end_at_once(int sig) {
  emergency_restore();
  struct sigaction dfl {};
  sigemptyset(&dfl.sa_mask);
  dfl.sa_handler = SIG_DFL;
  sigaction(sig, &dfl, nullptr);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, sig);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  raise(sig);
  _exit(128 + sig);
}

void on_grace_over(int) {
  const int sig = g_terminate_seen.load();
  end_at_once(sig != 0 ? sig : SIGTERM);
}

void on_recorded_signal(int sig) {
  const int saved_errno = errno;
  switch (sig) {
    case SIGTSTP:
      g_stop = true;
      break;
    case SIGWINCH:
      g_resize = true;
      break;
    default: {
      int first = 0;
      if (!g_terminate_seen.compare_exchange_strong(first, sig)) end_at_once(first);
      alarm(kTerminateGraceSeconds);
      int expected = 0;
      g_terminate.compare_exchange_strong(expected, sig);
      break;
    }
  }
  wake();
  errno = saved_errno;
}

void on_fatal_signal(int sig) {
  emergency_restore();
  // SA_RESETHAND put the default action back: die of the same signal.
  raise(sig);
}

[[noreturn]] void on_terminate() {
  emergency_restore();
  if (g_old_terminate) g_old_terminate();
  std::abort();
}

}  // namespace

bool install_signal_handlers(int tty_fd) {
  if (g_installed) return true;
  if (pipe2(g_pipe, O_NONBLOCK | O_CLOEXEC) != 0) {
    g_pipe[0] = g_pipe[1] = -1;
    return false;
  }
  g_tty_fd = tty_fd;
  g_have_modes = tcgetattr(tty_fd, &g_modes) == 0;
  g_terminate = 0;
  g_terminate_seen = 0;
  g_stop = false;
  g_resize = false;

  struct sigaction sa {};
  sigemptyset(&sa.sa_mask);
  sa.sa_handler = on_recorded_signal;
  sa.sa_flags = SA_RESTART;
  int i = 0;
  for (int sig : kRecordedSignals) sigaction(sig, &sa, &g_old_recorded[i++]);
  struct sigaction grace {};
  sigemptyset(&grace.sa_mask);
  grace.sa_handler = on_grace_over;
  sigaction(SIGALRM, &grace, &g_old_alarm);

  struct sigaction fatal {};
  sigemptyset(&fatal.sa_mask);
  fatal.sa_handler = on_fatal_signal;
  // sa_flags is an int; glibc's SA_RESETHAND is the unsigned top bit.
  fatal.sa_flags = static_cast<int>(SA_RESETHAND | SA_NODEFER);
  i = 0;
  for (int sig : kFatalSignals) sigaction(sig, &fatal, &g_old_fatal[i++]);

  g_old_terminate = std::set_terminate(on_terminate);
  g_armed = true;
  g_installed = true;
  return true;
}

void restore_signal_handlers() {
  if (!g_installed) return;
  g_armed = false;
  alarm(0);
  sigaction(SIGALRM, &g_old_alarm, nullptr);
  std::set_terminate(g_old_terminate);
  int i = 0;
  for (int sig : kRecordedSignals) sigaction(sig, &g_old_recorded[i++], nullptr);
  i = 0;
  for (int sig : kFatalSignals) sigaction(sig, &g_old_fatal[i++], nullptr);
  close(g_pipe[0]);
  close(g_pipe[1]);
  g_pipe[0] = g_pipe[1] = -1;
  g_installed = false;
}

int signal_wake_fd() {
  return g_pipe[0];
}

void drain_signal_wake_fd() {
  char buffer[64];
  while (g_pipe[0] >= 0 && read(g_pipe[0], buffer, sizeof buffer) > 0) {
  }
}

int take_terminate_signal() {
  return g_terminate.exchange(0);
}
bool take_stop_request() {
  return g_stop.exchange(false);
}
bool take_resize() {
  return g_resize.exchange(false);
}

void emergency_restore() {
  if (!g_armed.exchange(false)) return;
  const int fd = g_tty_fd >= 0 ? g_tty_fd : STDOUT_FILENO;
  [[maybe_unused]] auto n = write(fd, kEmergencyRestore, sizeof kEmergencyRestore - 1);
  if (g_have_modes) tcsetattr(fd, TCSANOW, &g_modes);
}

void stop_process() {
  struct sigaction dfl {
  }, ours{};
  sigemptyset(&dfl.sa_mask);
  dfl.sa_handler = SIG_DFL;
  sigaction(SIGTSTP, &dfl, &ours);
  sigset_t tstp, old;
  sigemptyset(&tstp);
  sigaddset(&tstp, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &tstp, &old);
  raise(SIGTSTP);
  sigprocmask(SIG_SETMASK, &old, nullptr);
  sigaction(SIGTSTP, &ours, nullptr);
}

}  // namespace vk::term
