#include "record/bank_lock.h"

#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <thread>

BankLock lock_bank_file(int fd, std::chrono::milliseconds wait) {
  // Polled rather than blocking, so that a holder that never lets go costs a
  // bounded wait and no signal handling.
  constexpr std::chrono::milliseconds kPause{5};
  const auto deadline = std::chrono::steady_clock::now() + wait;
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) return BankLock::unsupported;
    if (std::chrono::steady_clock::now() >= deadline) return BankLock::busy;
    std::this_thread::sleep_for(kPause);
  }
  return BankLock::held;
}

bool still_named(int fd, const char* path) {
  struct stat open_file {};
  struct stat named {};
  return ::fstat(fd, &open_file) == 0 && ::stat(path, &named) == 0 &&
         open_file.st_dev == named.st_dev && open_file.st_ino == named.st_ino;
}
