#include "history/bank_identity.h"

#include <system_error>

namespace vkhistory {

std::string bank_identity(const std::filesystem::path& bank_file) {
  std::error_code ec;
  std::filesystem::path resolved = std::filesystem::canonical(bank_file, ec);
  // Made absolute first: a missing file in the work folder has no existing
  // part for weakly_canonical to resolve, which then leaves it relative.
  if (ec) resolved = std::filesystem::weakly_canonical(std::filesystem::absolute(bank_file), ec);
  if (ec) resolved = std::filesystem::absolute(bank_file, ec).lexically_normal();
  if (ec) resolved = bank_file.lexically_normal();
  return resolved.string();
}

}  // namespace vkhistory
