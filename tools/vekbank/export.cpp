// A bank as a YAML document. yaml-cpp's emitter writes literal blocks without
// indentation indicators or keep chomping, which loses leading blanks and
// trailing line feeds, so the entries are written here; the tests read every
// document back with yaml-cpp.
#include <sstream>

#include "vekbank/format_support.h"
#include "vekbank/vekbank.h"

namespace vekbank {
namespace {

constexpr const char* kHeader =
    "# vekstudy question bank, written by vekbank export.\n"
    "# Texts are code page 437 in the bank and UTF-8 here; see vekbank --help.\n";

// Entries are "  - key: value" with the mapping at indentation 4, so a block
// scalar's content stands at column 6 and an indicator of 2 says so.
constexpr const char* kContentIndent = "      ";

// The text as a literal block scalar that reads back exactly: the chomping
// indicator keeps the trailing line feeds, the indentation indicator keeps
// leading blanks and leading empty lines.
void write_block(std::ostream& out, const std::string& text) {
  if (text.empty()) {
    out << " |-\n";  // an empty block reads back as the empty text
    return;
  }
  std::size_t body_end = text.find_last_not_of('\n');
  const std::string body = body_end == std::string::npos ? "" : text.substr(0, body_end + 1);
  const std::size_t trailing = text.size() - body.size();
  out << " |";
  if (text.front() == ' ' || text.front() == '\n') out << '2';
  std::size_t extra_empty_lines = 0;
  if (trailing == 0) {
    out << '-';
  } else if (trailing > 1 || body.empty()) {
    out << '+';
    // The last content line's own break is one of the trailing line feeds.
    extra_empty_lines = body.empty() ? trailing : trailing - 1;
  }
  out << '\n';
  if (!body.empty()) {
    std::size_t start = 0;
    while (true) {
      const std::size_t end = body.find('\n', start);
      const std::string line = body.substr(start, end == std::string::npos ? end : end - start);
      if (!line.empty()) out << kContentIndent << line;
      out << '\n';
      if (end == std::string::npos) break;
      start = end + 1;
    }
  }
  for (std::size_t i = 0; i < extra_empty_lines; ++i) out << '\n';
}

}  // namespace

ExportResult export_bank(const Bank& bank) {
  ExportResult result;
  std::ostringstream out;
  out << kHeader;
  const int records = complete_records(bank);
  int entries = 0;
  for (int n = 0; n < records; ++n) {
    const QuestionStructure q = record_at(bank, n);
    if (!holds_anything(q)) continue;
    warn_of_refused(n, q, true, result.warnings);
    if (entries++ == 0) out << "questions:\n";
    out << "  - number: " << n << '\n';
    out << "    subject: " << q.subject_number << '\n';
    out << "    answer: " << q.answer << '\n';
    const auto fields = text_fields(q);
    for (std::size_t i = 0; i < fields.size(); ++i) {
      out << "    " << kTextKeys[i] << ':';
      write_block(out, text_to_utf8(field_text(*fields[i])));
    }
  }
  if (entries == 0) out << "questions: []\n";
  if (bank.size() % kRecordSize != 0)
    result.warnings.push_back("the last " + std::to_string(bank.size() % kRecordSize) +
                              " bytes are not a whole record and are left out");
  result.document = out.str();
  return result;
}

}  // namespace vekbank
