// The command line of the built program: what it prints and its exit status
// for each kind of argument, and that a refused start writes nothing at all
// to standard output (the terminal is never touched).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "screens/command_line.h"
#include "study/portable_random.h"
#include "support/bank_builder.h"
#include "support/case_name.h"
#include "support/temp_dir.h"
#include "support/tool_run.h"
#include "support/unprivileged.h"
#include "vek_version.h"

namespace vktest {
namespace {

namespace fs = std::filesystem;

// The program run through the shell with standard input from /dev/null,
// both output streams kept.
ToolRun run_vekstudy(const std::string& args) {
  // VEK_BINARY_DIR is a string literal that the preprocessor joins to "/vekstudy". The arguments
  // are shell text, not a list: the shell splits them at blanks and expands them, which is how the
  // ControlBytesEscaped row gets a raw escape byte into a path through printf.
  return run_tool(VEK_BINARY_DIR "/vekstudy", args + " </dev/null");
}

// Must stay above kCases. That table copies these strings while it is being initialized, and
// namespace-scope objects of one source file are initialized in the order of their definitions.
const std::string kNoTerminal = "vekstudy: standard input is not a terminal\n";
// A std::string, not a literal, so that the rows of kCases can write "..." + kHint. It ends the
// message of each row with status 2, and of no other row.
const std::string kHint = "Run 'vekstudy --help' for more information.\n";

// One run of the program. The statuses in the table follow one pattern: 0 for help and version, 1
// when the arguments are well formed but the start is refused, 2 for a usage error.
struct Case {
  const char* name;
  // Pasted into a shell command, so anything the shell would treat specially needs its own quotes
  // here.
  std::string args;
  int status;
  std::string out_start;  // standard output begins with this (all of it when `whole`)
  // With an empty out_start this must be true: an empty beginning matches any output, so false
  // would check nothing. Only the two help rows set it to false.
  bool whole;
  // Compared in full, with its final newline. Empty means that nothing may be written to standard
  // error.
  std::string err;
};
using vktest::PrintTo;

// Accepted command lines go on to the terminal checks, which refuse standard
// input from /dev/null: that line shows the command line and the bank passed.
const Case kCases[] = {
    {"NoArgumentMissingDefaultBank", "", 1, "", true, kNoTerminal},
    {"BankPath", "notes/bank", 1, "", true, kNoTerminal},
    {"BankAfterDoubleDash", "-- -bank", 1, "", true, kNoTerminal},
    {"MissingPath", "notes/missing", 1, "", true,
     "vekstudy: notes/missing: No such file or directory\n"},
    {"MissingDirectory", "none/bank", 1, "", true,
     "vekstudy: none/bank: No such file or directory\n"},
    {"Directory", "notes", 1, "", true, "vekstudy: notes: Is a directory\n"},
    {"Fifo", "notes/fifo", 1, "", true, "vekstudy: notes/fifo: Not a regular file\n"},
    {"ControlBytesEscaped", "\"$(printf 'bad\\033[2Jname')\"", 1, "", true,
     "vekstudy: bad\\x1B[2Jname: No such file or directory\n"},
    {"Help", "--help", 0, "Usage: vekstudy [OPTION]... [BANK]\n", false, ""},
    {"HelpShort", "-h", 0, "Usage: vekstudy [OPTION]... [BANK]\n", false, ""},
    {"Version", "--version", 0, std::string("vekstudy ") + kVekVersion + "\n", true, ""},
    {"VersionShort", "-V", 0, std::string("vekstudy ") + kVekVersion + "\n", true, ""},
    {"UnknownOption", "--frobnicate", 2, "", true,
     "vekstudy: The following argument was not expected: --frobnicate\n" + kHint},
    {"UnknownShortOption", "-x notes/bank", 2, "", true,
     "vekstudy: The following argument was not expected: -x\n" + kHint},
    {"TwoOperands", "notes/bank notes/other", 2, "", true,
     "vekstudy: The following argument was not expected: notes/other\n" + kHint},
    {"Review", "--review notes/bank", 1, "", true, kNoTerminal},
    {"ShuffleWithSeed", "--shuffle --seed 5", 1, "", true, kNoTerminal},
    {"ReviewShuffled", "--review --shuffle", 1, "", true, kNoTerminal},
    {"DueWithRetentionAndNew", "--due --retention 0.7 --new 3", 1, "", true, kNoTerminal},
    {"HighestRetention", "--due --retention 0.97", 1, "", true, kNoTerminal},
    {"NoHistory", "--no-history", 1, "", true, kNoTerminal},
    {"DueWithReview", "--due --review", 2, "", true,
     "vekstudy: --due and --review cannot be used together\n" + kHint},
    {"DueWithShuffle", "--shuffle --due", 2, "", true,
     "vekstudy: --due and --shuffle cannot be used together\n" + kHint},
    {"RetentionTooLow", "--retention 0.69", 2, "", true,
     "vekstudy: --retention: 0.69 is not in the range 0.70 to 0.97\n" + kHint},
    {"RetentionTooHigh", "--due --retention 0.98", 2, "", true,
     "vekstudy: --retention: 0.98 is not in the range 0.70 to 0.97\n" + kHint},
    {"RetentionNotANumber", "--retention high", 2, "", true,
     "vekstudy: Could not convert: --retention = high\n" + kHint},
    {"SeedWithoutShuffle", "--seed 5", 2, "", true, "vekstudy: --seed needs --shuffle\n" + kHint},
    {"NegativeNew", "--due --new -1", 2, "", true,
     "vekstudy: --new: the number of new questions must be 0 or more\n" + kHint},
    {"Exam", "--exam notes/bank", 1, "", true, kNoTerminal},
    {"ExamWithEverySetting", "--exam --questions 306 --time 1h30m --pass 100 --seed 7", 1, "", true,
     kNoTerminal},
    {"ExamLowestSettings", "--exam --questions 1 --time 1s --pass 1 --no-history", 1, "", true,
     kNoTerminal},
    {"ExamResume", "--exam --resume notes/bank", 1, "", true, kNoTerminal},
    {"ExamWithReview", "--exam --review", 2, "", true,
     "vekstudy: --exam and --review cannot be used together\n" + kHint},
    {"ExamWithShuffle", "--shuffle --exam", 2, "", true,
     "vekstudy: --exam and --shuffle cannot be used together\n" + kHint},
    {"ExamWithDue", "--exam --due", 2, "", true,
     "vekstudy: --exam and --due cannot be used together\n" + kHint},
    {"ExamWithStats", "--exam --stats", 2, "", true,
     "vekstudy: --exam and --stats cannot be used together\n" + kHint},
    {"QuestionsWithoutExam", "--questions 10", 2, "", true,
     "vekstudy: --questions needs --exam\n" + kHint},
    {"TimeWithoutExam", "--time 45", 2, "", true, "vekstudy: --time needs --exam\n" + kHint},
    {"PassWithoutExam", "--pass 80", 2, "", true, "vekstudy: --pass needs --exam\n" + kHint},
    {"ResumeWithoutExam", "--resume", 2, "", true, "vekstudy: --resume needs --exam\n" + kHint},
    {"ResumeWithoutHistory", "--exam --resume --no-history", 2, "", true,
     "vekstudy: --resume and --no-history cannot be used together\n" + kHint},
    {"ResumeWithNewSettings", "--exam --resume --questions 5", 2, "", true,
     "vekstudy: --resume and --questions cannot be used together (the exam keeps its own)\n" +
         kHint},
    {"NoQuestions", "--exam --questions 0", 2, "", true,
     "vekstudy: --questions: 0 is not in the range 1 to 306\n" + kHint},
    {"TooManyQuestions", "--exam --questions 307", 2, "", true,
     "vekstudy: --questions: 307 is not in the range 1 to 306\n" + kHint},
    {"QuestionsNotANumber", "--exam --questions many", 2, "", true,
     "vekstudy: Could not convert: --questions = many\n" + kHint},
    {"PassZero", "--exam --pass 0", 2, "", true,
     "vekstudy: --pass: 0 is not in the range 1 to 100\n" + kHint},
    {"PassTooHigh", "--exam --pass 101", 2, "", true,
     "vekstudy: --pass: 101 is not in the range 1 to 100\n" + kHint},
    {"TimeMalformed", "--exam --time 1h30", 2, "", true,
     "vekstudy: --time: 1h30 is not a time such as 45, 45m, 1h30m or 90s (up to 24h)\n" + kHint},
    {"TimeZero", "--exam --time 0", 2, "", true,
     "vekstudy: --time: 0 is not a time such as 45, 45m, 1h30m or 90s (up to 24h)\n" + kHint},
};

// Each row of kCases runs in a fresh instance of this fixture, so no row sees files left by
// another.
class CommandLineTest : public ::testing::TestWithParam<Case> {
 protected:
  // Makes the files that kCases names by relative path. No vekdata is written, so the rows without
  // an operand also show that a missing default bank gets as far as the terminal check, while a
  // missing bank named on the command line is refused.
  void SetUp() override {
    fs::create_directory("notes");
    write_bank("notes/bank", {{.number = 1}});
    write_bank("notes/other", {{.number = 1}});
    // The leading dash makes this name look like an option. The BankAfterDoubleDash row reaches it
    // by putting -- in front.
    write_bank("-bank", {{.number = 1}});
    // A FIFO with no writer blocks a plain open for reading, so the program has to turn it away by
    // its file type. ASSERT stops the test here if the FIFO cannot be made, as the Fifo row would
    // then fail with a misleading message.
    ASSERT_EQ(::mkfifo("notes/fifo", 0600), 0);
  }
  // As a member it is constructed before SetUp runs and destroyed after the test body, so the
  // directory outlasts every run of the program.
  ScopedTempDir dir_;
};

TEST_P(CommandLineTest, StatusAndOutput) {
  const Case& c = GetParam();
  const ToolRun run = run_vekstudy(c.args);
  // EXPECT rather than ASSERT, so that one failing row reports its status, output and error text
  // together.
  EXPECT_EQ(run.status, c.status);
  // The prefix form compares as many characters as out_start has, 35 for the usage line. If the
  // output is shorter, substr returns what there is and the comparison fails without throwing.
  if (c.whole)
    EXPECT_EQ(run.out, c.out_start);
  else
    EXPECT_EQ(run.out.substr(0, c.out_start.size()), c.out_start);
  EXPECT_EQ(run.err, c.err);
}

// The prefix Arguments is used again for StudyOptionsTest below. The full test names still differ,
// because the suite name follows the prefix.
INSTANTIATE_TEST_SUITE_P(Arguments, CommandLineTest, ::testing::ValuesIn(kCases),
                         vktest::CaseName());

// The help names the operand, its default and the one-key actions.
TEST(CommandLineHelp, TellsTheBankAndTheKeys) {
  ScopedTempDir dir;
  const ToolRun run = run_vekstudy("--help");
  // Each text is searched for in the whole output, so their order and layout are free to change.
  // The exit status is left to the Help rows of kCases.
  for (const char* text : {"BANK", "vekdata in the current directory", "-V,--version", "1-4 or A-D",
                           "N NEXT>", "P <PREV", "G Get/Grade Question", "R Reset Choice",
                           "Esc quits", "or --exam the control window's title names the mode"})
    EXPECT_NE(run.out.find(text), std::string::npos) << text;
  // Walks the output line by line, start being the offset of a line's first character. Empty
  // output would skip the loop, but the searches above would already have failed.
  for (std::size_t start = 0; start < run.out.size();) {
    const std::size_t end = run.out.find('\n', start);
    // The newline is not counted, so a line of exactly 80 characters passes and one of 81 fails.
    EXPECT_LE(end - start, 80u) << run.out.substr(start, end - start);
    start = end + 1;
  }
}

// Help and version on a full disk: a failure, said in one line.
TEST(CommandLineHelp, FailsWhenStandardOutputCannotBeWritten) {
  ScopedTempDir dir;
  for (const char* args : {"--help", "-h", "--version", "-V"}) {
    // Adds the argument to any failure message below, which would otherwise not tell which of the
    // four runs failed.
    SCOPED_TRACE(args);
    // Calls run_tool directly because run_vekstudy has no way to choose where the output goes. The
    // third argument is shell text put before the command, such as a variable assignment; none is
    // needed here.
    const ToolRun run = run_tool(VEK_BINARY_DIR "/vekstudy", args, "", ToolOutput::full);
    // Status 1, not 2: the command line is correct and only the writing failed, so no hint follows
    // the message either.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "vekstudy: cannot write standard output\n");
  }
}

// A bank the user may not read. Root reads every file, so the program is run
// as an unprivileged user.
TEST(CommandLineUnreadable, BankWithoutReadPermission) {
  ScopedTempDir dir;
  write_bank("bank", {{.number = 1}});
  // By default fs::permissions replaces the whole mode, so this leaves write permission for the
  // owner and nothing else. It has to come after write_bank, and before the program is run as the
  // other user.
  fs::permissions("bank", fs::perms::owner_write);
  as_unprivileged_user(dir.path(), [] {
    const ToolRun run = run_vekstudy("bank");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    // Standard input is /dev/null here too, yet the message is about the bank: the bank is checked
    // before the terminal is.
    EXPECT_EQ(run.err, "vekstudy: bank: Permission denied\n");
  });
}

}  // namespace
}  // namespace vktest

namespace vktest {
namespace {

// Unlike Case, these rows go straight to parse_command_line in the test's own process, so the
// parsed options can be inspected and no shell quoting is involved.
struct StudyOptionsCase {
  const char* name;
  // Without the program's name, which the test puts in front.
  std::vector<const char*> args;
  // The expected modes. Fields that a row does not name keep the defaults of StudyModes and are
  // compared as well, so an option that changes an unrelated mode is caught.
  StudyModes modes;
  bool no_history;
};

// The None row pins the defaults: no arguments must give the same modes as an untouched
// StudyModes. The seed 9223372036854775807 is the largest one accepted; kRefusedValues below holds
// the next number, which is refused.
const StudyOptionsCase kStudyOptions[] = {
    {"None", {}, {}, false},
    {"ShuffleSeeded",
     {"--shuffle", "--seed", "9223372036854775807", "--no-history"},
     {.shuffle = true, .seed = 9223372036854775807ull},
     true},
    {"ReviewShuffled", {"--review", "--shuffle"}, {.review = true, .shuffle = true}, false},
    {"Due",
     {"--due", "--retention", "0.8", "--new", "3"},
     {.due = true, .retention = 0.8, .new_limit = 3},
     false},
};

class StudyOptionsTest : public ::testing::TestWithParam<StudyOptionsCase> {};

TEST_P(StudyOptionsTest, ReachTheRunsOptions) {
  const StudyOptionsCase& c = GetParam();
  // argv[0] is the program's name by convention, so the options start at index 1.
  std::vector<const char*> argv = {"vekstudy"};
  argv.insert(argv.end(), c.args.begin(), c.args.end());
  std::ostringstream out, err;
  const CommandLine line = parse_command_line(static_cast<int>(argv.size()), argv.data(), out, err);
  // Tests whether a status is present, not its value: even a status of 0 would mean that the run
  // ends here. ASSERT, because the options of a refused line are not worth comparing.
  ASSERT_FALSE(line.exit_status) << err.str();
  const StudyModes& m = line.options.modes;
  EXPECT_EQ(m.review, c.modes.review);
  EXPECT_EQ(m.shuffle, c.modes.shuffle);
  // The seed is optional, and two absent seeds compare equal. An absent seed is not the same as a
  // seed of 0.
  EXPECT_EQ(m.seed, c.modes.seed);
  EXPECT_EQ(m.due, c.modes.due);
  // Allows a few units in the last place, so the check does not depend on how the decimal text was
  // rounded.
  EXPECT_DOUBLE_EQ(m.retention, c.modes.retention);
  EXPECT_EQ(m.new_limit, c.modes.new_limit);
  EXPECT_EQ(line.options.no_history, c.no_history);
}

INSTANTIATE_TEST_SUITE_P(Arguments, StudyOptionsTest, ::testing::ValuesIn(kStudyOptions),
                         vktest::CaseName());

}  // namespace
}  // namespace vktest

namespace vktest {
namespace {

// Number values are read alike by every option: decimal digits, within the
// option's range, never empty; the last of a repeated option counts.
std::string parse_error(std::vector<const char*> args, CommandLine* line = nullptr) {
  // args is a copy, so the insertion leaves the caller's table unchanged. Only the pointers are
  // copied: the texts they point to must live until the call returns.
  args.insert(args.begin(), "vekstudy");
  std::ostringstream out, err;
  const CommandLine parsed =
      parse_command_line(static_cast<int>(args.size()), args.data(), out, err);
  // Copied before the return below, so the caller gets the parsed line whether it was accepted or
  // refused.
  if (line != nullptr) *line = parsed;
  // An empty result means accepted. It cannot be confused with a refusal, which starts with the
  // status and a blank, as in "2 vekstudy: --seed: the value is empty".
  if (!parsed.exit_status) return "";
  return std::to_string(*parsed.exit_status) + " " + err.str();
}

struct RefusedValue {
  const char* name;
  std::vector<const char*> args;
  std::string err;  // the line before the hint
};

// Well-formed integers out of range get a range message even when they do not fit in 64 bits, such
// as 18446744073709551616, which is 2 to the power 64. Text of another form gets "Could not
// convert". A malformed value is refused even if a good one follows, as in SeedBadThenGood.
// PassOctalLooking must be read as 101 and refused; read as octal, 0101 would be 65 and pass.
const RefusedValue kRefusedValues[] = {
    {"SeedNegative", {"--shuffle", "--seed", "-1"}, "--seed: -1 is less than 0"},
    {"SeedPastTheLargest",
     {"--shuffle", "--seed", "9223372036854775808"},
     "--seed: 9223372036854775808 is more than 9223372036854775807"},
    {"SeedPast64Bits",
     {"--shuffle", "--seed", "18446744073709551616"},
     "--seed: 18446744073709551616 is more than 9223372036854775807"},
    {"SeedFarBelow",
     {"--shuffle", "--seed", "-99999999999999999999"},
     "--seed: -99999999999999999999 is less than 0"},
    {"SeedEmpty", {"--shuffle", "--seed", ""}, "--seed: the value is empty"},
    // Not the next argument taken for the value.
    {"SeedEmptyAfterEquals", {"--shuffle", "--seed=", "5"}, "--seed: the value is empty"},
    {"NewEmptyAfterEquals", {"--due", "--new=", "vekdata"}, "--new: the value is empty"},
    {"SeedHex", {"--shuffle", "--seed", "0x10"}, "Could not convert: --seed = 0x10"},
    {"SeedPlus", {"--shuffle", "--seed", "+5"}, "Could not convert: --seed = +5"},
    {"SeedBlank", {"--shuffle", "--seed", " 5"}, "Could not convert: --seed =  5"},
    {"SeedBinary", {"--shuffle", "--seed", "0b1"}, "Could not convert: --seed = 0b1"},
    {"SeedBadThenGood",
     {"--shuffle", "--seed", "0x1", "--seed", "2"},
     "Could not convert: --seed = 0x1"},
    {"NewEmpty", {"--due", "--new", ""}, "--new: the value is empty"},
    {"NewHex", {"--due", "--new", "0x3"}, "Could not convert: --new = 0x3"},
    {"NewPastItsField",
     {"--due", "--new", "2147483648"},
     "--new: 2147483648 is more than 2147483647"},
    {"NewNegativeLast",
     {"--due", "--new", "3", "--new", "-1"},
     "--new: the number of new questions must be 0 or more"},
    {"RetentionEmpty", {"--due", "--retention", ""}, "--retention: the value is empty"},
    {"RetentionHexFloat",
     {"--due", "--retention", "0x1p-1"},
     "Could not convert: --retention = 0x1p-1"},
    {"RetentionExponent",
     {"--due", "--retention", "9e-1"},
     "Could not convert: --retention = 9e-1"},
    {"RetentionInfinity", {"--due", "--retention", "inf"}, "Could not convert: --retention = inf"},
    {"RetentionNegative",
     {"--due", "--retention", "-0.8"},
     "Could not convert: --retention = -0.8"},
    {"RetentionLonePoint", {"--due", "--retention", "."}, "Could not convert: --retention = ."},
    {"QuestionsEmpty", {"--exam", "--questions", ""}, "--questions: the value is empty"},
    {"QuestionsHex", {"--exam", "--questions", "0x10"}, "Could not convert: --questions = 0x10"},
    {"PassOctalLooking", {"--exam", "--pass", "0101"}, "--pass: 101 is not in the range 1 to 100"},
    {"PassEmpty", {"--exam", "--pass", ""}, "--pass: the value is empty"},
};

class RefusedValueTest : public ::testing::TestWithParam<RefusedValue> {};

TEST_P(RefusedValueTest, IsAUsageErrorNamingTheOption) {
  const RefusedValue& c = GetParam();
  // The leading 2 pins the exit status along with the text, and kHint shows that nothing else
  // follows the message.
  EXPECT_EQ(parse_error(c.args), "2 vekstudy: " + c.err + "\n" + kHint);
}

INSTANTIATE_TEST_SUITE_P(Values, RefusedValueTest, ::testing::ValuesIn(kRefusedValues),
                         vktest::CaseName());

struct AcceptedValue {
  const char* name;
  std::vector<const char*> args;
  // A predicate, because the rows look at fields of different types. It judges only the fields its
  // row is about; the others are not checked.
  std::function<bool(const RunOptions&)> holds;
};

// The rows with 010 tell decimal from octal: 10 is expected, where octal would give 8. In
// PassRepeatedLastWins the first value, 101, is out of range but is replaced by 90, so the range
// applies to the value that counts, not to each one given.
const AcceptedValue kAcceptedValues[] = {
    {"SeedZero",
     {"--shuffle", "--seed", "0"},
     [](const RunOptions& o) { return o.modes.seed == 0u; }},
    {"SeedLeadingZeroIsDecimal",
     {"--shuffle", "--seed", "010"},
     [](const RunOptions& o) { return o.modes.seed == 10u; }},
    {"SeedWithEquals",
     {"--shuffle", "--seed=7"},
     [](const RunOptions& o) { return o.modes.seed == 7u; }},
    {"SeedRepeatedLastWins",
     {"--shuffle", "--seed", "1", "--seed", "2"},
     [](const RunOptions& o) { return o.modes.seed == 2u; }},
    {"NewRepeatedLastWins",
     {"--due", "--new", "1", "--new", "0"},
     [](const RunOptions& o) { return o.modes.new_limit == 0; }},
    {"RetentionWithoutLeadingZero",
     {"--due", "--retention", ".75"},
     [](const RunOptions& o) { return o.modes.retention == 0.75; }},
    {"RetentionRepeatedLastWins",
     {"--due", "--retention", "0.8", "--retention", "0.85"},
     [](const RunOptions& o) { return o.modes.retention == 0.85; }},
    {"QuestionsLeadingZeroIsDecimal",
     {"--exam", "--questions", "010"},
     [](const RunOptions& o) { return o.exam.questions == 10; }},
    {"PassRepeatedLastWins",
     {"--exam", "--pass", "101", "--pass", "90"},
     [](const RunOptions& o) { return o.exam.pass_percent == 90; }},
    {"TimeRepeatedLastWins",
     {"--exam", "--time", "45", "--time", "90s"},
     [](const RunOptions& o) { return o.exam.time_limit_s == 90; }},
    {"FlagsRepeated",
     {"--review", "--review", "--shuffle", "--shuffle", "--no-history", "--no-history"},
     [](const RunOptions& o) { return o.modes.review && o.modes.shuffle && o.no_history; }},
    {"ExamFlagsRepeated",
     {"--exam", "--exam", "--resume", "--resume"},
     [](const RunOptions& o) { return o.exam.on && o.exam.resume; }},
    {"StatsFlagsRepeated",
     {"--stats", "--json", "--stats", "--json"},
     [](const RunOptions& o) { return o.stats && o.json; }},
};

class AcceptedValueTest : public ::testing::TestWithParam<AcceptedValue> {};

TEST_P(AcceptedValueTest, IsReadInDecimalAndTheLastOneCounts) {
  const AcceptedValue& c = GetParam();
  CommandLine line;
  // Does two things: it checks that the arguments were accepted and fills line for the predicate.
  // ASSERT keeps the predicate from judging the options of a refused line.
  ASSERT_EQ(parse_error(c.args, &line), "");
  EXPECT_TRUE(c.holds(line.options));
}

INSTANTIATE_TEST_SUITE_P(Values, AcceptedValueTest, ::testing::ValuesIn(kAcceptedValues),
                         vktest::CaseName());

// The report of an exam names the seed drawn for it, for --seed to repeat it.
TEST(DrawnSeed, IsOneThatSeedTakesBack) {
  // One draw would prove little. If seeds were drawn evenly from all 64-bit numbers, about half
  // would lie above the largest that --seed accepts, so 64 draws would almost surely hit one.
  for (int i = 0; i < 64; ++i) {
    // Kept in a named string because the argument list below holds only a pointer to its
    // characters.
    const std::string seed = std::to_string(fresh_seed());
    CommandLine line;
    // Also shows that --exam is enough for --seed to be accepted, without --shuffle.
    ASSERT_EQ(parse_error({"--exam", "--seed", seed.c_str()}, &line), "") << seed;
    // Compared as text, the form in which a user would copy the number. value_or makes an absent
    // seed read as 0, so it shows up as a mismatch with the drawn seed instead of an exception.
    EXPECT_EQ(std::to_string(line.options.modes.seed.value_or(0)), seed);
  }
}

}  // namespace
}  // namespace vktest
