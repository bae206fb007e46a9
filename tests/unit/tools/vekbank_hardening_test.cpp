// The bank tool against hostile files and moments: output targets that are not
// regular files, a replaced bank's mode and owner, a file appearing at the
// target during the write, output onto the input, banks add may not replace,
// standard output that cannot be written, signals while writing, unbounded
// inputs, a second YAML document and control bytes on their way to the terminal.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "support/bank_builder.h"
#include "support/case_name.h"
#include "support/child_wait.h"
#include "support/temp_dir.h"
#include "support/text_file.h"
#include "support/tool_run.h"
#include "support/unprivileged.h"
#include "text/printable.h"
#include "vekbank/vekbank.h"

namespace {

namespace fs = std::filesystem;
using vekbank::Bank;
using vktest::FixtureQuestion;
using vktest::read_text;
using vktest::write_text;

// Checks how the bank tool behaves with awkward output targets, oversized or endless inputs, races
// and signals during a write, and control bytes in its messages. Many checks run the tool through
// a shell and compare its status, its error text and the state of the work directory. Where a test
// must act in the middle of a write, it calls write_file_atomically itself and installs a hook
// with set_before_final_step; the process shares that hook, so it has to be cleared before the
// next test. Relative names mean that a ScopedTempDir must exist before inputs are made.
const std::string kTool = VEK_BINARY_DIR "/vekbank";

// The address space a run gets where a test bounds its memory; an unbounded
// read of the inputs below needs far more.
#if defined(__SANITIZE_ADDRESS__)
const std::string kMemoryBound;  // the sanitizer reserves terabytes of address space
#else
// The unit is KiB: 262144 is 256 MiB, a quarter of the gigabyte file below. It binds the shell and
// what it starts.
const std::string kMemoryBound = "ulimit -v 262144; ";
#endif

using vktest::ToolRun;

// `command` is shell text in which "vekbank" is the tool; `prefix` runs
// first in the same shell. A run that hangs ends after ten seconds with 124.
ToolRun tool(const std::string& command, const std::string& prefix = "") {
  // The tool is a shell function so that a command can use it in a pipeline or with its own
  // substitutions, and its quoted parameters keep arguments whole. The prefix runs in the same
  // shell, so its umask or ulimit reaches the tool. The redirections bind to the last command of a
  // pipeline.
  const std::string cmd = "vekbank() { timeout 10 '" + kTool + "' \"$@\"; }; " + prefix + command +
                          " >tool.out 2>tool.err";
  const int raw = std::system(cmd.c_str());
  ToolRun run;
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.out = read_text("tool.out");
  run.err = read_text("tool.err");
  // The capture files go away again because callers compare directory listings taken before and
  // after a run.
  fs::remove("tool.out");
  fs::remove("tool.err");
  return run;
}

// One complete question, so that in the tests of output targets nothing but the target can make
// the import fail.
const std::string kDocument =
    "questions:\n  - number: 1\n    subject: 1\n    answer: 2\n    question: Q\n"
    "    choice1: a\n    choice2: b\n    choice3: c\n    choice4: d\n    explanation: e\n";

// Every name in the directory tree with its kind, size and device number:
// what a refused write must leave exactly as it was.
std::map<std::string, std::string> snapshot(const fs::path& dir) {
  std::map<std::string, std::string> entries;
  for (const auto& e : fs::recursive_directory_iterator(dir)) {
    struct stat st {};
    ::lstat(e.path().c_str(), &st);
    // lstat describes a link and not its target, so a link replaced by a regular file changes the
    // entry. st_mode holds the file type as well as the permission bits.
    entries[fs::relative(e.path(), dir).string()] = std::to_string(st.st_mode) + " " +
                                                    std::to_string(st.st_size) + " " +
                                                    std::to_string(st.st_rdev);
  }
  return entries;
}

// Searches below the directory too, since a file behind a link gets its temporary file where that
// file lives.
bool temp_file_in(const fs::path& dir) {
  for (const auto& e : fs::recursive_directory_iterator(dir))
    if (e.path().filename().string().find(".tmp.") != std::string::npos) return true;
  return false;
}

// A character device like /dev/full, made here so that a faulty write could
// only ever replace this node. Needs root (or CAP_MKNOD).
bool make_device(const fs::path& file) {
  return ::mknod(file.c_str(), S_IFCHR | 0644, makedev(1, 7)) == 0;
}

// --- output targets ----------------------------------------------------------------

struct TargetCase {
  const char* name;
  std::function<bool()> make_target;  // in the work directory; false: cannot here
  int status;
  // An empty text is found at position 0, so a case that expects success accepts any error output.
  const char* err;  // expected in standard error
  bool written;     // the file behind "out" holds the new bytes afterwards
};
using vktest::PrintTo;

class VekbankOutputTarget : public ::testing::TestWithParam<TargetCase> {};

// Runs both commands in turn on the same target. A refused target must come out of each run
// unchanged; for the link to a file, the second command replaces what the first one wrote.
TEST_P(VekbankOutputTarget, ReplacesOnlyARegularFile) {
  const TargetCase& c = GetParam();
  vktest::ScopedTempDir dir;
  vktest::write_bank("vekdata", {FixtureQuestion{.number = 3}});
  write_text("doc.yaml", kDocument);
  if (!c.make_target()) GTEST_SKIP() << "cannot make a device node here";
  // Both ways of writing: export replaces without being asked, import with --force.
  const struct {
    const char* command;
    std::string bytes;  // what "out" must hold once written
  } writes[] = {
      {"vekbank export vekdata -o out",
       vekbank::export_bank(vekbank::read_bank("vekdata")).document},
      {"vekbank import doc.yaml -o out --force",
       [] {
         const Bank bank = vekbank::import_document(kDocument, "doc.yaml");
         return std::string(bank.begin(), bank.end());
       }()},
  };
  for (const auto& w : writes) {
    SCOPED_TRACE(w.command);
    const auto before = snapshot(dir.path());
    const ToolRun run = tool(w.command);
    EXPECT_EQ(run.status, c.status) << run.err;
    EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find(".tmp."), std::string::npos) << run.err;
    EXPECT_FALSE(temp_file_in(dir.path()));
    if (c.written) {
      EXPECT_EQ(read_text("out"), w.bytes);
      EXPECT_TRUE(fs::is_symlink("out"));  // the link stays, its file is replaced
      // Sizes change with a successful write, so just the number of entries is compared; one more
      // would be a leftover.
      EXPECT_EQ(snapshot(dir.path()).size(), before.size());
    } else {
      EXPECT_EQ(snapshot(dir.path()), before);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, VekbankOutputTarget,
    ::testing::Values(
        TargetCase{"Device", [] { return make_device("out"); }, 1,
                   "vekbank: out: is a character device, not a regular file\n", false},
        TargetCase{"Fifo", [] { return ::mkfifo("out", 0644) == 0; }, 1,
                   "vekbank: out: is a FIFO, not a regular file\n", false},
        TargetCase{"Directory", [] { return fs::create_directory("out"); }, 1,
                   "vekbank: out: is a directory, not a regular file\n", false},
        TargetCase{"SymlinkToDevice",
                   [] {
                     fs::create_directory("dev");
                     fs::create_symlink("dev/full", "out");
                     return make_device("dev/full");
                   },
                   1, "vekbank: out: points to a character device, not a regular file\n", false},
        TargetCase{"DanglingSymlink",
                   [] {
                     fs::create_symlink("nowhere/bank", "out");
                     return true;
                   },
                   1, "vekbank: out: is a symbolic link to a file that does not exist\n", false},
        // The file is replaced beside itself, in its own directory.
        TargetCase{"SymlinkToFile",
                   [] {
                     fs::create_directory("real");
                     write_text("real/bank", "old");
                     fs::create_symlink("real/bank", "out");
                     return true;
                   },
                   0, "", true}),
    vktest::CaseName());

TEST(VekbankOutputTarget, AMissingDirectoryIsNamedAsGiven) {
  vktest::ScopedTempDir dir;
  write_text("doc.yaml", kDocument);
  const ToolRun run = tool("vekbank import doc.yaml -o no/such/vekdata");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            "vekbank: no/such/vekdata: cannot create a file in no/such: No such file or "
            "directory\n");
}

// --- the replaced file's mode and owner ----------------------------------------------

struct ModeCase {
  const char* name;
  int old_mode;  // -1: no bank yet
  const char* umask;
  int mode;  // of the bank afterwards
};

class VekbankKeepsMode : public ::testing::TestWithParam<ModeCase> {};

TEST_P(VekbankKeepsMode, ReplacedBankKeepsModeAndOwner) {
  const ModeCase& c = GetParam();
  vktest::ScopedTempDir dir;
  write_text("doc.yaml", kDocument);
  // An owner other than the one writing: only root can give a file away.
  const bool root = ::geteuid() == 0;
  // chown takes numbers that need no account. Without root the file is given to its present owner,
  // which is allowed, so the mode is still tested but the change of owner is not.
  const uid_t owner = root ? 4321 : ::geteuid();
  const gid_t group = root ? 8765 : ::getegid();
  if (c.old_mode >= 0) {
    write_text("vekdata", "old");
    ASSERT_EQ(::chmod("vekdata", static_cast<mode_t>(c.old_mode)), 0);
    ASSERT_EQ(::chown("vekdata", owner, group), 0);
  }
  const ToolRun run =
      tool("vekbank import doc.yaml -o vekdata --force", std::string("umask ") + c.umask + "; ");
  ASSERT_EQ(run.status, 0) << run.err;
  struct stat st {};
  ASSERT_EQ(::stat("vekdata", &st), 0);
  EXPECT_EQ(st.st_mode & 07777, static_cast<mode_t>(c.mode));
  // A bank has full length even for one question: 307 records, 922228 bytes. The three bytes of
  // the old file cannot pass for it.
  EXPECT_EQ(static_cast<std::size_t>(st.st_size), vekbank::kBankFileLimit);
  if (c.old_mode >= 0) {
    EXPECT_EQ(st.st_uid, owner);
    EXPECT_EQ(st.st_gid, group);
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, VekbankKeepsMode,
                         ::testing::Values(ModeCase{"Private0600", 0600, "022", 0600},
                                           ModeCase{"Group0640UnderUmask077", 0640, "077", 0640},
                                           ModeCase{"ReadOnly0444", 0444, "022", 0444},
                                           ModeCase{"NewBankTakesTheUmask", -1, "027", 0640}),
                         vktest::CaseName());

// --- the final step --------------------------------------------------------------------

struct RaceCase {
  const char* name;
  bool overwrite;
  const char* error;  // empty: written
  const char* after;  // what the target holds then
};

class VekbankFinalStep : public ::testing::TestWithParam<RaceCase> {};

TEST_P(VekbankFinalStep, AFileMadeDuringTheWrite) {
  const RaceCase& c = GetParam();
  vktest::ScopedTempDir dir;
  std::string error;
  try {
    // Someone else makes the bank after the check that it is absent.
    vekbank::write_file_atomically("vekdata", "ours", c.overwrite,
                                   [](const fs::path&) { write_text("vekdata", "theirs"); });
  } catch (const vekbank::Failure& e) {
    error = e.what();
  }
  EXPECT_EQ(error, c.error);
  EXPECT_EQ(read_text("vekdata"), c.after);
  EXPECT_FALSE(temp_file_in(dir.path()));
}

INSTANTIATE_TEST_SUITE_P(
    Races, VekbankFinalStep,
    ::testing::Values(RaceCase{"WithoutForceTheirsStays", false,
                               "vekdata: exists already (use --force to replace it)", "theirs"},
                      RaceCase{"WithForceOursReplacesIt", true, "", "ours"}),
    vktest::CaseName());

// --- output onto input ------------------------------------------------------------------

// Another name for the bank "vekdata", made in the work directory.
struct AliasCase {
  const char* name;
  const char* alias;  // shell words standing for the bank in a command
  std::function<void()> make;
  const char* as_input;   // how a message names the alias read as input
  const char* as_output;  // ... and written as output
};
struct OntoInputCommand {
  const char* name;
  const char* before;  // the command up to the alias
  const char* after;   // and after it
  bool alias_is_output;
};

class VekbankOntoInput : public ::testing::TestWithParam<std::tuple<OntoInputCommand, AliasCase>> {
};

TEST_P(VekbankOntoInput, IsRefusedWhateverForceSays) {
  const auto& [command, alias] = GetParam();
  vktest::ScopedTempDir dir;
  vktest::write_bank("vekdata", {FixtureQuestion{.number = 3}});
  alias.make();
  const auto before = snapshot(dir.path());
  const auto bytes = vktest::read_file("vekdata");
  // In braces, so that the alias's own redirections win over the harness's.
  const ToolRun run =
      tool(std::string("{ ") + command.before + alias.alias + command.after + "; }");
  EXPECT_EQ(run.status, 1);
  const std::string in = command.alias_is_output ? "vekdata" : alias.as_input;
  const std::string out = command.alias_is_output ? alias.as_output : "vekdata";
  EXPECT_EQ(run.err, "vekbank: " + out + ": is the same file as the input " + in +
                         "; an input is never written over, --force or not\n");
  EXPECT_EQ(vktest::read_file("vekdata"), bytes);
  EXPECT_EQ(snapshot(dir.path()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Names, VekbankOntoInput,
    ::testing::Combine(
        ::testing::Values(
            OntoInputCommand{"Export", "vekbank export vekdata -o ", " --force", true},
            OntoInputCommand{"Import", "vekbank import ", " -o vekdata --force", false},
            OntoInputCommand{"Add", "vekbank add ", " --to vekdata --force", false}),
        ::testing::Values(
            AliasCase{"SameName", "vekdata", [] {}, "vekdata", "vekdata"},
            AliasCase{"PathThroughAFolder", "sub/../vekdata", [] { fs::create_directory("sub"); },
                      "sub/../vekdata", "sub/../vekdata"},
            AliasCase{"Symlink", "link.yaml", [] { fs::create_symlink("vekdata", "link.yaml"); },
                      "link.yaml", "link.yaml"},
            AliasCase{"HardLink", "other.yaml",
                      [] { fs::create_hard_link("vekdata", "other.yaml"); }, "other.yaml",
                      "other.yaml"},
            // Standard input read from the bank, standard output opened onto it.
            AliasCase{"StandardStreams", "- <vekdata 1<>vekdata", [] {}, "<stdin>", "<stdout>"})),
    [](const auto& test) {
      return std::string(std::get<0>(test.param).name) + std::get<1>(test.param).name;
    });

// A report appended to the bank it is about would leave the bank with bytes
// past its records.
TEST(VekbankOntoInput, AReportIsNotWrittenIntoItsBank) {
  vktest::ScopedTempDir dir;
  vktest::write_bank("vekdata", {FixtureQuestion{.number = 3}});
  fs::create_symlink("vekdata", "link");
  const auto bytes = vktest::read_file("vekdata");
  for (const char* command : {"check", "stats"}) {
    for (const char* onto : {">>vekdata", "1<>vekdata"}) {
      SCOPED_TRACE(std::string(command) + " " + onto);
      const ToolRun run = tool(std::string("{ vekbank ") + command + " link " + onto + "; }");
      EXPECT_EQ(run.status, 1);
      EXPECT_EQ(run.err,
                "vekbank: <stdout>: is the same file as the input link; an input is never "
                "written over, --force or not\n");
      EXPECT_EQ(vktest::read_file("vekdata"), bytes);
    }
  }
}

// --- banks add may not replace -------------------------------------------------------------

struct ReplaceCase {
  const char* name;
  bool foreign;                // the bank belongs to someone else: only root can set that up
  std::function<void()> make;  // the bank and its folder, in the work directory
  const char* args;
  int status;
  const char* err;
  bool replaced;
};

class VekbankAddReplaces : public ::testing::TestWithParam<ReplaceCase> {};

// As root the tool runs as nobody, the banks made to belong to nobody or to
// root; as anyone else it runs as that user, and a foreign bank is skipped.
TEST_P(VekbankAddReplaces, OnlyABankTheUserMayWrite) {
  const ReplaceCase& c = GetParam();
  const bool root = ::geteuid() == 0;
  std::string prefix;
  if (root) {
    if (std::system("command -v setpriv >/dev/null 2>&1") != 0) GTEST_SKIP() << "no setpriv";
    prefix = "setpriv --reuid=" + std::to_string(vktest::kUnprivilegedUser) +
             " --regid=" + std::to_string(vktest::kUnprivilegedGroup) + " --clear-groups ";
  } else if (c.foreign) {
    GTEST_SKIP() << "only root can give a bank to another user";
  }
  vktest::ScopedTempDir dir;
  vktest::write_bank("vekdata", {FixtureQuestion{.number = 3}});
  write_text("one.aiken", "New?\nA. a\nB. b\nC. c\nD. d\nANSWER: A\n");
  fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
  // Unless a case says otherwise, the user owns the bank and its folder.
  if (root) {
    ASSERT_EQ(::chown(dir.path().c_str(), vktest::kUnprivilegedUser, vktest::kUnprivilegedGroup),
              0);
    ASSERT_EQ(::chown("vekdata", vktest::kUnprivilegedUser, vktest::kUnprivilegedGroup), 0);
  }
  c.make();
  const auto old = vktest::read_file("vekdata");
  const ToolRun run = vktest::run_tool(kTool, c.args, prefix);
  EXPECT_EQ(run.status, c.status);
  EXPECT_EQ(run.err, c.err);
  if (c.replaced) {
    EXPECT_EQ(field_text(vekbank::record_at(vekbank::read_bank("vekdata"), 1).Question_text),
              "New?");
  } else {
    EXPECT_EQ(vktest::read_file("vekdata"), old);
  }
  EXPECT_FALSE(temp_file_in(dir.path()));
  if (fs::exists("other")) {
    EXPECT_EQ(vktest::read_file("other"), old) << "the other name";
  }
}

const char* const kNotWritable =
    "vekbank: vekdata: you may not write to the bank (Permission denied); nothing written\n";

INSTANTIATE_TEST_SUITE_P(
    Banks, VekbankAddReplaces,
    ::testing::Values(
        ReplaceCase{"ReadOnlyToItsOwner", false,
                    [] { fs::permissions("vekdata", fs::perms(0444)); },
                    "add one.aiken --to vekdata --subject 1", 1, kNotWritable, false},
        // Renaming over the bank needs only the folder, which the user may write.
        ReplaceCase{"ForeignInAFolderTheUserMayWrite", true,
                    [] {
                      ASSERT_EQ(::chown("vekdata", 0, 0), 0);
                      fs::permissions(".", fs::perms::all);
                    },
                    "add one.aiken --to vekdata --subject 1", 1, kNotWritable, false},
        ReplaceCase{"ForeignInAFolderTheUserMayNotWrite", true,
                    [] {
                      ASSERT_EQ(::chown("vekdata", 0, 0), 0);
                      ASSERT_EQ(::chown(".", 0, 0), 0);
                    },
                    "add one.aiken --to vekdata --subject 1", 1, kNotWritable, false},
        ReplaceCase{"HardLinked", false, [] { fs::create_hard_link("vekdata", "other"); },
                    "add one.aiken --to vekdata --subject 1", 1,
                    "vekbank: vekdata: the bank has 2 hard links, and its other names would keep "
                    "the old bank (--force replaces this name only)\n",
                    false},
        ReplaceCase{"HardLinkedForced", false, [] { fs::create_hard_link("vekdata", "other"); },
                    "add one.aiken --to vekdata --subject 1 --force", 0, "added 1 question as 1\n",
                    true}),
    vktest::CaseName());

// Root may write any file, yet a bank with no write permission for anyone was
// made read-only on purpose; anyone else is refused by the permission itself.
TEST(VekbankAddReplaces, ABankReadOnlyToAllIsKeptEvenFromRoot) {
  vktest::ScopedTempDir dir;
  vktest::write_bank("vekdata", {FixtureQuestion{.number = 3}});
  write_text("one.aiken", "New?\nA. a\nB. b\nC. c\nD. d\nANSWER: A\n");
  fs::permissions("vekdata", fs::perms(0444));
  const auto old = vktest::read_file("vekdata");
  const ToolRun run = vktest::run_tool(kTool, "add one.aiken --to vekdata --subject 1 --force");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, ::geteuid() == 0 ? "vekbank: vekdata: the bank is read-only (mode 0444); "
                                        "nothing written\n"
                                      : kNotWritable);
  EXPECT_EQ(vktest::read_file("vekdata"), old);
  EXPECT_FALSE(temp_file_in(dir.path()));
}

// Named as what it is, as the other commands name it, not by its links.
TEST(VekbankAddReplaces, AFolderIsNoBank) {
  vktest::ScopedTempDir dir;
  fs::create_directory("vekdata");
  write_text("one.aiken", "New?\nA. a\nB. b\nC. c\nD. d\nANSWER: A\n");
  for (const char* args : {"add one.aiken --to vekdata --subject 1",
                           "add one.aiken --to vekdata --subject 1 --force"}) {
    const ToolRun run = vktest::run_tool(kTool, args);
    EXPECT_EQ(run.status, 1) << args;
    EXPECT_EQ(run.err, "vekbank: vekdata: is a directory, not a regular file\n") << args;
  }
  EXPECT_TRUE(fs::is_empty("vekdata"));
}

// --- standard output that cannot be written --------------------------------------------------

struct FullOutputCase {
  const char* name;
  const char* args;
};

class VekbankFullOutput : public ::testing::TestWithParam<FullOutputCase> {};

TEST_P(VekbankFullOutput, FailsWithOneLine) {
  vktest::ScopedTempDir dir;
  vktest::write_bank("vekdata", {FixtureQuestion{.number = 3}});
  vktest::write_bank("short", {FixtureQuestion{.number = 3}}, 10);
  const ToolRun run = vktest::run_tool(kTool, GetParam().args, "", vktest::ToolOutput::full);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "vekbank: cannot write standard output\n");
}

INSTANTIATE_TEST_SUITE_P(Commands, VekbankFullOutput,
                         ::testing::Values(FullOutputCase{"Stats", "stats vekdata"},
                                           FullOutputCase{"CheckSound", "check vekdata"},
                                           FullOutputCase{"CheckWithFaults", "check short"},
                                           FullOutputCase{"Export", "export vekdata"},
                                           FullOutputCase{"HelpOption", "--help"},
                                           FullOutputCase{"VersionOption", "--version"},
                                           FullOutputCase{"HelpCommand", "help"},
                                           FullOutputCase{"HelpCommandOfACommand", "help add"},
                                           FullOutputCase{"HelpOptionOfACommand", "add --help"}),
                         vktest::CaseName());

// --- signals while writing -------------------------------------------------------------

struct SignalCase {
  const char* name;
  int sig;
};

class VekbankSignal : public ::testing::TestWithParam<SignalCase> {};

// A child writes and pauses with its temporary file in place; the signal
// must remove that file and end the child as the signal does.
TEST_P(VekbankSignal, RemovesTheTemporaryFile) {
  const int sig = GetParam().sig;
  vktest::ScopedTempDir dir;
  int pipe_fds[2];
  ASSERT_EQ(::pipe(pipe_fds), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(pipe_fds[0]);
    for (int s : {SIGINT, SIGTERM, SIGHUP}) ::signal(s, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    const auto pause_with_the_file_in_place = [&](const fs::path& temp) {
      const std::string name = temp.string() + "\n";
      [[maybe_unused]] const ssize_t n = ::write(pipe_fds[1], name.data(), name.size());
      for (;;) ::pause();
    };
    try {
      vekbank::write_file_atomically("vekdata", std::string(100000, 'x'), false,
                                     pause_with_the_file_in_place);
    } catch (...) {
    }
    ::_exit(99);  // never reached while the hook pauses
  }
  ::close(pipe_fds[1]);
  std::string temp;
  char ch;
  while (::read(pipe_fds[0], &ch, 1) == 1 && ch != '\n') temp += ch;
  ::close(pipe_fds[0]);
  ASSERT_FALSE(temp.empty());
  EXPECT_TRUE(fs::exists(temp));

  ::kill(child, sig);
  int status = 0;
  if (vktest::wait_bounded(child, status, std::chrono::seconds(10)) == 0) {
    FAIL() << "the child outlived the signal";
  }
  EXPECT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WIFSIGNALED(status) ? WTERMSIG(status) : 0, sig);
  EXPECT_FALSE(fs::exists(temp));
  EXPECT_FALSE(fs::exists("vekdata"));
}

INSTANTIATE_TEST_SUITE_P(Signals, VekbankSignal,
                         ::testing::Values(SignalCase{"Interrupt", SIGINT},
                                           SignalCase{"Terminate", SIGTERM},
                                           SignalCase{"Hangup", SIGHUP}),
                         vktest::CaseName());

// --- bounded input -----------------------------------------------------------------------

// The fullest bank there is: every record, every text at its longest, every
// character three bytes of UTF-8.
Bank fullest_bank() {
  std::vector<FixtureQuestion> questions;
  const std::string longest(kTextSize - 1, '\xB0');
  // Starts at record 0, which YAML carries although GIFT and CSV refuse it.
  for (int n = 0; n <= kHighestQuestion; ++n)
    questions.push_back({.number = n,
                         .text = longest,
                         .explanation = longest,
                         .choice1 = longest,
                         .choice2 = longest,
                         .choice3 = longest,
                         .choice4 = longest});
  return vktest::bank_bytes(questions);
}

struct InputCase {
  const char* name;
  std::function<void()> make;  // the inputs, in the work directory
  std::vector<std::string> commands;
  int status;
  const char* err;  // expected in standard error of each
};

class VekbankBoundedInput : public ::testing::TestWithParam<InputCase> {};

TEST_P(VekbankBoundedInput, RefusesBeforeReadingWithoutEnd) {
  const InputCase& c = GetParam();
  vktest::ScopedTempDir dir;
  c.make();
  for (const auto& command : c.commands) {
    SCOPED_TRACE(command);
    // The bound goes in as a prefix, so it holds for the tool and not for the test process that
    // made the inputs. A read without end would run into it or into the ten seconds and miss the
    // expected status.
    const ToolRun run = tool(command, kMemoryBound);
    EXPECT_EQ(run.status, c.status) << run.err;
    EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
  }
}

const std::vector<std::string> kBankCommands = {"vekbank check in", "vekbank stats in",
                                                "vekbank export in"};

INSTANTIATE_TEST_SUITE_P(
    Inputs, VekbankBoundedInput,
    ::testing::Values(
        InputCase{"BankLinkedToDevZero", [] { fs::create_symlink("/dev/zero", "in"); },
                  kBankCommands, 1, "vekbank: in: is a character device, not a regular file\n"},
        InputCase{"BankThatIsAFifo", [] { ::mkfifo("in", 0644); }, kBankCommands, 1,
                  "vekbank: in: is a FIFO, not a regular file\n"},
        InputCase{"BankOfAGigabyte",
                  [] {
                    write_text("in", "");
                    fs::resize_file("in", 1 << 30);
                  },
                  kBankCommands, 1,
                  "vekbank: in: longer than 307 records (922228 bytes), the most a bank holds\n"},
        InputCase{"BankOneByteOver",
                  [] { write_text("in", std::string(vekbank::kBankFileLimit + 1, '\0')); },
                  kBankCommands, 1, "longer than 307 records"},
        InputCase{"BankOfExactly307Records",
                  [] { write_text("in", std::string(vekbank::kBankFileLimit, '\0')); },
                  kBankCommands, 0, ""},
        InputCase{"DocumentOneByteOver16MiB",
                  [] {
                    write_text("in.yaml",
                               "questions: []\n#" + std::string(vekbank::kDocumentLimit - 14, 'x'));
                  },
                  {"vekbank import in.yaml -o bank", "cat in.yaml | vekbank import - -o bank"},
                  1,
                  "larger than 16 MiB (16777216 bytes), the most a document may hold\n"},
        InputCase{"DocumentOfExactly16MiB",
                  [] {
                    const std::string entry =
                        "questions:\n- {number: 1, subject: 1, answer: 1, question: q, choice1: "
                        "a, choice2: b, choice3: c, choice4: d, explanation: e}\n#";
                    write_text("in.yaml",
                               entry + std::string(vekbank::kDocumentLimit - entry.size(), 'x'));
                  },
                  {"vekbank import in.yaml -o bank --quiet"},
                  0,
                  ""},
        InputCase{"DocumentFromDevZero",
                  [] {},
                  {"vekbank import /dev/zero -o bank"},
                  1,
                  "vekbank: /dev/zero: larger than 16 MiB"},
        // Small on disk, yet yaml-cpp would build a node for each value.
        InputCase{"DocumentOfAMillionValues",
                  [] {
                    std::string doc = "questions:\n";
                    for (int i = 0; i < 1000000; ++i) doc += "- 1\n";
                    write_text("in.yaml", doc);
                  },
                  {"vekbank import in.yaml -o bank"},
                  1,
                  "in.yaml:19999: more than 20000 keys and values; the document of a whole bank "
                  "has 5836\n"},
        InputCase{"DocumentOfTheFullestBank",
                  [] { write_text("in.yaml", vekbank::export_bank(fullest_bank()).document); },
                  {"vekbank import in.yaml -o bank"},
                  0,
                  ""}),
    vktest::CaseName());

TEST(VekbankBoundedInput, TheFullestBankTravelsUnchanged) {
  vktest::ScopedTempDir dir;
  const Bank bank = fullest_bank();
  const std::string document = vekbank::export_bank(bank).document;
  // Even this bank stays under 4 MiB, so the document limit cannot refuse a bank that was exported
  // as YAML.
  EXPECT_LT(document.size(), vekbank::kDocumentLimit / 4);
  EXPECT_EQ(vekbank::import_document(document, "doc.yaml"), bank);
}

// --- one document --------------------------------------------------------------------------

struct DocumentCase {
  const char* name;
  const char* yaml;
  const char* error;  // empty: accepted
};

class VekbankOneDocument : public ::testing::TestWithParam<DocumentCase> {};

TEST_P(VekbankOneDocument, ASecondDocumentIsRefusedWithItsLine) {
  const DocumentCase& c = GetParam();
  std::string error;
  try {
    vekbank::import_document(c.yaml, "doc.yaml");
  } catch (const vekbank::Failure& e) {
    error = e.what();
  }
  EXPECT_EQ(error, c.error);
}

INSTANTIATE_TEST_SUITE_P(
    Documents, VekbankOneDocument,
    ::testing::Values(DocumentCase{"SecondDocument", "questions: []\n# more\n---\nquestions: []\n",
                                   "doc.yaml:3: a second document ('---'); the file must hold one"},
                      DocumentCase{"EmptySecondDocument", "questions: []\n---\n",
                                   "doc.yaml:2: a second document ('---'); the file must hold one"},
                      DocumentCase{"MarkerBeforeTheOnlyDocument", "---\nquestions: []\n", ""},
                      DocumentCase{"EndMarkerAfterTheOnlyDocument", "questions: []\n...\n", ""}),
    vktest::CaseName());

// --- control bytes in messages ---------------------------------------------------------------

struct EscapeCase {
  const char* name;
  std::string text, shown;
};

class VekbankEscape : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(VekbankEscape, ControlBytesAreWrittenAsHex) {
  EXPECT_EQ(vktext::printable_text(GetParam().text), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, VekbankEscape,
    ::testing::Values(EscapeCase{"OscTitle", "\x1b]0;title\x07", "\\x1B]0;title\\x07"},
                      EscapeCase{"NulLineFeedAndDelete", std::string("a\0b\nc\x7f", 6),
                                 "a\\x00b\\x0Ac\\x7F"},
                      EscapeCase{"C1ControlInUtf8",
                                 "\xc2\x9b"
                                 "2J",
                                 "\\xC2\\x9B2J"},
                      EscapeCase{"RawByteOfNoUtf8",
                                 "\x9b"
                                 "2J\xff",
                                 "\\x9B2J\\xFF"},
                      EscapeCase{"TruncatedSequence", "ab\xe2\x96", "ab\\xE2\\x96"},
                      EscapeCase{"PrintableUtf8Kept", "caf\xc3\xa9 \xe2\x96\x91 \\x",
                                 "caf\xc3\xa9 \xe2\x96\x91 \\x"}),
    vktest::CaseName());

struct StderrCase {
  const char* name;
  std::string command;
  int status;
  std::string err;  // expected in standard error
};

class VekbankStderr : public ::testing::TestWithParam<StderrCase> {};

TEST_P(VekbankStderr, NeverCarriesARawControlByte) {
  const StderrCase& c = GetParam();
  vktest::ScopedTempDir dir;
  write_text("osc.yaml",
             "questions:\n  - number: \"\x1b]0;owned\x07\"\n    subject: 1\n    answer: 1\n");
  write_text("key.yaml", "questions:\n  - \"\x1b[2J\": 1\n");
  const ToolRun run = tool(c.command);
  EXPECT_EQ(run.status, c.status);
  EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
  // The cast matters where char is signed: bytes from 0x80 up would be negative and count as below
  // 0x20. Line feeds are let through because they end messages.
  const bool raw_control = std::any_of(run.err.begin(), run.err.end(), [](char ch) {
    return ch != '\n' && (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f);
  });
  EXPECT_FALSE(raw_control) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Messages, VekbankStderr,
    ::testing::Values(
        StderrCase{"OscInANumber", "vekbank import osc.yaml -o bank", 1,
                   "vekbank: osc.yaml:2: entry 1: number '\\x1B]0;owned\\x07' is not an integer\n"},
        StderrCase{"CsiInAKey", "vekbank import key.yaml -o bank", 1,
                   "entry 1: unknown key '\\x1B[2J'\n"},
        // Escaped when the message is made: a NUL would otherwise end it.
        StderrCase{"NulInACsvField",
                   "printf '"
                   "number,subject,answer,question,choice1,choice2,choice3,choice4,explanation"
                   "\\n1,a\\0b,1,Q,a,b,c,d,e\\n' >nul.csv; "
                   "vekbank import nul.csv -o bank",
                   1, "a\\x00b'"},
        StderrCase{"CsiInAnOption", "vekbank stats x \"$(printf '%s\\033[2J' --)\"", 2,
                   "vekbank: The following argument was not expected: --\\x1B[2J\n"}),
    vktest::CaseName());

// A bank named to drive the terminal, checked: its name on standard output is
// escaped as in every message.
TEST(VekbankCheck, NamesTheBankEscaped) {
  vktest::ScopedTempDir dir;
  const std::string name = "e\x1b]0;HACKED\x07\x1b[2Jb";
  const std::string shown = "e\\x1B]0;HACKED\\x07\\x1B[2Jb";
  const std::string arg = "\"$(printf 'e\\033]0;HACKED\\007\\033[2Jb')\"";
  vktest::write_bank(name, {FixtureQuestion{.number = 3}});
  ToolRun run = tool("vekbank check " + arg);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, shown + ": no faults found\n");
  vktest::write_bank(name, {FixtureQuestion{.number = 3}}, 300);
  run = tool("vekbank check " + arg);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, shown + ": only 300 whole records; questions 1 to 306 need 307\n");
}

}  // namespace
