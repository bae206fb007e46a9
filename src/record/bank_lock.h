// The advisory lock that every writer of a bank holds while it writes: the
// program's save for the length of its record's write, vekbank add from its
// last look at the bank to the rename that replaces it. Readers take none.
#pragma once

#include <chrono>

enum class BankLock {
  held,         // this descriptor holds the lock
  busy,         // another writer kept it for the whole wait
  unsupported,  // the file system takes no such lock: write without it
};

// An exclusive flock on `fd`, tried again for up to `wait` while another
// writer holds it. The lock ends when the descriptor is closed.
BankLock lock_bank_file(int fd, std::chrono::milliseconds wait);

// True when `fd` is still the file that `path` names (same device and inode,
// following a symbolic link): a writer that waited for the lock may find the
// bank replaced by a rename meanwhile, and must not write into the old file.
bool still_named(int fd, const char* path);
