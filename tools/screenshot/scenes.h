// The program run headless through a key script, photographed at a checkpoint.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "svg.h"

namespace vekshot {

struct Scene {
  const char* name;
  const char* what;  // one line for --help
};

const std::vector<Scene>& scenes();

// Runs vekstudy on a copy of `bank` (or with no bank, when it is empty) in a
// temporary directory and returns the screen at the scene's checkpoint, or
// nullopt when the script never reached it.
std::optional<Screen> shoot(std::string_view scene, const std::filesystem::path& bank);

}  // namespace vekshot
