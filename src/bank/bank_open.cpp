// Opening the bank without ever blocking on what stands under its name.
#include "bank/bank_open.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "bank/bank_state.h"

namespace {

// Closes `fd` and keeps the errno of the failure that made us give up.
std::FILE* give_up(int fd, int error) {
  ::close(fd);
  errno = error;
  return nullptr;
}

}  // namespace

std::FILE* open_bank(const char* mode) {
  const bool update = std::strchr(mode, '+') != nullptr;
  // O_NONBLOCK: a FIFO under the bank's name would otherwise hold open() until
  // a writer came, with the screen half drawn and no key or signal acted on.
  const int fd = ::open(bank_state().path.c_str(),
                        (update ? O_RDWR : O_RDONLY) | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat st {};
  if (::fstat(fd, &st) != 0) return give_up(fd, errno);
  // Only a regular file holds records; a directory opened for reading would
  // otherwise pass for a bank too short for any question.
  if (!S_ISREG(st.st_mode)) return give_up(fd, S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) return give_up(fd, errno);
  std::FILE* stream = ::fdopen(fd, mode);
  if (stream == nullptr) return give_up(fd, errno);
  return stream;
}
