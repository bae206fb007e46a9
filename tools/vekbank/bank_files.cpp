// Reading a bank or a document without ever reading more than it may hold,
// and writing a file so that a failure or a signal never leaves a half-written
// one behind and nothing but a regular file is ever replaced.
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include "vekbank/interrupt_cleanup.h"
#include "vekbank/vekbank.h"

namespace vekbank {
namespace {

namespace fs = std::filesystem;

std::string describe(const std::string& name, const char* what) {
  return name + ": " + what + ": " + std::strerror(errno);
}

std::string not_regular(const std::string& name, mode_t mode, const char* verb = "is") {
  const char* kind = S_ISDIR(mode)    ? "a directory"
                     : S_ISCHR(mode)  ? "a character device"
                     : S_ISBLK(mode)  ? "a block device"
                     : S_ISFIFO(mode) ? "a FIFO"
                     : S_ISSOCK(mode) ? "a socket"
                                      : "something";
  return name + ": " + verb + " " + kind + ", not a regular file";
}

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  [[nodiscard]] int get() const { return fd_; }

 private:
  int fd_;
};

// Up to limit + 1 bytes: one more than allowed tells that there is more.
// Reads up to limit + 1 bytes, so that the caller can tell a file over the
// limit; `expected` (the size fstat gave) sizes the buffer once, which keeps a
// short-lived tool from paying for growth and copies page by page.
template <typename Buffer>
Buffer read_at_most(int fd, std::size_t limit, std::size_t expected, const std::string& name) {
  constexpr std::size_t kChunk = std::size_t{1} << 16;
  Buffer bytes(std::min(expected, limit) + 1, 0);
  std::size_t size = 0;
  while (size <= limit) {
    if (size == bytes.size()) bytes.resize(std::min(size + std::max(size, kChunk), limit + 1));
    const ssize_t n = ::read(fd, bytes.data() + size, bytes.size() - size);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw Failure(describe(name, "cannot read"));
    if (n == 0) break;
    size += static_cast<std::size_t>(n);
  }
  bytes.resize(size);
  return bytes;
}

// The file a write goes to: the target itself, or the regular file a symbolic
// link at the target points to; with its status when it exists already.
struct Destination {
  fs::path path;
  std::optional<struct stat> existing;
};

Destination destination_of(const fs::path& target) {
  const std::string name = target.string();
  struct stat st {};
  if (::lstat(target.c_str(), &st) != 0) {
    // A missing directory is told when the temporary file cannot be made there.
    if (errno == ENOENT || errno == ENOTDIR) return {target, std::nullopt};
    throw Failure(describe(name, "cannot look at it"));
  }
  if (!S_ISLNK(st.st_mode)) {
    if (!S_ISREG(st.st_mode)) throw Failure(not_regular(name, st.st_mode));
    return {target, st};
  }
  if (::stat(target.c_str(), &st) != 0) {
    if (errno == ENOENT) throw Failure(name + ": is a symbolic link to a file that does not exist");
    throw Failure(describe(name, "cannot follow the symbolic link"));
  }
  if (!S_ISREG(st.st_mode)) throw Failure(not_regular(name, st.st_mode, "points to"));
  std::error_code ec;
  fs::path real = fs::canonical(target, ec);
  if (ec) throw Failure(name + ": cannot follow the symbolic link: " + ec.message());
  return {real, st};
}

// Closes the descriptor and removes the temporary file unless it took the
// target's place; a signal removes it too. Messages name the target the user
// gave, not the temporary file.
class TempFile {
 public:
  TempFile(const Destination& destination, std::string name) : name_(std::move(name)) {
    const fs::path& target = destination.path;
    const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
    // A replaced file keeps its mode; a new one gets what the umask leaves.
    const mode_t mode = destination.existing ? destination.existing->st_mode & 07777 : 0666;
    int error = 0;
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
      path_ = dir / ("." + target.filename().string() + ".tmp." + std::to_string(::getpid()) + "." +
                     std::to_string(attempt));
      SignalsHeld held;
      // O_EXCL: never reuse a file someone else made.
      fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
      error = errno;
      if (fd_ >= 0) cleanup_.arm(path_.string());
      if (fd_ < 0 && error != EEXIST) break;
    }
    if (fd_ < 0)
      throw Failure(name_ + ": cannot create a file in " + dir.string() + ": " +
                    std::strerror(error));
  }
  ~TempFile() {
    SignalsHeld held;
    if (fd_ >= 0) ::close(fd_);
    if (!released_) ::unlink(path_.c_str());
    cleanup_.disarm();
  }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  [[nodiscard]] const fs::path& path() const { return path_; }

  void write_all(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) throw Failure(describe(name_, "cannot write"));
      bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    if (::fsync(fd_) != 0) throw Failure(describe(name_, "cannot sync"));
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) throw Failure(describe(name_, "cannot close"));
  }

  // Replacing, rename does it in one step. Not replacing, the check that the
  // target is absent and the move must be one step as well, or a file made in
  // between is lost: RENAME_NOREPLACE, or link and unlink where the file
  // system lacks it.
  void move_to(const fs::path& target, bool replace) {
    SignalsHeld held;
    int rc = 0;
    if (replace) {
      rc = ::rename(path_.c_str(), target.c_str());
    } else {
      rc = ::renameat2(AT_FDCWD, path_.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE);
      if (rc != 0 && (errno == EINVAL || errno == ENOSYS)) {
        rc = ::link(path_.c_str(), target.c_str());
        if (rc == 0) ::unlink(path_.c_str());
      }
    }
    if (rc != 0 && errno == EEXIST && !replace)
      throw Failure(name_ + ": exists already (use --force to replace it)");
    if (rc != 0) throw Failure(describe(name_, "cannot replace"));
    released_ = true;
    cleanup_.disarm();
  }

  // Owner first: a change of owner clears the set-user-ID and set-group-ID bits.
  void keep_owner_and_mode_of(const struct stat& old) {
    if (::fchown(fd_, old.st_uid, old.st_gid) != 0) {
      // Root can always keep both; anyone else keeps the group where allowed.
      if (::geteuid() == 0) throw Failure(describe(name_, "cannot keep its owner"));
      [[maybe_unused]] const int ignored = ::fchown(fd_, static_cast<uid_t>(-1), old.st_gid);
    }
    // The umask took bits away at creation; the replaced file had them.
    if (::fchmod(fd_, old.st_mode & 07777) != 0)
      throw Failure(describe(name_, "cannot keep its mode"));
  }

 private:
  InterruptCleanup cleanup_;  // first in, last out: it outlives the unlink above
  std::string name_;
  fs::path path_;
  int fd_ = -1;
  bool released_ = false;
};

// So that the rename itself survives a crash, not only the file's bytes.
void sync_directory_of(const fs::path& file) {
  const fs::path dir = file.has_parent_path() ? file.parent_path() : fs::path(".");
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

Bank read_bank(const fs::path& file) {
  const std::string name = file.string();
  // Looked at before it is opened: opening a device may do something.
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0) throw Failure(describe(name, "cannot open"));
  if (!S_ISREG(st.st_mode)) throw Failure(not_regular(name, st.st_mode));
  // O_NONBLOCK: a FIFO put in its place meanwhile must not hang the open.
  Descriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (fd.get() < 0) throw Failure(describe(name, "cannot open"));
  if (::fstat(fd.get(), &st) != 0) throw Failure(describe(name, "cannot open"));
  if (!S_ISREG(st.st_mode)) throw Failure(not_regular(name, st.st_mode));
  Bank bytes =
      read_at_most<Bank>(fd.get(), kBankFileLimit, static_cast<std::size_t>(st.st_size), name);
  if (bytes.size() > kBankFileLimit)
    throw Failure(name + ": longer than " + std::to_string(kBankRecords) + " records (" +
                  std::to_string(kBankFileLimit) + " bytes), the most a bank holds");
  return bytes;
}

std::string read_text_file(const fs::path& file) {
  const bool standard_input = file == "-";
  const std::string name = source_name(file.string());
  // Any kind of file may hold a document (a pipe, <(...)); the limit bounds it.
  std::optional<Descriptor> opened;
  if (!standard_input) {
    opened.emplace(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (opened->get() < 0) throw Failure(describe(name, "cannot open"));
  }
  const int fd = standard_input ? STDIN_FILENO : opened->get();
  struct stat st {};
  const std::size_t expected =
      ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) ? static_cast<std::size_t>(st.st_size) : 0;
  std::string text = read_at_most<std::string>(fd, kDocumentLimit, expected, name);
  if (text.size() > kDocumentLimit)
    throw Failure(name + ": larger than " + std::to_string(kDocumentLimit >> 20) + " MiB (" +
                  std::to_string(kDocumentLimit) + " bytes), the most a document may hold");
  return text;
}

void write_file_atomically(const fs::path& target, std::string_view bytes, bool overwrite,
                           const std::function<void(const fs::path& temp)>& before_rename) {
  const std::string name = target.string();
  const Destination destination = destination_of(target);
  if (destination.existing && !overwrite)
    throw Failure(name + ": exists already (use --force to replace it)");
  TempFile temp(destination, name);
  if (destination.existing) temp.keep_owner_and_mode_of(*destination.existing);
  temp.write_all(bytes);
  if (before_rename) before_rename(temp.path());
  temp.move_to(destination.path, overwrite);
  sync_directory_of(destination.path);
}

void refuse_writing_over_input(const fs::path& input, const fs::path& output) {
  const auto identity = [](const fs::path& file, int standard) -> std::optional<struct stat> {
    struct stat st {};
    const int rc = file == "-" ? ::fstat(standard, &st) : ::stat(file.c_str(), &st);
    if (rc != 0) return std::nullopt;  // a missing output is no input; errors come later
    return st;
  };
  const auto in = identity(input, STDIN_FILENO);
  const auto out = identity(output, STDOUT_FILENO);
  // Only a regular file holds what a command reads; a terminal or /dev/null
  // on both sides is no input to keep.
  if (!in || !out || !S_ISREG(in->st_mode) || in->st_dev != out->st_dev ||
      in->st_ino != out->st_ino)
    return;
  const std::string in_name = source_name(input.string());
  const std::string out_name = output == "-" ? "<stdout>" : output.string();
  throw Failure(out_name + ": is the same file as the input " + in_name +
                "; an input is never written over, --force or not");
}

}  // namespace vekbank
