// Which bank a history belongs to: the bank file's canonical path, so the
// same file reached through another directory or a link has one history.
#pragma once

#include <filesystem>
#include <string>

namespace vkhistory {

// The canonical path; for a path that cannot be resolved (a missing file),
// the weakly canonical one, and failing that the absolute one. Never throws.
std::string bank_identity(const std::filesystem::path& bank_file);

}  // namespace vkhistory
