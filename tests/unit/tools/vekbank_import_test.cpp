// The bank tool run on files as learning platforms and spreadsheets write
// them: what import and add say and write, what a dry run leaves, and the
// documents that give nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/bank_builder.h"
#include "support/temp_dir.h"
#include "support/text_file.h"
#include "support/tool_run.h"
#include "vekbank/vekbank.h"

namespace {

namespace fs = std::filesystem;
using vktest::write_text;

// VEK_BINARY_DIR has to be a string literal, since it is joined to "/vekbank" by literal
// concatenation when the test is compiled.
const std::string kTool = VEK_BINARY_DIR "/vekbank";

// The tests hand the same bare file names to the tool and to write_text, so the tool must run in
// the test's own working directory.
vktest::ToolRun tool(const std::string& args) {
  return vktest::run_tool(kTool, args, "");
}

// The blank line at the end closes the question, so results can be appended to one another to make
// a longer document.
std::string aiken_question(const std::string& text, char answer) {
  return text + "\nA. one\nB. two\nC. three\nD. four\nANSWER: " + answer + "\n\n";
}

// Documents that give no question: refused for import and add alike, naming
// the file, with nothing written.
TEST(VekbankImport, ADocumentWithNoQuestionIsRefusedAndWritesNothing) {
  // The last case does hold a question, a true/false one. It counts as giving none because every
  // command below passes --skip-unsupported.
  const struct {
    const char* name;
    const char* file;
    std::string document;
  } cases[] = {
      {"empty GIFT", "q.gift", ""},
      {"comments only", "q.gift", "// exported\r\n// nothing here\r\n"},
      {"category only, lone CR line ends", "q.gift", "$CATEGORY: CORE\r\r"},
      {"empty Aiken", "q.aiken", "\n\n"},
      {"CSV header only", "q.csv", "question,choice1,choice2,choice3,choice4,answer\r\n"},
      {"YAML with no entry", "q.yaml", "questions: []\n"},
      {"all skipped", "q.gift", "Is it? {T}\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    vktest::ScopedTempDir dir;
    write_text(c.file, c.document);
    // The bank must be there before the commands run: add needs a target, and the forced import
    // needs something it could wrongly replace.
    vktest::write_bank("vekdata", {{.number = 3}});
    const std::vector<unsigned char> before = vktest::read_file("vekdata");
    const std::string expected = std::string("vekbank: ") + c.file + ": no questions found";
    // The second command needs --force: without it the run could be refused because vekdata
    // exists, and the test would not show that an empty document leaves a replaceable bank alone.
    // All three share one directory, which works because none of them may change it.
    for (const std::string& command :
         {std::string("import ") + c.file + " -o new --subject 1 --skip-unsupported",
          std::string("import ") + c.file + " -o vekdata --force --subject 1 --skip-unsupported",
          std::string("add ") + c.file + " --to vekdata --subject 1 --skip-unsupported"}) {
      SCOPED_TRACE(command);
      const vktest::ToolRun run = tool(command);
      EXPECT_EQ(run.status, 1);
      // Searched for, not compared whole, so that other lines about the document, such as one on a
      // skipped question, may stand beside it.
      EXPECT_NE(run.err.find(expected), std::string::npos) << run.err;
      EXPECT_EQ(vktest::read_file("vekdata"), before);
      EXPECT_FALSE(fs::exists("new"));
    }
  }
}

// A line end is a line end, whichever the file uses.
TEST(VekbankImport, LoneCarriageReturnsEndLines) {
  vktest::ScopedTempDir dir;
  // No --subject is given, so the subject can only come from the category line: CORE gives subject
  // 1. Were a lone CR not taken as a line end, the whole document would be a single line and the
  // category could not be told from the question.
  write_text("cr.gift", "$CATEGORY: CORE\r\r::1:: Q {\r=a\r~b\r~c\r~d\r}\r");
  const vktest::ToolRun run = tool("import cr.gift -o bank");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "imported 1 question as 1\n");
  const QuestionStructure q = vekbank::record_at(vekbank::read_bank("bank"), 1);
  EXPECT_EQ(field_text(q.Question_text), "Q");
  EXPECT_EQ(q.subject_number, 1);
}

TEST(VekbankImport, SaysWhatItDidInOneLineUnlessQuiet) {
  vktest::ScopedTempDir dir;
  std::vector<vktest::FixtureQuestion> held;
  // Records 1 to 52 are filled without a gap, so the twelve new questions get 53 to 64 and the
  // later single one gets 65.
  for (int n = 1; n <= 52; ++n) held.push_back({.number = n});
  vktest::write_bank("vekdata", held);
  std::string twelve;
  for (int i = 0; i < 12; ++i) twelve += aiken_question("New " + std::to_string(i) + "?", 'B');
  write_text("new.aiken", twelve);
  const vktest::ToolRun added = tool("add new.aiken --to vekdata --subject 2");
  ASSERT_EQ(added.status, 0) << added.err;
  EXPECT_EQ(added.err, "added 12 questions as 53-64\n");
  // The summary goes to standard error, and standard output stays empty.
  EXPECT_EQ(added.out, "");
  write_text("more.aiken", aiken_question("One more?", 'A'));
  const vktest::ToolRun quiet = tool("add more.aiken --to vekdata --subject 2 --quiet");
  ASSERT_EQ(quiet.status, 0) << quiet.err;
  EXPECT_EQ(quiet.err, "");
  // Silence alone would not show that the quiet run worked, so the record is read back from the
  // bank.
  EXPECT_EQ(field_text(vekbank::record_at(vekbank::read_bank("vekdata"), 65).Question_text),
            "One more?");
}

// A dry run says all that the run would, and leaves every file as it was.
TEST(VekbankImport, ADryRunWritesNothing) {
  vktest::ScopedTempDir dir;
  vktest::write_bank("vekdata", {{.number = 1}});
  const std::vector<unsigned char> before = vktest::read_file("vekdata");
  // Only a numeric title sets a record number. "Title" is dropped with a warning and its question
  // takes the free number 2, as 1 is held; the second question asks for 9. The two are not
  // consecutive, so the summary lists "2, 9" and not a range.
  write_text("new.gift", "::Title:: A {=a ~b ~c ~d}\n\n::9:: B {=a ~b ~c ~d}\n");
  const vktest::ToolRun added = tool("add new.gift --to vekdata --subject 3 --dry-run");
  ASSERT_EQ(added.status, 0) << added.err;
  EXPECT_EQ(added.err,
            "vekbank: warning: new.gift:1: titles are not kept: the bank has no place for them (a "
            "title that is a number, ::12::, is the record number) (said once for the file)\n"
            "would have added 2 questions as 2, 9 (--dry-run: nothing written)\n");
  EXPECT_EQ(vktest::read_file("vekdata"), before);

  const vktest::ToolRun imported = tool("import new.gift -o fresh --subject 3 -n -q");
  ASSERT_EQ(imported.status, 0) << imported.err;
  EXPECT_FALSE(fs::exists("fresh"));
  // What the real run would refuse, the dry run refuses too.
  const vktest::ToolRun exists = tool("import new.gift -o vekdata --subject 3 --dry-run");
  EXPECT_EQ(exists.status, 1);
  // Only the end is compared, because the warning about titles may come before the refusal.
  EXPECT_TRUE(
      exists.err.ends_with("vekbank: vekdata: exists already (use --force to replace it)\n"))
      << exists.err;
  const vktest::ToolRun no_subject = tool("add new.gift --to vekdata --dry-run");
  EXPECT_EQ(no_subject.status, 1);
  EXPECT_NE(no_subject.err.find("vekbank: new.gift:1: the question has no subject (give one with "
                                "--subject)\nvekbank: new.gift:3: the question has no subject"),
            std::string::npos)
      << no_subject.err;
  EXPECT_EQ(vktest::read_file("vekdata"), before);
}

// Every fault of a file in one run, up to twenty lines and a count of the
// rest; the bank is left as it was.
TEST(VekbankImport, EveryFaultOfAFileInOneRun) {
  vktest::ScopedTempDir dir;
  vktest::write_bank("vekdata", {{.number = 2}});
  const std::vector<unsigned char> before = vktest::read_file("vekdata");
  std::string rows = "number;question;choice1;choice2;choice3;choice4;answer;subject\n";
  rows += "2;Taken;a;b;c;d;1;1\n";                          // record 2 holds a question
  rows += "3;Snow \xE2\x98\x83;a;b;c;d;1;1\n";              // no code page 437 form
  // One character over the limit of 499.
  rows += "4;" + std::string(500, 'x') + ";a;b;c;d;1;1\n";  // too long
  rows += "5;Q;a;b;c;d;5;1\n";                              // answer out of range
  rows += "6;Q;a;b;c;d;1;Physics\n";                        // unknown subject
  // Each of these rows has three cells where the header has eight. With the five faulty rows above
  // they make 25 faults: twenty are printed and the last line counts the other 5, which gives the
  // 21 line ends expected below.
  for (int i = 0; i < 20; ++i) rows += ";;\n";              // all empty, wrong count
  write_text("sheet.csv", rows);
  const vktest::ToolRun run = tool("add sheet.csv --to vekdata");
  EXPECT_EQ(run.status, 1);
  const std::string err = run.err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 21) << err;
  EXPECT_EQ(err.substr(0, err.find('\n')),
            "vekbank: sheet.csv:2: record 2 holds a question already (--force replaces it)");
  // The leading line end ties the match to the start of a line. The three bytes are the UTF-8 form
  // of U+2603, so the message must show the character as well as its code.
  EXPECT_NE(
      err.find("\nvekbank: sheet.csv:3: question: character U+2603 has no code page 437 form "
               "('\xE2\x98\x83'); the bank's texts are code page 437: write it another way\n"),
      std::string::npos);
  EXPECT_NE(err.find("vekbank: sheet.csv:4: question: 500 characters, more than 499\n"),
            std::string::npos);
  EXPECT_TRUE(err.ends_with("vekbank: and 5 more\n")) << err;
  EXPECT_EQ(vktest::read_file("vekdata"), before);
}

// A YAML document's entries are all checked too.
TEST(VekbankImport, EveryFaultyEntryOfAYamlDocument) {
  vktest::ScopedTempDir dir;
  std::string yaml = "questions:\n";
  for (const int number : {1, 400, 2, 2, 500})
    yaml += "  - {number: " + std::to_string(number) +
            ", subject: 1, answer: 1, question: q, choice1: a, choice2: b, choice3: c, choice4: "
            "d, explanation: e}\n";
  write_text("bank.yaml", yaml);
  const vktest::ToolRun run = tool("import bank.yaml -o vekdata");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            "vekbank: bank.yaml:3: entry 2: number 400 is outside 0 to 306\n"
            "vekbank: bank.yaml:5: entry 4: number 2 is given twice (first on line 4)\n"
            "vekbank: bank.yaml:6: entry 5: number 500 is outside 0 to 306\n");
  // Entries 1 and 3 are sound, yet they are not written either: one faulty entry stops the whole
  // import.
  EXPECT_FALSE(fs::exists("vekdata"));
}

// Spreadsheets' and platforms' CSV: the separator of the header or the one
// given, texts as HTML with --html.
TEST(VekbankImport, CsvAsSpreadsheetsAndPlatformsWriteIt) {
  // In the tab case the comma inside "Q, yes" must stay text. That sheet has no explanation
  // column, so the field is expected to be empty.
  const struct {
    const char* name;
    std::string document;
    const char* options;
    const char* question;
    const char* explanation;
  } cases[] = {
      {"semicolons, BOM, CRLF, a cell's own line break",
       "\xEF\xBB\xBFquestion;choice1;choice2;choice3;choice4;answer;explanation\r\n"
       "\"Line one\nline two\";a;b;c;d;C;\"x; y\"\r\n",
       "", "Line one line two", "x; y"},
      {"tabs given",
       "question\tchoice1\tchoice2\tchoice3\tchoice4\tanswer\nQ, yes\ta\tb\tc\td\t3\n",
       "--separator tab", "Q, yes", ""},
      {"HTML texts",
       "question,choice1,choice2,choice3,choice4,answer,explanation\n"
       "\"<p>Is <b>N<sub>2</sub></b> &gt; O<sub>2</sub>?</p><p>Yes.</p>\",a,b,c,d,3,&amp;\n",
       "--html", "Is N2 > O2? Yes.", "&"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    vktest::ScopedTempDir dir;
    write_text("sheet.csv", c.document);
    const vktest::ToolRun run =
        tool(std::string("import sheet.csv -o vekdata --subject 2 --quiet ") + c.options);
    ASSERT_EQ(run.status, 0) << run.err;
    // No sheet has a number column and the bank is new, so the question becomes record 1.
    const QuestionStructure q = vekbank::record_at(vekbank::read_bank("vekdata"), 1);
    // A line break inside a cell and the border between two HTML paragraphs both become one space,
    // while inline tags vanish without one: N<sub>2</sub> gives "N2".
    EXPECT_EQ(field_text(q.Question_text), c.question);
    EXPECT_EQ(field_text(q.Explanation), c.explanation);
    // The answer may be a letter or a number: C in the first sheet and 3 in the others are both
    // stored as 3.
    EXPECT_EQ(q.answer, 3);
  }
}

}  // namespace
