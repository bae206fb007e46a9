// Faults in a bank that the program would trip over or show oddly. Import
// asks the same questions of each record it writes, so that what it lets in
// is what check finds sound or what import has warned of.
#include <cstdio>

#include "vekbank/format_support.h"
#include "vekbank/vekbank.h"

namespace vekbank {
namespace {

// The one range test for subject and answer numbers alike; 0 and negative values fail it.
bool in_range(int16_t value) {
  return value >= 1 && value <= 4;
}

// Takes an unsigned char so that a byte such as 0xE9 cannot arrive negative and print with extra
// digits; the four characters and their NUL fit the buffer.
std::string hex_byte(unsigned char byte) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%02X", byte);
  return text;
}

}  // namespace

// Only these two kinds pass as warnings. A kind added to the enum is refused unless it is listed
// here.
bool import_refuses(FindingKind kind) {
  return kind != FindingKind::editor_length && kind != FindingKind::control_bytes;
}

// A negative field marks a finding about the whole record and gives an empty name.
std::string_view finding_field(const Finding& finding) {
  return finding.field < 0 ? std::string_view()
                           : kTextKeys[static_cast<std::size_t>(finding.field)];
}

// The text alone does not tell which field it came from, so field stays -1 here and
// record_findings fills it in.
std::vector<Finding> text_findings(std::string_view text) {
  std::vector<Finding> findings;
  if (text.size() >= kTextSize) {
    findings.push_back({FindingKind::no_nul, -1, "no NUL in its 500 bytes"});
  } else if (text.size() > kEditorTextCapacity) {
    findings.push_back({FindingKind::editor_length, -1,
                        std::to_string(text.size()) + " characters, more than the editor's " +
                            std::to_string(kEditorTextCapacity)});
  }
  int controls = 0;
  std::size_t first = 0;
  // Counts every control byte but keeps the offset of the first alone, from 0: "a\tb\n" gives 2
  // control bytes, the first 0x09 at 1. Without the cast, bytes from 0x80 up would count as
  // control bytes where char is signed.
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (static_cast<unsigned char>(text[at]) < 0x20 && controls++ == 0) first = at;
  }
  if (controls > 0)
    findings.push_back({FindingKind::control_bytes, -1,
                        std::to_string(controls) + " control byte" + (controls > 1 ? "s" : "") +
                            ", the first " + hex_byte(static_cast<unsigned char>(text[first])) +
                            " at " + std::to_string(first)});
  return findings;
}

// An empty record has no findings, wherever it lies, so unused places in the bank stay silent. The
// number serves only the test against the last question.
std::vector<Finding> record_findings(const QuestionStructure& q, int number) {
  std::vector<Finding> findings;
  if (!holds_anything(q)) return findings;
  if (number > kHighestQuestion)
    findings.push_back(
        {FindingKind::past_last_question, -1,
         "lies past question " + std::to_string(kHighestQuestion) + " and is never shown"});
  // A record with a text or a subject is meant as a question: it needs both numbers.
  if (!in_range(q.subject_number))
    findings.push_back({FindingKind::subject, -1,
                        "subject " + std::to_string(q.subject_number) + " is outside 1 to 4"});
  if (!in_range(q.answer))
    findings.push_back(
        {FindingKind::answer, -1, "answer " + std::to_string(q.answer) + " is outside 1 to 4"});
  // The position in this list becomes the finding's field, which finding_field looks up in
  // kTextKeys, so both must keep the same order.
  const auto fields = text_fields(q);
  for (std::size_t i = 0; i < fields.size(); ++i) {
    for (Finding& f : text_findings(field_text(*fields[i]))) {
      f.field = static_cast<int>(i);
      findings.push_back(std::move(f));
    }
  }
  return findings;
}

// Both findings can come from one bank, as when it is cut off inside a record it needs.
std::vector<std::string> size_findings(const Bank& bank) {
  std::vector<std::string> findings;
  if (bank.size() % kRecordSize != 0)
    findings.push_back("size " + std::to_string(bank.size()) + " bytes is not a multiple of " +
                       std::to_string(kRecordSize) + " (" +
                       std::to_string(bank.size() % kRecordSize) + " bytes left over)");
  const int records = complete_records(bank);
  if (records < kBankRecords)
    findings.push_back("only " + std::to_string(records) + " whole records; questions 1 to " +
                       std::to_string(kHighestQuestion) + " need " + std::to_string(kBankRecords));
  return findings;
}

std::vector<std::string> check_bank(const Bank& bank) {
  std::vector<std::string> findings = size_findings(bank);
  const int records = complete_records(bank);
  // Left-over bytes after the last whole record are reported by size alone and never read as a
  // record.
  for (int n = 0; n < records; ++n) {
    for (const Finding& f : record_findings(record_at(bank, n), n)) {
      findings.push_back(record_named(n, finding_field(f)) + ": " + f.what);
    }
  }
  return findings;
}

}  // namespace vekbank
