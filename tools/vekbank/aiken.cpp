// Aiken, the simplest quiz format of learning platforms: the question on one
// line, its choices on lines "A." or "A)" onwards, then "ANSWER: X"; blank
// lines between questions. It has no place for subjects, numbers or
// explanations.
#include <tao/pegtl.hpp>

#include <algorithm>
#include <cctype>
#include <sstream>

#include "vekbank/format_support.h"
#include "vekbank/formats.h"

namespace vekbank {
namespace {

namespace pegtl = tao::pegtl;

namespace grammar {

struct blank : pegtl::one<' ', '\t'> {};
struct eol : pegtl::one<'\n'> {};  // every line end is one LF by now
struct line_char : pegtl::seq<pegtl::not_at<eol>, pegtl::any> {};
// The end of input counts as a line end, so a last line without an LF is read like any other.
struct line_end : pegtl::sor<eol, pegtl::eof> {};
struct rest_is_blank : pegtl::seq<pegtl::star<blank>, line_end> {};
// Asks for a real LF, unlike rest_is_blank: if it also matched at the end of input it would
// consume nothing there, and star<item> would never stop.
struct blank_line : pegtl::seq<pegtl::star<blank>, eol> {};

struct choice_letter : pegtl::alpha {};  // A. and a. alike
// A blank or the line's end must follow the mark, so "b) Paris" and a bare "C." are choices while
// "A.M. or P.M.?" is not. The line end is only looked at, because choice still has to consume it.
// Any letter passes here; finish_question checks the sequence.
struct choice_head : pegtl::seq<pegtl::star<blank>, choice_letter, pegtl::one<'.', ')'>,
                                pegtl::sor<blank, pegtl::at<line_end>>> {};
struct choice_text : pegtl::star<line_char> {};
struct choice : pegtl::seq<choice_head, choice_text, line_end> {};

struct answer_head : pegtl::seq<pegtl::star<blank>, TAO_PEGTL_ISTRING("ANSWER:")> {};
struct answer_letter : pegtl::alpha {};
struct answer_line
    : pegtl::seq<answer_head, pegtl::star<blank>, answer_letter, pegtl::star<blank>, line_end> {};
// An answer line that names no single letter ("ANSWER: 2", "ANSWER: B, D").
struct bad_answer : pegtl::seq<answer_head, pegtl::star<line_char>> {};
// Any other line where a choice or the answer belongs.
struct not_a_choice : pegtl::star<line_char> {};
// The order matters. "ANSWER: B, D" fails answer_line at the comma, is rewound and falls to
// bad_answer. A blank rest matches without consuming anything and leaves the answer at 0, which
// finish_question reports. The last alternative matches anything, so it can only stand at the end.
struct answer_or_fault
    : pegtl::sor<answer_line, pegtl::seq<pegtl::at<rest_is_blank>, pegtl::success>, bad_answer,
                 not_a_choice> {};

struct question_text : pegtl::star<line_char> {};
// Actions do not run inside not_at, so testing for a choice head here adds nothing to the reader's
// choices.
struct question_line
    : pegtl::seq<pegtl::not_at<choice_head>, pegtl::not_at<answer_head>, question_text, line_end> {
};
// Matches without consuming, just to have an action that resets the reader before any line of the
// question is stored.
struct question_start : pegtl::success {};
struct question : pegtl::seq<pegtl::not_at<rest_is_blank>, question_start, question_line,
                             pegtl::star<choice>, answer_or_fault> {};
// A choice or an answer with no question line before it.
struct stray : pegtl::seq<pegtl::not_at<rest_is_blank>, pegtl::star<line_char>> {};

// Stray takes whatever non-blank line question turns down, so the loop over items ends only at the
// end of input or before trailing blanks with no LF. Each alternative consumes at least one byte,
// which star needs in order to end.
struct item : pegtl::sor<blank_line, question, stray> {};
struct document : pegtl::seq<pegtl::star<item>, pegtl::star<blank>, pegtl::eof> {};

}  // namespace grammar

// The view points into the text held by read_aiken, so it may be used only while that parse runs.
struct RawLine {
  std::string_view text;
  int line = 0;
};

struct RawChoice {
  char letter = 0;
  RawLine text;
};

struct Reader {
  Reader(const std::string& file, const ReadOptions& read_options)
      : source(file), options(read_options) {}

  const std::string& source;
  const ReadOptions& options;
  ReadResult result;
  // Takes source and result, which therefore have to be declared above it: members are initialised
  // in order of declaration.
  FileReport report{source, result};
  int line = 0;
  RawLine question;
  std::vector<RawChoice> choices;
  char answer = 0;  // 0 until the ANSWER: line
  int answer_line = 0;
  // After a fault, the rest of its question up to a blank line is not read:
  // its lines would only repeat the fault.
  bool skipping = false;

  // Of several faults in a row only the first is reported. With the choices A, C, D the C is told,
  // and the D, also out of place, stays silent.
  void fail(int at, const std::string& what) {
    if (!skipping) report.fault(at, what);
    skipping = true;
  }
  void finish();
  void finish_question();
};

// Rules without a specialisation below run no action.
template <typename Rule>
struct action : pegtl::nothing<Rule> {};

template <>
struct action<grammar::question_start> {
  template <typename Input>
  static void apply(const Input& in, Reader& r) {
    // The question text and answer_line are not reset: question_text overwrites the one, and the
    // other is read only once an answer is set.
    r.line = line_of(in);
    r.choices.clear();
    r.answer = 0;
  }
};
template <>
struct action<grammar::question_text> {
  template <typename Input>
  static void apply(const Input& in, Reader& r) {
    r.question = {in.string_view(), line_of(in)};
  }
};
// On the whole head: a letter alone may be the start of a question line.
template <>
struct action<grammar::choice_head> {
  template <typename Input>
  static void apply(const Input& in, Reader& r) {
    // The match is the whole head, so " b) " is trimmed to "b)" and gives 'B'. The text stays
    // empty until the choice_text action, which comes next, fills it in.
    r.choices.push_back({static_cast<char>(std::toupper(
                             static_cast<unsigned char>(trim_blanks(in.string_view()).front()))),
                         {}});
  }
};
template <>
struct action<grammar::choice_text> {
  template <typename Input>
  static void apply(const Input& in, Reader& r) {
    // A choice_text is matched only right after a choice_head, so there is always a last choice to
    // fill.
    r.choices.back().text = {in.string_view(), line_of(in)};
  }
};
template <>
struct action<grammar::answer_line> {
  template <typename Input>
  static void apply(const Input& in, Reader& r) {
    const std::string_view line = in.string_view();
    // The first colon is the one of "ANSWER:", since only blanks may precede that word. The rule
    // has matched a letter after it, so front() has something to return.
    const char letter = trim_blanks(line.substr(line.find(':') + 1)).front();
    r.answer = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    r.answer_line = line_of(in);
  }
};
template <>
struct action<grammar::bad_answer> {
  template <typename Input>
  static void apply(const Input& in, Reader& r) {
    r.fail(line_of(in), "the answer line names one letter, A to D, as in 'ANSWER: C'");
  }
};
template <>
struct action<grammar::not_a_choice> {
  template <typename Input>
  static void apply(const Input& in, Reader& r) {
    r.fail(line_of(in),
           "a choice ('A.' or 'A)') or the line 'ANSWER: X' belongs here; the question stands "
           "on one line");
  }
};
template <>
struct action<grammar::question> {
  static void apply0(Reader& r) { r.finish(); }
};
template <>
struct action<grammar::blank_line> {
  static void apply0(Reader& r) { r.skipping = false; }
};
template <>
struct action<grammar::stray> {
  template <typename Input>
  static void apply(const Input& in, Reader& r) {
    r.fail(line_of(in), "a choice or an answer with no question line before it");
  }
};

void Reader::finish() {
  // A bad answer line or a line that is no choice has already been reported for this question.
  if (skipping) return;
  // A set answer means the question's last line has been consumed, so a fault found here must not
  // silence the next question, which may follow with no blank line.
  finish_question();
  // A fault of the question leaves the lines up to the next blank one unread.
  if (skipping && answer != 0) skipping = false;
}

void Reader::finish_question() {
  report.start_question(line);
  if (answer == 0 && choices.empty())
    fail(line, "no choices after the question (they follow it with no blank line between)");
  else if (answer == 0)
    fail(line, "no line 'ANSWER: X' after the choices");
  // The letters must run from A without gaps or repeats: after A and B, a D is a fault because i =
  // 2 expects 'C'. A fifth choice E passes here and is turned down by the count below.
  for (std::size_t i = 0; i < choices.size(); ++i) {
    const char expected = static_cast<char>('A' + i);
    if (choices[i].letter != expected)
      fail(choices[i].text.line,
           std::string("choice ") + choices[i].letter + " where " + expected + " comes next");
  }
  // 'E' - 'A' is 4, one past the last choice. The cast keeps the comparison signed: a missing
  // answer gives a negative number, which as an unsigned value would look too large. Other counts
  // of choices are left to the check below.
  if (answer - 'A' >= static_cast<int>(choices.size()) && choices.size() == 4)
    fail(answer_line, std::string("ANSWER: ") + answer + " names none of the choices A to D");
  if (skipping) return;
  SourceQuestion out;
  out.line = line;
  try {
    if (choices.size() != 4)
      throw Unsupported{line,
                        std::to_string(choices.size()) + " choices; a question needs exactly four"};
    const Markup markup = options.html ? Markup::html : Markup::plain;
    out.question = report.text(trim_blanks(question.text), question.line, "question", markup);
    // Aiken has no empty question: its writer could not give this one back.
    if (trim_blanks(out.question).empty())
      throw Failure(
          SourceLocation{source, question.line}("question: no text once its HTML is made plain"));
    // Indexing four choices is sound only after the count check above.
    std::string* texts[] = {&out.choice1, &out.choice2, &out.choice3, &out.choice4};
    for (std::size_t i = 0; i < 4; ++i)
      *texts[i] = report.text(trim_blanks(choices[i].text.text), choices[i].text.line,
                              "choice" + std::to_string(i + 1), markup);
    // 'C' becomes 3; the bank counts its choices from 1.
    out.answer = answer - 'A' + 1;
  } catch (const Unsupported& u) {
    report.refuse_or_skip(u, options);
    return;
  } catch (const Failure& f) {
    report.fault(line, f);
    return;
  }
  report.keep(std::move(out));
}

// --- writing ------------------------------------------------------------------

// True when the text, written on a line of its own, would read as a choice or
// the answer line.
bool reads_as_choice(const std::string& line) {
  // Uses the reader's own rules, without actions, so writer and reader agree. Only the start of
  // the line has to match: "Answer: none of these" counts too.
  pegtl::memory_input<> in(line, "");
  return pegtl::parse<pegtl::sor<grammar::choice_head, grammar::answer_head>>(in);
}

}  // namespace

ReadResult read_aiken(std::string_view utf8, const std::string& source,
                      const ReadOptions& options) {
  Reader reader(source, options);
  // Must outlive the parse, as the input and the reader's raw lines point into it.
  const std::string text = with_lf_line_ends(without_bom(utf8));
  pegtl::memory_input<> in(text.data(), text.size(), source);
  if (!pegtl::parse<grammar::document, action>(in, reader))
    reader.report.fault(line_of(in), "not an Aiken file");
  return reader.report.finish(options);
}

WriteResult write_aiken(const Bank& bank) {
  WriteResult result;
  std::ostringstream out;
  int subjects = 0, explanations = 0, line_breaks = 0, blanks = 0, questions = 0;
  // Aiken writes no numbers, so record 0 imports like any other question.
  for (const HeldRecord& r : records_to_write(bank, result.warnings, false)) {
    const QuestionStructure& q = r.q;
    const std::string_view question = field_text(q.Question_text);
    // Written out, such a text would be a blank line, which separates questions.
    if (trim_blanks(question).empty()) {
      result.warnings.push_back(record_named(r.number) +
                                " has no question text, which Aiken cannot hold; left out");
      continue;
    }
    if (!in_one_to_four(q.answer)) {
      result.warnings.push_back(record_named(r.number) + ": answer " + std::to_string(q.answer) +
                                " is not one of 1 to 4, which Aiken cannot hold; left out");
      continue;
    }
    // One line per text: line feeds become blanks.
    auto line_of_text = [&](std::string_view cp437) {
      std::string text = text_to_utf8(cp437);
      // Counts texts, not breaks. As the blanks are looked for after the replacement, "\nWhat?"
      // becomes " What?" and adds to both totals.
      if (text.find('\n') != std::string::npos) ++line_breaks;
      std::replace(text.begin(), text.end(), '\n', ' ');
      if (!text.empty() && (text.front() == ' ' || text.back() == ' ')) ++blanks;
      return text;
    };
    const std::string question_line = line_of_text(question);
    // Only the question needs this test; a choice is written behind its own letter and cannot be
    // misread.
    if (reads_as_choice(question_line)) {
      result.warnings.push_back(record_named(r.number) +
                                ": its question text reads as a choice or answer line in Aiken; "
                                "left out");
      continue;
    }
    ++questions;
    if (q.subject_number != 0) ++subjects;
    if (!field_text(q.Explanation).empty()) ++explanations;
    out << question_line << '\n';
    const std::string_view choices[] = {field_text(q.Choice1), field_text(q.Choice2),
                                        field_text(q.Choice3), field_text(q.Choice4)};
    for (int i = 0; i < 4; ++i) {
      const std::string text = line_of_text(choices[i]);
      // An empty choice is written as a bare "B.", which choice_head accepts at a line end.
      out << static_cast<char>('A' + i) << '.' << (text.empty() ? "" : " ") << text << '\n';
    }
    // The inverse of the reader's conversion: 3 gives 'C'. The range check above keeps the letter
    // within A to D.
    out << "ANSWER: " << static_cast<char>('A' + q.answer - 1) << "\n\n";
  }
  auto tell = [&](int count, const std::string& what) {
    if (count > 0) result.warnings.push_back(std::to_string(count) + " " + what);
  };
  tell(questions, std::string(questions == 1 ? "question's" : "questions'") +
                      " record numbers are not kept: Aiken has no place for them");
  tell(subjects, std::string(subjects == 1 ? "subject is" : "subjects are") +
                     " not kept: Aiken has no place for them");
  tell(explanations, std::string(explanations == 1 ? "explanation is" : "explanations are") +
                         " not kept: Aiken has no place for them");
  tell(line_breaks, std::string(line_breaks == 1 ? "text has" : "texts have") +
                        " line breaks, written as blanks: Aiken holds one line per text");
  tell(blanks, std::string(blanks == 1 ? "text has" : "texts have") +
                   " blanks at the start or end, which Aiken does not keep");
  result.document = out.str();
  return result;
}

}  // namespace vekbank
