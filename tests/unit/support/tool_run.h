// A built tool run as a process through the shell, with its exit status and
// both output streams kept. The files it uses lie in the current directory.
#pragma once

#include <string>

namespace vktest {

struct ToolRun {
  int status = -1;  // -1 when the process did not exit by itself
  std::string out, err;
};

// Runs "<shell_prefix>'<tool>' <args>" with /bin/sh; `args` may redirect
// standard input, `shell_prefix` may set limits before an `exec`.
ToolRun run_tool(const std::string& tool, const std::string& args,
                 const std::string& shell_prefix = "");

}  // namespace vktest
