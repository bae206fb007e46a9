// vekshot: pictures of vekstudy's screens for the documentation.
//   vekshot [--bank FILE] --scene NAME [-o FILE]   one scene (SVG to stdout without -o)
//   vekshot [--bank FILE] --all DIR                every scene as DIR/NAME.svg
// A scene of several moments becomes an animated SVG of them.
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "scenes.h"
#include "svg.h"

namespace fs = std::filesystem;

namespace {

void usage(std::ostream& out) {
  out << "usage: vekshot [--bank FILE] --scene NAME [-o FILE]\n"
         "       vekshot [--bank FILE] --all DIR\n"
         "Runs vekstudy headless on a copy of the bank (none: no bank) and writes the\n"
         "80x25 screen at the scene's moment as SVG (an animated one of its moments).\nScenes:\n";
  for (const auto& s : vekshot::scenes()) out << "  " << s.name << "\t" << s.what << "\n";
}

// Closing comes before the test because buffered text may reach the disk only then, and a write
// that fails at that point must count. A file that never opened leaves the stream failed as well,
// so both cases return false.
bool write_file(const fs::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary);
  out << text;
  out.close();
  return static_cast<bool>(out);
}

// Returns the process exit code: 0 when the picture was written, 1 when the scene gave no frames
// or the output failed. One frame becomes a still picture, several an animation; an empty out path
// means stdout.
int shoot_to(const std::string& scene, const fs::path& bank, const fs::path& out) {
  const std::vector<vekshot::Frame> frames = vekshot::shoot_frames(scene, bank);
  if (frames.empty()) {
    std::cerr << "vekshot: scene " << scene << " never reached its checkpoints\n";
    return 1;
  }
  const std::string svg =
      frames.size() > 1 ? vekshot::to_animated_svg(frames) : vekshot::to_svg(frames.front().screen);
  if (out.empty()) {
    std::cout << svg;
    return std::cout ? 0 : 1;
  }
  if (!write_file(out, svg)) {
    std::cerr << "vekshot: cannot write " << out.string() << "\n";
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  fs::path bank, out, all;
  std::string scene;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Takes the next argument as the option's value and moves i past it, so the loop doesn't read
    // it as an option. False when the option is the last argument.
    auto value = [&](fs::path& into) {
      if (i + 1 >= argc) return false;
      into = argv[++i];
      return true;
    };
    if (a == "--help" || a == "-h") {
      usage(std::cout);
      return 0;
    }
    fs::path s;
    // The && runs value() only for the option that matched, so an unknown word consumes nothing.
    // Both an unknown word and "--bank" at the very end leave this false and exit with 2.
    const bool taken = (a == "--bank" && value(bank)) || (a == "-o" && value(out)) ||
                       (a == "--all" && value(all)) || (a == "--scene" && value(s));
    if (!taken) {
      usage(std::cerr);
      return 2;
    }
    if (a == "--scene") scene = s.string();
  }
  // Equal emptiness means that both modes were asked for or neither; exactly one must be given.
  if (scene.empty() == all.empty()) {
    usage(std::cerr);
    return 2;
  }
  try {
    if (!scene.empty()) return shoot_to(scene, bank, out);
    fs::create_directories(all);
    for (const auto& s : vekshot::scenes()) {
      // The first scene that fails ends the run with its code; pictures already written stay in
      // the directory.
      if (int rc = shoot_to(s.name, bank, all / (std::string(s.name) + ".svg")); rc != 0) return rc;
    }
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "vekshot: " << e.what() << "\n";
    return 1;
  }
}
