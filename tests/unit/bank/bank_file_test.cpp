// Reading and writing one record of the bank "vekdata" in the current directory.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "bank/bank_file.h"
#include "bank/bank_state.h"
#include "bank/globals.h"
#include "support/bank_builder.h"
#include "support/case_name.h"
#include "support/headless_fixture.h"
#include "support/temp_dir.h"
#include "support/unprivileged.h"

namespace {

namespace fs = std::filesystem;
using vktest::FixtureQuestion;

constexpr const char* kNoBank = "Data file corrupt or missing...or can't run from CD.";

// The question window and the control window as the program lays them out;
// the control window is current, as it is during every push-button handler.
class BankFileTest : public vktest::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    reset_globals();
    question_win_ =
        vcWinOpenX(12, 1, 23, 79, "", VCW_VSCROLL, 30, 77, vcStdBorder(), vcColorFromID(1));
    control_win_ = vcWinOpenX(0, 0, 11, 79, "", 0, 0, 0, vcStdBorder(), vcColorFromID(4));
    win = question_win_;
  }
  void TearDown() override {
    reset_globals();
    HeadlessTest::TearDown();
  }

  // A row of the question window's interior, trailing blanks cut.
  static std::string page_row(int row) {
    std::string text = vk::screen_text(13 + row, 2, 77);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
  }
  // Row 6 of the control window from column `col`.
  static std::string control_row6(int col, int len) { return vk::screen_text(7, 1 + col, len); }

  static void mark_all() { button1 = button2 = button3 = button4 = 1; }
  static void expect_marks_cleared() { EXPECT_EQ(button1 + button2 + button3 + button4, 0); }

  vktest::ScopedTempDir dir_;
  // The bank's own state, as the run's session holds it.
  BankState state_;
  BankStateScope installed_{state_};
  VCWIN question_win_ = nullptr;
  VCWIN control_win_ = nullptr;
};

FixtureQuestion numbered(int n) {
  FixtureQuestion q;
  q.number = n;
  q.subject = static_cast<int16_t>(n % 4 + 1);
  q.answer = static_cast<int16_t>(n % 3 + 1);
  q.text = "text of " + std::to_string(n);
  q.choice4 = "fourth of " + std::to_string(n);
  return q;
}

TEST_F(BankFileTest, ReadsTheRecordAtItsOffset) {
  vktest::write_bank(kBankFile, {numbered(0), numbered(10), numbered(11), numbered(12),
                                 numbered(305), numbered(306)});
  for (int n : {0, 11, 306}) {
    SCOPED_TRACE(n);
    record = static_cast<int16_t>(n);
    ASSERT_EQ(ReadData(), 0);
    EXPECT_EQ(record_length, static_cast<uint32_t>(n) * 3004u);
    EXPECT_EQ(field_text(Question.Question_text), "text of " + std::to_string(n));
    EXPECT_EQ(field_text(Question.Choice4), "fourth of " + std::to_string(n));
    EXPECT_EQ(Question.subject_number, n % 4 + 1);
    EXPECT_EQ(Question.answer, n % 3 + 1);
    EXPECT_EQ(fp, nullptr);
  }
  EXPECT_EQ(page_row(2), "");  // a good read leaves the erased page to its caller
}

TEST_F(BankFileTest, RecordPastTheEndGivesTheNotValidPage) {
  vktest::write_bank(kBankFile, {numbered(305)}, 306);
  record = 305;
  ASSERT_EQ(ReadData(), 0);
  vcWinAtSay(control_win_, 6, 3, std::string(30, 'X'));
  mark_all();

  record = 306;
  EXPECT_EQ(ReadData(), -1);
  EXPECT_EQ(page_row(2), "  Not a valid question number!");
  EXPECT_EQ(page_row(3), "  Press the appropriate PREV or NEXT pushbutton");
  EXPECT_EQ(vk::screen_cell(13, 2).attr, 0x00);  // erased black on black
  EXPECT_EQ(vk::screen_cell(15, 4).attr, 0x07);  // the window's text colour
  // Empty texts and no subject: the record matches no subject.
  const QuestionStructure empty{};
  EXPECT_EQ(std::memcmp(&Question, &empty, sizeof empty), 0);
  expect_marks_cleared();
  // 18 blanks at row 6, column 6 of the current (control) window.
  EXPECT_EQ(control_row6(3, 30), "XXX" + std::string(18, ' ') + "XXXXXXXXX");
  EXPECT_EQ(fp, nullptr);
}

TEST_F(BankFileTest, NegativeQuestionNumberFailsToPosition) {
  vktest::write_bank(kBankFile, {numbered(0)});
  const auto before = vktest::read_file(kBankFile);
  record = -1;
  EXPECT_EQ(ReadData(), -1);
  EXPECT_EQ(page_row(2), "  Not a valid question number!");
  EXPECT_EQ(record_length, static_cast<uint32_t>(-3004));

  std::memcpy(Question.Question_text, "overwrite", 9);
  EXPECT_EQ(SaveData_B(), 0);
  EXPECT_FALSE(last_save_succeeded());
  EXPECT_EQ(vktest::read_file(kBankFile), before);
}

TEST_F(BankFileTest, MissingBankKeepsTheQuestionAndCreatesNothing) {
  std::memcpy(Question.Question_text, "kept", 4);
  Question.subject_number = 3;
  Total_questions_answered = 5;
  mark_all();
  record = 4;

  EXPECT_EQ(ReadData(), -1);
  EXPECT_EQ(page_row(2), std::string("  ") + kNoBank);
  EXPECT_EQ(field_text(Question.Question_text), "kept");
  EXPECT_EQ(Question.subject_number, 3);
  EXPECT_EQ(Total_questions_answered, 5);
  expect_marks_cleared();

  EXPECT_EQ(SaveData_B(), 0);
  EXPECT_FALSE(last_save_succeeded());
  EXPECT_FALSE(fs::exists(kBankFile));
}

TEST_F(BankFileTest, TextFieldsNeverRunIntoTheNextOne) {
  FixtureQuestion q = numbered(7);
  q.text = std::string(500, 'a');  // fills the field, no NUL
  q.explanation = "next field";
  q.choice1 = std::string(499, 'b');  // the longest text with its NUL
  vktest::write_bank(kBankFile, {q});
  record = 7;
  ASSERT_EQ(ReadData(), 0);
  EXPECT_EQ(field_text(Question.Question_text), std::string(500, 'a'));
  EXPECT_EQ(field_text(Question.Explanation), "next field");
  EXPECT_EQ(field_text(Question.Choice1), std::string(499, 'b'));
}

TEST_F(BankFileTest, SaveRewritesExactlyItsRecord) {
  vktest::write_bank(kBankFile, {numbered(10), numbered(11), numbered(12)});
  const auto before = vktest::read_file(kBankFile);
  FixtureQuestion changed = numbered(11);
  changed.text = "a new question";
  changed.subject = 2;
  changed.answer = 4;
  const auto expected = vktest::record_bytes(changed);
  unsigned char bytes[kRecordSize];
  std::copy(expected.begin(), expected.end(), bytes);
  decode_record(bytes, Question);
  record = 11;

  EXPECT_EQ(SaveData_B(), 0);
  EXPECT_TRUE(last_save_succeeded());
  EXPECT_EQ(record_length, 11u * 3004u);
  EXPECT_EQ(fp, nullptr);
  const auto after = vktest::read_file(kBankFile);
  ASSERT_EQ(after.size(), before.size());
  const auto first = after.begin() + 11 * 3004;
  EXPECT_TRUE(std::equal(after.begin(), first, before.begin()));
  EXPECT_TRUE(std::equal(first, first + 3004, expected.begin()));
  EXPECT_TRUE(std::equal(first + 3004, after.end(), before.begin() + 12 * 3004));

  Question = QuestionStructure{};
  ASSERT_EQ(ReadData(), 0);
  EXPECT_EQ(field_text(Question.Question_text), "a new question");
  EXPECT_EQ(Question.answer, 4);
}

TEST_F(BankFileTest, SavePastTheEndLengthensTheBankWithZeros) {
  vktest::write_bank(kBankFile, {numbered(1)}, 10);
  const auto before = vktest::read_file(kBankFile);
  std::memcpy(Question.Question_text, "far out", 7);
  record = 12;
  SaveData_B();
  EXPECT_TRUE(last_save_succeeded());
  const auto after = vktest::read_file(kBankFile);
  ASSERT_EQ(after.size(), 13u * 3004u);
  EXPECT_TRUE(std::equal(before.begin(), before.end(), after.begin()));
  EXPECT_TRUE(std::all_of(after.begin() + 10 * 3004, after.begin() + 12 * 3004,
                          [](unsigned char b) { return b == 0; }));
}

// A save that cannot reach the disk returns 0 as always but is recorded as failed.
// The cases: a read-only file (run as an unprivileged user, since root ignores
// file modes), the bank being a directory, and the bank naming a full device,
// which is no regular file. (A full file system proper is SaveOnAFullDisk
// below.)
TEST_F(BankFileTest, SaveThatCannotReachTheDiskIsRecordedFailed) {
  struct Case {
    const char* name;
    bool (*make)();  // false: the case cannot be set up here
  };
  const Case cases[] = {
      {"read-only file",
       [] {
         vktest::write_bank(kBankFile, {numbered(1)});
         return ::chmod(kBankFile, 0444) == 0;
       }},
      {"directory", [] { return fs::create_directory(kBankFile); }},
      {"full device",
       [] {
         if (!fs::exists("/dev/full")) return false;
         fs::create_symlink("/dev/full", kBankFile);
         return true;
       }},
  };
  vktest::as_unprivileged_user(dir_.path(), [&] {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      std::error_code ec;
      fs::remove_all(kBankFile, ec);
      if (!c.make()) continue;
      const bool regular = fs::is_regular_file(fs::symlink_status(kBankFile));
      const auto before = regular ? vktest::read_file(kBankFile) : std::vector<unsigned char>{};
      std::memcpy(Question.Question_text, "lost", 4);
      record = 1;
      EXPECT_EQ(SaveData_B(), 0);
      EXPECT_FALSE(last_save_succeeded());
      EXPECT_EQ(fp, nullptr);
      if (regular) {
        EXPECT_EQ(vktest::read_file(kBankFile), before);
      }
      ::chmod(kBankFile, 0644);
    }
  });
}

// A save on a file system that is full: the bank fills it to the last byte of
// its last page, so a write past the old end fails part-way. Each case runs in
// a child process with a tmpfs of just that size in a mount namespace of its
// own; skipped where mounting is not allowed.
struct FullDiskCase {
  const char* name;
  long bank_size;  // bytes of the bank (a whole number of records, or not)
  int16_t number;  // the record saved
  bool saved;      // overwriting bytes the file has needs no new space
};
using vktest::PrintTo;

class SaveOnAFullDisk : public BankFileTest, public ::testing::WithParamInterface<FullDiskCase> {};

// What went wrong in the child, empty when nothing did; "skip: ..." when the
// case cannot be set up here.
std::string save_on_a_full_disk(const FullDiskCase& c) {
  if (::unshare(CLONE_NEWNS) != 0) return "skip: no mount namespace";
  if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
    return "skip: mounts not private";
  const long page = ::sysconf(_SC_PAGESIZE);
  const long fs_size = (c.bank_size + page - 1) / page * page;
  fs::create_directory("full");
  const std::string options = "size=" + std::to_string(fs_size);
  if (::mount("tmpfs", "full", "tmpfs", 0, options.c_str()) != 0) return "skip: cannot mount tmpfs";
  fs::current_path("full");

  std::vector<unsigned char> before;
  for (int n = 0; n * 3004L < c.bank_size; ++n) {
    const auto r = vktest::record_bytes(numbered(n));
    before.insert(before.end(), r.begin(), r.end());
  }
  before.resize(static_cast<std::size_t>(c.bank_size));
  {
    std::ofstream out(kBankFile, std::ios::binary);
    out.write(reinterpret_cast<const char*>(before.data()), static_cast<long>(before.size()));
    if (!out.flush()) return "the bank does not fit";
  }
  struct statvfs vfs {};
  if (::statvfs(".", &vfs) != 0 || vfs.f_bfree != 0) return "the file system is not full";

  FixtureQuestion q = numbered(c.number);
  q.text = "saved on a full disk";
  const auto expected = vktest::record_bytes(q);
  unsigned char bytes[kRecordSize];
  std::copy(expected.begin(), expected.end(), bytes);
  decode_record(bytes, Question);
  record = c.number;
  SaveData_B();

  std::string faults;
  if (last_save_succeeded() != c.saved) faults += "saved " + std::to_string(!c.saved) + "; ";
  const auto after = vktest::read_file(kBankFile);
  if (after.size() != before.size())
    faults +=
        "size " + std::to_string(after.size()) + " not " + std::to_string(before.size()) + "; ";
  auto want = before;
  if (c.saved) std::copy(expected.begin(), expected.end(), want.begin() + c.number * 3004L);
  if (after.size() == want.size() && after != want) faults += "bytes changed; ";
  return faults;
}

TEST_P(SaveOnAFullDisk, LeavesTheBankAsItWasWhenItFails) {
  int report[2];
  ASSERT_EQ(::pipe(report), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(report[0]);
    std::string faults;
    try {
      faults = save_on_a_full_disk(GetParam());
    } catch (const std::exception& e) {
      faults = e.what();
    }
    [[maybe_unused]] auto n = ::write(report[1], faults.data(), faults.size());
    ::_exit(0);
  }
  ::close(report[1]);
  std::string faults;
  char buffer[256];
  for (ssize_t n; (n = ::read(report[0], buffer, sizeof buffer)) > 0;)
    faults.append(buffer, static_cast<std::size_t>(n));
  ::close(report[0]);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child died";
  if (faults.rfind("skip: ", 0) == 0) GTEST_SKIP() << faults.substr(6);
  EXPECT_EQ(faults, "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SaveOnAFullDisk,
    ::testing::Values(
        // The last record of a 301-record bank: 1012 bytes fit before the disk is full.
        FullDiskCase{"RecordAtTheEnd", 301 * 3004L, 301, false},
        FullDiskCase{"RecordFarPastTheEnd", 301 * 3004L, 306, false},
        // A bank that ends inside record 301: its first 500 bytes are
        // overwritten, then the disk is full.
        FullDiskCase{"RecordOverTheEnd", 301 * 3004L + 500, 301, false},
        FullDiskCase{"RecordInside", 301 * 3004L, 5, true}),
    vktest::CaseName());

}  // namespace
