// Where the study history is kept: $XDG_STATE_HOME/vekstudy/history.sqlite3,
// with ~/.local/state standing in for an unset or relative XDG_STATE_HOME.
#pragma once

#include <filesystem>
#include <optional>

namespace vkhistory {

// Empty when neither a usable XDG_STATE_HOME nor HOME is set.
std::optional<std::filesystem::path> history_path();

}  // namespace vkhistory
