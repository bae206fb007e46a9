// Lines the program writes about outside input (the environment, paths)
// reach the terminal with their control bytes shown, never obeyed.
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "study/history_recording.h"
#include "study/study_fixture.h"
#include "support/case_name.h"
#include "support/scoped_env.h"
#include "support/tool_run.h"

extern char** environ;

namespace vktest {
namespace {

namespace fs = std::filesystem;

// What the program writes to a terminal of 80x25 (standard input, output and
// error all on it) when started with TERM set to `term`.
std::string run_on_terminal(const std::string& term) {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    if (std::string(*e).rfind("TERM=", 0) != 0) env.emplace_back(*e);
  }
  env.push_back("TERM=" + term);
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  const std::string binary = VEK_BINARY_DIR "/vekstudy";
  char* const argv[] = {const_cast<char*>("vekstudy"), nullptr};

  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  int master = -1;
  const pid_t child = ::forkpty(&master, nullptr, nullptr, &size);
  if (child == 0) {
    ::execve(binary.c_str(), argv, envp.data());
    ::_exit(127);
  }
  EXPECT_GT(child, 0) << "forkpty";
  std::string written;
  char chunk[4096];
  for (;;) {
    const ssize_t n = ::read(master, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;  // EIO once the program has gone
    written.append(chunk, static_cast<std::size_t>(n));
  }
  ::close(master);
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
  return written;
}

// A name that clears the screen when sent raw.
const std::string kClearing = "s\x1b[2J";
const std::string kShown = "s\\x1B[2J";

class OutsideBytesTest;

struct OutsideBytes {
  const char* name;
  std::function<std::string(OutsideBytesTest&)> written;  // what reached the terminal
  std::string line_start;                                 // the line that names the input begins so
};
using vktest::PrintTo;

class OutsideBytesTest : public StudyTest, public ::testing::WithParamInterface<OutsideBytes> {
 public:
  // A run whose history cannot be kept under a state folder named with
  // control bytes: one grade, then the line at the end, on standard error.
  std::string unkept_history_line() {
    const fs::path state = dir() / kClearing;
    std::ofstream(state) << "not a folder";
    const ScopedEnv env("XDG_STATE_HOME", state.c_str());
    bank({{.number = 1, .answer = 1}});
    start_study_history({.recording = true});
    click(kChoice1);
    click(kGrade);
    input().key(' ');
    testing::internal::CaptureStderr();
    run_program();
    return testing::internal::GetCapturedStderr();
  }
  // --stats with such a state folder: its history is unreadable.
  std::string stats_history_line() {
    bank({{.number = 1, .answer = 1}});
    fs::create_directories(dir() / kClearing / "vekstudy" / "history.sqlite3");
    const ToolRun run =
        run_tool(VEK_BINARY_DIR "/vekstudy", "--stats",
                 "XDG_STATE_HOME=\"$(printf '" + (dir() / "s\\033[2J").string() + "')\" exec ");
    return run.out + run.err;
  }
};

const OutsideBytes kOutsideBytes[] = {
    {"TermInTheTerminalError", [](OutsideBytesTest&) { return run_on_terminal("x" + kClearing); },
     "\r\nTERMINAL ERROR: cannot use the terminal (TERM=x" + kShown + ")"},
    {"StateFolderInTheUnkeptHistoryLine",
     [](OutsideBytesTest& t) { return t.unkept_history_line(); },
     "vekstudy: study history not kept: "},
    {"StateFolderInTheStatsReport", [](OutsideBytesTest& t) { return t.stats_history_line(); },
     "vekstudy: no study history: "},
};

TEST_P(OutsideBytesTest, ShowsControlBytesEscaped) {
  const OutsideBytes& c = GetParam();
  const std::string written = c.written(*this);
  EXPECT_EQ(written.find('\x1b'), std::string::npos) << written;
  const std::size_t line = written.find(c.line_start);
  ASSERT_NE(line, std::string::npos) << written;
  EXPECT_NE(written.find(kShown, line), std::string::npos) << written;
}

INSTANTIATE_TEST_SUITE_P(Lines, OutsideBytesTest, ::testing::ValuesIn(kOutsideBytes),
                         vktest::CaseName());

}  // namespace
}  // namespace vktest
