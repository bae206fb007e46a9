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

// "FILE:LINE: FIELD", the start of a message about one field of a file.
std::string field_at(const std::string& source, int line, std::string_view field);

// Refuses the file: Failure "FILE:LINE: what".
[[noreturn]] void fail_at(const std::string& source, int line, std::string_view what);

// The line a PEGTL reader's input stands at, counted from 1.
int line_of(const auto& in) {
  return static_cast<int>(in.position().line);
}

// One line of a file's UTF-8 as bank text (no line feed in it).
std::string line_to_text(std::string_view utf8, const std::string& source, int line,
                         std::string_view field);

// A text of a file that starts on `first_line` and may run over several lines
// (CR LF or LF) as bank text: line feeds kept, each error on its own line, and
// the whole checked against the size of a field.
std::string file_text_to_text(std::string_view utf8, const std::string& source, int first_line,
                              std::string_view field);

// Surrounding blanks (space, tab) off (text/plain.h).
using vktext::trim_blanks;

// A question the file holds but a bank cannot; thrown by a reader's checks and
// caught where the question is finished, which refuses or skips it.
struct Unsupported {
  int line;
  std::string what;
};

// Refuses the question (Failure "FILE:LINE: what") or, with skip_unsupported,
// counts it as skipped with one warning line.
void refuse_or_skip(const Unsupported& u, const std::string& source, const ReadOptions& options,
                    ReadResult& result);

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

// "record N" or "record N choice2", the start of a writer's warning.
std::string record_named(int number, std::string_view field = {});

bool in_one_to_four(int n);

}  // namespace vekbank
