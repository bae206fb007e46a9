// Shared by the GIFT, Aiken and CSV readers and writers.
#include "vekbank/format_support.h"

#include "record/bank_format.h"
#include "text/plain.h"

namespace vekbank {
std::string_view without_bom(std::string_view utf8) {
  constexpr std::string_view kBom = "\xEF\xBB\xBF";
  if (utf8.substr(0, kBom.size()) == kBom) utf8.remove_prefix(kBom.size());
  return utf8;
}

std::optional<int> subject_named(std::string_view name) {
  const std::string wanted = vktext::lower(trim_blanks(name));
  constexpr std::string_view kSuffix = " questions";
  for (int subject = 1; subject <= 4; ++subject) {
    const std::string full = vktext::lower(plain_subject_name(subject));
    std::string_view shorter = full;
    if (shorter.size() > kSuffix.size() && shorter.ends_with(kSuffix))
      shorter.remove_suffix(kSuffix.size());
    if (wanted == full || wanted == shorter) return subject;
  }
  return std::nullopt;
}

bool in_one_to_four(int n) {
  return n >= 1 && n <= 4;
}

std::string field_at(const std::string& source, int line, std::string_view field) {
  return source + ":" + std::to_string(line) + ": " + std::string(field);
}

void fail_at(const std::string& source, int line, std::string_view what) {
  throw Failure(field_at(source, line, what));
}

std::string line_to_text(std::string_view utf8, const std::string& source, int line,
                         std::string_view field) {
  return utf8_to_text(utf8, field_at(source, line, field));
}

std::string file_text_to_text(std::string_view utf8, const std::string& source, int first_line,
                              std::string_view field) {
  std::string text;
  int line = first_line;
  while (true) {
    const auto end = utf8.find('\n');
    std::string_view piece = utf8.substr(0, end);
    if (end != std::string_view::npos && piece.ends_with('\r')) piece.remove_suffix(1);
    text += line_to_text(piece, source, line, field);
    if (end == std::string_view::npos) break;
    text += '\n';
    utf8.remove_prefix(end + 1);
    ++line;
  }
  check_text_size(text, field_at(source, first_line, field));
  return text;
}

void refuse_or_skip(const Unsupported& u, const std::string& source, const ReadOptions& options,
                    ReadResult& result) {
  if (!options.skip_unsupported) fail_at(source, u.line, u.what);
  result.warnings.push_back(source + ":" + std::to_string(u.line) + ": skipped: " + u.what);
  ++result.skipped;
}

std::string record_named(int number, std::string_view field) {
  std::string name = "record " + std::to_string(number);
  if (!field.empty()) name += " " + std::string(field);
  return name;
}

std::vector<HeldRecord> records_to_write(const Bank& bank, std::vector<std::string>& warnings,
                                         bool numbered) {
  std::vector<HeldRecord> held;
  const int records = complete_records(bank);
  for (int n = 0; n < records; ++n) {
    HeldRecord r{n, record_at(bank, n)};
    if (!holds_anything(r.q)) continue;
    if (n == 0 && numbered)
      warnings.push_back(record_named(n) + " is not a question (1 to " +
                         std::to_string(kHighestQuestion) + "); import refuses it");
    if (n > kHighestQuestion)
      warnings.push_back(record_named(n) + " lies past question " +
                         std::to_string(kHighestQuestion) + "; import refuses it");
    const auto fields = text_fields(r.q);
    for (std::size_t i = 0; i < fields.size(); ++i)
      if (field_text(*fields[i]).size() == kTextSize)
        warnings.push_back(record_named(n, kTextKeys[i]) +
                           " has no NUL (500 characters); import refuses it");
    held.push_back(r);
  }
  if (bank.size() % kRecordSize != 0)
    warnings.push_back("the last " + std::to_string(bank.size() % kRecordSize) +
                       " bytes are not a whole record and are left out");
  return held;
}

}  // namespace vekbank
