// The history under other programs and other users: a write lock held by
// another program, histories this user cannot write, and files that are no
// database file at all.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "history/grade_recorder.h"
#include "history/sqlite.h"
#include "history/store.h"
#include "support/case_name.h"
#include "support/temp_dir.h"
#include "support/unprivileged.h"

namespace {

namespace fs = std::filesystem;
using vkhistory::Attempt;
using vkhistory::GradeRecorder;
using vkhistory::HistoryStore;
using vkhistory::MemoryState;

constexpr const char* kBank = "/banks/physics/vekdata";
constexpr uint64_t kHash = 0x1234'5678'9abc'def0ULL;

Attempt grade(int16_t number) {
  return Attempt{kBank, number, kHash, {false, false, true, false}, 3, 1'700'000'000 + number};
}

class StoreAccessTest : public testing::Test {
 protected:
  fs::path file() const { return dir_.path() / "vekstudy" / "history.sqlite3"; }
  HistoryStore open_store() {
    auto store = HistoryStore::open(file());
    if (!store) ADD_FAILURE() << store.error();
    return std::move(store.value());
  }
  int64_t grades_recorded() { return open_store().attempt_count(kBank).value(); }
  vktest::ScopedTempDir dir_;
};

// Another program's connection holding the write lock until it lets go.
class Locker {
 public:
  explicit Locker(const fs::path& file)
      : db_(vkhistory::sqlite::Connection::open(file, SQLITE_OPEN_READWRITE, 0)) {
    EXPECT_TRUE(db_) << db_.error();
    EXPECT_EQ(db_.value().exec("BEGIN EXCLUSIVE"), SQLITE_OK) << db_.value().error_text();
  }
  void release() { EXPECT_EQ(db_.value().exec("COMMIT"), SQLITE_OK); }

 private:
  vkhistory::Result<vkhistory::sqlite::Connection> db_;
};

// The lock is held for longer than the store would ever wait (it is let go
// only once every grade has returned): had a grade waited for it, the test
// would not get past it. Each grade comes back kept, and none is lost.
TEST_F(StoreAccessTest, GradesGivenWhileLockedAreKeptAndWrittenWithTheNextOne) {
  HistoryStore store = open_store();
  GradeRecorder recorder;
  {
    Locker other(file());
    for (int16_t n = 1; n <= 3; ++n) {
      recorder.record(store, grade(n), MemoryState{5.0, 1.0, 100});
      EXPECT_EQ(recorder.kept(), static_cast<std::size_t>(n)) << "grade " << n;
    }
    other.release();
  }
  recorder.record(store, grade(4), std::nullopt);
  EXPECT_EQ(recorder.kept(), 0u);
  EXPECT_TRUE(recorder.finish(store));
  const auto attempts = store.attempts(kBank);
  ASSERT_TRUE(attempts) << attempts.error();
  ASSERT_EQ(attempts.value().size(), 4u);
  for (int16_t n = 1; n <= 4; ++n)
    EXPECT_EQ(attempts.value()[static_cast<std::size_t>(n - 1)].number, n) << "in order";
  EXPECT_EQ(store.memory(kBank).value().size(), 3u);
}

TEST_F(StoreAccessTest, KeptGradesAreWrittenAtTheEndOnceTheLockIsFree) {
  HistoryStore store = open_store();
  GradeRecorder recorder;
  {
    Locker other(file());
    for (int16_t n = 1; n <= 3; ++n) recorder.record(store, grade(n), std::nullopt);
    ASSERT_EQ(recorder.kept(), 3u);
    other.release();
  }
  EXPECT_TRUE(recorder.finish(store));
  EXPECT_EQ(recorder.kept(), 0u);
  EXPECT_EQ(grades_recorded(), 3);
}

TEST_F(StoreAccessTest, AStoreStillLockedAtTheEndSaysHowManyGradesWereNotKept) {
  HistoryStore store = open_store();
  GradeRecorder recorder;
  Locker other(file());
  for (int16_t n = 1; n <= 3; ++n) recorder.record(store, grade(n), std::nullopt);
  const auto finished = recorder.finish(store, std::chrono::milliseconds(20));
  ASSERT_FALSE(finished);
  EXPECT_EQ(finished.error().rfind("3 grades were not recorded: ", 0), 0u) << finished.error();
  EXPECT_NE(finished.error().find("locked"), std::string::npos) << finished.error();
  other.release();
  EXPECT_EQ(grades_recorded(), 0);
}

// A history of one grade.
void make_history(const fs::path& file) {
  auto store = HistoryStore::open(file);
  ASSERT_TRUE(store) << store.error();
  ASSERT_TRUE(store.value().record_attempt(grade(7), MemoryState{5.0, 1.0, 100}));
}

bool journals_left(const fs::path& file) {
  return fs::exists(file.string() + "-wal") || fs::exists(file.string() + "-shm");
}

// Root's history, and a user who is not its owner: nobody, working in a
// folder of its own.
class OtherUserTest : public StoreAccessTest {
 protected:
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root, to be the owner beside another user";
    make_history(file());
    // Open to all but for the file's own mode, which keeps nobody from writing.
    for (const fs::path& folder : {dir_.path(), file().parent_path()}) {
      fs::permissions(folder, fs::perms::all);
    }
    ::chmod(file().c_str(), 0644);
    fs::create_directories(own_folder());
  }
  fs::path own_folder() const { return dir_.path() / "nobody"; }
  void as_other_user(const std::function<void()>& body) {
    vktest::as_unprivileged_user(own_folder(), body);
  }
};

// Another user reads a history (for the report, or a run that cannot
// record) and leaves nothing behind that would shut its owner out later.
TEST_F(OtherUserTest, ReadsAHistoryAndLeavesNoJournalFiles) {
  as_other_user([this] {
    EXPECT_FALSE(HistoryStore::open(file()));
    auto store = HistoryStore::open_for_reading(file());
    ASSERT_TRUE(store) << store.error();
    ASSERT_TRUE(store.value());
    const auto latest = store.value()->latest_results(kBank);
    ASSERT_TRUE(latest) << latest.error();
    EXPECT_EQ(latest.value().size(), 1u);
  });
  EXPECT_FALSE(journals_left(file()));
  HistoryStore owner = open_store();  // the owner records as before
  EXPECT_TRUE(owner.record_attempt(grade(8), std::nullopt));
}

// Read while a program of its owner has it open: the journal holds the
// latest grade, and is read where it is.
TEST_F(OtherUserTest, ReadsTheLatestGradeWhileTheOwnerHasItOpen) {
  HistoryStore owner = open_store();
  ASSERT_TRUE(owner.record_attempt(grade(8), std::nullopt));
  as_other_user([this] {
    auto store = HistoryStore::open_for_reading(file());
    ASSERT_TRUE(store) << store.error();
    ASSERT_TRUE(store.value());
    EXPECT_EQ(store.value()->attempt_count(kBank).value(), 2);
  });
}

// Journals left behind by someone else: the message names the one in the
// way rather than calling the whole history read-only; reading still works.
TEST_F(OtherUserTest, ALeftoverJournalThatCannotBeWrittenIsNamed) {
  ASSERT_EQ(::chown(file().c_str(), vktest::kUnprivilegedUser, vktest::kUnprivilegedGroup), 0);
  for (const char* suffix : {"-wal", "-shm"}) {
    const std::string journal = file().string() + suffix;
    std::FILE* f = std::fopen(journal.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    ::chmod(journal.c_str(), 0444);  // root's, and only to be read
  }
  as_other_user([this] {
    const auto store = HistoryStore::open(file());
    ASSERT_FALSE(store);
    EXPECT_EQ(store.error(), file().string() + "-wal is not writable");
    auto reader = HistoryStore::open_for_reading(file());
    ASSERT_TRUE(reader) << reader.error();
    ASSERT_TRUE(reader.value());
    EXPECT_EQ(reader.value()->attempt_count(kBank).value(), 1);
  });
}

// The owner's own history made read-only, studied, and made writable again:
// it records again, with nothing of the read-only runs in the way.
TEST_F(StoreAccessTest, AReadOnlyHistoryMadeWritableAgainRecordsAgain) {
  vktest::as_unprivileged_user(dir_.path(), [this] {
    make_history(file());
    ::chmod(file().c_str(), 0444);
    EXPECT_FALSE(HistoryStore::open(file()));
    {
      auto store = HistoryStore::open_for_reading(file());
      ASSERT_TRUE(store) << store.error();
      ASSERT_TRUE(store.value());
      EXPECT_EQ(store.value()->attempt_count(kBank).value(), 1);
    }
    EXPECT_FALSE(journals_left(file()));
    ::chmod(file().c_str(), 0644);
    auto store = HistoryStore::open(file());
    ASSERT_TRUE(store) << store.error();
    EXPECT_TRUE(store.value().record_attempt(grade(8), std::nullopt));
    EXPECT_EQ(store.value().attempt_count(kBank).value(), 2);
  });
}

struct OddFileCase {
  const char* name;
  std::function<void(const fs::path& file)> make;
  friend void PrintTo(const OddFileCase& c, std::ostream* os) { *os << c.name; }
};

class OddFile : public StoreAccessTest, public testing::WithParamInterface<OddFileCase> {};

TEST_P(OddFile, IsNotARegularFileForWritingOrReading) {
  fs::create_directories(file().parent_path());
  GetParam().make(file());
  const auto writer = HistoryStore::open(file());
  ASSERT_FALSE(writer);
  EXPECT_EQ(writer.error(), file().string() + ": not a regular file");
  const auto reader = HistoryStore::open_for_reading(file());
  ASSERT_FALSE(reader);
  EXPECT_EQ(reader.error(), file().string() + ": not a regular file");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OddFile,
    testing::Values(
        OddFileCase{"LinkToDevNull", [](const fs::path& f) { fs::create_symlink("/dev/null", f); }},
        OddFileCase{"Fifo", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }}),
    vktest::CaseName());

}  // namespace
