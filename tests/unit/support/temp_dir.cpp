/*
 * Creates a uniquely named folder and enters it, then undoes both on destruction.
 */
#include "support/temp_dir.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>

namespace vktest {

ScopedTempDir::ScopedTempDir() : previous_(std::filesystem::current_path()) {
  // mkdtemp replaces the X's in this string, which then holds the real path.
  std::string pattern = (std::filesystem::temp_directory_path() / "vektest-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
  std::filesystem::current_path(path_);
}

ScopedTempDir::~ScopedTempDir() {
  std::error_code ec;
  // Errors go into ec, since a destructor must not throw.
  std::filesystem::current_path(previous_, ec);
  // A test may have taken the owner's rights away, and removal needs them.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(path_, ec);
}

}  // namespace vktest
