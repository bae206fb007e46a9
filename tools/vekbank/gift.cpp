// GIFT, the plain-text quiz format of learning platforms, as far as a bank can
// hold it: multiple choice with four answers and one right one. The grammar
// (gift_grammar.h) finds the parts; here they are checked and decoded.
#include <tao/pegtl.hpp>

#include <charconv>
#include <sstream>

#include "text/utf8.h"
#include "vekbank/format_support.h"
#include "vekbank/formats.h"
#include "vekbank/gift_grammar.h"

namespace vekbank {
namespace {

namespace g = gift_grammar;
namespace pegtl = tao::pegtl;

// A text as the file holds it: escapes, raw line breaks and comment lines.
struct RawText {
  // A view into the buffer that read_gift parses, not a copy, so a RawText must not outlast that
  // buffer.
  std::string_view raw;
  int line = 0;
};

// Built up while the parser moves through one answer: the mark ('=' or '~') pushes it, then the
// actions for weight, text and feedback fill in answers.back(). Of a weight or a feedback just the
// presence is kept, which is enough to refuse the question or to warn.
struct RawAnswer {
  bool right = false;
  bool weighted = false;
  bool feedback = false;
  int line = 0;
  RawText text;
};

// A question keeps `none` when it has no block, since the kind is set by the action of whichever
// block rule matched.
enum class BlockKind { none, choices, true_false, numerical, essay };

// The parts of the question being parsed, still undecoded. `before` and `after` are the text on
// either side of the answer block; `after` decodes to an empty text when the question ends with
// its block.
struct RawQuestion {
  int line = 0;
  std::optional<RawText> title;
  RawText before, after;
  BlockKind kind = BlockKind::none;
  int block_line = 0;
  std::vector<RawAnswer> answers;
  std::optional<RawText> general;
};

// The state handed to the parser's actions. `question` is replaced when a new question starts,
// while subject, category and report carry on from one question to the next. `report` is
// initialised from source and result, so those two must stay declared above it.
struct Reader {
  Reader(const std::string& file, const ReadOptions& read_options)
      : source(file), options(read_options) {}

  const std::string& source;
  const ReadOptions& options;
  ReadResult result;
  FileReport report{source, result};
  RawQuestion question;
  std::optional<int> subject;  // from the last $CATEGORY
  std::string category;        // the last $CATEGORY's name when it names no subject

  [[noreturn]] void fail(int line, const std::string& what) const { fail_at(source, line, what); }
  void finish();
  // A text as bank text, in the markup it names or else `markup` (the
  // question text's, which the platforms take for its answers too); `named`
  // gets the markup the text goes by.
  [[nodiscard]] std::string decode(const RawText& text, std::string_view field,
                                   Markup markup = Markup::plain, Markup* named = nullptr);
  std::string unescape(std::string_view raw, int line);
};

// The marks a backslash makes plain text of, read and written alike; \n is
// the line feed.
constexpr std::string_view kEscapable = "\\~=#{}:";
// The letter n is not in this set: it stands for another character than itself, so unescape() and
// escaped() deal with it before they ask here.
bool escapable(char c) {
  return kEscapable.find(c) != std::string_view::npos;
}

// Rules with no specialization below are matched without running any code.
template <typename Rule>
struct action : pegtl::nothing<Rule> {};

template <>
struct action<g::question_start> {
  template <typename Input>
  static void apply(const Input& in, Reader& r) {
    // Without this reset the answers of the previous question would count towards this one, and
    // its title or general feedback would stay where the new question has none.
    r.question = RawQuestion{};
    r.question.line = line_of(in);
  }
};

template <>
struct action<g::title> {
  template <typename Input>
  static void apply(const Input& in, Reader& r) {
    const std::string_view all = in.string_view();
    // The match includes both pairs of colons, four characters together: "::12::" has six, so the
    // two from index 2 on, "12", remain. "::::" gives an empty title.
    r.question.title = RawText{all.substr(2, all.size() - 4), line_of(in)};
  }
};

// Raw texts: the parts of the question, the answers and the general feedback.
template <RawText RawQuestion::*Part>
struct keep_text {
  template <typename Input>
  static void apply(const Input& in, Reader& r) {
    r.question.*Part = RawText{in.string_view(), line_of(in)};
  }
};
template <>
struct action<g::text_before> : keep_text<&RawQuestion::before> {};
template <>
struct action<g::text_after> : keep_text<&RawQuestion::after> {};

template <>
struct action<g::general_text> {
  template <typename Input>
  static void apply(const Input& in, Reader& r) {
    r.question.general = RawText{in.string_view(), line_of(in)};
  }
};

template <>
struct action<g::block_open> {
  template <typename Input>
  static void apply(const Input& in, Reader& r) {
    // Kept for complaints about the block as a whole: a missing '}' or a wrong number of answers
    // is reported where the block opens, not where parsing had got to.
    r.question.block_line = line_of(in);
  }
};

template <bool Right>
struct start_answer {
  template <typename Input>
  static void apply(const Input& in, Reader& r) {
    RawAnswer a;
    a.right = Right;
    a.line = line_of(in);
    r.question.answers.push_back(a);
  }
};
template <>
struct action<g::right_mark> : start_answer<true> {};
template <>
struct action<g::wrong_mark> : start_answer<false> {};

template <>
struct action<g::weight> {
  // back() exists here and in the actions for text and feedback, because the grammar lets them
  // match only after a mark, whose action has pushed the answer.
  static void apply0(Reader& r) { r.question.answers.back().weighted = true; }
};
template <>
struct action<g::answer_text> {
  template <typename Input>
  static void apply(const Input& in, Reader& r) {
    r.question.answers.back().text = RawText{in.string_view(), line_of(in)};
  }
};
template <>
struct action<g::feedback> {
  static void apply0(Reader& r) { r.question.answers.back().feedback = true; }
};

template <BlockKind Kind>
struct block_kind {
  // Runs once the whole alternative has matched, so for choices the answers are already collected
  // when the kind is set.
  static void apply0(Reader& r) { r.question.kind = Kind; }
};
template <>
struct action<g::choices> : block_kind<BlockKind::choices> {};
template <>
struct action<g::true_false> : block_kind<BlockKind::true_false> {};
template <>
struct action<g::numerical> : block_kind<BlockKind::numerical> {};
template <>
struct action<g::essay> : block_kind<BlockKind::essay> {};

// A fault that stands where the rule matched, told in a fixed message.
template <const char* Message>
struct fails_here {
  // Throwing leaves the parser at once. A match that merely failed would send it on to the next
  // alternative, and the reason would be lost.
  template <typename Input>
  static void apply(const Input& in, Reader& r) {
    r.fail(line_of(in), Message);
  }
};

// These messages are named arrays because a string literal cannot be a template argument.
inline constexpr char kNestedOpen[] =
    "'{' inside an answer block (write \\{ for a brace in a text)";
inline constexpr char kSecondBlock[] =
    "a second answer block (questions are separated by a blank line; write \\{ for a brace in "
    "a text)";
inline constexpr char kStrayClose[] =
    "'}' with no answer block open (write \\} for a brace in a text)";

// The faults of the block and after it.
template <>
struct action<g::nested_open> : fails_here<kNestedOpen> {};
template <>
struct action<g::stray_in_block> {
  template <typename Input>
  static void apply(const Input& in, Reader& r) {
    // The rule matched a single byte, which may be the start of a longer UTF-8 character. The view
    // therefore runs on to the end of the input, so that the message can show the character whole.
    const std::string_view rest(in.begin(),
                                static_cast<std::size_t>(in.input().end() - in.begin()));
    r.fail(line_of(in), "'" + std::string(vktext::first_character(rest)) +
                            "' in the answer block where an answer ('=' or '~') or '}' belongs");
  }
};
template <>
struct action<g::unclosed> {
  // Reached when the block runs into a blank line, a $CATEGORY line or the end of the file. The
  // rule itself matches nothing.
  static void apply0(Reader& r) { r.fail(r.question.block_line, "the answer block has no '}'"); }
};
template <>
struct action<g::second_block> : fails_here<kSecondBlock> {};
template <>
struct action<g::stray_close> : fails_here<kStrayClose> {};

template <>
struct action<g::category_path> {
  template <typename Input>
  static void apply(const Input& in, Reader& r) {
    // Only the part after the last '/' counts: " $course$/top/Law" gives "Law". A path without a
    // slash is taken whole.
    std::string_view path = in.string_view();
    const auto slash = path.rfind('/');
    if (slash != std::string_view::npos) path.remove_prefix(slash + 1);
    r.subject = subject_named(path);
    // A name that is a known subject leaves category empty, so the two are not both set. They hold
    // for the questions that follow until another $CATEGORY line replaces them.
    r.category = r.subject ? std::string() : std::string(trim_blanks(path));
  }
};

template <>
struct action<g::question> {
  // The question's last rule has matched by now, so its parts are complete and finish() can judge
  // them together.
  static void apply0(Reader& r) { r.finish(); }
};

// --- decoding texts -----------------------------------------------------------

struct Piece {
  std::string_view raw;
  int line;
};

bool is_comment(std::string_view line) {
  return trim_blanks(line).starts_with("//");
}

// The lines of a raw text without its comment lines and surrounding white space.
std::vector<Piece> text_lines(const RawText& text) {
  std::vector<Piece> pieces;
  std::string_view rest = text.raw;
  int line = text.line;
  for (bool first = true;; first = false, ++line) {
    const auto end = rest.find('\n');
    std::string_view piece = rest.substr(0, end);
    if (end != std::string_view::npos && piece.ends_with('\r')) piece.remove_suffix(1);
    if (first || !is_comment(piece)) pieces.push_back({piece, line});
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  while (!pieces.empty() && trim_blanks(pieces.front().raw).empty()) pieces.erase(pieces.begin());
  while (!pieces.empty() && trim_blanks(pieces.back().raw).empty()) pieces.pop_back();
  if (pieces.empty()) return pieces;
  // The two loops above leave a first and last line with something on them, which both searches
  // here rely on. With a single piece, front and back are the same view, trimmed first on the left
  // and then on the right. Blanks at inner line ends stay.
  std::string_view& front = pieces.front().raw;
  front.remove_prefix(front.find_first_not_of(" \t"));
  std::string_view& back = pieces.back().raw;
  back = back.substr(0, back.find_last_not_of(" \t") + 1);
  return pieces;
}

std::string Reader::unescape(std::string_view raw, int line) {
  std::string out;
  // One pass from left to right, in which an escape uses up both its characters. Two backslashes
  // and an n thus give a backslash and an n, not a backslash and a line feed.
  for (std::size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] != '\\') {
      out += raw[i];
      continue;
    }
    // The zero stands for "nothing follows", as when the backslash is the last character of its
    // line.
    const char c = i + 1 < raw.size() ? raw[i + 1] : '\0';
    if (c == 'n') {
      out += '\n';
      ++i;
    } else if (c != '\0' && escapable(c)) {
      out += c;
      ++i;
    } else {
      // As the platforms' readers do: the backslash is text.
      report.warn_once(
          Once::escape, line,
          (c == '\0' ? std::string("'\\' at the end of a line")
                     : "'\\" + std::string(vktext::first_character(raw.substr(i + 1))) +
                           "' is no GIFT escape") +
              "; the backslash is kept as text (the escapes: \\~ \\= \\# \\{ \\} "
              "\\: \\\\ \\n)");
      // Here i is not moved on, so the next round copies the following character as ordinary text:
      // "\q" stays "\q".
      out += '\\';
    }
  }
  return out;
}

// Text formats a question may name before a text: plain text to the bank, or
// markup that is made plain.
constexpr std::pair<std::string_view, Markup> kFormats[] = {{"[moodle]", Markup::plain},
                                                            {"[plain]", Markup::plain},
                                                            {"[html]", Markup::html},
                                                            {"[markdown]", Markup::markdown}};

std::string Reader::decode(const RawText& text, std::string_view field, Markup markup,
                           Markup* named) {
  std::vector<Piece> pieces = text_lines(text);
  if (!pieces.empty()) {
    const std::string_view front = pieces.front().raw;
    // A marker counts only at the very start of the text, and the loop stops after one.
    // "[plain][html]" is therefore plain text that begins with "[html]", which gift_text() makes
    // use of.
    for (const auto& [format, kind] : kFormats)
      if (front.starts_with(format)) {
        markup = kind;
        std::string_view rest = front.substr(format.size());
        // The rest of the text from there: rest lies inside text.raw.
        const auto rest_size =
            static_cast<std::size_t>(text.raw.data() + text.raw.size() - rest.data());
        // Split again instead of just shortening the first piece: when the marker stands alone on
        // its line, or blanks follow it, what is left of that line must be trimmed like any other
        // start of a text.
        pieces = text_lines(RawText{std::string_view(rest.data(), rest_size), pieces.front().line});
        break;
      }
  }
  const int first_line = pieces.empty() ? text.line : pieces.front().line;
  if (named != nullptr) *named = markup;
  if (markup != Markup::plain) {
    // Markup can span lines, so the pieces are joined before conversion, with their line breaks
    // kept. The price is that a fault is reported at the text's first line.
    std::string utf8;
    for (std::size_t i = 0; i < pieces.size(); ++i)
      utf8 += (i > 0 ? "\n" : "") + unescape(pieces[i].raw, pieces[i].line);
    return report.text(utf8, first_line, field, markup);
  }
  // Line by line, so that a fault names its line; a line break of the file is
  // a blank, an escaped \n a line feed.
  std::string out;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const std::string line =
        report.bank_text(unescape(pieces[i].raw, pieces[i].line), pieces[i].line, field);
    if (i == 0)
      out = line;
    else
      report.join_line(out, line, pieces[i].line, " (GIFT's \\n still writes one)");
  }
  // The length of the joined text is known only here.
  report.check_size(out, first_line, field);
  return out;
}

// --- checking the question ----------------------------------------------------

std::optional<int> title_number(const RawText& title, const std::string& source) {
  const std::string_view name = trim_blanks(title.raw);
  // A sign or a letter makes it an ordinary title, not a fault. Leading zeros are accepted: "007"
  // is 7.
  if (name.empty() || name.find_first_not_of("0123456789") != std::string_view::npos)
    return std::nullopt;
  int n = 0;
  const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), n);
  // With nothing but digits left, the conversion can fail only because the value does not fit an
  // int.
  if (ec != std::errc() || end != name.data() + name.size())
    throw Failure(
        SourceLocation{source, title.line}("number " + std::string(name) + " is too large"));
  return n;
}

bool starts_with_blank(std::string_view raw) {
  return raw.empty() || raw.front() == ' ' || raw.front() == '\t' || raw.front() == '\n' ||
         raw.front() == '\r';
}
bool ends_with_blank(std::string_view raw) {
  // No '\r' is needed here as in starts_with_blank(): a line break of "\r\n" begins with the one
  // but ends with '\n'.
  return raw.empty() || raw.back() == ' ' || raw.back() == '\t' || raw.back() == '\n';
}

// The kinds of block a bank question cannot be, before its answers are counted.
void check_kind(const RawQuestion& q) {
  switch (q.kind) {
    case BlockKind::none:
      throw Unsupported{q.line, "no answer block {...}"};
    case BlockKind::true_false:
      throw Unsupported{q.line, "true/false questions are not supported"};
    case BlockKind::numerical:
      throw Unsupported{q.line, "numerical questions are not supported"};
    case BlockKind::essay:
      throw Unsupported{q.line, "essay questions (an empty answer block) are not supported"};
    case BlockKind::choices:
      break;
  }
  // Asked before the answers are counted, because a block whose answers all carry '=' is another
  // type of question. Four of them would otherwise be refused for having two right answers.
  const bool any_wrong =
      std::any_of(q.answers.begin(), q.answers.end(), [](const RawAnswer& a) { return !a.right; });
  if (!any_wrong) {
    const bool pairs = std::any_of(q.answers.begin(), q.answers.end(), [](const RawAnswer& a) {
      return a.text.raw.find("->") != std::string_view::npos;
    });
    throw Unsupported{q.line, pairs ? "matching questions are not supported"
                                    : "short-answer questions (every answer right) are not "
                                      "supported"};
  }
  // Weights come before the counts too: "~%50%a ~%50%b ~c ~d" has no '=', and would be reported as
  // lacking a right answer when the real obstacle is its weights.
  for (const RawAnswer& a : q.answers)
    if (a.weighted) throw Unsupported{a.line, "answer weights (%...%) are not supported"};
  // finish() indexes the answers 0 to 3 and relies on this test.
  if (q.answers.size() != 4)
    throw Unsupported{q.block_line,
                      std::to_string(q.answers.size()) + " answers; a question needs exactly four"};
  int rights = 0;
  for (const RawAnswer& a : q.answers)
    if (a.right && ++rights == 2)
      throw Unsupported{a.line, "two right answers (=); a question needs exactly one"};
  if (rights == 0) throw Unsupported{q.block_line, "no right answer (=); a question needs one"};
}

void Reader::finish() {
  const RawQuestion& q = question;
  report.start_question(q.line);
  SourceQuestion out;
  out.line = q.line;
  out.subject = subject;
  out.category = category;
  try {
    // Must come first: it guarantees four answers with one right, and a question of an unsupported
    // kind is refused before its texts are decoded.
    check_kind(q);
    if (q.title) {
      out.number = title_number(*q.title, source);
      if (!out.number)
        report.warn_once(Once::title, q.title->line,
                         "titles are not kept: the bank has no place for them (a title that is "
                         "a number, ::12::, is the record number)");
    }
    Markup markup = Markup::plain;
    // This call passes markup as the default and also has it overwritten with what the text names,
    // so it must precede the other decode calls. After "[html]" here, the answers and the
    // explanation are read as HTML unless they name a format themselves. A marker in `after`
    // affects that part alone.
    const std::string before = decode(q.before, "question", markup, &markup);
    const std::string after = decode(q.after, "question", markup);
    if (after.empty()) {
      out.question = before;
    } else {
      // The missing-word form: the blank stands where the block stood.
      std::string text = before;
      // decode() has trimmed the parts, so the raw text must tell whether a blank stood beside the
      // block: "A {...} B" becomes "A _____ B", but "A{...}B" becomes "A_____B".
      if (!before.empty() && ends_with_blank(q.before.raw)) text += ' ';
      text += "_____";
      if (starts_with_blank(q.after.raw)) text += ' ';
      text += after;
      // Two halves that fit singly may be too long once joined around the blank.
      report.check_size(text, q.line, "question");
      out.question = text;
    }
    std::string* choices[] = {&out.choice1, &out.choice2, &out.choice3, &out.choice4};
    for (std::size_t i = 0; i < 4; ++i) {
      const RawAnswer& a = q.answers[i];
      *choices[i] = decode(a.text, "choice" + std::to_string(i + 1), markup);
      // Answers are numbered from 1 in the bank: a '=' on the third one gives 3.
      if (a.right) out.answer = static_cast<int>(i) + 1;
    }
    if (q.general) out.explanation = decode(*q.general, "explanation", markup);
  } catch (const Unsupported& u) {
    report.refuse_or_skip(u, options);
    return;
  } catch (const Failure& f) {
    // The fault is recorded and not passed on, so the parser continues with the next question,
    // unlike after a fault in the file's structure.
    report.fault(q.line, f);
    return;
  }
  // Placed after the try block so that a question which was refused or faulty gives no warning
  // about its feedback.
  for (const RawAnswer& a : q.answers)
    if (a.feedback) {
      report.warn_once(Once::feedback, a.line,
                       "feedback on an answer (#...) is not kept: the bank has no place for it");
      break;
    }
  report.keep(std::move(out));
}

// --- writing ------------------------------------------------------------------

// The escapes the reader takes back; line feeds as \n so a text keeps one line.
std::string escaped(std::string_view utf8) {
  std::string out;
  // Going byte by byte is fine for UTF-8, since the marks are ASCII and do not occur inside a
  // longer character. The backslash is itself escaped, which keeps a backslash followed by n in
  // the bank apart from a line feed.
  for (const char c : utf8) {
    if (c == '\n') {
      out += "\\n";
      continue;
    }
    if (escapable(c)) out += '\\';
    out += c;
  }
  return out;
}

// A bank text as GIFT. A text that begins like a format marker gets [plain]
// before it, so the reader keeps the marker as text.
std::string gift_text(std::string_view cp437) {
  const std::string utf8 = text_to_utf8(cp437);
  // Escaping leaves square brackets alone, so a leading marker can still be recognised afterwards.
  // A bank text "[html]" is written as "[plain][html]".
  std::string out = escaped(utf8);
  for (const auto& format : kFormats)
    if (out.starts_with(format.first)) return "[plain]" + out;
  return out;
}

}  // namespace

ReadResult read_gift(std::string_view utf8, const std::string& source, const ReadOptions& options) {
  Reader reader(source, options);
  const std::string text = with_lf_line_ends(without_bom(utf8));
  // The input does not copy its data: `text` has to live until parsing ends, as the raw texts in
  // the reader point into it.
  pegtl::memory_input<> in(text.data(), text.size(), source);
  try {
    if (!pegtl::parse<g::document, action>(in, reader))
      fail_at(source, line_of(in), "not a GIFT file");
  } catch (const Failure& f) {  // a fault of the file's structure: reading stops there
    reader.report.fault(line_of(in), f);
  }
  // Also reached after a fault of structure; the questions finished before it have already been
  // handed to report.
  return reader.report.finish(options);
}

WriteResult write_gift(const Bank& bank) {
  WriteResult result;
  std::ostringstream out;
  out << "// vekstudy question bank, written by vekbank export.\n\n";
  std::optional<int> category;  // the subject the last $CATEGORY names; nullopt: none
  bool first = true;
  for (const HeldRecord& r : records_to_write(bank, result.warnings)) {
    const QuestionStructure& q = r.q;
    std::optional<int> subject;
    if (in_one_to_four(q.subject_number)) {
      subject = q.subject_number;
    } else if (q.subject_number == 0) {
      result.warnings.push_back(record_named(r.number) +
                                " has no subject; import asks for one for it");
    } else {
      result.warnings.push_back(record_named(r.number) + ": subject " +
                                std::to_string(q.subject_number) +
                                " is not one of 1 to 4 and is left out");
    }
    // Written when the subject changes. A question without one that follows a question with one
    // needs the bare top path, or the reader would carry the old subject over. Subjects 2, 2,
    // none, 2 give three such lines, before the first, third and fourth question.
    if (subject != category && (subject || !first)) {
      out << "$CATEGORY: $course$/top"
          << (subject ? "/" + std::string(plain_subject_name(*subject)) : "") << "\n\n";
    }
    category = subject;
    first = false;

    const auto fields = text_fields(q);
    // The reader trims its texts, so outer blanks do not survive a round trip. kTextKeys is
    // indexed alongside the fields to name the one concerned.
    for (std::size_t i = 0; i < fields.size(); ++i) {
      const std::string_view text = field_text(*fields[i]);
      if (!text.empty() && (text.front() == ' ' || text.back() == ' '))
        result.warnings.push_back(record_named(r.number, kTextKeys[i]) +
                                  ": the blanks at its start or end are lost in GIFT");
    }
    const bool answer_ok = in_one_to_four(q.answer);
    if (!answer_ok)
      result.warnings.push_back(record_named(r.number) + ": answer " + std::to_string(q.answer) +
                                " is not one of 1 to 4; written with no right answer, which "
                                "import refuses");

    // The record number goes out as the title, from which title_number() takes it back.
    out << "::" << r.number << ":: " << gift_text(field_text(q.Question_text)) << " {\n";
    const std::string_view choices[] = {field_text(q.Choice1), field_text(q.Choice2),
                                        field_text(q.Choice3), field_text(q.Choice4)};
    for (int i = 0; i < 4; ++i) {
      const std::string text = gift_text(choices[i]);
      // A blank keeps a text that starts with '%' from reading as a weight.
      out << '\t' << (answer_ok && q.answer == i + 1 ? '=' : '~')
          << (text.starts_with('%') ? " " : "") << text << '\n';
    }
    const std::string_view explanation = field_text(q.Explanation);
    // The general feedback has to follow the answers inside the block. A '#' within the texts is
    // escaped and cannot be mistaken for its start.
    if (!explanation.empty()) out << "\t####" << gift_text(explanation) << '\n';
    // The blank line ends the question. Without it the next question would be read as text after
    // this block, and its '{' as a second block.
    out << "}\n\n";
  }
  result.document = out.str();
  return result;
}

}  // namespace vekbank
