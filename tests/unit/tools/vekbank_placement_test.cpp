// Where the questions of a file go in a bank, and which format a file name means.
#include "vekbank/placement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include <optional>
#include <string>
#include <vector>

#include "support/bank_builder.h"
#include "vekbank/format_io.h"

namespace {

using vekbank::Bank;
using vekbank::Format;
using vekbank::SourceQuestion;

// Builds a valid source question, so that a case spells out just what it varies. With the defaults
// it has no number and subject 1. The line goes into the question text as well, which lets the
// test tell afterwards which question landed in which record, and the refusals quote it, as in
// "src:7:".
SourceQuestion question(int line, std::optional<int> number = std::nullopt,
                        std::optional<int> subject = 1) {
  SourceQuestion q;
  q.line = line;
  q.number = number;
  q.subject = subject;
  q.answer = 3;
  q.question = "Question of line " + std::to_string(line);
  q.choice1 = "a";
  q.choice2 = "b";
  q.choice3 = "c";
  q.choice4 = "d";
  q.explanation = "why";
  return q;
}

// A complete bank whose records `occupied` hold a question.
Bank bank_with(const std::vector<int>& occupied) {
  std::vector<vktest::FixtureQuestion> questions;
  // The fields besides the number keep the fixture's defaults; the cases care that a record is
  // taken, not what it says.
  for (int n : occupied) questions.push_back({.number = n});
  return vktest::bank_bytes(questions);
}

// Records 1 to `last`.
std::vector<int> numbers_up_to(int last) {
  std::vector<int> numbers;
  for (int n = 1; n <= last; ++n) numbers.push_back(n);
  return numbers;
}

// One row of the table. `numbers` runs parallel to `questions`: entry i is the record expected for
// question i, whatever order the records were handed out in. A refusal row leaves `numbers` empty
// and sets `error`, and that string alone decides which half of the test runs.
struct PlacementCase {
  const char* name;
  std::vector<int> occupied;
  std::vector<SourceQuestion> questions;
  vekbank::PlacementOptions options;
  std::vector<int> numbers;  // expected, when `error` is empty
  std::string error;         // expected substring of the refusal
};

std::vector<PlacementCase> placement_cases() {
  // The two texts sit on either side of the limit. A choice field has 500 bytes and its text ends
  // in a NUL, so 499 characters fit and 500 do not.
  SourceQuestion too_long = question(4);
  too_long.choice3 = std::string(500, 'x');
  SourceQuestion just_fits = question(4);
  just_fits.choice3 = std::string(499, 'x');
  // Placement hands out records 1 to 306 and leaves record 0 alone, so 307 questions are one too
  // many even for an empty bank.
  std::vector<SourceQuestion> too_many;
  for (int i = 1; i <= 307; ++i) too_many.push_back(question(i));
  return {
      {"unnumbered take the lowest free records in file order",
       {1, 3},
       {question(1), question(5), question(9)},
       {},
       {2, 4, 5},
       ""},
      {"given numbers are claimed before the unnumbered are placed",
       {},
       {question(1), question(5, 1), question(9), question(12, 2)},
       {},
       {3, 1, 4, 2},
       ""},
      {"the last free record is found", numbers_up_to(305), {question(1)}, {}, {306}, ""},
      {"an occupied record is refused",
       {5},
       {question(2), question(7, 5)},
       {},
       {},
       "src:7: record 5 holds a question already (--force replaces it)"},
      {"an occupied record is replaced when forced",
       {5},
       {question(2), question(7, 5)},
       {.subject = std::nullopt, .replace = true},
       {1, 5},
       ""},
      {"forcing keeps the unnumbered off occupied records",
       {1},
       {question(2)},
       {.subject = std::nullopt, .replace = true},
       {2},
       ""},
      {"a number given twice",
       {},
       {question(2, 4), question(9, 4)},
       {},
       {},
       "src:9: number 4 is given twice (first on line 2)"},
      {"number 0 is no question",
       {},
       {question(3, 0)},
       {},
       {},
       "src:3: number 0 is outside 1 to 306"},
      {"number 307 is past the bank",
       {},
       {question(3, 307)},
       {},
       {},
       "src:3: number 307 is outside 1 to 306"},
      {"no subject in the file nor given",
       {},
       {question(1, std::nullopt, 2), question(6, std::nullopt, std::nullopt)},
       {},
       {},
       "src:6: the question has no subject (give one with --subject)"},
      {"a category that names no subject",
       {},
       {[] {
         // question() has no parameter for the category, so a lambda called on the spot sets it. A
         // category that is present but unknown gets a longer message than a missing one, because
         // the user can also mend it by renaming.
         SourceQuestion q = question(5, std::nullopt, std::nullopt);
         q.category = "Physics";
         return q;
       }()},
       {},
       {},
       "src:5: the question has no subject: its category 'Physics' is none of CORE, TYPE I, "
       "TYPE II, TYPE III (with or without QUESTIONS, in any case); rename the category or give "
       "--subject"},
      {"no subject in the file, but given",
       {},
       {question(6, std::nullopt, std::nullopt)},
       {.subject = 4, .replace = false},
       {1},
       ""},
      {"more questions than a bank holds",
       {},
       too_many,
       {},
       {},
       "src: 307 questions, more than the 306 a bank holds"},
      {"no free record left",
       numbers_up_to(305),
       {question(1), question(8)},
       {},
       {},
       "src:8: no free record left for this question (1 to 306 are all taken)"},
      {"a text of 499 characters fits", {}, {just_fits}, {}, {1}, ""},
      {"a text of 500 characters does not",
       {},
       {too_long},
       {},
       {},
       "src:4: question 1, choice3: 500 characters, more than 499"},
  };
}

// Adds nothing but the parameter type. Its cases run under the name Cases/VekbankPlacement, which
// keeps them apart from the plain TEST of the same suite name below.
class VekbankPlacement : public testing::TestWithParam<PlacementCase> {};

TEST_P(VekbankPlacement, PlacesOrRefuses) {
  const PlacementCase& c = GetParam();
  // The copy taken before placing serves both outcomes: after a refusal the whole bank must equal
  // it, after a success the records that were not placed must.
  const Bank before = bank_with(c.occupied);
  Bank bank = before;
  if (!c.error.empty()) {
    try {
      vekbank::place_questions(c.questions, "src", c.options, bank);
      // FAIL returns from the test body, so a missing refusal is reported once, without the bank
      // comparison below.
      FAIL() << "no refusal";
    } catch (const vekbank::Failure& e) {
      EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
    }
    EXPECT_EQ(bank, before) << "a refusal must leave the bank as it was";
    return;
  }
  // Fatal on purpose: the loops below index `c.numbers` by question and would report nonsense if
  // the records differed.
  ASSERT_EQ(vekbank::place_questions(c.questions, "src", c.options, bank), c.numbers);
  for (std::size_t i = 0; i < c.questions.size(); ++i) {
    const SourceQuestion& q = c.questions[i];
    const QuestionStructure r = vekbank::record_at(bank, c.numbers[i]);
    SCOPED_TRACE(c.numbers[i]);
    EXPECT_EQ(field_text(r.Question_text), q.question);
    EXPECT_EQ(field_text(r.Choice3), q.choice3);
    EXPECT_EQ(field_text(r.Explanation), q.explanation);
    EXPECT_EQ(r.answer, q.answer);
    // A question without a subject gets here only in a row whose options give one, so the second
    // dereference has a value.
    EXPECT_EQ(r.subject_number, q.subject ? *q.subject : *c.options.subject);
  }
  // Every other record is untouched.
  for (int n = 0; n < vekbank::complete_records(bank); ++n) {
    if (std::find(c.numbers.begin(), c.numbers.end(), n) != c.numbers.end()) continue;
    // Record n starts at byte n * kRecordSize, record 2 at 6008 for instance. The same offset is
    // then applied to `bank`, as iterators of two vectors cannot be mixed.
    const auto at = before.begin() + static_cast<std::ptrdiff_t>(n) * kRecordSize;
    ASSERT_TRUE(std::equal(at, at + kRecordSize, bank.begin() + (at - before.begin())))
        << "record " << n;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, VekbankPlacement, testing::ValuesIn(placement_cases()),
                         [](const testing::TestParamInfo<PlacementCase>& test) {
                           // GoogleTest accepts only letters, digits and underscores here, so "a
                           // number given twice" becomes "a_number_given_twice". Names must still
                           // differ after that, so two that differ in punctuation alone would
                           // clash.
                           std::string name;
                           for (const char* p = test.param.name; *p; ++p)
                             name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                           return name;
                         });

// Reads a bank into questions and places them in an empty bank, once with a faulty question among
// them and once without.
TEST(VekbankPlacement, ABankReadBackGivesItsQuestionsAtTheirNumbers) {
  vktest::FixtureQuestion q{.number = 17, .subject = 3, .answer = 2};
  q.choice4 = "";
  const Bank bank = vktest::bank_bytes({q, {.number = 300, .subject = 0, .answer = 0}});
  auto questions = vekbank::bank_questions(bank);
  ASSERT_EQ(questions.size(), 2u);
  EXPECT_EQ(questions[0].number, 17);
  EXPECT_EQ(questions[0].subject, 3);
  EXPECT_EQ(questions[0].answer, 2);
  EXPECT_EQ(questions[0].question, q.text);
  EXPECT_EQ(questions[0].choice4, "");
  EXPECT_EQ(questions[1].number, 300);
  EXPECT_EQ(questions[1].subject, 0);  // kept, not taken as "none"
  // ... so that placing it refuses what check would report, and writes nothing.
  Bank again(bank.size(), 0);
  // This overload collects the faults instead of throwing at the first, so both wrong numbers of
  // question 300 show up.
  vekbank::FaultList faults;
  vekbank::place_questions(questions, "bank", {}, again, faults);
  EXPECT_EQ(faults.shown(),
            (std::vector<std::string>{"bank: question 300: subject 0 is outside 1 to 4",
                                      "bank: question 300: answer 0 is outside 1 to 4"}));
  // Question 17 is sound and could have been placed, yet one faulty neighbour keeps the whole set
  // out.
  EXPECT_EQ(again, Bank(bank.size(), 0));
  // With question 300 gone the same call succeeds, and the result is byte for byte a bank built
  // from question 17 alone.
  questions.pop_back();
  vekbank::place_questions(questions, "bank", {}, again);
  EXPECT_EQ(again, vktest::bank_bytes({q}));
}

// A given format wins over the name, even over a known extension such as .csv. Otherwise the
// extension decides, in any case; a name without one, or "-", means YAML, and an unknown extension
// is refused. A dot in a directory name does not count: "dir.gift/bank" is YAML.
TEST(VekbankFormatChoice, ByOptionElseByExtension) {
  const struct {
    const char* file;
    std::optional<Format> given;
    std::optional<Format> expected;  // none: refused
  } cases[] = {
      {"bank.yaml", {}, Format::yaml},       {"bank.YML", {}, Format::yaml},
      {"q.gift", {}, Format::gift},          {"q.aiken", {}, Format::aiken},
      {"dir.csv/q.csv", {}, Format::csv},    {"-", {}, Format::yaml},
      {"q.txt", {}, std::nullopt},           {"q.txt", Format::aiken, Format::aiken},
      {"q.csv", Format::gift, Format::gift}, {"questions", {}, Format::yaml},
      {"dir.gift/bank", {}, Format::yaml},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    if (c.expected) {
      EXPECT_EQ(vekbank::choose_format(c.file, c.given), *c.expected);
    } else {
      EXPECT_THROW(vekbank::choose_format(c.file, c.given), vekbank::Failure);
    }
  }
  for (const char* name : {"yaml", "gift", "aiken", "csv"})
    EXPECT_EQ(vekbank::format_name(*vekbank::format_named(name)), std::string(name));
  // Format names are matched exactly, unlike extensions, where "bank.YML" is accepted.
  EXPECT_FALSE(vekbank::format_named("YAML"));
}

}  // namespace
