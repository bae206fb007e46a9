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

// header_line prints the names in this order, and write_csv writes its values by position, so the
// two must change together.
constexpr std::array<std::string_view, 9> kColumns = {"number",   "subject", "answer",
                                                      "question", "choice1", "choice2",
                                                      "choice3",  "choice4", "explanation"};

// The columns a row must have; the others may be missing.
constexpr std::array<std::string_view, 6> kRequired = {"question", "choice1", "choice2",
                                                       "choice3",  "choice4", "answer"};

// The line is where the field starts; a quoted field with line breaks ends further down.
struct Field {
  std::string text;
  int line = 0;
};

// libcsv's parser, freed on every way out.
struct Parser {
  csv_parser p{};
  explicit Parser(char separator) {
    if (csv_init(&p, CSV_STRICT | CSV_STRICT_FINI) != 0)
      throw Failure("cannot start the CSV parser");
    csv_set_delim(&p, static_cast<unsigned char>(separator));
  }
  ~Parser() { csv_free(&p); }
  Parser(const Parser&) = delete;
  Parser& operator=(const Parser&) = delete;
};

const char* separator_name(char c) {
  return c == ';' ? "';'" : c == '\t' ? "tabs" : "','";
}

// The separator the header line uses most of: ',' ';' or a tab (',' when none).
char separator_of(std::string_view text) {
  const std::string_view header = text.substr(0, text.find('\n'));
  char best = ',';
  std::ptrdiff_t most = 0;
  for (const char c : {',', ';', '\t'}) {
    const auto n = std::count(header.begin(), header.end(), c);
    if (n > most) best = c, most = n;
  }
  return best;
}

// Reads the rows as libcsv gives them, one at a time, so that memory holds one
// row and the questions, whatever the file. The reader feeds libcsv byte by
// byte so every field knows the line it starts on.
class Reader {
 public:
  Reader(const std::string& source, const ReadOptions& options)
      : source_(source), options_(options) {}

  ReadResult read(std::string_view utf8) {
    const std::string text = with_lf_line_ends(without_bom(utf8));
    separator_ = options_.separator.value_or(separator_of(text));
    Parser parser(separator_);
    try {
      for (const char c : text) {
        // A field starts with its first byte that is not a blank libcsv drops;
        // a row with its first field.
        const bool line_end = c == '\n';
        if (!in_field_ && c != ' ' && c != '\t' && c != separator_ && !(line_end && !in_row_)) {
          in_field_ = true;
          field_line_ = line_;
          if (!in_row_) {
            in_row_ = true;
            row_line_ = line_;
          }
        }
        // libcsv grows a field's buffer by its block size: grown by as much as
        // it holds, a long field takes linear time.
        if (parser.p.entry_size > parser.p.blk_size)
          csv_set_blk_size(&parser.p, parser.p.entry_size);
        if (csv_parse(&parser.p, &c, 1, on_field, on_row, this) != 1)
          throw Failure(at(line_) +
                        "a stray quote: quote a field whole (\"...\") and double a quote inside "
                        "it (\"\")");
        if (line_end) ++line_;
      }
      if (csv_fini(&parser.p, on_field, on_row, this) != 0)
        throw Failure(at(field_line_) + "a quoted field with no closing quote");
    } catch (const Failure& f) {  // the file cannot be split further
      report_.fault(line_, f);
    }
    if (!header_read_ && result_.faults.empty())
      report_.fault(1, "no header row (" + header_line() + ")");
    return report_.finish(options_);
  }

  static std::string header_line() {
    std::string line;
    for (const auto column : kColumns) line += (line.empty() ? "" : ",") + std::string(column);
    return line;
  }

 private:
  [[nodiscard]] std::string at(int line) const { return SourceLocation{source_, line}.prefix(); }

  static void on_field(void* data, std::size_t size, void* self) {
    auto& r = *static_cast<Reader*>(self);
    if (!r.in_field_) r.field_line_ = r.line_;
    if (!r.in_row_) r.row_line_ = r.line_, r.in_row_ = true;
    // A row never needs more fields than the columns there can be: past them
    // a row is only counted, so that a line of commas takes no memory.
    if (r.fields_.size() <= kColumns.size())
      r.fields_.push_back({std::string(static_cast<const char*>(data), size), r.field_line_});
    ++r.field_count_;
    r.in_field_ = false;
  }
  static void on_row(int, void* self) {
    auto& r = *static_cast<Reader*>(self);
    if (!r.stopped_) {
      const bool header = !r.header_read_;
      r.header_read_ = true;
      try {
        if (header)
          r.read_header();
        else
          r.read_row();
      } catch (const Failure& f) {
        r.report_.fault(r.row_line_, f);
        r.stopped_ = header;
      }
    }
    r.fields_.clear();
    r.field_count_ = 0;
    r.in_field_ = r.in_row_ = false;
  }

  void read_header() {
    // A sheet saved with another separator gives its whole header as one field.
    if (field_count_ == 1) {
      const std::string& only = fields_[0].text;
      for (const char c : {';', '\t', ','})
        if (c != separator_ && only.find(c) != std::string::npos)
          throw Failure(at(row_line_) + "the columns are separated by " + separator_name(c) +
                        ", not by the " + separator_name(separator_) + " given with --separator");
    }
    for (std::size_t i = 0; i < fields_.size(); ++i) {
      const std::string name = vktext::lower(trim_blanks(fields_[i].text));
      if (std::find(kColumns.begin(), kColumns.end(), name) == kColumns.end()) {
        throw Failure(at(row_line_) + "unknown column '" + fields_[i].text +
                      "' (the columns: " + header_line() + ")");
      }
      if (!index_.emplace(name, i).second) {
        throw Failure(at(row_line_) + "column '" + name + "' twice");
      }
    }
    // Past the columns there are, a name is unknown or a second time: the
    // fields kept (one more than the columns) show which.
    for (const auto column : kRequired)
      if (!index_.contains(std::string(column))) {
        throw Failure(at(row_line_) + "no column '" + std::string(column) +
                      "' (needed: question, choice1 to choice4, answer; may be left out: "
                      "number, subject, explanation)");
      }
  }

  [[nodiscard]] const Field* field(std::string_view column) const {
    const auto it = index_.find(std::string(column));
    return it == index_.end() ? nullptr : &fields_[it->second];
  }

  // A whole number of decimal digits; nullopt when empty.
  [[nodiscard]] std::optional<int> number(const Field& f, std::string_view column) const {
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

  void read_row() {
    const bool empty = std::all_of(fields_.begin(), fields_.end(),
                                   [](const Field& f) { return trim_blanks(f.text).empty(); });
    // A spreadsheet's trailing rows, and blank lines.
    if (empty && (field_count_ == index_.size() || field_count_ == 1)) return;
    if (field_count_ != index_.size()) {
      // Told without a throw: a file may hold millions of such rows.
      report_.fault(row_line_, std::to_string(field_count_) + " fields; the header has " +
                                   std::to_string(index_.size()));
      return;
    }
    report_.start_question(row_line_);
    SourceQuestion q;
    q.line = row_line_;
    if (const Field* f = field("number")) q.number = number(*f, "number");

    if (const Field* subject = field("subject")) {
      if (const auto named = subject_named(subject->text)) {
        q.subject = named;
      } else if (!trim_blanks(subject->text).empty()) {
        const std::string_view text = trim_blanks(subject->text);
        if (text.size() != 1 || !in_one_to_four(text[0] - '0'))
          throw Failure(at(subject->line) + "subject '" + std::string(text) +
                        "' is neither 1 to 4 nor a subject's name (" + subject_names() + ")");
        q.subject = text[0] - '0';
      }
    }

    const Field& answer = *field("answer");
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

    const Markup markup = options_.html ? Markup::html : Markup::plain;
    std::string* texts[] = {&q.question, &q.choice1, &q.choice2,
                            &q.choice3,  &q.choice4, &q.explanation};
    for (std::size_t i = 0; i < 6; ++i)
      if (const Field* f = field(kTextKeys[i]))
        *texts[i] = report_.text(f->text, f->line, kTextKeys[i], markup);
    report_.keep(std::move(q));
  }

  const std::string& source_;
  const ReadOptions& options_;
  ReadResult result_;
  FileReport report_{source_, result_};
  char separator_ = ',';
  std::map<std::string, std::size_t> index_;  // column name -> position in a row
  bool header_read_ = false;
  bool stopped_ = false;       // a fault of the header: the rows cannot be read
  std::vector<Field> fields_;  // the row being read, up to one past the columns
  std::size_t field_count_ = 0;
  int line_ = 1;
  int field_line_ = 1, row_line_ = 1;
  bool in_field_ = false, in_row_ = false;
};

// A text field: always quoted, so blanks and line breaks stay.
std::string csv_field(std::string_view utf8) {
  // With no buffer csv_write only returns the size needed: the bytes, one more for each inner
  // quote, and the two around them. A three-byte text with one quote in the middle needs 6.
  const std::size_t size = csv_write(nullptr, 0, utf8.data(), utf8.size());
  std::string out(size, '\0');
  csv_write(out.data(), out.size(), utf8.data(), utf8.size());
  return out;
}

}  // namespace

// Every row is a question a bank can hold, so there is nothing to skip.
ReadResult read_csv(std::string_view utf8, const std::string& source, const ReadOptions& options) {
  return Reader(source, options).read(utf8);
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
    const auto fields = text_fields(q);
    for (std::size_t i = 0; i < fields.size(); ++i) {
      const std::string_view text = field_text(*fields[i]);
      if (text.find('\n') != std::string_view::npos)
        result.warnings.push_back(record_named(r.number, kTextKeys[i]) +
                                  " holds a line feed, which an import makes a blank");
      out += "," + csv_field(text_to_utf8(text));
    }
    out += "\r\n";
  }
  result.document = std::move(out);
  return result;
}

}  // namespace vekbank
