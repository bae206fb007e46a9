// The read-change-replace cycle of vekbank add.
#include "vekbank/bank_update.h"

#include <cerrno>
#include <cstring>

namespace vekbank {
namespace {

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

}  // namespace

BankOnDisk read_bank_for_update(const std::filesystem::path& file) {
  BankOnDisk read;
  // Taken before the read and again after it: equal identities and a byte count matching the size
  // tell that the bytes belong to one state of the file.
  read.identity = identity_of(file);
  read.bytes = read_bank(file);
  const struct stat after = identity_of(file);
  if (!same_identity(read.identity, after) ||
      read.bytes.size() != static_cast<std::size_t>(after.st_size))
    throw changed(file, "while it was read");
  return read;
}

void replace_bank(const std::filesystem::path& file, const BankOnDisk& read, const Bank& bank) {
  // write_file_atomically calls this once the temporary file is written and synced; a throw here
  // unwinds it, which unlinks that file before any rename.
  const auto unchanged = [&] {
    // The modification time alone can miss a change within its granularity,
    // so the bytes are compared as well.
    if (!same_identity(read.identity, identity_of(file)) || read_bank(file) != read.bytes)
      throw changed(file, "on disk since it was read");
  };
  write_file_atomically(file,
                        std::string_view(reinterpret_cast<const char*>(bank.data()), bank.size()),
                        true, unchanged);
}

}  // namespace vekbank
