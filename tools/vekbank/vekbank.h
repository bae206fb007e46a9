// The bank tool's library: a bank file's bytes to and from a readable YAML
// document, and the checks and counts over a bank. main.cpp only parses the
// command line; everything here takes bytes, streams or paths and returns results.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "record/bank_format.h"
#include "record/record.h"
#include "text/printable.h"

namespace vekbank {

// A failure to report as "vekbank: <what>" with exit status 1. Its text is
// escaped when it is made: it quotes documents, banks and arguments, and what()
// must be whole (a NUL would end it) and safe for a terminal.
class Failure : public std::runtime_error {
 public:
  explicit Failure(const std::string& what) : std::runtime_error(vktext::printable_text(what)) {}
};

// The bytes of a bank file.
using Bank = std::vector<unsigned char>;

// Records 0 to 306: a bank the program can read every question of.
inline constexpr int kBankRecords = kHighestQuestion + 1;

// The six texts of a record in the order an entry lists them, with their YAML keys.
inline constexpr std::array<const char*, 6> kTextKeys = {"question", "choice1", "choice2",
                                                         "choice3",  "choice4", "explanation"};

// Records that lie wholly inside the bank, and one of them decoded.
int complete_records(const Bank& bank);
QuestionStructure record_at(const Bank& bank, int number);
// The six text fields in kTextKeys order.
std::array<const char (*)[kTextSize], 6> text_fields(const QuestionStructure& q);
std::array<char (*)[kTextSize], 6> text_fields(QuestionStructure& q);
// True when a record holds a subject, an answer or any text.
bool holds_anything(const QuestionStructure& q);

// --- files ----------------------------------------------------------------
// The most a bank file may hold: records 0 to 306. A longer file, or anything
// but a regular file (a device, a FIFO), is refused before it is read whole.
inline constexpr std::size_t kBankFileLimit = std::size_t{kBankRecords} * kRecordSize;
// The most a source document may hold, far above the text of the fullest bank.
inline constexpr std::size_t kDocumentLimit = std::size_t{16} << 20;

Bank read_bank(const std::filesystem::path& file);
// "-" reads standard input; at most kDocumentLimit bytes from anything.
std::string read_text_file(const std::filesystem::path& file);
// How messages name a document: "<stdin>" for "-", else its name.
std::string source_name(const std::string& file);
// Writes a temporary file beside `target` and renames it into place, so the
// target is either the old file or the whole new one. Only a regular file is
// replaced, through a symbolic link the file it points to; the replaced file's
// mode (and, for root, its owner) is kept. Without `overwrite` an existing
// target is refused, also one that appears while the file is written. SIGINT,
// SIGTERM and SIGHUP remove the temporary file before the process ends.
// `before_rename` runs with the temporary file once it is complete, just
// before it takes the target's place; a throw from it leaves the target alone.
void write_file_atomically(
    const std::filesystem::path& target, std::string_view bytes, bool overwrite,
    const std::function<void(const std::filesystem::path& temp)>& before_rename = {});
// A Failure when `output` is the very file `input` is (the same device and
// inode, through any name or link; "-" is standard input or output): a
// command never writes over what it reads, --force or not.
void refuse_writing_over_input(const std::filesystem::path& input,
                               const std::filesystem::path& output);

// --- texts ----------------------------------------------------------------
// Bank text (code page 437) as UTF-8: a line feed stays a line feed, every
// other byte becomes its glyph, control bytes included.
std::string text_to_utf8(std::string_view cp437);
// The way back; `where` names the entry and field in the error. Invalid UTF-8,
// a NUL and a character with no code page 437 form are errors.
std::string utf8_to_text(std::string_view utf8, const std::string& where);
// "U+20AC": how messages name a character.
std::string code_point_name(char32_t cp);
// A bank text must fit its field with the NUL that ends it: 499 characters at
// most. Throws Failure("<where>: N characters, more than 499") otherwise.
void check_text_size(std::string_view text, const std::string& where);

// --- export and import -------------------------------------------------------
struct ExportResult {
  std::string document;               // the YAML document, UTF-8
  std::vector<std::string> warnings;  // what an import of it will refuse
};
// One entry per record that holds anything: a subject, an answer or a text.
ExportResult export_bank(const Bank& bank);
// A complete bank of 307 records from a document; `source` names it in errors.
// What check would find in a record is refused (a subject or an answer outside
// 1 to 4) or kept with a line in `warnings` (a text past the editor's 498
// characters, a line feed or other control byte), "FILE:LINE: what".
Bank import_document(std::string_view yaml, const std::string& source,
                     std::vector<std::string>& warnings);
Bank import_document(std::string_view yaml, const std::string& source);

// --- check and stats ---------------------------------------------------------
// What check finds in a record; import refuses the first four kinds and keeps
// the others with a warning.
enum class FindingKind {
  past_last_question,
  subject,
  answer,
  no_nul,
  editor_length,
  control_bytes
};
struct Finding {
  FindingKind kind;
  int field = -1;    // the text's index in kTextKeys; -1 for the record itself
  std::string what;  // "subject 7 is outside 1 to 4"
};
bool import_refuses(FindingKind kind);
// The text's key ("choice2"), or empty for a finding about the record itself.
std::string_view finding_field(const Finding& finding);
// The findings of one text (field -1), and of a record at `number` with its texts.
std::vector<Finding> text_findings(std::string_view text);
std::vector<Finding> record_findings(const QuestionStructure& q, int number);
// Every finding as one line naming its record; empty when the bank is sound.
std::vector<std::string> check_bank(const Bank& bank);
// The first of them: a size that is not whole records or short of 307 records.
std::vector<std::string> size_findings(const Bank& bank);
// Questions of subjects 1 to 4 as the section count finds them: records 1 to
// 306 that lie wholly inside the bank with that subject number.
std::array<int, 4> count_questions(const Bank& bank);
std::string format_stats(const std::array<int, 4>& counts);

}  // namespace vekbank
