// Reading a bank or a document, and writing a file so that a failure never
// leaves a half-written one behind.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "vekbank/vekbank.h"

namespace vekbank {
namespace {

std::string describe(const std::filesystem::path& file, const char* what) {
  return file.string() + ": " + what + ": " + std::strerror(errno);
}

// Closes the descriptor and removes the temporary file unless released.
class TempFile {
 public:
  explicit TempFile(const std::filesystem::path& target) {
    const auto dir = target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
      path_ = dir / ("." + target.filename().string() + ".tmp." + std::to_string(::getpid()) + "." +
                     std::to_string(attempt));
      // O_EXCL: never reuse a file someone else made; 0666 lets the umask decide.
      fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd_ < 0 && errno != EEXIST) break;
    }
    if (fd_ < 0) throw Failure(describe(path_, "cannot create temporary file"));
  }
  ~TempFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!released_) ::unlink(path_.c_str());
  }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  void write_all(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) throw Failure(describe(path_, "cannot write"));
      bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    if (::fsync(fd_) != 0) throw Failure(describe(path_, "cannot sync"));
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) throw Failure(describe(path_, "cannot close"));
  }
  void set_mode(mode_t mode) {
    if (::fchmod(fd_, mode) != 0) throw Failure(describe(path_, "cannot set the permissions"));
  }
  void rename_to(const std::filesystem::path& target) {
    if (::rename(path_.c_str(), target.c_str()) != 0)
      throw Failure(describe(target, "cannot replace"));
    released_ = true;
  }

 private:
  std::filesystem::path path_;
  int fd_ = -1;
  bool released_ = false;
};

}  // namespace

Bank read_bank(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw Failure(describe(file, "cannot open"));
  Bank bank{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) throw Failure(describe(file, "cannot read"));
  return bank;
}

std::string read_text_file(const std::filesystem::path& file) {
  std::ostringstream text;
  if (file == "-") {
    text << std::cin.rdbuf();
    return text.str();
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) throw Failure(describe(file, "cannot open"));
  text << in.rdbuf();
  if (in.bad()) throw Failure(describe(file, "cannot read"));
  return text.str();
}

void write_file_atomically(const std::filesystem::path& target, std::string_view bytes,
                           bool overwrite, const std::function<void()>& before_rename) {
  std::error_code ec;
  if (!overwrite &&
      std::filesystem::symlink_status(target, ec).type() != std::filesystem::file_type::not_found)
    throw Failure(target.string() + ": exists already (use --force to replace it)");
  if (std::filesystem::is_directory(target, ec))
    throw Failure(target.string() + ": is a directory");
  TempFile temp(target);
  struct stat old {};
  if (::stat(target.c_str(), &old) == 0) temp.set_mode(old.st_mode & 07777);
  temp.write_all(bytes);
  if (before_rename) before_rename();
  temp.rename_to(target);
}

}  // namespace vekbank
