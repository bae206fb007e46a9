// vekbank add (or import over the bank) and the editor's save of one record,
// in the same instant: one of the two is told, or both changes are kept; none
// is lost without a word.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "bank/bank_file.h"
#include "bank/globals.h"
#include "bank/save_guard.h"
#include "bank_fixture.h"
#include "support/bank_builder.h"
#include "support/case_name.h"
#include "vekbank/bank_update.h"

namespace {

namespace fs = std::filesystem;
using vktest::FixtureQuestion;

constexpr int16_t kEdited = 8;  // the record open in the editor

FixtureQuestion question(int n, const std::string& text) {
  return {.number = n, .subject = 2, .text = text};
}

// Descriptors of this process open on `file`, the one add locks included.
int descriptors_on(const fs::path& file) {
  const fs::path target = fs::canonical(file);
  int n = 0;
  for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
    std::error_code ec;
    if (fs::read_symlink(entry.path(), ec) == target) ++n;
  }
  return n;
}

// The bank with one record put in.
vekbank::Bank with_record(vekbank::Bank bank, const FixtureQuestion& q) {
  const auto bytes = vktest::record_bytes(q);
  std::copy(bytes.begin(), bytes.end(), bank.begin() + static_cast<long>(q.number) * kRecordSize);
  return bank;
}

enum class SaveLands { after_adds_read, while_add_holds_the_lock };

struct RaceCase {
  const char* name;
  bool import = false;  // the bank replaced whole, as import --force does, not added to
  int added;            // the record add writes
  SaveLands save_lands;
  SaveOutcome save;
  const char* add_error;  // empty: add replaced the bank
  bool bank_has_add, bank_has_save;
};
using vktest::PrintTo;

class AddAgainstSave : public vktest::BankTest, public ::testing::WithParamInterface<RaceCase> {};

TEST_P(AddAgainstSave, NothingIsLostSilently) {
  const RaceCase& c = GetParam();
  vktest::write_bank(kBankFile, {question(3, "old 3"), question(kEdited, "old 8")});
  // The editor shows record 8 and is about to save it.
  note_record_on_disk(kEdited);
  const FixtureQuestion saved = question(kEdited, "the editor's 8");
  unsigned char saved_bytes[kRecordSize];
  const auto bytes = vktest::record_bytes(saved);
  std::copy(bytes.begin(), bytes.end(), saved_bytes);
  decode_record(saved_bytes, Question);
  record = kEdited;

  const vekbank::BankOnDisk read = vekbank::read_bank_for_update(kBankFile);
  const FixtureQuestion added = question(c.added, "add's question");
  // An import makes its bank from nothing but its document.
  const vekbank::Bank base = c.import ? vekbank::Bank(read.bytes.size(), 0) : read.bytes;
  const vekbank::Bank mine = with_record(base, added);

  std::optional<std::thread> saver;
  const auto save_during_the_rename = [&] {
    // The save opens the bank add is about to replace and waits for the lock.
    const int open_before = descriptors_on(kBankFile);
    saver.emplace([] { SaveData_B(); });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (descriptors_on(kBankFile) == open_before && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  };
  if (c.save_lands == SaveLands::after_adds_read) SaveData_B();
  std::string add_error;
  const std::function<void()> before_rename = c.save_lands == SaveLands::while_add_holds_the_lock
                                                  ? save_during_the_rename
                                                  : std::function<void()>();
  try {
    if (c.import)
      vekbank::write_bank_file(kBankFile, mine, true, before_rename);
    else
      vekbank::replace_bank(kBankFile, read, mine, before_rename);
  } catch (const vekbank::Failure& e) {
    add_error = e.what();
  }
  if (saver) saver->join();

  EXPECT_EQ(add_error, c.add_error);
  EXPECT_EQ(last_save_outcome(), c.save);
  vekbank::Bank want = base;
  if (c.bank_has_add) want = with_record(want, added);
  if (c.bank_has_save) want = with_record(want, saved);
  EXPECT_EQ(vktest::read_file(kBankFile), want);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, AddAgainstSave,
    ::testing::Values(
        // Add looks again under the lock before its rename and finds the save.
        RaceCase{"SaveBeforeAddLooksAgain", false, 5, SaveLands::after_adds_read,
                 SaveOutcome::saved,
                 "vekdata: the bank changed on disk since it was read; nothing written, try again",
                 false, true},
        // The save waits for the lock, then writes into the bank add renamed in.
        RaceCase{"SaveDuringTheRenameOfAnotherRecord", false, 5,
                 SaveLands::while_add_holds_the_lock, SaveOutcome::saved, "", true, true},
        // ... and finds its record changed by add: the editor says so.
        RaceCase{"SaveDuringTheRenameOfItsRecord", false, kEdited,
                 SaveLands::while_add_holds_the_lock, SaveOutcome::changed_elsewhere, "", true,
                 false},
        // A bank imported over the old one: the save finds its record changed.
        RaceCase{"SaveDuringTheRenameOfAnImport", true, 5, SaveLands::while_add_holds_the_lock,
                 SaveOutcome::changed_elsewhere, "", true, false}),
    vktest::CaseName());

}  // namespace
