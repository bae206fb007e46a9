// --stats and --json on the built program: the report without a terminal,
// read from the user's history, and its refusals and failures.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "history/bank_identity.h"
#include "history/record_hash.h"
#include "history/store.h"
#include "support/bank_builder.h"
#include "support/case_name.h"
#include "support/temp_dir.h"
#include "support/tool_run.h"

namespace vktest {
namespace {

namespace fs = std::filesystem;

// The program with standard input from /dev/null and no terminal anywhere.
// The history lives in the test's directory.
ToolRun run_vekstudy(const std::string& args, ToolOutput output = ToolOutput::file) {
  return run_tool(VEK_BINARY_DIR "/vekstudy", args + " </dev/null",
                  "XDG_STATE_HOME=\"$PWD/state\" ", output);
}

const std::string kHint = "Run 'vekstudy --help' for more information.\n";

struct Case {
  const char* name;
  std::string args;
  int status;
  std::string out_start;  // standard output begins with this; "{bank}" is the bank's path
  std::string err;
};

const Case kCases[] = {
    {"Table", "--stats notes/bank", 0, "Study progress in {bank} on ", ""},
    {"Json", "--stats --json notes/bank", 0, "{\n  \"bank\": \"{bank}\",\n", ""},
    {"JsonFirst", "--json --stats notes/bank", 0, "{\n  \"bank\": \"{bank}\",\n", ""},
    {"JsonWithoutStats", "--json notes/bank", 2, "", "vekstudy: --json requires --stats\n" + kHint},
    {"NamedBankMissing", "--stats notes/missing", 1, "",
     "vekstudy: notes/missing: No such file or directory\n"},
    {"DefaultBankMissing", "--stats", 1, "",
     "vekstudy: vekdata: cannot open the bank: No such file or directory\n"},
};

class StatsOptionTest : public testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    fs::create_directory("notes");
    write_bank("notes/bank", {{.number = 1, .subject = 1}, {.number = 2, .subject = 1}});
  }
  std::string bank() const { return (dir_.path() / "notes" / "bank").string(); }
  ScopedTempDir dir_;
};

TEST_P(StatsOptionTest, StatusAndOutput) {
  const Case& c = GetParam();
  const ToolRun run = run_vekstudy(c.args);
  std::string start = c.out_start;
  if (const auto at = start.find("{bank}"); at != std::string::npos) start.replace(at, 6, bank());
  EXPECT_EQ(run.status, c.status);
  EXPECT_EQ(run.out.substr(0, start.size()), start);
  if (start.empty()) {
    EXPECT_EQ(run.out, "");
  }
  EXPECT_EQ(run.err, c.err);
  // A report only reads: no history is made for it.
  EXPECT_FALSE(fs::exists("state"));
}

INSTANTIATE_TEST_SUITE_P(Arguments, StatsOptionTest, testing::ValuesIn(kCases), vktest::CaseName());

// Piped, the report is plain ASCII; the history is the one at
// XDG_STATE_HOME, for the bank by its full path.
TEST_F(StatsOptionTest, PipedReportReadsTheUsersHistory) {
  {
    auto store = vkhistory::HistoryStore::open(fs::path("state") / "vekstudy" / "history.sqlite3");
    ASSERT_TRUE(store) << store.error();
    const vkhistory::Attempt right{
        vkhistory::bank_identity(bank()), 1, vkhistory::record_hash(record_bytes({.number = 1})),
        {true, false, false, false},      1, 1'700'000'000};
    ASSERT_TRUE(store.value().record_attempt(right, vkhistory::MemoryState{5, 3, 19'600}));
  }
  const ToolRun run = run_vekstudy("--stats notes/bank", ToolOutput::pipe);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  const std::string& out = run.out;
  EXPECT_NE(out.find("\nCORE                       2         1     1         0 2023-11-"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("\nCORE               " + std::string(30, '#') + std::string(30, '.') + "\n"),
            std::string::npos)
      << out;
  for (const char c : out) EXPECT_LT(static_cast<unsigned char>(c), 0x80) << out;
}

TEST_F(StatsOptionTest, OutputThatCannotBeWrittenFails) {
  const ToolRun run = run_vekstudy("--stats notes/bank", ToolOutput::full);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "vekstudy: cannot write the report\n");
}

}  // namespace
}  // namespace vktest
