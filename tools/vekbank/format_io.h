// Choosing a file's format by its name or --format, and reading or writing a
// bank through the chosen one.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vekbank/formats.h"
#include "vekbank/placement.h"

namespace vekbank {

// "yaml", "gift", "aiken", "csv": the names --format takes.
const char* format_name(Format format);
std::optional<Format> format_named(std::string_view name);

// The format `given`, else the one the file name's extension says (.yaml,
// .yml, .gift, .aiken, .csv), else YAML, which every name meant before the
// other formats came. A .txt file is refused without `given`: it is as likely
// Aiken as anything else.
Format choose_format(const std::string& file, std::optional<Format> given);

// A file's questions. A YAML document is read with the import rules: every
// entry has its number and subject.
ReadResult read_questions(std::string_view text, Format format, const std::string& source,
                          const ReadOptions& options);

// A document's questions placed in `bank` (which holds at least the 307
// records of a complete bank): the numbers they took, in file order, and the
// reading's warnings in `read`. Every fault of the reading and the placing is
// thrown at once as FileFaults, with the bank as it was; a document with no
// question is a Failure "SOURCE: no questions found".
std::vector<int> place_document(std::string_view text, Format format, const std::string& source,
                                const ReadOptions& options, const PlacementOptions& placement,
                                Bank& bank, ReadResult& read);

// "12 questions as 53-64": how many and at which numbers, runs joined by '-'.
std::string placed_summary(std::vector<int> numbers);

// A bank as a document of the format; YAML as export_bank writes it.
WriteResult write_bank_as(const Bank& bank, Format format);

}  // namespace vekbank
