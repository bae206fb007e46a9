// What the GIFT, Aiken and CSV readers and writers share: subject names, texts
// from a file line by line, the refusal of a question the bank cannot hold, and
// the records a writer takes with the warnings every format gives for them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/plain.h"
#include "vekbank/formats.h"

namespace vekbank {

// --- reading ------------------------------------------------------------------

// The text without the byte-order mark some editors put at the start of UTF-8.
std::string_view without_bom(std::string_view utf8);

// The subject (1 to 4) a name gives: the list box's names compared without case
// and surrounding blanks, also without their " QUESTIONS" ("TYPE II").
std::optional<int> subject_named(std::string_view name);

// The subjects' names as a file may give them: "CORE, TYPE I, TYPE II, TYPE III".
std::string subject_names();

// "FILE:LINE: FIELD", the start of a message about one field of a file.
std::string field_at(const std::string& source, int line, std::string_view field);

// Refuses the file: Failure "FILE:LINE: what".
[[noreturn]] void fail_at(const std::string& source, int line, std::string_view what);

// The line a PEGTL reader's input stands at, counted from 1.
int line_of(const auto& in) {
  return static_cast<int>(in.position().line);
}

// The text with every line end (CR LF, a lone CR, LF) as one LF, so that the
// readers and their line numbers see one kind.
std::string with_lf_line_ends(std::string_view text);

// A question the file holds but a bank cannot; thrown by a reader's checks and
// caught where the question is finished, which refuses or skips it.
struct Unsupported {
  int line;
  std::string what;
};

// The warnings a reader gives once for a file, however often their cause occurs.
enum class Once { line_break, folded, title, escape, feedback };

// What a reader finds in one file besides its questions: the faults, every one
// of them (the file then changes nothing), and the warnings. It also makes the
// file's texts bank texts, with the repairs a teacher's file needs.
class FileReport {
 public:
  FileReport(const std::string& source, ReadResult& result) : source_(source), result_(result) {}

  [[nodiscard]] const std::string& source() const { return source_; }
  [[nodiscard]] SourceLocation at(int line) const { return {source_, line}; }

  void fault(int line, std::string_view what) { result_.faults.add(line, at(line)(what)); }
  // A Failure thrown for the question that starts on `line`; its message
  // names its own line already.
  void fault(int line, const Failure& failure) { result_.faults.add(line, failure.what()); }
  void warn(int line, std::string_view what) { result_.warnings.push_back(at(line)(what)); }
  void warn_once(Once kind, int line, std::string_view what);

  // A question read: kept up to the most a bank holds, past that only counted.
  void keep(SourceQuestion question);

  // Refuses the question (a fault "FILE:LINE: what" that names the way out)
  // or, with skip_unsupported, counts it as skipped with one warning line.
  void refuse_or_skip(const Unsupported& u, const ReadOptions& options);

  // The file read: its result, or its faults thrown as FileFaults unless the
  // options keep them.
  ReadResult finish(const ReadOptions& options);

  // A new question starts: media it drops are told once for it.
  void start_question(int line) { question_line_ = line; }

  // UTF-8 without line breaks as bank text. A typographic quote, dash or
  // ellipsis becomes its plain form (told once for the file), a tab a blank;
  // any other character without a code page 437 form is a Failure naming it.
  std::string bank_text(std::string_view utf8, int line, std::string_view field);

  // A text a file gives, starting on `line`, as bank text: markup made plain,
  // each line break (and the blanks around it) one blank, and its size checked
  // (a Failure past 499 characters, a warning past the editor's 498).
  std::string text(std::string_view utf8, int line, std::string_view field,
                   Markup markup = Markup::plain);

  // The field-size checks alone, for a text put together from several.
  void check_size(std::string_view text, int line, std::string_view field);

  // `markup` made plain (line breaks as '\n'), media told once per question.
  std::string plain(std::string_view utf8, int line, Markup markup);

  // Line breaks (and the blanks around them) as one blank; none at the start or end.
  std::string joined(std::string_view utf8, int line);

  // Appends `next`, the line after a line break, to `out`: the break and the
  // blanks around it one blank, told once for the file at `line` (with `note`).
  void join_line(std::string& out, std::string_view next, int line, std::string_view note = {});

 private:
  const std::string& source_;
  ReadResult& result_;
  std::vector<Once> told_;
  int question_line_ = 0;
  int media_told_for_ = -1;
};

// Surrounding blanks (space, tab) off (text/plain.h).
using vktext::trim_blanks;

// --- writing ------------------------------------------------------------------

// A record that holds anything, as a writer takes it.
struct HeldRecord {
  int number = 0;
  QuestionStructure q{};
};

// The records that hold anything, in record order, with the warnings every
// format gives: a record past the last question, a text with no NUL; and, for a
// format that writes the numbers (`numbered`), record 0, a number import
// refuses. What a subject or answer out of 1 to 4 becomes is each writer's own
// warning.
std::vector<HeldRecord> records_to_write(const Bank& bank, std::vector<std::string>& warnings,
                                         bool numbered = true);

// A finding import keeps (import_refuses is false), as its warning's words:
// what check says and what keeping it means.
std::string kept_finding(const Finding& finding);

// What import refuses in a record, as a writer's warnings: a record past the
// last question, a text with no NUL, and with `numbers` a subject or an answer
// outside 1 to 4 (the formats whose writers have their own words for these
// leave them out).
void warn_of_refused(int number, const QuestionStructure& q, bool numbers,
                     std::vector<std::string>& warnings);

// "record N" or "record N choice2", the start of a writer's or check's line.
std::string record_named(int number, std::string_view field = {});

bool in_one_to_four(int n);

}  // namespace vekbank
