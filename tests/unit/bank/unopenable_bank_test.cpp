// A bank that is not a regular file cannot be opened: every access (the page,
// the section count, the searches, the save) treats it as missing, and none
// of them waits on it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "bank/globals.h"
#include "support/case_name.h"
#include "support/control_cells.h"
#include "support/headless_fixture.h"
#include "support/program_fixture.h"
#include "toolkit/vc.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kNoBank = "Data file corrupt or missing...or can't run from CD.";
const std::string kNotSaved = " Question not saved! Check the data file. ";

struct UnopenableCase {
  const char* name;
  bool (*make)(const fs::path& bank);  // false: cannot be set up here
};
using vktest::PrintTo;

class UnopenableBank : public vktest::ProgramTest,
                       public ::testing::WithParamInterface<UnopenableCase> {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    // An access that blocks ends the test here instead of hanging the suite.
    ::alarm(30);
  }
  void TearDown() override {
    ::alarm(0);
    ProgramTest::TearDown();
  }
};

bool screen_shows(const std::string& text) {
  return vktest::screen_rows(0, 24).find(text) != std::string::npos;
}

TEST_P(UnopenableBank, EveryAccessTreatsItAsMissingWithoutWaiting) {
  const fs::path bank = dir() / kBankFile;
  if (!GetParam().make(bank)) GTEST_SKIP() << "cannot be made here";
  const fs::file_type type = fs::symlink_status(bank).type();

  start();
  EXPECT_EQ(vk::screen_text(15, 4, 52), kNoBank);
  EXPECT_EQ(file_error, -1);
  EXPECT_EQ(vk::screen_text(7, 52, 25), "This section contains   0");

  bool searched = false, refused = false;
  click(vktest::kNext);
  input().then([&] {
    searched = true;
    EXPECT_EQ(record, 306) << "every probe is a record of no subject";
    EXPECT_EQ(vk::screen_text(7, 4, 24), "No more questions found!");
    EXPECT_EQ(vk::screen_text(15, 4, 52), kNoBank);
  });
  click(vktest::kEditData);
  click(vktest::kSave);
  input().then([&] { refused = screen_shows(kNotSaved); });
  input().key(vckey.retkey);
  click(vktest::kFinished);
  input().key(vckey.abort);
  loop();
  EXPECT_TRUE(searched);
  EXPECT_TRUE(refused);
  EXPECT_EQ(fs::symlink_status(bank).type(), type) << "the bank is left as it was";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, UnopenableBank,
    ::testing::Values(
        // Opening a FIFO for reading waits for a writer that never comes.
        UnopenableCase{"Fifo", [](const fs::path& f) { return ::mkfifo(f.c_str(), 0644) == 0; }},
        // Opens for reading, but reads as a bank too short for any question.
        UnopenableCase{"Directory", [](const fs::path& f) { return fs::create_directory(f); }},
        // Reads as an endless bank of empty records.
        UnopenableCase{"Device",
                       [](const fs::path& f) {
                         if (!fs::exists("/dev/zero")) return false;
                         fs::create_symlink("/dev/zero", f);
                         return true;
                       }}),
    vktest::CaseName());

}  // namespace
