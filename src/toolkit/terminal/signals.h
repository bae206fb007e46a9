// Signals while the terminal is taken over. The handlers only record what
// came and write a byte to a pipe that wakes the input wait; the back end acts
// on it there. Fatal signals and std::terminate are the exception: they write
// a fixed restore of the terminal and then die as they would have.
#pragma once

namespace vk::term {

// Installs the handlers (SIGINT, SIGTERM, SIGHUP, SIGTSTP, SIGWINCH, the fatal
// signals) and the terminate handler, and keeps the terminal modes of
// `tty_fd` for the emergency restore. False if the pipe cannot be made.
bool install_signal_handlers(int tty_fd);
// Puts back what was there before. Safe to call twice.
void restore_signal_handlers();

// Readable when a signal has come; drain it before acting.
int signal_wake_fd();
void drain_signal_wake_fd();

// What came since the last call, each reported once.
int take_terminate_signal();  // SIGINT, SIGTERM or SIGHUP, else 0
bool take_stop_request();     // SIGTSTP
bool take_resize();           // SIGWINCH

// The fixed restore (cursor shown, mouse modes off, keypad off, attributes
// reset, alternate screen left, terminal modes back). Async-signal-safe.
void emergency_restore();

// Stops the process the way SIGTSTP would, with our handler out of the way;
// returns once it is continued.
void stop_process();

}  // namespace vk::term
