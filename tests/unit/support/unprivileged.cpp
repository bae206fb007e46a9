/*
 * Runs a function in a forked child without root rights and replays its test results in the
 * parent. as_unprivileged_user hands over the directory, opens a pipe and forks; run_child swaps
 * gtest's printer for a PipeReporter, drops its ids, calls the body and leaves by _exit. Results
 * come back through the pipe: report packs them, read_reports collects the bytes until end of file
 * or a time limit, and the parent splits them and raises them again. Ownership must change before
 * the fork, while the process is still root.
 */
#include "support/unprivileged.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "support/child_wait.h"

namespace vktest {
namespace {

// A report goes through the pipe as four NUL-ended fields: the kind of
// result, the file, the line and the message.
void write_all(int fd, const std::string& bytes) {
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

void report(int fd, testing::TestPartResult::Type type, const char* file, int line,
            const std::string& message) {
  std::string record = std::to_string(static_cast<int>(type));
  record += '\0';
  record += file != nullptr ? file : "";
  record += '\0';
  record += std::to_string(line);
  record += '\0';
  record += message;
  record += '\0';
  write_all(fd, record);
}

// Sends a result at the moment gtest announces it, so what was reported before a crash or a
// timeout can still reach the parent.
class PipeReporter : public testing::EmptyTestEventListener {
 public:
  explicit PipeReporter(int fd) : fd_(fd) {}
  void OnTestPartResult(const testing::TestPartResult& result) override {
    report(fd_, result.type(), result.file_name(), result.line_number(), result.message());
  }

 private:
  int fd_;
};

[[noreturn]] void run_child(int fd, const std::function<void()>& body) {
  // The parent prints what the child reports; the child prints nothing.
  testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
  const std::unique_ptr<testing::TestEventListener> printer(
      listeners.Release(listeners.default_result_printer()));
  listeners.Append(std::make_unique<PipeReporter>(fd).release());  // gtest owns it
  // The groups go first: once the user id is no longer root, the kernel refuses to change them.
  // Setting the real, effective and saved ids together leaves no root id to return to.
  if (::setgroups(0, nullptr) != 0 ||
      ::setresgid(kUnprivilegedGroup, kUnprivilegedGroup, kUnprivilegedGroup) != 0 ||
      ::setresuid(kUnprivilegedUser, kUnprivilegedUser, kUnprivilegedUser) != 0) {
    report(fd, testing::TestPartResult::kFatalFailure, __FILE__, __LINE__,
           std::string("cannot become the unprivileged user: ") +
               std::error_code(errno, std::generic_category()).message());
    ::_exit(1);
  }
  // An exception must not leave this function: the child would unwind into its copy of the test
  // runner and carry on from there.
  try {
    body();
  } catch (const std::exception& e) {
    report(fd, testing::TestPartResult::kFatalFailure, __FILE__, __LINE__,
           std::string("the body threw: ") + e.what());
  } catch (...) {
    report(fd, testing::TestPartResult::kFatalFailure, __FILE__, __LINE__,
           "the body threw something else");
  }
  // _exit does not flush stdio buffers, so it is done by hand. Failed assertions also end with
  // status 0, since they travel through the pipe.
  std::fflush(nullptr);
  ::_exit(0);  // no destructors: the parent's objects are the parent's to end
}

// All the child wrote, until it closes its end or `limit` passes.
std::string read_reports(int fd, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  std::string bytes;
  char buffer[4096];
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    pollfd p{fd, POLLIN, 0};
    if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n <= 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  return bytes;
}

}  // namespace

void as_unprivileged_user(const std::filesystem::path& dir, const std::function<void()>& body) {
  if (::geteuid() != 0) {
    body();
    return;
  }
  std::error_code ec;
  // The tree is listed in full before an owner changes; lchown then changes a symbolic link
  // itself, not its target.
  std::vector<std::filesystem::path> paths{dir};
  for (std::filesystem::recursive_directory_iterator it(dir, ec), end; !ec && it != end;
       it.increment(ec))
    paths.push_back(it->path());
  ASSERT_FALSE(ec) << dir << ": " << ec.message();
  for (const auto& path : paths)
    ASSERT_EQ(::lchown(path.c_str(), kUnprivilegedUser, kUnprivilegedGroup), 0) << path;

  int pipe_fds[2];
  ASSERT_EQ(::pipe(pipe_fds), 0);
  std::fflush(nullptr);  // nothing buffered is written twice
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(pipe_fds[0]);
    run_child(pipe_fds[1], body);
  }
  ::close(pipe_fds[1]);
  constexpr std::chrono::seconds kLimit(60);
  // The parent has closed its own write end by now; were it still open, read would not see end of
  // file and this would last the full limit.
  const std::string bytes = read_reports(pipe_fds[0], kLimit);
  ::close(pipe_fds[0]);
  int status = 0;
  const pid_t ended = wait_bounded(child, status, std::chrono::seconds(5));

  std::vector<std::string> fields;
  for (std::size_t start = 0, end; (end = bytes.find('\0', start)) != std::string::npos;
       start = end + 1)
    fields.push_back(bytes.substr(start, end - start));
  std::string skipped;
  bool skip = false;
  // Four fields make one result. A record cut off at the end is dropped: with 7 fields the second
  // round fails, as 4 + 3 < 7 is false.
  for (std::size_t i = 0; i + 3 < fields.size(); i += 4) {
    const auto type = static_cast<testing::TestPartResult::Type>(std::stoi(fields[i]));
    const std::string& message = fields[i + 3];
    if (type == testing::TestPartResult::kSkip) {
      skip = true;
      skipped = message;
    } else if (type != testing::TestPartResult::kSuccess) {
      const std::string& file = fields[i + 1];
      ADD_FAILURE_AT(file.empty() ? "unknown file" : file.c_str(), std::stoi(fields[i + 2]))
          << "(as the unprivileged user) " << message;
    }
  }
  EXPECT_EQ(ended, child) << "the unprivileged run did not end within " << kLimit.count() << " s";
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << "the unprivileged run ended with status " << status;
  // GTEST_SKIP returns from the function, so it waits until the failures and the exit status have
  // been reported.
  if (skip) GTEST_SKIP() << skipped;
}

}  // namespace vktest
