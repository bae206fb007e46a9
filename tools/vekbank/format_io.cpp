// Format names, the choice by extension and the dispatch to the readers and writers.
#include "vekbank/format_io.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <utility>

#include "text/plain.h"
#include "vekbank/placement.h"

namespace vekbank {
namespace {

// Searched in both directions: format_name goes from format to name, format_named from name to
// format. A format without a row here has no name that --format could take.
constexpr std::array<std::pair<const char*, Format>, 4> kNames = {{{"yaml", Format::yaml},
                                                                   {"gift", Format::gift},
                                                                   {"aiken", Format::aiken},
                                                                   {"csv", Format::csv}}};

// The keys keep their dot and are lower case, because choose_format compares them with a
// lower-cased extension.
constexpr std::array<std::pair<const char*, Format>, 5> kExtensions = {{{".yaml", Format::yaml},
                                                                        {".yml", Format::yaml},
                                                                        {".gift", Format::gift},
                                                                        {".aiken", Format::aiken},
                                                                        {".csv", Format::csv}}};

}  // namespace

const char* format_name(Format format) {
  for (const auto& [name, f] : kNames)
    if (f == format) return name;
  // Reached only by a value that has no row in kNames.
  return "?";
}

std::optional<Format> format_named(std::string_view name) {
  // The comparison is exact, so "YAML" gives nullopt where "yaml" gives Format::yaml.
  for (const auto& [n, f] : kNames)
    if (name == n) return f;
  return std::nullopt;
}

Format choose_format(const std::string& file, std::optional<Format> given) {
  if (given) return *given;
  // Only the part from the last dot counts: "quiz.gift.CSV" gives ".csv" and so CSV. A name
  // without a dot gives an empty extension, which matches no row and ends as YAML.
  const std::string extension = vktext::lower(std::filesystem::path(file).extension().string());
  for (const auto& [e, f] : kExtensions)
    if (extension == e) return f;
  if (extension == ".txt")
    throw Failure(file +
                  ": cannot tell the format from the name (extension .txt); give --format "
                  "aiken or another format");
  return Format::yaml;
}

ReadResult read_questions(std::string_view text, Format format, const std::string& source,
                          const ReadOptions& options) {
  switch (format) {
    case Format::gift:
      return read_gift(text, source, options);
    case Format::aiken:
      return read_aiken(text, source, options);
    case Format::csv:
      return read_csv(text, source, options);
    case Format::yaml:
      break;
  }
  // YAML takes none of the ReadOptions. What import_document throws passes straight through,
  // whatever keep_faults says.
  ReadResult result;
  result.questions = bank_questions(import_document(text, source, result.warnings));
  return result;
}

std::vector<int> place_document(std::string_view text, Format format, const std::string& source,
                                const ReadOptions& options, const PlacementOptions& placement,
                                Bank& bank, ReadResult& read) {
  // With keep_faults on, a reader returns its faults instead of throwing them, so that they can be
  // raised together with those of the placing.
  ReadOptions keeping = options;
  keeping.keep_faults = true;
  read = read_questions(text, format, source, keeping);
  FaultList faults = read.faults;
  std::vector<int> numbers;
  if (read.not_kept > 0) {
    faults.add(0, source + ": " + std::to_string(read.questions.size() + read.not_kept) +
                      " questions, more than the " + std::to_string(kHighestQuestion) +
                      " a bank holds");
  } else {
    numbers = place_questions(read.questions, source, placement, bank, faults);
  }
  // Raised before the test for an empty list, so a file whose only question is faulty reports that
  // fault and not "no questions found".
  faults.raise_if_any();
  if (read.questions.empty())
    throw Failure(
        source + ": no questions found" +
        (read.skipped > 0 ? " (" + std::to_string(read.skipped) + " skipped)" : std::string()) +
        "; nothing written");
  return numbers;
}

std::string placed_summary(std::vector<int> numbers) {
  std::string out =
      std::to_string(numbers.size()) + (numbers.size() == 1 ? " question as " : " questions as ");
  std::sort(numbers.begin(), numbers.end());
  for (std::size_t i = 0; i < numbers.size();) {
    // j runs to the end of the consecutive run that starts at i: 60, 53, 55, 54 sorted gives "4
    // questions as 53-55, 60". Equal numbers do not join a run.
    std::size_t j = i;
    while (j + 1 < numbers.size() && numbers[j + 1] == numbers[j] + 1) ++j;
    if (i > 0) out += ", ";
    out += std::to_string(numbers[i]);
    if (j > i) out += "-" + std::to_string(numbers[j]);
    i = j + 1;
  }
  return out;
}

WriteResult write_bank_as(const Bank& bank, Format format) {
  switch (format) {
    case Format::gift:
      return write_gift(bank);
    case Format::aiken:
      return write_aiken(bank);
    case Format::csv:
      return write_csv(bank);
    case Format::yaml:
      break;
  }
  ExportResult yaml = export_bank(bank);
  return WriteResult{std::move(yaml.document), std::move(yaml.warnings)};
}

}  // namespace vekbank
