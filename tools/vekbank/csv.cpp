// CSV (RFC 4180) with a header row naming the columns number, subject,
// answer, question, choice1 to choice4 and explanation, in any order. libcsv
// splits the fields; the reader feeds it byte by byte so every field knows the
// line it starts on.
#include <csv.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <map>
#include <memory>

#include "text/plain.h"
#include "vekbank/format_support.h"
#include "vekbank/formats.h"

namespace vekbank {
namespace {

constexpr std::array<std::string_view, 9> kColumns = {"number",   "subject", "answer",
                                                      "question", "choice1", "choice2",
                                                      "choice3",  "choice4", "explanation"};

struct Field {
  std::string text;
  int line = 0;
};

struct Row {
  std::vector<Field> fields;
  int line = 0;
};

// libcsv's parser, freed on every way out.
struct Parser {
  csv_parser p{};
  Parser() {
    if (csv_init(&p, CSV_STRICT | CSV_STRICT_FINI) != 0)
      throw Failure("cannot start the CSV parser");
  }
  ~Parser() { csv_free(&p); }
  Parser(const Parser&) = delete;
  Parser& operator=(const Parser&) = delete;
};

class Splitter {
 public:
  explicit Splitter(const std::string& source) : source_(source) {}

  std::vector<Row> split(std::string_view text) {
    Parser parser;
    for (const char c : text) {
      // A field starts with its first byte that is not a blank libcsv drops;
      // a row with its first field.
      const bool line_end = c == '\n' || c == '\r';
      if (!in_field_ && c != ' ' && c != '\t' && !(line_end && !in_row_)) {
        in_field_ = true;
        field_line_ = line_;
        if (!in_row_) {
          in_row_ = true;
          row_line_ = line_;
        }
      }
      if (csv_parse(&parser.p, &c, 1, on_field, on_row, this) != 1)
        throw Failure(source_ + ":" + std::to_string(line_) +
                      ": a stray quote: quote a field whole (\"...\") and double a quote inside "
                      "it (\"\")");
      if (c == '\n') ++line_;
    }
    if (csv_fini(&parser.p, on_field, on_row, this) != 0)
      throw Failure(source_ + ":" + std::to_string(field_line_) +
                    ": a quoted field with no closing quote");
    return std::move(rows_);
  }

 private:
  static void on_field(void* data, std::size_t size, void* self) {
    auto& s = *static_cast<Splitter*>(self);
    s.row_.fields.push_back({std::string(static_cast<const char*>(data), size), s.field_line_});
    s.in_field_ = false;
  }
  static void on_row(int, void* self) {
    auto& s = *static_cast<Splitter*>(self);
    s.row_.line = s.row_line_;
    s.rows_.push_back(std::move(s.row_));
    s.row_ = Row{};
    s.in_field_ = s.in_row_ = false;
  }

  const std::string& source_;
  int line_ = 1;
  int field_line_ = 1, row_line_ = 1;
  bool in_field_ = false, in_row_ = false;
  Row row_;
  std::vector<Row> rows_;
};

class Reader {
 public:
  explicit Reader(const std::string& source) : source_(source) {}

  ReadResult read(std::string_view utf8) {
    std::vector<Row> rows = Splitter(source_).split(without_bom(utf8));
    if (rows.empty()) throw Failure(source_ + ":1: no header row (" + header_line() + ")");
    read_header(rows.front());
    for (std::size_t i = 1; i < rows.size(); ++i) read_row(rows[i]);
    return std::move(result_);
  }

  static std::string header_line() {
    std::string line;
    for (const auto column : kColumns) line += (line.empty() ? "" : ",") + std::string(column);
    return line;
  }

 private:
  std::string at(int line) const { return source_ + ":" + std::to_string(line) + ": "; }

  void read_header(const Row& header) {
    // A sheet saved with another separator gives its whole header as one field.
    if (header.fields.size() == 1) {
      const std::string& only = header.fields[0].text;
      const char* separator = only.find(';') != std::string::npos    ? "';'"
                              : only.find('\t') != std::string::npos ? "tabs"
                                                                     : nullptr;
      if (separator)
        throw Failure(at(header.line) + "the columns are separated by " + separator +
                      "; vekbank reads CSV separated by commas");
    }
    for (std::size_t i = 0; i < header.fields.size(); ++i) {
      const std::string name = vktext::lower(trim_blanks(header.fields[i].text));
      if (std::find(kColumns.begin(), kColumns.end(), name) == kColumns.end())
        throw Failure(at(header.line) + "unknown column '" + header.fields[i].text +
                      "' (the columns: " + header_line() + ")");
      if (!index_.emplace(name, i).second)
        throw Failure(at(header.line) + "column '" + name + "' twice");
    }
    for (const auto column : kColumns)
      if (!index_.count(std::string(column)))
        throw Failure(at(header.line) + "no column '" + std::string(column) +
                      "' (the columns: " + header_line() + ")");
  }

  const Field& field(const Row& row, std::string_view column) const {
    return row.fields[index_.at(std::string(column))];
  }

  // A whole number of decimal digits; nullopt when empty.
  std::optional<int> number(const Field& f, std::string_view column) const {
    const std::string_view text = trim_blanks(f.text);
    if (text.empty()) return std::nullopt;
    int n = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (text.find_first_not_of("0123456789") != std::string_view::npos || ec != std::errc() ||
        end != text.data() + text.size())
      throw Failure(at(f.line) + std::string(column) + " '" + std::string(text) +
                    "' is not a whole number");
    return n;
  }

  void read_row(const Row& row) {
    const bool empty = std::all_of(row.fields.begin(), row.fields.end(),
                                   [](const Field& f) { return trim_blanks(f.text).empty(); });
    if (empty) return;  // a spreadsheet's trailing rows
    if (row.fields.size() != index_.size())
      throw Failure(at(row.line) + std::to_string(row.fields.size()) + " fields; the header has " +
                    std::to_string(index_.size()));
    SourceQuestion q;
    q.line = row.line;
    q.number = number(field(row, "number"), "number");

    const Field& subject = field(row, "subject");
    if (const auto named = subject_named(subject.text)) {
      q.subject = named;
    } else if (!trim_blanks(subject.text).empty()) {
      const std::string_view text = trim_blanks(subject.text);
      if (text.size() != 1 || !in_one_to_four(text[0] - '0'))
        throw Failure(at(subject.line) + "subject '" + std::string(text) +
                      "' is neither 1 to 4 nor a subject's name");
      q.subject = text[0] - '0';
    }

    const Field& answer = field(row, "answer");
    const std::string_view a = trim_blanks(answer.text);
    if (a.empty()) throw Failure(at(answer.line) + "no answer (1 to 4)");
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(a[0])));
    if (a.size() == 1 && c >= '1' && c <= '4') {
      q.answer = c - '0';
    } else if (a.size() == 1 && c >= 'A' && c <= 'D') {
      q.answer = c - 'A' + 1;
    } else {
      throw Failure(at(answer.line) + "answer '" + std::string(a) + "' is not one of 1 to 4");
    }

    std::string* texts[] = {&q.question, &q.choice1, &q.choice2,
                            &q.choice3,  &q.choice4, &q.explanation};
    for (std::size_t i = 0; i < 6; ++i) {
      const Field& f = field(row, kTextKeys[i]);
      *texts[i] = file_text_to_text(f.text, source_, f.line, kTextKeys[i]);
    }
    result_.questions.push_back(std::move(q));
  }

  const std::string& source_;
  std::map<std::string, std::size_t> index_;  // column name -> position in a row
  ReadResult result_;
};

// A text field: always quoted, so blanks and line breaks stay.
std::string csv_field(std::string_view utf8) {
  const std::size_t size = csv_write(nullptr, 0, utf8.data(), utf8.size());
  std::string out(size, '\0');
  csv_write(out.data(), out.size(), utf8.data(), utf8.size());
  return out;
}

}  // namespace

// Every row is a question a bank can hold, so there is nothing to skip.
ReadResult read_csv(std::string_view utf8, const std::string& source, const ReadOptions&) {
  return Reader(source).read(utf8);
}

WriteResult write_csv(const Bank& bank) {
  WriteResult result;
  std::string out = Reader::header_line() + "\r\n";
  for (const HeldRecord& r : records_to_write(bank, result.warnings)) {
    const QuestionStructure& q = r.q;
    out += std::to_string(r.number) + ",";
    if (q.subject_number == 0) {
      result.warnings.push_back(record_named(r.number) +
                                " has no subject; import asks for one for it");
    } else {
      if (!in_one_to_four(q.subject_number))
        result.warnings.push_back(record_named(r.number) + ": subject " +
                                  std::to_string(q.subject_number) +
                                  " is not one of 1 to 4; import refuses it");
      out += std::to_string(q.subject_number);
    }
    if (!in_one_to_four(q.answer))
      result.warnings.push_back(record_named(r.number) + ": answer " + std::to_string(q.answer) +
                                " is not one of 1 to 4; import refuses it");
    out += "," + std::to_string(q.answer);
    for (const auto* field : text_fields(q))
      out += "," + csv_field(text_to_utf8(field_text(*field)));
    out += "\r\n";
  }
  result.document = std::move(out);
  return result;
}

}  // namespace vekbank
