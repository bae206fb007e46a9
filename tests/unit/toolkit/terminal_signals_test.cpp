// A terminating signal ends the program even when it is stuck in a call that
// never returns (the handlers restart it, so the input wait never sees the
// signal): after a short grace, or at a second one, the terminal is given
// back and the process dies of the first signal.
#include "support/case_name.h"
#include "toolkit/terminal/signals.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "support/child_wait.h"
#include "support/temp_dir.h"

namespace {

struct StuckCase {
  const char* name;
  std::vector<int> sent;
  int dies_of;
};
using vktest::PrintTo;

class StuckProgram : public ::testing::TestWithParam<StuckCase> {
 protected:
  vktest::ScopedTempDir dir_;
};

TEST_P(StuckProgram, EndsOfTheFirstSignalWithTheTerminalGivenBack) {
  ASSERT_EQ(::mkfifo("nobody-writes", 0600), 0);
  int tty[2], ready[2];
  ASSERT_EQ(::pipe(tty), 0);
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The restore goes to a pipe standing in for the terminal.
    if (!vk::term::install_signal_handlers(tty[1])) ::_exit(2);
    [[maybe_unused]] auto n = ::write(ready[1], "r", 1);
    ::open("nobody-writes", O_RDONLY);  // waits for a writer that never comes
    ::_exit(3);
  }
  ::close(tty[1]);
  ::close(ready[1]);
  char byte = 0;
  ASSERT_EQ(::read(ready[0], &byte, 1), 1);
  for (int sig : GetParam().sent) {
    ::kill(child, sig);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }

  // Bounded wait: a child that is still there is killed and the case fails.
  int status = 0;
  const pid_t ended = vktest::wait_bounded(child, status, std::chrono::seconds(10));
  if (ended == 0) FAIL() << "still stuck ten seconds after the signal";
  ASSERT_EQ(ended, child);
  ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
  EXPECT_EQ(WTERMSIG(status), GetParam().dies_of);

  std::string restore;
  char buffer[256];
  for (ssize_t n; (n = ::read(tty[0], buffer, sizeof buffer)) > 0;)
    restore.append(buffer, static_cast<std::size_t>(n));
  EXPECT_NE(restore.find("\033[?1049l"), std::string::npos) << "alternate screen left";
  EXPECT_NE(restore.find("\033[?25h"), std::string::npos) << "cursor shown";
  ::close(tty[0]);
  ::close(ready[0]);
}

INSTANTIATE_TEST_SUITE_P(Cases, StuckProgram,
                         ::testing::Values(StuckCase{"OneSigterm", {SIGTERM}, SIGTERM},
                                           StuckCase{"SigintTwice", {SIGINT, SIGINT}, SIGINT},
                                           StuckCase{
                                               "SighupThenSigterm", {SIGHUP, SIGTERM}, SIGHUP}),
                         vktest::CaseName());

}  // namespace
