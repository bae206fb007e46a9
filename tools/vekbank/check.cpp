// Faults in a bank that the program would trip over or show oddly.
#include <cstdio>

#include "vekbank/vekbank.h"

namespace vekbank {
namespace {

bool in_range(int16_t value) {
  return value >= 1 && value <= 4;
}

// The result takes four characters and the NUL, so 8 bytes suffice; byte 9 gives 0x09.
std::string hex_byte(unsigned char byte) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%02X", byte);
  return text;
}

// Appends to the caller's list instead of throwing, so one field can give both a length finding
// and a control-byte finding, and the later fields are still looked at.
void check_texts(const QuestionStructure& q, const std::string& name,
                 std::vector<std::string>& findings) {
  const auto fields = text_fields(q);
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const std::string_view text = field_text(*fields[i]);
    const std::string where = name + " " + kTextKeys[i];
    // Tested before the editor's capacity, so a text filling its whole field gets this finding and
    // not a second one about length.
    if (text.size() == kTextSize) {
      findings.push_back(where + ": no NUL in its 500 bytes");
    } else if (text.size() > kEditorTextCapacity) {
      findings.push_back(where + ": " + std::to_string(text.size()) +
                         " characters, more than the editor's " +
                         std::to_string(kEditorTextCapacity));
    }
    int controls = 0;
    std::size_t first = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
      // Without the cast, bytes from 0x80 up could be negative and count as controls. The
      // post-increment lets only the first hit set the position: in "a", tab, "b", newline the
      // count is 2 and the first is at 1.
      if (static_cast<unsigned char>(text[at]) < 0x20 && controls++ == 0) first = at;
    }
    if (controls > 0)
      findings.push_back(where + ": " + std::to_string(controls) + " control byte" +
                         (controls > 1 ? "s" : "") + ", the first " +
                         hex_byte(static_cast<unsigned char>(text[first])) + " at " +
                         std::to_string(first));
  }
}

}  // namespace

// Both findings can come from one bank. Surplus whole records give none here; check_bank reports
// them one by one if they hold anything.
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
  for (int n = 0; n < records; ++n) {
    const QuestionStructure q = record_at(bank, n);
    // Blank records are skipped first, or their unset subject and answer would each be reported.
    if (!holds_anything(q)) continue;
    const std::string name = "record " + std::to_string(n);
    if (n > kHighestQuestion)
      findings.push_back(name + ": lies past question " + std::to_string(kHighestQuestion) +
                         " and is never shown");
    // A record with a text or a subject is meant as a question: it needs both numbers.
    if (!in_range(q.subject_number))
      findings.push_back(name + ": subject " + std::to_string(q.subject_number) +
                         " is outside 1 to 4");
    if (!in_range(q.answer))
      findings.push_back(name + ": answer " + std::to_string(q.answer) + " is outside 1 to 4");
    check_texts(q, name, findings);
  }
  return findings;
}

}  // namespace vekbank
