// Aiken: the questions a file gives, the refusals with file and line, skipping,
// and the writer: texts and answers come back, the rest is told.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "format_cases.h"
#include "source_questions.h"
#include "vekbank/formats.h"

namespace {

using vktest::describe;
using vktest::Expect;

// "q.txt" is only the name that messages begin with; the text itself comes from the string.
vekbank::ReadResult aiken(const std::string& document, bool skip = false, bool html = false) {
  return vekbank::read_aiken(document, "q.txt", {.skip_unsupported = skip, .html = html});
}

// For documents that must be refused: gives the message of the failure, so a test can compare it
// as a whole, place included.
std::string aiken_error(const std::string& document) {
  return vktest::failure_of([&] { aiken(document); });
}

class AikenAccepts : public testing::TestWithParam<vktest::AcceptedFile> {};

TEST_P(AikenAccepts, GivesEveryFieldExactly) {
  // Read without skipping, so a question that cannot be taken would fail the test instead of
  // vanishing from the result.
  const auto result = aiken(GetParam().document);
  vktest::expect_the_one_question(result, GetParam().expected);
}

// Input is UTF-8 and the expected texts are code page 437: the two bytes of U+03A9 become 0xEA and
// U+00BD becomes 0xAB, while typographic quotes and dashes fold to ASCII. Answers count from 1, so
// B is 2. line(2) is there because a blank line comes first. One literal is split before its "b",
// which would otherwise be read as a further hex digit of the escape.
const vktest::AcceptedFile kAccepted[] = {
    {"DotsAfterTheLetters", "What is 2+2?\nA. three\nB. four\nC. five\nD. two\nANSWER: B\n",
     Expect("What is 2+2?", {"three", "four", "five", "two"}, 2)},
    {"ParenthesesBlanksAndCrLf",
     "\r\n  Which one? \r\nA)  a a \r\nB) b\r\nC) c\r\nD)\r\nanswer:d\r\n",
     Expect("Which one?", {"a a", "b", "c", ""}, 4).line(2)},
    {"GlyphsAndMarksOfOtherFormats",
     "\xEF\xBB\xBF{=x} \xCE\xA9? // no comment\nA. \xC2\xBD\nB. ~b\nC. #c\nD. A. d\nANSWER: A",
     Expect("{=x} \xEA? // no comment", {"\xAB", "~b", "#c", "A. d"}, 1)},
    {"LowerCaseLettersAndLoneCarriageReturns", "Which?\ra. a\rb) b\rc. c\rd. d\rAnswer: c\r",
     Expect("Which?", {"a", "b", "c", "d"}, 3)},
    {"TypographicQuotesFolded",
     "It\xE2\x80\x99s \xE2\x80\x9Cx\xE2\x80\x9D?\nA. a\xE2\x80\x94"
     "b\nB. b\nC. c\nD. d\nANSWER: A\n",
     Expect("It's \"x\"?", {"a-b", "b", "c", "d"}, 1)},
};

INSTANTIATE_TEST_SUITE_P(Cases, AikenAccepts, testing::ValuesIn(kAccepted), vktest::case_name);

TEST(AikenRead, QuestionsWithAndWithoutBlankLinesBetween) {
  const auto result = aiken(
      "Q1\nA. a\nB. b\nC. c\nD. d\nANSWER: A\nQ2\nA. a\nB. b\nC. c\nD. d\nANSWER: C\n\n\n"
      "Q3\nA. a\nB. b\nC. c\nD. d\nANSWER: D\n  \n");
  ASSERT_EQ(result.questions.size(), 3u);
  EXPECT_EQ(result.questions[1].line, 7);
  EXPECT_EQ(result.questions[1].answer, 3);
  EXPECT_EQ(result.questions[2].line, 15);
  EXPECT_EQ(result.questions[2].question, "Q3");
}

class AikenRefuses : public testing::TestWithParam<vktest::RefusedFile> {};

TEST_P(AikenRefuses, NamingFileAndLine) {
  // Compares the full message, so any change of wording or line number in the reader shows up
  // here.
  EXPECT_EQ(aiken_error(GetParam().document), GetParam().message);
}

// A faulty line is reported under its own number; something missing or a wrong count under the
// line of the question, as in FiveChoices, where a blank line comes first and the message says 2.
// That case also shows that E is no complaint when there is a choice E: the count is what refuses
// it. A character found twice is named once, and 499 characters is the longest question text.
const vktest::RefusedFile kRefused[] = {
    {"MissingAnswerLine", "Q\nA. a\nB. b\nC. c\nD. d\n\nNext\n",
     "q.txt:1: no line 'ANSWER: X' after the choices"},
    {"QuestionOnTwoLines", "Q\nstill Q\nA. a\nB. b\nC. c\nD. d\nANSWER: A\n",
     "q.txt:2: a choice ('A.' or 'A)') or the line 'ANSWER: X' belongs here; the question "
     "stands on one line"},
    {"ChoicesOutOfOrder", "Q\nA. a\nC. c\nB. b\nD. d\nANSWER: A\n",
     "q.txt:3: choice C where B comes next"},
    {"AnswerNamesNoChoice", "Q\nA. a\nB. b\nC. c\nD. d\nANSWER: E\n",
     "q.txt:6: ANSWER: E names none of the choices A to D"},
    {"AnswerNotALetter", "Q\nA. a\nB. b\nC. c\nD. d\nANSWER: 2\n",
     "q.txt:6: the answer line names one letter, A to D, as in 'ANSWER: C'"},
    {"AnswerOfTwoLetters", "Q\nA. a\nB. b\nC. c\nD. d\nanswer: b, d\n",
     "q.txt:6: the answer line names one letter, A to D, as in 'ANSWER: C'"},
    {"BlankLineBeforeTheChoices", "Q\n\nA. a\nB. b\nC. c\nD. d\nANSWER: A\n",
     "q.txt:1: no choices after the question (they follow it with no blank line between)"},
    {"ChoiceWithNoQuestion", "\n\nA. a\nB. b\n",
     "q.txt:3: a choice or an answer with no question "
     "line before it"},
    {"ThreeChoices", "Q\nA. a\nB. b\nC. c\nANSWER: A\n",
     "q.txt:1: 3 choices; a question needs exactly four (--skip-unsupported skips such a "
     "question)"},
    {"FiveChoices", "\nQ\nA. a\nB. b\nC. c\nD. d\nE. e\nANSWER: E\n",
     "q.txt:2: 5 choices; a question needs exactly four (--skip-unsupported skips such a "
     "question)"},
    {"CharacterOutsideCodePage437", "Q\nA. a\nB. \xE2\x98\x83\nC. c\nD. d\nANSWER: A\n",
     "q.txt:3: choice2: character U+2603 has no code page 437 form ('\xE2\x98\x83'); the "
     "bank's texts are code page 437: write it another way"},
    {"SeveralCharactersOutsideCodePage437AllNamed",
     "Q\nA. a\nB. \xE4\xB8\xAD \xE2\x98\x83 \xE4\xB8\xAD\nC. c\nD. d\nANSWER: A\n",
     "q.txt:3: choice2: characters U+4E2D ('\xE4\xB8\xAD'), U+2603 ('\xE2\x98\x83') have no code "
     "page 437 form; the bank's texts are code page 437: write them another way"},
    {"TextTooLong", std::string(500, 'q') + "\nA. a\nB. b\nC. c\nD. d\nANSWER: A\n",
     "q.txt:1: question: 500 characters, more than 499"},
};

INSTANTIATE_TEST_SUITE_P(Cases, AikenRefuses, testing::ValuesIn(kRefused), vktest::case_name);

TEST(AikenRead, SkipsQuestionsWithOtherThanFourChoices) {
  const auto result =
      aiken("Q1\nA. a\nB. b\nANSWER: A\n\nQ2\nA. a\nB. b\nC. c\nD. d\nANSWER: B\n", true);
  ASSERT_EQ(result.questions.size(), 1u);
  EXPECT_EQ(result.questions[0].question, "Q2");
  EXPECT_EQ(result.skipped, 1);
  EXPECT_EQ(result.warnings,
            std::vector<std::string>{"q.txt:1: skipped: 2 choices; a question needs exactly four"});
}

TEST(AikenWrite, WritesTextsAndAnswersAndTellsTheRest) {
  // Fields not set here keep the fixture's defaults, which is where "First" to "Fourth" in the
  // expected document come from.
  vktest::FixtureQuestion a{.number = 3, .subject = 2, .answer = 3};
  a.text = "Two\nlines";
  // An empty choice still gets its line, "D." with no blank after it, so the question keeps four
  // choices.
  a.choice4 = "";
  vktest::FixtureQuestion b{.number = 8, .subject = 0, .answer = 1};
  // With this explanation emptied only the first question's is left, hence "1 explanation" below.
  // The count of subjects is 1 as well, because subject 0 is not counted.
  b.explanation = "";
  const auto written = vekbank::write_aiken(vktest::fixture_bank({a, b}));
  EXPECT_EQ(written.document,
            "Two lines\nA. First\nB. Second\nC. Third\nD.\nANSWER: C\n\n"
            "What is the question?\nA. First\nB. Second\nC. Third\nD. Fourth\nANSWER: A\n\n");
  // One line for each kind of loss with its count, not one for each question.
  EXPECT_EQ(written.warnings,
            (std::vector<std::string>{
                "2 questions' record numbers are not kept: Aiken has no place for them",
                "1 subject is not kept: Aiken has no place for them",
                "1 explanation is not kept: Aiken has no place for them",
                "1 text has line breaks, written as blanks: Aiken holds one line per text"}));
}

TEST(AikenWrite, LeavesOutWhatItCannotHold) {
  vktest::FixtureQuestion no_answer{.number = 1, .answer = 0};
  vktest::FixtureQuestion no_text{.number = 2};
  // Blanks alone count as no text.
  no_text.text = "  ";
  vktest::FixtureQuestion looks_like_a_choice{.number = 3};
  // Written out, this line would be read back as choice B and not as a question, so the writer has
  // to leave the record out.
  looks_like_a_choice.text = "B) or not?";
  const auto written =
      vekbank::write_aiken(vktest::fixture_bank({no_answer, no_text, looks_like_a_choice}));
  EXPECT_EQ(written.document, "");
  // Each record left out gets its own line with the reason. With no question written there are no
  // warnings about record numbers, subjects or explanations.
  EXPECT_EQ(written.warnings,
            (std::vector<std::string>{
                "record 1: answer 0 is not one of 1 to 4, which Aiken cannot hold; left out",
                "record 2 has no question text, which Aiken cannot hold; left out",
                "record 3: its question text reads as a choice or answer line in Aiken; left "
                "out"}));
}

// A round trip over a whole bank: write as Aiken, read again, and compare with the records
// themselves. Only question, choices and answer are compared, since the format has no place for
// the rest.
TEST(AikenWrite, SampleBankKeepsTextsAndAnswers) {
  const vekbank::Bank sample = vekbank::read_bank(vktest::kSampleBankFile);
  const auto read = aiken(vekbank::write_aiken(sample).document);
  std::vector<std::string> expected, got;
  for (int n = 0; n < vekbank::complete_records(sample); ++n) {
    const QuestionStructure q = vekbank::record_at(sample, n);
    // Records that hold nothing give no question in the document, so they must not be expected
    // either, or the two lists would no longer line up.
    if (!vekbank::holds_anything(q)) continue;
    expected.push_back(
        describe(Expect(std::string(field_text(q.Question_text)),
                        {std::string(field_text(q.Choice1)), std::string(field_text(q.Choice2)),
                         std::string(field_text(q.Choice3)), std::string(field_text(q.Choice4))},
                        q.answer)));
  }
  for (const auto& q : read.questions) got.push_back(describe(q));
  // Two empty lists would be equal too; the lower limit makes sure that the bank was really read.
  EXPECT_GE(expected.size(), 40u);
  EXPECT_EQ(got, expected);
}

}  // namespace
