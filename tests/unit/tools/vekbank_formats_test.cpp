// The bank tool over its formats, run as a process: round trips through each
// format, and `add` placing questions and replacing the bank safely.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/bank_builder.h"
#include "support/temp_dir.h"
#include "support/text_file.h"
#include "support/tool_run.h"
#include "vekbank/bank_update.h"
#include "vekbank/vekbank.h"

namespace {

namespace fs = std::filesystem;
using vekbank::Bank;
using vktest::FixtureQuestion;
using vktest::write_text;

// Runs the bank tool as a child process and judges it by exit status, standard output and error,
// and the bank bytes it leaves. Each test first creates a ScopedTempDir, because inputs, outputs
// and directory listings use names relative to the current directory. Expected values come from
// the vekbank library, which reads back what the tool wrote. The test of a changed bank calls that
// library directly, since it has to alter the file between the read and the replacement.
const std::string kSampleBank = VEK_BINARY_DIR "/data/vekdata";
const std::string kTool = VEK_BINARY_DIR "/vekbank";

vktest::ToolRun tool(const std::string& args, const std::string& shell_prefix = "") {
  return vktest::run_tool(kTool, args, shell_prefix);
}

// Sorted because a directory iterator gives no fixed order. Comparing the whole list makes a
// leftover temporary file fail a test whatever its name is.
std::vector<std::string> directory_names() {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(fs::current_path()))
    names.push_back(e.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// The closing blank line lets several results be joined into one document. The expression starts
// from a std::string, so adding answer appends the letter itself.
std::string aiken_question(const std::string& text, char answer) {
  return text + "\nA. one\nB. two\nC. three\nD. four\nANSWER: " + answer + "\n\n";
}

// The text goes in as a plain YAML scalar, so it must not need quoting. Each result has its own
// questions key, so two of them do not join into one document.
std::string yaml_question(int number, const std::string& text) {
  return "questions:\n  - number: " + std::to_string(number) +
         "\n    subject: 4\n    answer: 1\n    question: " + text +
         "\n    choice1: a\n    choice2: b\n    choice3: c\n    choice4: d\n"
         "    explanation: e\n";
}

// --- round trips ----------------------------------------------------------------

class VekbankFormatRoundTrip : public testing::TestWithParam<const char*> {};

TEST_P(VekbankFormatRoundTrip, SampleBankExportedAndImportedIsByteIdentical) {
  vktest::ScopedTempDir dir;
  const std::string document = std::string("sample.") + GetParam();
  const vktest::ToolRun exported = tool("export '" + kSampleBank + "' -o " + document);
  ASSERT_EQ(exported.status, 0) << exported.err;
  EXPECT_EQ(exported.err, "");
  const vktest::ToolRun imported = tool("import " + document + " -o again --quiet");
  ASSERT_EQ(imported.status, 0) << imported.err;
  EXPECT_EQ(imported.err, "");
  EXPECT_EQ(imported.out, "");
  EXPECT_EQ(vktest::read_file("again"), vktest::read_file(kSampleBank));
}

INSTANTIATE_TEST_SUITE_P(Formats, VekbankFormatRoundTrip, testing::Values("yaml", "gift", "csv"),
                         [](const testing::TestParamInfo<const char*>& test) {
                           return std::string(test.param);
                         });

// The editor saves record 0, but GIFT and CSV numbers run 1 to 306: the export
// says so rather than write a file that its own import then refuses.
class VekbankRecordZeroExport : public testing::TestWithParam<const char*> {};

TEST_P(VekbankRecordZeroExport, WarnsThatImportRefusesIt) {
  vktest::ScopedTempDir dir;
  vktest::write_bank("vekdata", {{.number = 0}, {.number = 3}});
  const std::string document = std::string("bank.") + GetParam();
  const vktest::ToolRun exported = tool("export vekdata -o " + document);
  ASSERT_EQ(exported.status, 0) << exported.err;
  EXPECT_EQ(exported.err,
            "vekbank: warning: record 0 is not a question (1 to 306); import refuses it\n");
  const vktest::ToolRun imported = tool("import " + document + " -o again");
  EXPECT_EQ(imported.status, 1);
  EXPECT_NE(imported.err.find("number 0 is outside 1 to 306"), std::string::npos) << imported.err;
}

INSTANTIATE_TEST_SUITE_P(Formats, VekbankRecordZeroExport, testing::Values("gift", "csv"),
                         [](const testing::TestParamInfo<const char*>& test) {
                           return std::string(test.param);
                         });

TEST(VekbankFormats, UnsupportedQuestionsAreRefusedOrSkippedAndCounted) {
  vktest::ScopedTempDir dir;
  write_text("quiz.gift",
             "$CATEGORY: $course$/top/CORE\n\n"
             "::12:: First? {\n~a\n=b\n~c\n~d\n}\n\n"
             "Is it true? {T}\n\n"
             "Second? {\n=a\n~b\n~c\n~d\n}\n");
  const vktest::ToolRun refused = tool("import quiz.gift -o vekdata");
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.err,
            "vekbank: quiz.gift:10: true/false questions are not supported (--skip-unsupported "
            "skips such a question)\n");
  EXPECT_FALSE(fs::exists("vekdata"));

  const vktest::ToolRun skipped = tool("import quiz.gift -o vekdata --skip-unsupported");
  ASSERT_EQ(skipped.status, 0) << skipped.err;
  EXPECT_EQ(skipped.out, "");
  EXPECT_EQ(skipped.err,
            "vekbank: warning: quiz.gift:10: skipped: true/false questions are not supported\n"
            "imported 2 questions as 1, 12, skipped 1\n");
  const Bank bank = vekbank::read_bank("vekdata");
  EXPECT_EQ(field_text(vekbank::record_at(bank, 12).Question_text), "First?");
  EXPECT_EQ(field_text(vekbank::record_at(bank, 1).Question_text), "Second?");
  EXPECT_EQ(vekbank::record_at(bank, 1).subject_number, 1);
}

TEST(VekbankFormats, AikenExportSaysWhatItCannotCarry) {
  vktest::ScopedTempDir dir;
  vktest::write_bank("vekdata", {{.number = 5, .subject = 2}});
  const vktest::ToolRun run = tool("export vekdata --format aiken");
  ASSERT_EQ(run.status, 0) << run.err;
  // The first 22 characters are the 21 of the fixture's question and its line feed, so no warning
  // precedes the document.
  EXPECT_EQ(run.out.substr(0, 22), "What is the question?\n");
  for (const char* lost :
       {"record numbers are not kept", "subject is not kept", "explanation is not kept"})
    EXPECT_NE(run.err.find(lost), std::string::npos) << lost << " in " << run.err;
}

// --- add ----------------------------------------------------------------------------

TEST(VekbankAdd, PlacesAtFreeNumbersAndRefusesOccupiedOnesUnlessForced) {
  vktest::ScopedTempDir dir;
  vktest::write_bank("vekdata", {{.number = 1}, {.number = 3}});
  write_text("new.aiken", aiken_question("First new?", 'B') + aiken_question("Second new?", 'D') +
                              aiken_question("Third new?", 'A'));

  const vktest::ToolRun added = tool("add new.aiken --to vekdata --subject 2");
  ASSERT_EQ(added.status, 0) << added.err;
  EXPECT_EQ(added.err, "added 3 questions as 2, 4-5\n");
  EXPECT_EQ(added.out, "");
  const Bank bank = vekbank::read_bank("vekdata");
  ASSERT_EQ(bank.size(), 307u * kRecordSize);
  const struct {
    int number;
    const char* text;
    int answer;
  } placed[] = {{2, "First new?", 2}, {4, "Second new?", 4}, {5, "Third new?", 1}};
  for (const auto& p : placed) {
    const QuestionStructure q = vekbank::record_at(bank, p.number);
    EXPECT_EQ(field_text(q.Question_text), p.text) << p.number;
    EXPECT_EQ(q.answer, p.answer) << p.number;
    EXPECT_EQ(q.subject_number, 2) << p.number;
  }
  EXPECT_EQ(field_text(vekbank::record_at(bank, 1).Question_text), "What is the question?");

  // A question at its own number on an occupied record: refused, then forced.
  write_text("four.yaml", yaml_question(4, "Replacement?"));
  const vktest::ToolRun refused = tool("add four.yaml --to vekdata");
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.err,
            "vekbank: four.yaml: record 4 holds a question already (--force replaces it)\n");
  EXPECT_EQ(vekbank::read_bank("vekdata"), bank);
  const vktest::ToolRun forced = tool("add four.yaml --to vekdata --force");
  ASSERT_EQ(forced.status, 0) << forced.err;
  Bank expected = bank;
  const Bank four = vekbank::import_document(vekbank::read_text_file("four.yaml"), "four");
  std::copy_n(four.begin() + 4 * kRecordSize, kRecordSize, expected.begin() + 4 * kRecordSize);
  EXPECT_EQ(vekbank::read_bank("vekdata"), expected);
  EXPECT_EQ(directory_names(), (std::vector<std::string>{"four.yaml", "new.aiken", "vekdata"}));
}

TEST(VekbankAdd, KeepsThePermissionBits) {
  vktest::ScopedTempDir dir;
  write_text("one.aiken", aiken_question("New?", 'A'));
  for (const fs::perms mode : {fs::perms(0600), fs::perms(0640), fs::perms(0664)}) {
    SCOPED_TRACE(static_cast<int>(mode));
    // A fresh empty bank in each round keeps record 1 free; otherwise the second round's question
    // would go to record 2.
    vktest::write_bank("vekdata", {});
    fs::permissions("vekdata", mode);
    const vktest::ToolRun added = tool("add one.aiken --to vekdata --subject 1");
    ASSERT_EQ(added.status, 0) << added.err;
    EXPECT_EQ(fs::status("vekdata").permissions(), mode);
    EXPECT_EQ(field_text(vekbank::record_at(vekbank::read_bank("vekdata"), 1).Question_text),
              "New?");
  }
}

TEST(VekbankAdd, AFailedWriteLeavesTheOldBankAndNoTemporaryFile) {
  vktest::ScopedTempDir dir;
  vktest::write_bank("vekdata", {{.number = 7}});
  const std::vector<unsigned char> old = vktest::read_file("vekdata");
  write_text("one.aiken", aiken_question("New?", 'A'));
  // A file size limit stands in for a full disk: the write of the temporary
  // file fails part way (EFBIG instead of ENOSPC), the same path.
  const vktest::ToolRun failed =
      tool("add one.aiken --to vekdata --subject 1", "trap '' XFSZ; ulimit -f 100; exec ");
  // Ignoring SIGXFSZ makes the write return an error instead of killing the tool, so the tool can
  // clean up and exit with 1. The limit of 100 blocks is at most 102400 bytes, far below the
  // 922228 of a bank.
  EXPECT_EQ(failed.status, 1);
  EXPECT_NE(failed.err.find("cannot write"), std::string::npos) << failed.err;
  EXPECT_EQ(vktest::read_file("vekdata"), old);
  EXPECT_EQ(directory_names(), (std::vector<std::string>{"one.aiken", "vekdata"}));
}

TEST(VekbankAdd, RefusesABankChangedSinceItWasRead) {
  const struct {
    const char* name;
    void (*change)(const fs::path& file);
  } cases[] = {
      {"bytes changed, size and time kept",
       [](const fs::path& file) {
         struct stat before {};
         ::stat(file.c_str(), &before);
         // Still 307 records, so with the times put back below, neither size nor modification time
         // gives the change away.
         vktest::write_bank(file, {{.number = 9, .subject = 4}});
         const struct timespec times[2] = {before.st_atim, before.st_mtim};
         ::utimensat(AT_FDCWD, file.c_str(), times, 0);
       }},
      {"grown by a record",
       [](const fs::path& file) { vktest::write_bank(file, {{.number = 9}}, 308); }},
      {"replaced by another file",
       [](const fs::path& file) {
         // The other bank has the same content as the one read, so comparing bytes would not show
         // that the file was exchanged.
         vktest::write_bank("other", {{.number = 9}});
         fs::rename("other", file);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    vktest::ScopedTempDir dir;
    vktest::write_bank("vekdata", {{.number = 9}});
    const vekbank::BankOnDisk read = vekbank::read_bank_for_update("vekdata");
    c.change("vekdata");
    const std::vector<unsigned char> changed = vktest::read_file("vekdata");
    Bank mine = read.bytes;
    // Makes the new bytes differ from those read, so a write that should have been refused would
    // show in the file.
    mine[0] = 1;
    try {
      vekbank::replace_bank("vekdata", read, mine);
      ADD_FAILURE() << "replaced a changed bank";
    } catch (const vekbank::Failure& e) {
      EXPECT_EQ(std::string(e.what()),
                "vekdata: the bank changed on disk since it was read; nothing written, try again");
    }
    EXPECT_EQ(vktest::read_file("vekdata"), changed);
    EXPECT_EQ(directory_names(), std::vector<std::string>{"vekdata"});
  }
  // Unchanged, it is replaced.
  vktest::ScopedTempDir dir;
  vktest::write_bank("vekdata", {});
  const vekbank::BankOnDisk read = vekbank::read_bank_for_update("vekdata");
  Bank mine = read.bytes;
  mine[0] = 1;
  // The same steps without a change in between, so the refusals above come from the change and not
  // from the steps.
  vekbank::replace_bank("vekdata", read, mine);
  EXPECT_EQ(vekbank::read_bank("vekdata"), mine);
}

}  // namespace
