// GIFT: the questions a file gives (every field byte for byte), the refusals
// with their file and line, skipping, and the writer's round trip.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "format_cases.h"
#include "source_questions.h"
#include "vekbank/formats.h"

namespace {

using vktest::describe;
using vktest::Expect;

// With skip left false an unsupported question is a refusal; with true it is passed over, counted
// in skipped and told in a warning.
vekbank::ReadResult gift(const std::string& document, bool skip = false) {
  return vekbank::read_gift(document, "q.gift", {.skip_unsupported = skip});
}

// Reads without skipping, so unsupported kinds of question give their message here too. A document
// that is taken gives "(accepted)", which matches none of the expected messages.
std::string gift_error(const std::string& document) {
  return vktest::failure_of([&] { gift(document); });
}

// --- accepted ------------------------------------------------------------------

class GiftAccepts : public testing::TestWithParam<vktest::AcceptedFile> {};

TEST_P(GiftAccepts, GivesEveryFieldExactly) {
  const auto result = gift(GetParam().document);
  vktest::expect_the_one_question(result, GetParam().expected);
  // Nothing may be passed over on the way to the one question, even though skipping is off.
  EXPECT_EQ(result.skipped, 0);
}

// Blanks around a text are trimmed, but a line feed written as \n is content: "\nd\n" keeps both
// of its own. Text after the block makes a missing-word question, with five underscores where the
// block stood. A line that starts with // is dropped, indented or inside a block too, while //
// further along a line stays text. A later category replaces the earlier one even if it names no
// subject, so CORE does not carry over past Physics. In HTML, tags go before entities are decoded,
// so &lt;Ar&gt; ends as the text <Ar>.
const vktest::AcceptedFile kAccepted[] = {
    {"AnswersOnOneLine", "::7:: What is 2+2? {=four ~three ~five ~two}",
     Expect("What is 2+2?", {"four", "three", "five", "two"}, 1).number(7)},
    {"AnswersOnePerLineWithGeneralFeedback",
     "$CATEGORY: $course$/top/ TYPE II QUESTIONS\n\n"
     "::3::Which?{\n  ~a\n  =b b\n  ~c\n  ~d\n  ####Because\n it is.\n}\n",
     Expect("Which?", {"a", "b b", "c", "d"}, 2, "Because it is.").line(3).number(3).subject(3)},
    {"MissingWordKeepsTheTextAfterTheBlock",
     "Grant is {~buried =entombed ~living ~seen} in the tomb.",
     Expect("Grant is _____ in the tomb.", {"buried", "entombed", "living", "seen"}, 2)},
    {"MissingWordAtTheStart", "{=Paris ~Lyon ~Nice ~Metz}\n is the capital.",
     Expect("_____ is the capital.", {"Paris", "Lyon", "Nice", "Metz"}, 1)},
    {"EscapesAndLineFeeds",
     "::1::\\{x\\} \\= 2\\: \\~ \\# \\\\ end\\nnext {=a\\=b ~\\{c\\} ~d\\n ~\\nd\\n}",
     Expect("{x} = 2: ~ # \\ end\nnext", {"a=b", "{c}", "d\n", "\nd\n"}, 1).number(1)},
    {"CommentsTitlesAndPlainFormats",
     "// a comment\n::Gravity 1::[moodle]How far? // kept {\n=a\n  // between answers\n~b\n"
     "~[plain]c\n~d}",
     Expect("How far? // kept", {"a", "b", "c", "d"}, 1).line(2)},
    {"GlyphsBecomeCodePage437",
     "\xCE\xA9 \xE2\x89\x88 ? {=\xC3\xA9 ~\xC2\xBD ~\xC2\xB0 ~\xE2\x98\xBA}",
     Expect("\xEA \xF7 ?", {"\x82", "\xAB", "\xF8", "\x01"}, 1)},
    {"ShortSubjectNameAnyCase", "$CATEGORY: type i\nQ {~a ~b ~c =d}",
     Expect("Q", {"a", "b", "c", "d"}, 4).line(2).subject(2)},
    {"CategoryNamingNoSubject",
     "$CATEGORY: $course$/top/CORE\n\n$CATEGORY: Physics\n\nQ {~a ~b =c ~d}",
     Expect("Q", {"a", "b", "c", "d"}, 3).line(5)},
    {"PerAnswerFeedbackDropped", "Q {=a#right ~b#no, not b ~c ~d}",
     Expect("Q", {"a", "b", "c", "d"}, 1)},
    {"RawLineBreaksInTheQuestionAreBlanks",
     "First line \r\n  second {\r\n=a\r\n~b\r\n~c\r\n~d\r\n}\r\n",
     Expect("First line second", {"a", "b", "c", "d"}, 1)},
    {"LoneCarriageReturnsEndLines", "$CATEGORY: CORE\r\r::1:: Q {\r=a\r~b\r~c\r~d\r}\r",
     Expect("Q", {"a", "b", "c", "d"}, 1).line(3).number(1).subject(1)},
    {"UnknownEscapesKeptAsText", "::1::\nQ \\x \\\xC3\xA9 {=a\\\n~b ~c ~d}",
     Expect("Q \\x \\\x82", {"a\\", "b", "c", "d"}, 1).line(1).number(1)},
    {"BackslashBeforeABlankAtTheEndKeptAsText", "Q {=and\\ \n~b ~c ~d}",
     Expect("Q", {"and\\", "b", "c", "d"}, 1)},
    {"HtmlFromALearningPlatform",
     "::1::[html]<p>Which gas&nbsp;is <b>most</b> of the air?</p><p>Pick one:<br>"
     "<img src\\=\"air.png\"></p><ul><li>dry</li><li>at sea level</li></ul> {\n"
     "=[html]N<sub>2</sub> &amp; more\n~[html]O&\\#8217;s\n~[html]<i>CO</i><sub>2</sub>\n"
     "~[html]&lt;Ar&gt; &eacute;\n####[html]<p>About &#x37;8 %.</p>\n}",
     Expect("Which gas is most of the air? Pick one: dry at sea level",
            {"N2 & more", "O's", "CO2", "<Ar> \x82"}, 1, "About 78 %.")
         .number(1)},
    // A platform's export names the format once, on the question text; the
    // answers and the explanation go by it unless they name their own.
    {"AnswersTakeTheQuestionTextsHtml",
     "::Gas::[html]<p>Which gas?</p>{\n\t~<p>Oxygen</p>\n\t=<p>N &amp; more</p>\n"
     "\t~[plain]<b>\n\t~<p>Argon&nbsp;(Ar)</p>\n\t####<p>78&#37;<br>of air</p>\n}\n",
     Expect("Which gas?", {"Oxygen", "N & more", "<b>", "Argon (Ar)"}, 2, "78% of air")},
    {"MarkdownMadePlain", "[markdown]**Bold** and _em_ `code` [link](http://x) {=a ~b ~c ~d}",
     Expect("Bold and em code link", {"a", "b", "c", "d"}, 1)},
    {"TypographicQuotesAndDashesFolded",
     "\xE2\x80\x9CQuoted\xE2\x80\x9D \xE2\x80\x93 it\xE2\x80\x99s\xE2\x80\xA6 {=a ~b ~c ~d}",
     Expect("\"Quoted\" - it's...", {"a", "b", "c", "d"}, 1)},
    {"ByteOrderMarkAndEmptyTexts", "\xEF\xBB\xBF::0:: {= ~ ~x ~}",
     Expect("", {"", "", "x", ""}, 1).number(0)},
    {"LongestText", "::2::" + std::string(499, 'q') + "{=a ~b ~c ~d}",
     Expect(std::string(499, 'q'), {"a", "b", "c", "d"}, 1).number(2)},
};

// The name field of a case becomes its test's name, so it must be unique in this table and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, GiftAccepts, testing::ValuesIn(kAccepted), vktest::case_name);

// A $CATEGORY line ends a question even without a blank line before it.
TEST(GiftRead, QuestionsFollowEachOtherWithTheirCategories) {
  const auto result = gift(
      "// header\n\n$CATEGORY: CORE\n\n::1:: A {=a ~b ~c ~d}\n\n\n::2:: B {\n=a\n~b\n~c\n~d\n}\n"
      "$CATEGORY: TYPE III\n// note\n::3:: C {=a ~b ~c ~d}\n   \n");
  ASSERT_EQ(result.questions.size(), 3u);
  EXPECT_EQ(result.questions[0].line, 5);
  EXPECT_EQ(result.questions[1].line, 8);
  EXPECT_EQ(result.questions[2].line, 16);
  // A category holds for the questions after it until the next one, so B still has the subject
  // that CORE set before A.
  EXPECT_EQ(result.questions[1].subject, 1);
  EXPECT_EQ(result.questions[2].subject, 4);
  EXPECT_EQ(result.questions[2].question, "C");
  EXPECT_TRUE(result.warnings.empty());
}

TEST(GiftRead, AnEmptyFileHoldsNoQuestions) {
  EXPECT_TRUE(gift("").questions.empty());
  // Blank lines separate questions, but a stretch holding only comments and blanks is no question
  // and so no fault for lacking an answer block.
  EXPECT_TRUE(gift("// only a comment\n\n  \n").questions.empty());
}

TEST(GiftRead, PerAnswerFeedbackIsToldOnce) {
  const auto result = gift("A {=a#yes ~b ~c ~d}\n\nB {=a ~b#no ~c ~d#no}\n");
  ASSERT_EQ(result.questions.size(), 2u);
  ASSERT_EQ(result.warnings.size(), 1u);
  EXPECT_EQ(result.warnings[0].rfind("q.gift:1: feedback on an answer (#...) is not kept", 0), 0u)
      << result.warnings[0];
}

// GIFT's \n is the one way a file gives a line feed, kept for exact round
// trips; check reports it, so import says so for each text at its line.
TEST(GiftRead, ALineFeedIsKeptWithAWarningNamingItsLine) {
  const auto result = gift("Q1 {=a ~b ~c ~d}\n\n::2::Two\\nlines {\n=a\n~b\\n\n~c ~d}\n");
  ASSERT_EQ(result.questions.size(), 2u);
  EXPECT_EQ(result.questions[1].question, "Two\nlines");
  EXPECT_EQ(result.questions[1].choice2, "b\n");
  const std::string kept = "; kept, but the study page shows it as a glyph and check reports it";
  EXPECT_EQ(result.warnings, (std::vector<std::string>{
                                 "q.gift:3: question: 1 control byte, the first 0x0A at 3" + kept,
                                 "q.gift:5: choice2: 1 control byte, the first 0x0A at 1" + kept}));
}

// What a file loses or has repaired is said once for the file, with the line
// it is first seen on; media once for each question that drops any.
TEST(GiftRead, RepairsAreToldOncePerFileAndMediaOncePerQuestion) {
  const auto result = gift(
      "::Gas in air:: Which\ngas? {=a ~b\\q ~c ~d}\n\n"
      "::Second:: Two\nlines \xE2\x80\x9Cquoted\xE2\x80\x9D {=a ~b\\q ~c\xE2\x80\x93"
      "d ~d}\n\n"
      "::7::[html]<img src\\=\"a.png\"> A<video></video> {=a ~b ~c ~d}\n\n"
      "[html]B<br><img src\\=\"b.png\"> {=a ~[html]<img> ~c ~d}\n\n" +
      std::string(499, 'z') + " {=a ~b ~c ~d}\n");
  // Has to be a fatal check, since the lines after it index up to the fifth question.
  ASSERT_EQ(result.questions.size(), 5u);
  EXPECT_EQ(result.questions[1].question, "Two lines \"quoted\"");
  EXPECT_EQ(result.questions[1].choice3, "c-d");
  EXPECT_EQ(result.questions[2].number, 7);
  EXPECT_EQ(result.questions[3].question, "B");
  // The image and the <br> before it leave no trailing blank behind.
  EXPECT_EQ(result.questions[4].question.size(), 499u);
  // The last warning marks the gap between two limits: a text of 499 characters is kept, but the
  // editor takes 498. One of 500 is refused outright, as the TextTooLong case shows.
  EXPECT_EQ(
      result.warnings,
      (std::vector<std::string>{
          "q.gift:1: titles are not kept: the bank has no place for them (a title that is a "
          "number, ::12::, is the record number) (said once for the file)",
          "q.gift:2: a line break inside a text becomes one blank: the study page has no line "
          "breaks (GIFT's \\n still writes one) (said once for the file)",
          "q.gift:2: '\\q' is no GIFT escape; the backslash is kept as text (the escapes: \\~ "
          "\\= \\# \\{ \\} \\: \\\\ \\n) (said once for the file)",
          "q.gift:5: typographic quotes, dashes and other characters without a code page 437 "
          "form are written in their plain forms ('\xE2\x80\x9C' as '\"') (said once for the "
          "file)",
          "q.gift:7: an image or other media is dropped: the bank holds text only",
          "q.gift:9: an image or other media is dropped: the bank holds text only",
          "q.gift:11: question: 499 characters, more than the editor's 498; kept, but the editor "
          "cuts it when the question is saved there"}));
}

// Every fault of the file in one run, in line order, and no question from it.
TEST(GiftRead, EveryFaultOfTheFileAtOnce) {
  std::string document = "$CATEGORY: Physics\n\n";
  for (int i = 0; i < 25; ++i) document += "Q" + std::to_string(i) + " {=a ~b ~c}\n\n";
  document += "Snow \xE2\x98\x83 {=a ~b ~c ~d}\n";
  // Caught here and not through gift_error, because the test needs the list of faults and the
  // count beyond it, which a single message does not give.
  try {
    gift(document);
    FAIL() << "accepted";
  } catch (const vekbank::FileFaults& faults) {
    // There are 26 faults, 25 short questions and the character U+2603 at the end. The list stops
    // at twenty, and more() counts the other six.
    ASSERT_EQ(faults.lines().size(), 20u);
    EXPECT_EQ(faults.lines()[0],
              "q.gift:3: 3 answers; a question needs exactly four (--skip-unsupported skips "
              "such a question)");
    EXPECT_EQ(faults.lines()[19].substr(0, 10), "q.gift:41:");
    EXPECT_EQ(faults.more(), 6u);
  }
  // Skipped, the file gives the one question, whose category is named when it
  // has no subject.
  const auto skipped = gift(document.substr(0, 20) + "Q {=a ~b ~c ~d}\n");
  // The 20 characters taken from the document are exactly the category line and the blank line
  // after it, so the question added behind them falls under Physics.
  ASSERT_EQ(skipped.questions.size(), 1u);
  EXPECT_EQ(skipped.questions[0].category, "Physics");
}

// --- refused -------------------------------------------------------------------

class GiftRefuses : public testing::TestWithParam<vktest::RefusedFile> {};

TEST_P(GiftRefuses, NamingFileAndLine) {
  const std::string error = gift_error(GetParam().document);
  // Many cases give only the start of the message, since the refusals go on with advice such as
  // the --skip-unsupported hint.
  EXPECT_EQ(error.substr(0, GetParam().message.size()), GetParam().message) << error;
}

const vktest::RefusedFile kRefused[] = {
    {"MissingAnswerBlock", "::1:: A {=a ~b ~c ~d}\n\n// x\nNo block here\n",
     "q.gift:4: no answer block {...}"},
    {"TwoRightAnswers", "Q {\n=a\n=b\n~c\n~d\n}", "q.gift:3: two right answers (=)"},
    {"NoRightAnswer", "Q {~a ~b ~c ~d}", "q.gift:1: no right answer (=)"},
    {"ThreeChoices", "Q\n{=a ~b ~c}", "q.gift:2: 3 answers; a question needs exactly four"},
    {"FiveChoices", "Q {=a ~b ~c ~d ~e}", "q.gift:1: 5 answers; a question needs exactly four"},
    {"CharacterOutsideCodePage437", "Q {\n=a\n~\xE2\x98\x83\n~c ~d}",
     "q.gift:3: choice2: character U+2603 has no code page 437 form"},
    {"InvalidUtf8", "Q\n\xC3 {=a ~b ~c ~d}", "q.gift:2: question: invalid UTF-8"},
    {"TextTooLong", "Q {=a ~b ~c ~d ####" + std::string(500, 'e') + "}",
     "q.gift:1: explanation: 500 characters, more than 499"},
    {"MissingWordTooLong", std::string(300, 'q') + " {=a ~b ~c ~d} " + std::string(200, 'q'),
     "q.gift:1: question: 507 characters, more than 499"},
    {"TrueFalse", "\nThe sun is hot. {T}", "q.gift:2: true/false questions are not supported"},
    {"TrueFalseWithFeedback", "Q {FALSE#no#yes}", "q.gift:1: true/false questions"},
    {"Numerical", "Q {#2:0.5}", "q.gift:1: numerical questions are not supported"},
    {"Essay", "Q {}", "q.gift:1: essay questions (an empty answer block) are not supported"},
    {"ShortAnswer", "Q {=one =1}", "q.gift:1: short-answer questions (every answer right)"},
    {"Matching", "Q {=a -> 1 =b -> 2 =c -> 3}", "q.gift:1: matching questions are not supported"},
    {"Weights", "Q {\n~%50%a\n~%50%b ~c ~d}", "q.gift:2: answer weights (%...%) are not supported"},
    {"UnclosedBlock", "Q {=a ~b\n~c ~d\n\nNext {=a ~b ~c ~d}",
     "q.gift:1: the answer block has no '}'"},
    {"UnclosedBlockAtTheEnd", "Q\n{=a ~b ~c ~d", "q.gift:2: the answer block has no '}'"},
    {"BraceInsideABlock", "Q {=a ~b {~c ~d}", "q.gift:1: '{' inside an answer block"},
    {"TextBeforeTheFirstAnswer", "Q {\n\xC3\xA9 =a ~b ~c ~d}",
     "q.gift:2: '\xC3\xA9' in the answer block where an answer ('=' or '~') or '}' belongs"},
    {"SecondBlock", "Q {=a ~b ~c ~d} and {=a ~b ~c ~d}", "q.gift:1: a second answer block"},
    {"NoBlankLineBeforeTheNextQuestion", "A {=a ~b ~c ~d}\nB {=a ~b ~c ~d}",
     "q.gift:2: a second answer block (questions are separated by a blank line"},
    {"StrayClosingBrace", "Q } {=a ~b ~c ~d}", "q.gift:1: '}' with no answer block open"},
};

// Uses the same prefix as the accepted cases; the two do not clash because the prefix is joined
// with the name of the fixture class.
INSTANTIATE_TEST_SUITE_P(Cases, GiftRefuses, testing::ValuesIn(kRefused), vktest::case_name);

TEST(GiftRead, SkipsUnsupportedQuestionsWithOneWarningEach) {
  const auto result =
      gift("A {=a ~b ~c ~d}\n\nB {T}\n\nC {=a ~b ~c}\n\n[html]D {=a ~b ~c ~d}\n\nE {~a =b ~c ~d}\n",
           true);
  ASSERT_EQ(result.questions.size(), 3u);
  EXPECT_EQ(result.questions[0].question, "A");
  EXPECT_EQ(result.questions[1].question, "D");
  EXPECT_EQ(result.questions[2].question, "E");
  EXPECT_EQ(result.skipped, 2);
  EXPECT_EQ(result.warnings,
            (std::vector<std::string>{"q.gift:3: skipped: true/false questions are not supported",
                                      "q.gift:5: skipped: 3 answers; a question needs exactly "
                                      "four"}));
  // Faults of the file itself are not skipped.
  EXPECT_THROW(gift("A {=a ~b ~c ~d\n\nB {=a ~b ~c ~d}", true), vekbank::Failure);
}

// --- writing -------------------------------------------------------------------

TEST(GiftWrite, ShowsCategoriesTitlesAnswersAndExplanations) {
  // Chosen so that the text holds '=', '{', '}', a line feed and ':', and the explanation '#' and
  // a backslash, each of which has to be written as an escape.
  vktest::FixtureQuestion a{.number = 4, .subject = 1, .answer = 2};
  a.text = "Is 1 = 1 {really}?\nSay:";
  a.explanation = "Yes #1\\";
  vktest::FixtureQuestion b{.number = 9, .subject = 1, .answer = 1};
  // An empty explanation leaves out the #### line altogether, as the expected block of record 9
  // shows.
  b.explanation = "";
  vktest::FixtureQuestion c{.number = 10, .subject = 3, .answer = 4};
  // Both choices look like GIFT syntax at the start of an answer. The writer puts a blank before
  // %50%, which the reader trims, so that it is not taken for a weight, and [plain] before [html],
  // so that this stays text.
  c.choice1 = "%50% off";
  c.choice2 = "[html]";
  const auto result = vekbank::write_gift(vktest::fixture_bank({a, b, c}));
  // Records 4 and 9 share a subject, so the category is written once and again only when record 10
  // changes it.
  EXPECT_EQ(result.document,
            "// vekstudy question bank, written by vekbank export.\n\n"
            "$CATEGORY: $course$/top/CORE\n\n"
            "::4:: Is 1 \\= 1 \\{really\\}?\\nSay\\: {\n"
            "\t~First\n\t=Second\n\t~Third\n\t~Fourth\n\t####Yes \\#1\\\\\n}\n\n"
            "::9:: What is the question? {\n"
            "\t=First\n\t~Second\n\t~Third\n\t~Fourth\n}\n\n"
            "$CATEGORY: $course$/top/TYPE II QUESTIONS\n\n"
            "::10:: What is the question? {\n"
            "\t~ %50% off\n\t~[plain][html]\n\t~Third\n\t=Fourth\n\t####Because it is.\n}\n\n");
  // The line feed in the first text gives no warning, because GIFT carries it as \n; the CSV
  // writer warns of the same thing.
  EXPECT_TRUE(result.warnings.empty());
}

TEST(GiftWrite, SampleBankComesBackByteForByte) {
  const vekbank::Bank sample = vekbank::read_bank(vktest::kSampleBankFile);
  const auto written = vekbank::write_gift(sample);
  EXPECT_TRUE(written.warnings.empty());
  const auto read = gift(written.document);
  // Stricter than the round trip alone: a sample text with a line feed or with 499 characters
  // would come back intact and still fail here, since the reader warns of both.
  EXPECT_TRUE(read.warnings.empty());
  EXPECT_EQ(vktest::bank_from(read.questions), sample);
}

TEST(GiftWrite, AwkwardTextsComeBackByteForByte) {
  std::string glyphs;
  // Leaves out the blank, which would be lost at either end of a text, and keeps the line feed,
  // which GIFT can carry. Of the 254 bytes 120 go to the question and 134 to the explanation. The
  // last is 0xFF, the no-break space of code page 437, which trimming must not take for a blank.
  for (int b = 1; b < 256; ++b)
    if (b != ' ') glyphs += static_cast<char>(b);
  vktest::FixtureQuestion a{.number = 0, .subject = 2, .answer = 4};
  a.text = glyphs.substr(0, 120);
  a.explanation = glyphs.substr(120);
  a.choice1 = "\nline feeds around\n";
  // Holds the characters that GIFT escapes, a // inside the text, and a backslash followed by n
  // that must come back as two characters and not as a line feed.
  a.choice2 = "~=#{}:\\ //n \\n";
  // Five underscores are also what the reader puts in place of a missing word; here they are plain
  // text and must stay so.
  a.choice3 = "ends with a blank _____";
  a.choice4 = "";
  vktest::FixtureQuestion b{.number = 306, .subject = 0, .answer = 1};
  b.text = std::string(499, 'z');
  // The texts of this record each resemble something the reader treats specially: a format name, a
  // weight, a true/false answer, a matching arrow and a feedback mark.
  b.explanation = "[markdown] is text here";
  b.choice1 = "%1%";
  b.choice2 = "T";
  b.choice3 = "->";
  b.choice4 = "#";
  vktest::FixtureQuestion c{.number = 5, .subject = 4, .answer = 3};
  // With every text empty only the title and the answer marks are left, and the record must still
  // be read as a question with four choices.
  c.text = c.choice1 = c.choice2 = c.choice3 = c.choice4 = c.explanation = "";
  const vekbank::Bank bank = vktest::fixture_bank({a, b, c});
  const auto written = vekbank::write_gift(bank);
  EXPECT_EQ(written.warnings,
            (std::vector<std::string>{"record 0 is not a question (1 to 306); import refuses it",
                                      "record 306 has no subject; import asks for one for it"}));
  // The warnings of this read are left unchecked, because the line feeds and the text of 499
  // characters are bound to cause some although all of it is kept.
  EXPECT_EQ(vktest::bank_from(gift(written.document).questions), bank);
}

TEST(GiftWrite, WarnsOfWhatItCannotCarry) {
  // Subject 7 has no category to be written under and answer 0 marks no choice, so neither can be
  // expressed in the file.
  vktest::FixtureQuestion odd{.number = 2, .subject = 7, .answer = 0};
  odd.choice3 = " padded ";
  const auto written = vekbank::write_gift(vktest::fixture_bank({odd}));
  EXPECT_EQ(written.warnings,
            (std::vector<std::string>{
                "record 2: subject 7 is not one of 1 to 4 and is left out",
                "record 2 choice3: the blanks at its start or end are lost in GIFT",
                "record 2: answer 0 is not one of 1 to 4; written with no right answer, which "
                "import refuses"}));
  // What it wrote is the question without a right answer, refused on import.
  EXPECT_EQ(gift_error(written.document),
            "q.gift:3: no right answer (=); a question needs one (--skip-unsupported skips such a "
            "question)");
}

}  // namespace
