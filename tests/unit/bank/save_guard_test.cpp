// A save compares the record on disk with what the editor loaded, and writes
// nothing when another program saved the record meanwhile.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "bank/bank_file.h"
#include "bank/bank_state.h"
#include "bank/globals.h"
#include "bank/save_guard.h"
#include "bank_fixture.h"
#include "support/bank_builder.h"
#include "support/case_name.h"
#include "support/temp_dir.h"

namespace {

using vktest::FixtureQuestion;

FixtureQuestion numbered(int n, const std::string& text = "") {
  return {.number = n,
          .subject = static_cast<int16_t>(n % 4 + 1),
          .text = text.empty() ? "text of " + std::to_string(n) : text};
}

// Another program writes bytes into the bank at `offset`.
void second_writer(long offset, const std::vector<unsigned char>& bytes) {
  std::fstream f(kBankFile, std::ios::in | std::ios::out | std::ios::binary);
  f.seekp(offset);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
}

struct GuardCase {
  const char* name;
  int records;          // the bank's length in records
  int16_t loaded;       // the record the editor loaded
  void (*meanwhile)();  // what another program does before the save
  int16_t saved_to;     // the question number of the save
  SaveOutcome outcome;
};
using vktest::PrintTo;

class SaveGuard : public vktest::BankTest, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(SaveGuard, WritesOnlyWhatNoOtherProgramChanged) {
  const GuardCase& c = GetParam();
  vktest::write_bank(kBankFile, {numbered(3), numbered(4)}, c.records);
  note_record_on_disk(c.loaded);
  c.meanwhile();
  const auto before = vktest::read_file(kBankFile);

  const auto mine = vktest::record_bytes(numbered(c.saved_to, "mine"));
  unsigned char bytes[kRecordSize];
  std::copy(mine.begin(), mine.end(), bytes);
  decode_record(bytes, Question);
  record = c.saved_to;
  EXPECT_EQ(SaveData_B(), 0);
  EXPECT_EQ(last_save_outcome(), c.outcome);
  EXPECT_EQ(fp, nullptr);

  const auto after = vktest::read_file(kBankFile);
  if (c.outcome != SaveOutcome::saved) {
    EXPECT_EQ(after, before) << "nothing is written";
    return;
  }
  // Exactly its record written; a record past the end lengthens the bank with zeros.
  auto want = before;
  const std::size_t at = static_cast<std::size_t>(c.saved_to) * 3004;
  want.resize(std::max(want.size(), at + 3004));
  std::copy(mine.begin(), mine.end(), want.begin() + static_cast<long>(at));
  EXPECT_EQ(after, want);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SaveGuard,
    ::testing::Values(
        GuardCase{"Unchanged", 10, 3, [] {}, 3, SaveOutcome::saved},
        GuardCase{"ChangedByAnother", 10, 3,
                  [] { second_writer(3 * 3004L, vktest::record_bytes(numbered(3, "theirs"))); }, 3,
                  SaveOutcome::changed_elsewhere},
        // One changed byte is a change.
        GuardCase{"OneByteChanged", 10, 3, [] { second_writer(3 * 3004L + 3003, {'x'}); }, 3,
                  SaveOutcome::changed_elsewhere},
        GuardCase{"NeighbourChanged", 10, 3,
                  [] { second_writer(4 * 3004L, vktest::record_bytes(numbered(4, "theirs"))); }, 3,
                  SaveOutcome::saved},
        // Only the record the editor loaded is compared.
        GuardCase{"SavedToAnotherNumber", 10, 3,
                  [] { second_writer(3 * 3004L, vktest::record_bytes(numbered(3, "theirs"))); }, 5,
                  SaveOutcome::saved},
        // A record past the end is all zeros, before and after the bank grows.
        GuardCase{"PastTheEndStillAbsent", 5, 8, [] {}, 8, SaveOutcome::saved},
        GuardCase{"PastTheEndLengthenedWithZeros", 5, 8,
                  [] { std::filesystem::resize_file(kBankFile, 10 * 3004); }, 8,
                  SaveOutcome::saved},
        GuardCase{"PastTheEndFilledByAnother", 5, 8,
                  [] { second_writer(8 * 3004L, vktest::record_bytes(numbered(8, "theirs"))); }, 8,
                  SaveOutcome::changed_elsewhere},
        GuardCase{"CutShortByAnother", 10, 3,
                  [] { std::filesystem::resize_file(kBankFile, 3 * 3004 + 100); }, 3,
                  SaveOutcome::changed_elsewhere}),
    vktest::CaseName());

TEST(SaveGuardReference, OwnSaveBecomesTheReference) {
  vktest::ScopedTempDir dir;
  BankState state;
  const BankStateScope installed(state);
  reset_globals();
  vktest::write_bank(kBankFile, {numbered(3)}, 10);
  note_record_on_disk(3);
  record = 3;
  for (const char* text : {"first own save", "second own save"}) {
    SCOPED_TRACE(text);
    const auto mine = vktest::record_bytes(numbered(3, text));
    unsigned char bytes[kRecordSize];
    std::copy(mine.begin(), mine.end(), bytes);
    decode_record(bytes, Question);
    SaveData_B();
    EXPECT_EQ(last_save_outcome(), SaveOutcome::saved);
  }
  second_writer(3 * 3004L, vktest::record_bytes(numbered(3, "theirs")));
  SaveData_B();
  EXPECT_EQ(last_save_outcome(), SaveOutcome::changed_elsewhere);
  forget_noted_record();
  SaveData_B();
  EXPECT_EQ(last_save_outcome(), SaveOutcome::saved) << "nothing noted, nothing compared";
  reset_globals();
}

}  // namespace
