// Other formats teachers keep their questions in: GIFT and Aiken (the plain-text
// quiz formats of learning platforms) and CSV. Readers turn a file into questions
// with their texts already in code page 437; writers take a whole bank.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "vekbank/vekbank.h"

namespace vekbank {

enum class Format { yaml, gift, aiken, csv };

// A place in a document, "FILE:LINE" (line 0: the document as a whole); every
// fault and warning about a document starts with one.
struct SourceLocation {
  std::string file;
  int line = 0;
  // "FILE:LINE: what", or "FILE: what" for line 0.
  std::string operator()(std::string_view what) const;
  // "FILE:LINE: ", the start of such a message.
  [[nodiscard]] std::string prefix() const { return (*this)({}); }
};

// The faults of one document, in line order: the first kShownFaults of them
// and how many there are.
class FaultList {
 public:
  static constexpr std::size_t kShownFaults = 20;
  void add(int line, std::string message);
  void add(const FaultList& other);
  [[nodiscard]] bool empty() const { return total_ == 0; }
  [[nodiscard]] std::size_t total() const { return total_; }
  // The shown lines, sorted by line.
  [[nodiscard]] std::vector<std::string> shown() const;
  // Throws FileFaults when there is any.
  void raise_if_any() const;

 private:
  std::vector<std::pair<int, std::string>> shown_;
  std::size_t total_ = 0;
};

// A document refused for its faults: what() is the first of them.
class FileFaults : public Failure {
 public:
  FileFaults(std::vector<std::string> lines, std::size_t total);
  [[nodiscard]] const std::vector<std::string>& lines() const { return lines_; }
  // Faults beyond the lines: "and N more".
  [[nodiscard]] std::size_t more() const { return total_ - lines_.size(); }

 private:
  std::vector<std::string> lines_;
  std::size_t total_;
};

// What the texts of a file are written in.
enum class Markup { plain, html, markdown };

// One question as a source file gives it, before it has a place in a bank.
struct SourceQuestion {
  int line = 0;                // where it starts in the file, 1-based, for errors
  std::optional<int> number;   // a number the file gives (CSV `number`, GIFT `::12::`)
  std::optional<int> subject;  // 1 to 4 when the file names one
  std::string category;        // a GIFT category that names no subject, for the message
  int answer = 0;              // 1 to 4
  std::string question, choice1, choice2, choice3, choice4, explanation;  // code page 437
};

struct ReadOptions {
  bool skip_unsupported = false;                 // skip (with a warning) instead of refusing
  bool html = false;                             // CSV and Aiken texts are HTML (--html)
  std::optional<char> separator = std::nullopt;  // CSV: ',', ';' or '\t'; else told by the header
  bool keep_faults = false;  // return the faults in the result instead of throwing
};

struct ReadResult {
  std::vector<SourceQuestion> questions;
  std::vector<std::string> warnings;  // "FILE:LINE: ..." lines for standard error
  int skipped = 0;                    // questions skipped as unsupported
  std::size_t not_kept = 0;           // questions past the most a bank holds, only counted
  FaultList faults;                   // with keep_faults; else thrown as FileFaults
};

// Each reads the whole file and throws FileFaults with every fault it found
// (unless keep_faults); `source` names the file in messages.
ReadResult read_gift(std::string_view utf8, const std::string& source, const ReadOptions& options);
ReadResult read_aiken(std::string_view utf8, const std::string& source, const ReadOptions& options);
ReadResult read_csv(std::string_view utf8, const std::string& source, const ReadOptions& options);

struct WriteResult {
  std::string document;               // UTF-8
  std::vector<std::string> warnings;  // what the format could not carry
};

// One question per record that holds anything, in record order.
WriteResult write_gift(const Bank& bank);
WriteResult write_aiken(const Bank& bank);
WriteResult write_csv(const Bank& bank);

}  // namespace vekbank
