#include "support/tool_run.h"

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace vktest {

ToolRun run_tool(const std::string& tool, const std::string& args,
                 const std::string& shell_prefix) {
  const std::string cmd = shell_prefix + "'" + tool + "' " + args + " >tool.out 2>tool.err";
  const int raw = std::system(cmd.c_str());
  ToolRun run;
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  std::ifstream out("tool.out", std::ios::binary), err("tool.err", std::ios::binary);
  run.out.assign(std::istreambuf_iterator<char>(out), {});
  run.err.assign(std::istreambuf_iterator<char>(err), {});
  out.close();
  err.close();
  std::filesystem::remove("tool.out");
  std::filesystem::remove("tool.err");
  return run;
}

}  // namespace vktest
