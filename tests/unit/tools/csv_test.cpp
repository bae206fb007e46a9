// CSV: the questions a file gives, the refusals with file and line, and the
// writer's round trip.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "format_cases.h"
#include "source_questions.h"
#include "vekbank/formats.h"

namespace {

using vktest::describe;
using vktest::Expect;

const std::string kHeader =
    "number,subject,answer,question,choice1,choice2,choice3,choice4,explanation\n";

// The fixed name "q.csv" is what the refusal messages in this file begin with, followed by the
// line.
vekbank::ReadResult csv(const std::string& document, vekbank::ReadOptions options = {}) {
  return vekbank::read_csv(document, "q.csv", options);
}

// Gives "(accepted)" when the read throws no Failure, so a document wrongly taken fails its
// comparison with that word shown.
std::string csv_error(const std::string& document) {
  return vktest::failure_of([&] { csv(document); });
}

class CsvAccepts : public testing::TestWithParam<vktest::AcceptedFile> {};

TEST_P(CsvAccepts, GivesEveryFieldExactly) {
  const auto result = csv(GetParam().document);
  vktest::expect_the_one_question(result, GetParam().expected);
}

const vktest::AcceptedFile kAccepted[] = {
    {"PlainFields", kHeader + "12,3,2,What?,a,b,c,d,Because.\n",
     Expect("What?", {"a", "b", "c", "d"}, 2, "Because.").line(2).number(12).subject(3)},
    {"QuotedFieldsKeepCommasQuotesAndBlanksAndLineBreaksAreBlanks",
     kHeader + "1,,4,\"Say \"\"hi\"\", then \r\n wait\",\" a \",\"\",c,d,\"\n\"\r\n",
     Expect("Say \"hi\", then wait", {" a ", "", "c", "d"}, 4, "").line(2).number(1)},
    {"SemicolonsQuotesByteOrderMarkAndCrLfAsASpreadsheetSavesThem",
     "\xEF\xBB\xBFnumber;subject;answer;question;choice1;choice2;choice3;choice4;explanation\r\n"
     "3;TYPE I;2;\"Which one; if any?\";\"a, b\";b;c;d;\"Cell with\nits own break\"\r\n",
     Expect("Which one; if any?", {"a, b", "b", "c", "d"}, 2, "Cell with its own break")
         .line(2)
         .number(3)
         .subject(2)},
    {"TabsWithoutExplanationOrNumber",
     "question\tchoice1\tchoice2\tchoice3\tchoice4\tanswer\tsubject\n"
     "What?\ta\t\"b\tb\"\tc\td\tD\t4\n",
     Expect("What?", {"a", "b b", "c", "d"}, 4).line(2).subject(4)},
    {"OnlyTheRequiredColumns", "Question,Choice1,Choice2,Choice3,Choice4,Answer\rQ,a,b,c,d,1\r",
     Expect("Q", {"a", "b", "c", "d"}, 1).line(2)},
    {"EmptyNumberSubjectNameAnswerLetter", kHeader + ", Type iii questions ,b,Q,a,b,c,d,\n",
     Expect("Q", {"a", "b", "c", "d"}, 2).line(2).subject(4)},
    {"ColumnsInAnyOrderAndCase",
     "\xEF\xBB\xBF"
     "Explanation,CHOICE4,choice3,choice2,choice1,question,answer,subject,number\r\n"
     "e,d,c,b,a,\xCE\xA9,1,CORE,0\r\n",
     Expect("\xEA", {"a", "b", "c", "d"}, 1, "e").line(2).number(0).subject(1)},
    {"BlankAndEmptyRowsSkipped", kHeader + "\n,,,,,,,,\n  \n7,2,3,Q,a,b,c,d,e",
     Expect("Q", {"a", "b", "c", "d"}, 3, "e").line(5).number(7).subject(2)},
};

// Googletest accepts only letters, digits and underscores in a test name, and each name once in a
// suite, so the name of a new case must keep to that.
INSTANTIATE_TEST_SUITE_P(Cases, CsvAccepts, testing::ValuesIn(kAccepted), vktest::case_name);

// A header with no rows is an empty result, not a fault; a document without even a header is
// refused, as the NoHeader case shows.
TEST(CsvRead, AHeaderAloneHoldsNoQuestions) {
  EXPECT_TRUE(csv(kHeader).questions.empty());
}

class CsvRefuses : public testing::TestWithParam<vktest::RefusedFile> {};

TEST_P(CsvRefuses, NamingFileAndLine) {
  const std::string error = csv_error(GetParam().document);
  // Compares only as many characters as the case gives, so a case may hold just the start of a
  // long message; the whole error is printed on a mismatch.
  EXPECT_EQ(error.substr(0, GetParam().message.size()), GetParam().message) << error;
}

const vktest::RefusedFile kRefused[] = {
    {"QuoteInsideAnUnquotedField", kHeader + "1,1,1,Q,a,b,c,d,e\n2,1,1,Say \"hi\",a,b,c,d,e\n",
     "q.csv:3: a stray quote"},
    {"TextAfterAClosingQuote", kHeader + "1,1,1,\"Q\"x,a,b,c,d,e\n", "q.csv:2: a stray quote"},
    {"UnclosedQuote", kHeader + "1,1,1,Q,a,b,c,d,\"e\n\nf\n",
     "q.csv:2: a quoted field with no "
     "closing quote"},
    {"MissingColumn", "number,subject,answer,question,choice1,choice2,choice3,explanation\n",
     "q.csv:1: no column 'choice4' (needed: question, choice1 to choice4, answer; may be left "
     "out: number, subject, explanation)"},
    {"UnknownColumn",
     "number,subject,answer,question,choice1,choice2,choice3,choice4,"
     "explanation,colour\n",
     "q.csv:1: unknown column 'colour'"},
    {"AllEmptyRowWithTheWrongFieldCount", kHeader + "1,1,1,Q,a,b,c,d,e\n,,,\n",
     "q.csv:3: 4 fields; the header has 9"},
    {"ColumnTwice", "number,number,answer\n", "q.csv:1: column 'number' twice"},
    {"NoHeader", "", "q.csv:1: no header row"},
    {"RowMissingAField", kHeader + "1,1,1,Q,a,b,c,d\n", "q.csv:2: 8 fields; the header has 9"},
    {"RowWithAFieldTooMany", kHeader + "\n1,1,1,Q,a,b,c,d,e,f\n",
     "q.csv:3: 10 fields; the header has 9"},
    {"NoAnswer", kHeader + "1,1,,Q,a,b,c,d,e\n", "q.csv:2: no answer (1 to 4)"},
    {"AnswerOutOfRange", kHeader + "1,1,5,Q,a,b,c,d,e\n",
     "q.csv:2: answer '5' is not one of 1 to 4"},
    {"SubjectUnknown", kHeader + "1,Physics,1,Q,a,b,c,d,e\n",
     "q.csv:2: subject 'Physics' is neither 1 to 4 nor a subject's name (CORE, TYPE I, TYPE II, "
     "TYPE III)"},
    {"NumberNotWhole", kHeader + "1.5,1,1,Q,a,b,c,d,e\n",
     "q.csv:2: number '1.5' is not a whole number"},
    {"NumberNegative", kHeader + "-1,1,1,Q,a,b,c,d,e\n",
     "q.csv:2: number '-1' is not a whole number"},
    {"CharacterOutsideCodePage437OnTheLineItStandsOn",
     kHeader + "1,1,1,\"line one\nline \xE2\x98\x83\",a,b,c,d,e\n",
     "q.csv:3: question: character U+2603 has no code page 437 form"},
    {"ControlCharacter", kHeader + "1,1,1,\"a\x01\",a,b,c,d,e\n",
     "q.csv:2: question: character U+0001 has no code page 437 form (a control character)"},
    {"TextTooLong", kHeader + "1,1,1,Q,a,b,c," + std::string(500, 'd') + ",e\n",
     "q.csv:2: choice4: 500 characters, more than 499"},
};

INSTANTIATE_TEST_SUITE_P(Cases, CsvRefuses, testing::ValuesIn(kRefused), vktest::case_name);

TEST(CsvWrite, QuotesEveryTextAndEndsRowsWithCrLf) {
  vktest::FixtureQuestion a{.number = 4, .subject = 2, .answer = 3};
  a.text = "Say \"hi\",\nthen";
  a.choice1 = " a ";
  a.explanation = "";
  const auto written = vekbank::write_csv(vktest::fixture_bank({a}));
  // Numbers stand bare and texts are quoted, the empty explanation too. The line feed inside the
  // text is written raw, unlike the CR LF that ends a row.
  EXPECT_EQ(written.document,
            "number,subject,answer,question,choice1,choice2,choice3,choice4,explanation\r\n"
            "4,2,3,\"Say \"\"hi\"\",\nthen\",\" a \",\"Second\",\"Third\",\"Fourth\",\"\"\r\n");
  EXPECT_EQ(written.warnings, std::vector<std::string>{"record 4 question holds a line feed, which "
                                                       "an import makes a blank"});
}

TEST(CsvWrite, SampleBankComesBackByteForByte) {
  const vekbank::Bank sample = vekbank::read_bank(vktest::kSampleBankFile);
  const auto written = vekbank::write_csv(sample);
  EXPECT_TRUE(written.warnings.empty());
  EXPECT_EQ(vktest::bank_from(csv(written.document).questions), sample);
}

TEST(CsvWrite, AwkwardTextsComeBackByteForByte) {
  // Holds 254 bytes: 200 go to the question and 54 to the explanation. The reader refuses U+0001,
  // as the ControlCharacter case shows, so the low bytes can come back only if the writer gives
  // them as code page 437 glyphs.
  std::string every_byte;
  // All but the line feed, which an import makes a blank.
  for (int b = 1; b < 256; ++b)
    if (b != '\n') every_byte += static_cast<char>(b);
  vktest::FixtureQuestion a{.number = 0, .subject = 1, .answer = 4};
  a.text = every_byte.substr(0, 200);
  a.explanation = every_byte.substr(200);
  a.choice1 = "  leading blanks";
  a.choice2 = "two trailing blanks  ";
  a.choice3 = "\"quoted\",";
  a.choice4 = "";
  vktest::FixtureQuestion b{.number = 306, .subject = 0, .answer = 2};
  // The longest text the reader takes; the TextTooLong case is refused at 500.
  b.text = std::string(499, 'z');
  const vekbank::Bank bank = vktest::fixture_bank({a, b});
  const auto written = vekbank::write_csv(bank);
  // These warnings speak of a later import: read_csv itself takes number 0 and a question without
  // a subject, or the comparison below could not hold.
  EXPECT_EQ(written.warnings,
            (std::vector<std::string>{"record 0 is not a question (1 to 306); import refuses it",
                                      "record 306 has no subject; import asks for one for it"}));
  EXPECT_EQ(vktest::bank_from(csv(written.document).questions), bank);
}

TEST(CsvWrite, CarriesSubjectsAndAnswersOutOfRangeAndSaysImportRefusesThem) {
  const auto written = vekbank::write_csv(
      vktest::fixture_bank({vktest::FixtureQuestion{.number = 2, .subject = -3, .answer = 9}}));
  // Starting the search with the header's CR LF pins the match to the beginning of the row.
  EXPECT_NE(written.document.find("\r\n2,-3,9,"), std::string::npos);
  EXPECT_EQ(written.warnings, (std::vector<std::string>{
                                  "record 2: subject -3 is not one of 1 to 4; import refuses it",
                                  "record 2: answer 9 is not one of 1 to 4; import refuses it"}));
  // The row has two faults; eleven characters reach just into the word "subject", which shows that
  // the subject is the one refused first.
  EXPECT_EQ(csv_error(written.document).substr(0, 11), "q.csv:2: su");
}

}  // namespace
