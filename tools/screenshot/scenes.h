// The program run headless through a key script, photographed at a checkpoint.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "animation.h"
#include "svg.h"

namespace vekshot {

struct Scene {
  const char* name = nullptr;
  const char* what = nullptr;  // one line for --help
  int photos = 1;              // more than one: an animation of them
};

const std::vector<Scene>& scenes();

// Runs vekstudy on a copy of `bank` (or with no bank, when it is empty) in a
// temporary directory and returns the screens at the scene's checkpoints, or
// none when the script never reached them all.
std::vector<Frame> shoot_frames(std::string_view scene, const std::filesystem::path& bank);

}  // namespace vekshot
