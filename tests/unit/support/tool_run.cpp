/*
 * Runs a tool through std::system and collects its status and output from files in the current
 * directory. The three output modes differ only in the shell line and in where the status comes
 * from.
 */
#include "support/tool_run.h"

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace vktest {
namespace {

// A file that does not exist gives an empty string, as tool.out does in `full` mode.
std::string slurp(const char* name) {
  std::ifstream in(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

ToolRun run_tool(const std::string& tool, const std::string& args, const std::string& shell_prefix,
                 ToolOutput output) {
  const std::string command = shell_prefix + "'" + tool + "' " + args;
  ToolRun run;
  if (output == ToolOutput::pipe) {
    // A pipeline's status is its last command's, so the tool's own is kept
    // in a file.
    const std::string line =
        "{ " + command + " 2>tool.err; echo $? >tool.status; } | cat >tool.out";
    const int raw = std::system(line.c_str());
    const std::string status = slurp("tool.status");
    // `raw` is the status of cat here. Without a tool.status to read, the status stays -1.
    if (WIFEXITED(raw) && WEXITSTATUS(raw) == 0 && !status.empty()) run.status = std::stoi(status);
  } else {
    const std::string line =
        command + (output == ToolOutput::full ? " >/dev/full" : " >tool.out") + " 2>tool.err";
    const int raw = std::system(line.c_str());
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }
  run.out = slurp("tool.out");
  run.err = slurp("tool.err");
  // Removed so that a later run cannot read leftovers; a missing file is no error for remove.
  for (const char* file : {"tool.out", "tool.err", "tool.status"}) std::filesystem::remove(file);
  return run;
}

}  // namespace vktest
