// Changing a bank in place: read it, change it in memory, and replace it only
// if nobody changed the file meanwhile.
#pragma once

#include <sys/stat.h>

#include <filesystem>

#include "vekbank/vekbank.h"

namespace vekbank {

struct BankOnDisk {
  Bank bytes;
  struct stat identity {};  // device, inode, size and modification time when read
};

// A Failure when the file changes while it is read.
BankOnDisk read_bank_for_update(const std::filesystem::path& file);

// Replaces the file with `bank` through write_file_atomically, which keeps its
// permission bits. Just before the rename the file must still be the one
// read: same device, inode, size, modification time and bytes; else a Failure
// and the file is left as it is.
void replace_bank(const std::filesystem::path& file, const BankOnDisk& read, const Bank& bank);

}  // namespace vekbank
