// The read-change-replace cycle of vekbank add.
#include "vekbank/bank_update.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>

#include "record/bank_lock.h"

namespace vekbank {
namespace {

// Longer than any save of one record; a holder that keeps the lock longer is
// not saving.
constexpr std::chrono::milliseconds kLockWait{5000};

// stat follows a symbolic link, so the identity is that of the file the link leads to, the same
// one read_bank opens.
struct stat identity_of(const std::filesystem::path& file) {
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0)
    throw Failure(file.string() + ": cannot stat: " + std::strerror(errno));
  return st;
}

// Mode, owner, access and change times are left out, so a chmod alone does not count as a change.
bool same_identity(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
         a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

Failure changed(const std::filesystem::path& file, const char* when) {
  return Failure(file.string() + ": the bank changed " + when + "; nothing written, try again");
}

void require_replaceable(const std::filesystem::path& file, const struct stat& st,
                         bool split_links) {
  // Anything but a file is named as what it is when the bank is read.
  if (!S_ISREG(st.st_mode)) return;
  const std::string name = file.string();
  if (::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0)
    throw Failure(name + ": you may not write to the bank (" + std::strerror(errno) +
                  "); nothing written");
  // Root passes the access check whatever the mode says; a bank nobody may
  // write was made read-only on purpose.
  if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
    char mode[8];
    std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(st.st_mode & 07777));
    throw Failure(name + ": the bank is read-only (mode " + mode + "); nothing written");
  }
  if (st.st_nlink > 1 && !split_links)
    throw Failure(name + ": the bank has " + std::to_string(st.st_nlink) +
                  " hard links, and its other names would keep the old bank (--force replaces "
                  "this name only)");
}

int open_to_lock(const std::filesystem::path& file) {
  return ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
}

// The descriptor that holds the writers' lock; closing it lets go.
class LockedBank {
 public:
  LockedBank(int fd, const std::filesystem::path& file) : fd_(fd) {
    if (fd_ < 0) throw Failure(file.string() + ": cannot open: " + std::strerror(errno));
    if (lock_bank_file(fd_, kLockWait) == BankLock::busy) {
      ::close(fd_);
      throw Failure(file.string() +
                    ": another program holds the bank's lock; nothing written, try again");
    }
  }
  ~LockedBank() { ::close(fd_); }
  LockedBank(const LockedBank&) = delete;
  LockedBank& operator=(const LockedBank&) = delete;
  [[nodiscard]] int fd() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

BankOnDisk read_bank_for_update(const std::filesystem::path& file, bool split_links) {
  BankOnDisk read;
  read.identity = identity_of(file);
  require_replaceable(file, read.identity, split_links);
  read.bytes = read_bank(file);
  const struct stat after = identity_of(file);
  if (!same_identity(read.identity, after) ||
      read.bytes.size() != static_cast<std::size_t>(after.st_size))
    throw changed(file, "while it was read");
  return read;
}

void replace_bank(const std::filesystem::path& file, const BankOnDisk& read, const Bank& bank,
                  const std::function<void()>& before_rename) {
  std::optional<LockedBank> lock;
  const auto unchanged = [&](const std::filesystem::path&) {
    // Taken only now, so that a save waits for the rename alone, not for the
    // whole new file to be written.
    lock.emplace(open_to_lock(file), file);
    struct stat locked {};
    // The modification time alone can miss a change within its granularity,
    // so the bytes are compared as well.
    if (::fstat(lock->fd(), &locked) != 0 || !same_identity(read.identity, locked) ||
        !same_identity(read.identity, identity_of(file)) || read_bank(file) != read.bytes)
      throw changed(file, "on disk since it was read");
    if (before_rename) before_rename();
  };
  write_file_atomically(file,
                        std::string_view(reinterpret_cast<const char*>(bank.data()), bank.size()),
                        true, unchanged);
}

void write_bank_file(const std::filesystem::path& target, const Bank& bank, bool overwrite,
                     const std::function<void()>& before_rename) {
  std::optional<LockedBank> lock;
  const auto locked = [&](const std::filesystem::path&) {
    // A bank there is replaced under the lock, so that a save waiting for it
    // looks at the new bank; one that cannot be opened is replaced all the same.
    if (const int fd = open_to_lock(target); fd >= 0) lock.emplace(fd, target);
    if (before_rename) before_rename();
  };
  write_file_atomically(target,
                        std::string_view(reinterpret_cast<const char*>(bank.data()), bank.size()),
                        overwrite, locked);
}

}  // namespace vekbank
