// A built tool run as a process through the shell, with its exit status and
// both output streams kept. The files it uses lie in the current directory.
#pragma once

#include <string>

namespace vktest {

struct ToolRun {
  int status = -1;  // -1 when the process did not exit by itself
  std::string out, err;
};

// Where the tool's standard output goes: a file, kept as `out`; a pipe whose
// far end keeps it as `out`; or /dev/full, where every write fails.
enum class ToolOutput { file, pipe, full };

// Runs "<shell_prefix>'<tool>' <args>" with /bin/sh; `args` may redirect
// standard input, `shell_prefix` may set variables or limits before an `exec`.
ToolRun run_tool(const std::string& tool, const std::string& args,
                 const std::string& shell_prefix = "", ToolOutput output = ToolOutput::file);

}  // namespace vktest
