// The bank tool: export and import round trips, refusals, errors, check and stats.
#include <gtest/gtest.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/bank_builder.h"
#include "support/temp_dir.h"
#include "support/text_file.h"
#include "support/tool_run.h"
#include "vek_version.h"
#include "vekbank/vekbank.h"

namespace {

namespace fs = std::filesystem;
using vekbank::Bank;
using vktest::FixtureQuestion;
using vktest::write_text;

// Several tests work in a temporary directory under relative names and still use these paths
// there, so both macros must give absolute directories.
const std::string kSampleYaml = VEK_SOURCE_DIR "/data/sample.yaml";
const std::string kSampleBank = VEK_BINARY_DIR "/data/vekdata";
const std::string kTool = VEK_BINARY_DIR "/vekbank";

// Writes the given questions into zeroed records without checking their subject or answer, so that
// tests can build faulty banks too. `records` must be greater than the highest number, or the copy
// runs past the end; the default of 307 covers records 0 to 306.
Bank bank_of(const std::vector<FixtureQuestion>& questions, int records = 307) {
  Bank bank(static_cast<std::size_t>(records) * kRecordSize, 0);
  for (const auto& q : questions) {
    const auto bytes = vktest::record_bytes(q);
    std::copy(bytes.begin(), bytes.end(), bank.begin() + q.number * kRecordSize);
  }
  return bank;
}

// Drops the warnings of the export. If the import refuses the document, its Failure escapes and
// fails the calling test.
Bank round_trip(const Bank& bank) {
  return vekbank::import_document(vekbank::export_bank(bank).document, "export");
}

// Runs the built program. The arguments pass through a shell, so a case can quote an empty value
// as '' or redirect input with <.
vktest::ToolRun tool(const std::string& args) {
  return vktest::run_tool(kTool, args);
}

std::string entry(int number, const std::string& extra = "", const std::string& question = "Q") {
  return "  - number: " + std::to_string(number) +
         "\n    subject: 1\n    answer: 2\n    question: " + question +
         "\n    choice1: a\n    choice2: b\n    choice3: c\n    choice4: d\n"
         "    explanation: e\n" +
         extra;
}

// The entry with other subject and answer numbers.
std::string with_numbers(std::string entry, int subject, int answer) {
  // Relies on the exact wording of entry(): "subject: 1" has 10 characters and "answer: 2" has 9.
  // If that text changes, find() gives npos and replace() throws.
  entry.replace(entry.find("subject: 1"), 10, "subject: " + std::to_string(subject));
  entry.replace(entry.find("answer: 2"), 9, "answer: " + std::to_string(answer));
  return entry;
}

// Returns the message of the refusal. The fallback matches none of the expected messages, so a
// document that is wrongly accepted fails its case.
std::string import_error(const std::string& document) {
  try {
    vekbank::import_document(document, "doc.yaml");
  } catch (const vekbank::Failure& e) {
    return e.what();
  }
  return "(no error)";
}

// --- round trips -------------------------------------------------------------

TEST(VekbankRoundTrip, SampleBankExportsAndImportsByteForByte) {
  const Bank sample = vekbank::import_document(vekbank::read_text_file(kSampleYaml), "sample");
  ASSERT_EQ(sample.size(), 307u * kRecordSize);
  // Compares bytes, not texts, so a change in the padding after a text would fail as well.
  EXPECT_EQ(round_trip(sample), sample);
  // The build's bank is the same document, and the program finds nothing wrong in it.
  EXPECT_EQ(vekbank::read_bank(kSampleBank), sample);
  EXPECT_EQ(vekbank::check_bank(sample), std::vector<std::string>{});
  // The sample must offer at least 12 questions in each of the four subjects.
  for (int count : vekbank::count_questions(sample)) EXPECT_GE(count, 12);
}

TEST(VekbankRoundTrip, AwkwardTextsSurviveExactly) {
  // Byte 0 is left out because a NUL ends a text. The other 255 are split over two fields, 200 and
  // 55, since the question text also serves the checks further down: it holds bytes 0x01 to 0xC8,
  // among them the line feed and 0x1B.
  std::string every_byte;
  for (int b = 1; b < 256; ++b) every_byte += static_cast<char>(b);
  FixtureQuestion a{.number = 0, .subject = 1, .answer = 4};
  a.text = every_byte.substr(0, 200);
  a.explanation = every_byte.substr(200);
  // Leading blanks, trailing line feeds, empty first lines and texts of blanks alone are what a
  // YAML block scalar loses most easily when its header is wrong.
  a.choice1 = "  leading blanks";
  a.choice2 = "two trailing line feeds\n\n";
  a.choice3 = "\n\n  after empty lines";
  a.choice4 = "   ";
  // Records 0 and 306 are the two ends of the range, and 499 characters is the longest text that
  // leaves room for the NUL.
  FixtureQuestion b{.number = 306, .subject = 4, .answer = 1};
  b.text = std::string(499, 'z');
  b.explanation = "\n";
  b.choice1 = "one line feed\n";
  b.choice2 = "a\n   ";
  b.choice3 = "- not a list: # nor a comment |";
  b.choice4 = "";
  // No text at all, just a subject and an answer. Such a record is not empty and must not be left
  // out of the export.
  FixtureQuestion only_answer{.number = 5, .subject = 2, .answer = 3};
  only_answer.text = only_answer.explanation = "";
  only_answer.choice1 = only_answer.choice2 = only_answer.choice3 = only_answer.choice4 = "";
  const Bank bank = bank_of({a, b, only_answer});
  EXPECT_EQ(round_trip(bank), bank);

  // In the document the texts are UTF-8 glyphs, a line feed stays a line feed.
  const auto doc = YAML::Load(vekbank::export_bank(bank).document);
  // Fatal, because the lines below index into the list.
  ASSERT_EQ(doc["questions"].size(), 3u);
  EXPECT_EQ(doc["questions"][0]["number"].as<int>(), 0);
  const std::string text = doc["questions"][0]["question"].as<std::string>();
  EXPECT_NE(text.find("\xE2\x86\x90"), std::string::npos);  // 0x1B as its arrow glyph
  EXPECT_NE(text.find('\n'), std::string::npos);
  EXPECT_EQ(text.find('\x1B'), std::string::npos);
}

// Import must say the same as check, but in terms of the document: the line of the key instead of
// the record.
TEST(VekbankRoundTrip, ImportWarnsOfEveryFindingOfCheckAtItsLine) {
  // Texts check reports but import keeps, so that the round trip stays exact.
  FixtureQuestion q{.number = 7, .subject = 2, .answer = 1};
  q.text = std::string(499, 'x');  // past the editor's 498
  q.choice2 = "two\nlines";        // a line feed
  q.explanation = "\x1B arrow";    // a control byte as its glyph in the document
  const Bank bank = bank_of({q});
  const std::string document = vekbank::export_bank(bank).document;
  std::vector<std::string> warnings;
  // The overload with a third argument hands the warnings back, and the bank still comes out
  // unchanged: a finding of this kind is no reason to refuse or alter a text.
  EXPECT_EQ(vekbank::import_document(document, "doc.yaml", warnings), bank);
  const auto findings = vekbank::check_bank(bank);
  ASSERT_EQ(findings.size(), 3u);
  EXPECT_EQ(warnings, (std::vector<std::string>{
                          "doc.yaml:7: question 7, question: 499 characters, more than the "
                          "editor's 498; kept, but the editor cuts it when the question is saved "
                          "there",
                          "doc.yaml:11: question 7, choice2: 1 control byte, the first 0x0A at 3; "
                          "kept, but the study page shows it as a glyph and check reports it",
                          "doc.yaml:18: question 7, explanation: 1 control byte, the first 0x1B at "
                          "0; kept, but the study page shows it as a glyph and check reports it"}));
  // The sample bank, which check finds sound, imports without a word.
  warnings.clear();
  // The list was emptied first, so the comparison sees just what the sample gives.
  vekbank::import_document(vekbank::read_text_file(kSampleYaml), "sample", warnings);
  EXPECT_EQ(warnings, std::vector<std::string>{});
}

// Fixes the exact form of the document. "|-" drops the final line feed and "|" keeps one. The 2 in
// "|2-" states the indentation, without which YAML would count the two leading blanks of the text
// as part of it and lose them. Within a block, "#3" is text and not a comment.
TEST(VekbankRoundTrip, EveryTextIsABlockScalar) {
  FixtureQuestion q{.number = 12, .subject = 2, .answer = 3};
  q.text = "Is \x9B dear?";  // CP437 cent sign
  q.explanation = "";
  q.choice1 = "  indented";
  q.choice2 = "two\nlines\n";
  q.choice3 = "#3";
  q.choice4 = "x";
  const std::string document = vekbank::export_bank(bank_of({q})).document;
  const std::string expected =
      "questions:\n"
      "  - number: 12\n"
      "    subject: 2\n"
      "    answer: 3\n"
      "    question: |-\n"
      "      Is \xC2\xA2 dear?\n"
      "    choice1: |2-\n"
      "        indented\n"
      "    choice2: |\n"
      "      two\n"
      "      lines\n"
      "    choice3: |-\n"
      "      #3\n"
      "    choice4: |-\n"
      "      x\n"
      "    explanation: |-\n";
  // Only the end of the document is compared, so lines ahead of "questions:" do not matter. The
  // size check comes first because the subtraction below would wrap around on a shorter document
  // and substr() would throw.
  ASSERT_GE(document.size(), expected.size());
  EXPECT_EQ(document.substr(document.size() - expected.size()), expected);
}

// A bank of zeros exports as an empty list, and importing that list gives back all 307 records,
// not an empty bank.
TEST(VekbankRoundTrip, EmptyRecordsAreLeftOut) {
  const Bank empty(307u * kRecordSize, 0);
  const auto result = vekbank::export_bank(empty);
  EXPECT_EQ(YAML::Load(result.document)["questions"].size(), 0u);
  EXPECT_EQ(round_trip(empty), empty);
}

TEST(VekbankRoundTrip, ExportWarnsOfWhatImportRefuses) {
  // The fixture's default subject and answer are valid, so record 3 adds one warning, for the
  // field its 500 characters fill to the last byte.
  FixtureQuestion full{.number = 3};
  full.choice2 = std::string(500, 'x');  // no NUL
  // Record 309 needs a bank of 310 records. Records 307 and 308 lie past the end of the questions
  // too, but are empty and cause no warning.
  Bank bank = bank_of({full, FixtureQuestion{.number = 8, .subject = 0, .answer = 5},
                       FixtureQuestion{.number = 309}},
                      310);
  // Ten bytes more make an incomplete record at the end. The warnings follow the order of the
  // bank: one for record 3, two for 8, one for 309 and one for these bytes, five in all.
  bank.resize(bank.size() + 10);
  const auto warnings = vekbank::export_bank(bank).warnings;
  ASSERT_EQ(warnings.size(), 5u);
  EXPECT_NE(warnings[0].find("record 3 choice2 has no NUL"), std::string::npos);
  EXPECT_EQ(warnings[1], "record 8: subject 0 is outside 1 to 4; import refuses it");
  EXPECT_EQ(warnings[2], "record 8: answer 5 is outside 1 to 4; import refuses it");
  EXPECT_NE(warnings[3].find("record 309 lies past question 306"), std::string::npos);
  EXPECT_NE(warnings[4].find("last 10 bytes"), std::string::npos);
}

// --- import errors -------------------------------------------------------------

TEST(VekbankImport, RefusesDoubtfulDocuments) {
  // Some documents are wrong in more than one way, and the expected message then fixes which fault
  // comes first: the entry with subject 1.5 also lacks its texts, but the subject is reported.
  // 40000 does not fit 16 bits and is refused for that, while 32767 fits and is refused by the
  // range 1 to 4.
  const struct {
    const char* name;
    std::string document;
    std::string message;
  } cases[] = {
      {"bad YAML", "questions:\n  - number: 1\n    subject: a: b\n", "doc.yaml:3: bad YAML"},
      {"not a map", "- 1\n", "must be a map"},
      {"unknown top key", "questions: []\nversion: 2\n", "doc.yaml:2: unknown key 'version'"},
      {"missing questions", "{}\n", "missing key 'questions'"},
      {"unknown field", "questions:\n" + entry(1, "    colour: red\n"),
       "doc.yaml:11: entry 1: unknown key 'colour'"},
      {"field twice", "questions:\n" + entry(1, "    answer: 3\n"), "entry 1: 'answer' twice"},
      {"missing field", "questions:\n  - number: 1\n    subject: 1\n",
       "doc.yaml:2: question 1: missing key 'answer'"},
      {"number too high", "questions:\n" + entry(307), "number 307 is outside 0 to 306"},
      {"number negative", "questions:\n" + entry(-1), "number -1 is outside 0 to 306"},
      {"number twice", "questions:\n" + entry(4) + entry(4),
       "doc.yaml:11: entry 2: number 4 is given twice (first on line 2)"},
      {"fractional subject", "questions:\n  - number: 1\n    subject: 1.5\n    answer: 1\n",
       "doc.yaml:3: question 1: subject '1.5' is not an integer"},
      {"subject past int16", "questions:\n  - number: 1\n    subject: 40000\n",
       "question 1: subject 40000 does not fit a 16-bit integer"},
      // What check would report as wrong numbers is refused, at its line.
      {"subject 0", "questions:\n" + with_numbers(entry(4), 0, 2),
       "doc.yaml:3: question 4: subject 0 is outside 1 to 4"},
      {"subject 5", "questions:\n" + with_numbers(entry(4), 5, 2),
       "doc.yaml:3: question 4: subject 5 is outside 1 to 4"},
      {"answer 0", "questions:\n" + with_numbers(entry(4), 1, 0),
       "doc.yaml:4: question 4: answer 0 is outside 1 to 4"},
      {"answer 32767", "questions:\n" + with_numbers(entry(0), 1, 32767),
       "doc.yaml:4: question 0: answer 32767 is outside 1 to 4"},
      {"text too long", "questions:\n" + entry(8, "", std::string(500, 'q')),
       "question 8, question: 500 characters, more than 499"},
      {"no code page 437 form", "questions:\n" + entry(5, "", "\xE4\xB8\xAD"),
       "doc.yaml:5: question 5, question: character U+4E2D has no code page 437 form"},
      {"invalid UTF-8", "questions:\n" + entry(5, "", "\"\xC0\xAF\""),
       "question 5, question: invalid UTF-8"},
      {"NUL in a text", "questions:\n" + entry(5, "", "\"a\\0b\""),
       "character U+0000 has no code page 437 form"},
      {"tab in a text", "questions:\n" + entry(5, "", "\"a\\tb\""), "character U+0009"},
      {"text not a scalar", "questions:\n" + entry(5, "", "[a, b]"), "question: must be a text"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The message is looked up as a substring, so a case can leave out the file and line where
    // they are not its point.
    EXPECT_NE(import_error(c.document).find(c.message), std::string::npos)
        << import_error(c.document);
  }
}

TEST(VekbankImport, WritesTheRecordsAndZerosElsewhere) {
  // The second entry passes a block scalar as its question: the text is indented by six blanks,
  // deeper than the keys at four, as YAML requires.
  const Bank bank = vekbank::import_document(
      "questions:\n" + entry(0) + entry(306, "", "|-\n      \xC3\xA9t\xC3\xA9 \xE2\x99\xAA"),
      "doc");
  ASSERT_EQ(bank.size(), 307u * kRecordSize);
  const QuestionStructure first = vekbank::record_at(bank, 0);
  EXPECT_EQ(first.answer, 2);
  EXPECT_EQ(field_text(first.Explanation), "e");
  const QuestionStructure last = vekbank::record_at(bank, 306);
  // Each accented letter was two bytes in UTF-8 and is the single byte 0x82 here; the note sign,
  // three bytes, becomes 0x0D. The letter t can follow \x82 directly because it is no hex digit;
  // one from a to f would be read as part of the escape.
  EXPECT_EQ(field_text(last.Question_text), "\x82t\x82 \x0D");  // CP437 bytes
  // From the start of record 1 to the start of record 306, the gap between the two questions.
  EXPECT_TRUE(std::all_of(bank.begin() + kRecordSize, bank.begin() + 306 * kRecordSize,
                          [](unsigned char byte) { return byte == 0; }));
}

// --- writing the bank ------------------------------------------------------------

TEST(VekbankImport, NeverLeavesAHalfWrittenBank) {
  // The relative names below land in this directory, so it has to live until the end of the test.
  vktest::ScopedTempDir dir;
  write_text("good.yaml", "questions:\n" + entry(1));
  write_text("bad.yaml", "questions:\n" + entry(1, "    colour: red\n"));
  const Bank old = bank_of({FixtureQuestion{.number = 9}});
  // Pointer and length are passed together because a bank is full of zero bytes, where a plain C
  // string would end.
  vekbank::write_file_atomically("vekdata", {reinterpret_cast<const char*>(old.data()), old.size()},
                                 false);

  // The document is good, so the existing file is the sole reason to refuse.
  const vktest::ToolRun refused = tool("import good.yaml -o vekdata");
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.err.find("vekbank: vekdata: exists already"), std::string::npos);
  EXPECT_EQ(vekbank::read_bank("vekdata"), old);

  // Now overwriting is allowed but the document is bad. The old bank must survive, which needs the
  // document to be fully accepted before the bank is replaced.
  const vktest::ToolRun failed = tool("import bad.yaml -o vekdata --force");
  EXPECT_EQ(failed.status, 1);
  EXPECT_NE(failed.err.find("bad.yaml:11: entry 1: unknown key 'colour'"), std::string::npos);
  EXPECT_EQ(vekbank::read_bank("vekdata"), old);

  // The control: with a good document and --force the bank does change, so the two comparisons
  // above were not passing by accident.
  EXPECT_EQ(tool("import good.yaml -o vekdata --force").status, 0);
  EXPECT_EQ(vekbank::read_bank("vekdata"),
            vekbank::import_document(vekbank::read_text_file("good.yaml"), "good"));

  // Nothing but the documents and the bank is left in the directory.
  std::vector<std::string> names;
  // A temporary file left by any of the three runs, or by the first write, would show up here.
  for (const auto& e : fs::directory_iterator(dir.path())) names.push_back(e.path().filename());
  // A directory is listed in no particular order.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"bad.yaml", "good.yaml", "vekdata"}));

  // The target directory does not exist, and that must end in a Failure, not in silence.
  EXPECT_THROW(vekbank::write_file_atomically("no/such/dir/vekdata", "x", true), vekbank::Failure);
}

// Status 2 means the command line is wrong, 1 that the command could not do its work or check
// found faults, and 0 success. Most option errors name files that do not exist here, such as
// x.gift, and still give 2, so the options are judged before a file is opened.
TEST(VekbankCli, ExitStatusesAndMessages) {
  vktest::ScopedTempDir dir;
  // Two whole records and five bytes, 6013 in all, which breaks both size rules at once: not a
  // multiple of 3004, and too few records.
  write_text("short", std::string(3004 * 2 + 5, '\0'));
  // One question in record 2 with subject 3, which is why stats shows a 1 in the TYPE II row and
  // export begins with number 2.
  vktest::write_bank("vekdata", {FixtureQuestion{.number = 2, .subject = 3}});
  const std::string short_bank =
      "vekbank: short: size 6013 bytes is not a multiple of 3004 (5 bytes left over)\n"
      "vekbank: short: only 2 whole records; questions 1 to 306 need 307\n";
  // With --force the same two findings turn into warnings and the command goes on.
  const std::string forced_short_bank =
      "vekbank: warning: short: size 6013 bytes is not a multiple of 3004 (5 bytes left over)\n"
      "vekbank: warning: short: only 2 whole records; questions 1 to 306 need 307\n";
  // An empty `out` or `err` is a demand, not a gap: that stream must stay silent. The faults check
  // finds are its result and go to standard output, while refusals of the other commands go to
  // standard error.
  const struct {
    std::string args;
    int status;
    std::string out, err;  // expected substrings; empty: nothing at all
  } cases[] = {
      {"--version", 0, std::string("vekbank ") + kVekVersion + "\n", ""},
      {"--help", 0, "Usage: vekbank [OPTIONS] SUBCOMMAND", ""},
      {"help", 0, "$CATEGORY", ""},
      {"help add", 0, "Usage: vekbank add [OPTIONS] FILE", ""},
      {"import --help", 0, "-o,--output BANK REQUIRED", ""},
      {"", 2, "", "vekbank: no command given\nRun 'vekbank --help' for more information.\n"},
      {"frobnicate x", 2, "", "vekbank: unknown command frobnicate\n"},
      {"import x.yaml", 2, "",
       "vekbank: --output is required\nRun 'vekbank import --help' for more information.\n"},
      {"export", 2, "", "vekbank: BANK is required\nRun 'vekbank export --help'"},
      {"add x.csv", 2, "", "vekbank: --to is required"},
      {"stats vekdata --bogus", 2, "", "vekbank: The following argument was not expected: --bogus"},
      {"import x.gift -o b --subject 5", 2, "", "--subject: Value 5 not in range 1 to 4"},
      {"import x.gift -o b --subject 0x1", 2, "", "--subject: Value 0x1 not in range 1 to 4"},
      {"import x.gift -o b --subject +1", 2, "", "--subject: Value +1 not in range 1 to 4"},
      {"import x.gift -o b --subject ' 1'", 2, "", "--subject: Value  1 not in range 1 to 4"},
      // "--name=" is the empty value, never the next argument.
      {"import x.gift -o b --subject= 1", 2, "", "--subject: Value  not in range 1 to 4"},
      {"export vekdata --output= x", 2, "", "vekbank: --output: the value is empty\n"},
      {"export vekdata --format csv --format yaml", 0, "questions:", ""},
      {"export vekdata -o ''", 2, "", "vekbank: --output: the value is empty\n"},
      {"import '' -o b", 2, "", "vekbank: FILE: the value is empty\n"},
      {"add x.csv --to ''", 2, "", "vekbank: --to: the value is empty\n"},
      {"check ''", 2, "", "vekbank: BANK: the value is empty\n"},
      {"export vekdata --format docx", 2, "", "--format: docx not in {yaml,gift,aiken,csv}"},
      {"export vekdata -o bank.docx", 0, "", ""},
      {"import notes.txt -o b", 1, "",
       "vekbank: notes.txt: cannot tell the format from the name (extension .txt)"},
      {"export missing", 1, "", "vekbank: missing: cannot open"},
      {"check short", 1, "short: size 6013 bytes is not a multiple of 3004", ""},
      {"check vekdata", 0, "vekdata: no faults found", ""},
      {"stats vekdata", 0, "3  TYPE II QUESTIONS     1", ""},
      {"stats short", 1, "", short_bank + "vekbank: short: not a complete bank"},
      {"stats short --force", 0, "  total                  0\n", forced_short_bank},
      {"export vekdata", 0, "  - number: 2\n    subject: 3\n", ""},
      {"export short", 1, "", short_bank},
      {"export short -f", 0, "questions: []", forced_short_bank},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    const vktest::ToolRun run = tool(c.args);
    EXPECT_EQ(run.status, c.status) << run.err;
    // Handles both streams by one rule, as pairs of what came and what was wanted.
    for (const auto& [got, want] : {std::pair(run.out, c.out), std::pair(run.err, c.err)}) {
      if (want.empty()) {
        EXPECT_EQ(got, "");
      } else {
        EXPECT_NE(got.find(want), std::string::npos) << got;
      }
    }
  }
  // A refused bank writes no document.
  EXPECT_FALSE(fs::exists("short.yaml"));
  // The file was absent just before, so its absence afterwards is due to this run, which names it
  // as output but is refused for the bank's size.
  EXPECT_EQ(tool("export short -o short.yaml").status, 1);
  EXPECT_FALSE(fs::exists("short.yaml"));
}

// The same round trip as in the tests above, but through the program and real files, so it also
// covers reading, writing and the options.
TEST(VekbankCli, ExportToAFileAndImportGiveTheSameBank) {
  vktest::ScopedTempDir dir;
  fs::copy_file(kSampleBank, "vekdata");
  // Fatal, since the import below needs this file.
  ASSERT_EQ(tool("export vekdata -o sample.yaml").status, 0);
  const vktest::ToolRun imported = tool("import sample.yaml -o again");
  ASSERT_EQ(imported.status, 0) << imported.err;
  EXPECT_EQ(vekbank::read_bank("again"), vekbank::read_bank("vekdata"));
  // Standard input works as the document too.
  ASSERT_EQ(tool("import - -o piped <sample.yaml").status, 0);
  // The name "-" has no extension to go by and is read as YAML, so no --format is needed.
  EXPECT_EQ(vekbank::read_bank("piped"), vekbank::read_bank("vekdata"));
}

// --- check and stats --------------------------------------------------------------

TEST(VekbankCheck, ReportsEachFaultWithItsRecord) {
  // Both numbers are wrong, and both are reported: a first fault does not end the look at a
  // record.
  FixtureQuestion bad_numbers{.number = 4, .subject = 5, .answer = 0};
  FixtureQuestion long_texts{.number = 7};
  long_texts.choice1 = std::string(499, 'x');  // one more than the editor takes
  // One character more than choice1 and a different finding: 499 characters are too many for the
  // editor but still end in a NUL, 500 leave no room for it.
  long_texts.explanation = std::string(500, 'y');
  FixtureQuestion controls{.number = 306};
  // Two control bytes in one field make one finding, with their count and the place of the first.
  // Places count from 0, so the line feed after "line" is at 4.
  controls.choice3 = "line\nfeed and \x1B escape";
  FixtureQuestion stray{.number = 307};
  // 308 records, one more than a complete bank, to make room for record 307.
  Bank bank = bank_of({bad_numbers, long_texts, controls, stray}, 308);
  EXPECT_EQ(vekbank::check_bank(bank), (std::vector<std::string>{
                                           "record 4: subject 5 is outside 1 to 4",
                                           "record 4: answer 0 is outside 1 to 4",
                                           "record 7 choice1: 499 characters, more than the "
                                           "editor's 498",
                                           "record 7 explanation: no NUL in its 500 bytes",
                                           "record 306 choice3: 2 control bytes, the first 0x0A "
                                           "at 4",
                                           "record 307: lies past question 306 and is never shown",
                                       }));
  // Cuts record 306 down to its first byte: 306 * 3004 + 1 = 919225.
  bank.resize(306u * kRecordSize + 1);
  const auto findings = vekbank::check_bank(bank);
  // At least two, not exactly: the records that are still whole keep their own findings, and those
  // come after the two about the size.
  ASSERT_GE(findings.size(), 2u);
  EXPECT_EQ(findings[0], "size 919225 bytes is not a multiple of 3004 (1 bytes left over)");
  EXPECT_EQ(findings[1], "only 306 whole records; questions 1 to 306 need 307");
}

// Of the six questions four count: record 1 for subject 1, records 150 and 151 for subject 2, and
// record 306 for subject 4. Subject 3 has none.
TEST(VekbankStats, CountsLikeTheSectionCount) {
  // Record 0 is never counted, 306 is, and a subject outside 1 to 4 counts nowhere.
  std::vector<FixtureQuestion> questions = {
      {.number = 0, .subject = 1},   {.number = 1, .subject = 1},   {.number = 150, .subject = 2},
      {.number = 151, .subject = 2}, {.number = 200, .subject = 5}, {.number = 306, .subject = 4}};
  const Bank bank = bank_of(questions);
  EXPECT_EQ(vekbank::count_questions(bank), (std::array<int, 4>{1, 2, 0, 1}));
  // Records past the end of a short bank count as records of no subject.
  const Bank short_bank(bank.begin(), bank.begin() + 306 * kRecordSize);
  EXPECT_EQ(vekbank::count_questions(short_bank), (std::array<int, 4>{1, 2, 0, 0}));
  // The total is the sum of the four rows, so questions that count nowhere are missing from it as
  // well.
  EXPECT_EQ(vekbank::format_stats({1, 2, 0, 1}),
            "1  CORE                  1\n"
            "2  TYPE I QUESTIONS      2\n"
            "3  TYPE II QUESTIONS     0\n"
            "4  TYPE III QUESTIONS    1\n"
            "  total                  4\n");
}

}  // namespace
