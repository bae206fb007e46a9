#include "history/history_path.h"

#include <cstdlib>

namespace vkhistory {
namespace {

// Only an absolute path counts: the XDG rules say a relative one is ignored.
std::optional<std::filesystem::path> absolute_env(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || value[0] != '/') return std::nullopt;
  return std::filesystem::path(value);
}

}  // namespace

std::optional<std::filesystem::path> history_path() {
  std::optional<std::filesystem::path> state = absolute_env("XDG_STATE_HOME");
  if (!state) {
    const std::optional<std::filesystem::path> home = absolute_env("HOME");
    if (!home) return std::nullopt;
    state = *home / ".local" / "state";
  }
  return *state / "vekstudy" / "history.sqlite3";
}

}  // namespace vkhistory
