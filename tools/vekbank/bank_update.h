// Changing a bank in place: read it, change it in memory, and replace it only
// if nobody changed the file meanwhile.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "vekbank/vekbank.h"

namespace vekbank {

struct BankOnDisk {
  Bank bytes;
  struct stat identity {};  // device, inode, size and modification time when read
};

// A Failure when the file changes while it is read, and before anything is
// read when it may not be replaced: a bank the user may not write (checked
// with the effective ids, as a write would be; renaming over it needs only
// the folder), and, unless `split_links`, a bank of more than one hard link,
// whose other names would keep the old bank.
BankOnDisk read_bank_for_update(const std::filesystem::path& file, bool split_links = false);

// Replaces the file with `bank` through write_file_atomically, which keeps its
// permission bits. Under the writers' lock (the one the program's save takes)
// the file must still be the one read, just before the rename: same device,
// inode, size, modification time and bytes; else a Failure and the file is
// left as it is. `before_rename` runs under the lock once that is checked.
void replace_bank(const std::filesystem::path& file, const BankOnDisk& read, const Bank& bank,
                  const std::function<void()>& before_rename = {});

// A whole new bank written to `target` through write_file_atomically; an
// existing one (with `overwrite`) is renamed over under the writers' lock.
// `before_rename` runs under the lock.
void write_bank_file(const std::filesystem::path& target, const Bank& bank, bool overwrite,
                     const std::function<void()>& before_rename = {});

}  // namespace vekbank
