// Shared by the GIFT, Aiken and CSV readers and writers.
#include "vekbank/format_support.h"

#include <algorithm>

#include "record/bank_format.h"
#include "text/cp437.h"
#include "text/plain.h"
#include "text/utf8.h"
#include "vekbank/markup.h"

namespace vekbank {
// The result is a view into the caller's text, which must outlive it. Only one mark is taken off,
// and a text shorter than the mark is returned as it is.
std::string_view without_bom(std::string_view utf8) {
  constexpr std::string_view kBom = "\xEF\xBB\xBF";
  if (utf8.substr(0, kBom.size()) == kBom) utf8.remove_prefix(kBom.size());
  return utf8;
}

namespace {

// The list box's name without its " QUESTIONS": "TYPE II" for "TYPE II QUESTIONS".
std::string_view short_subject_name(int subject) {
  std::string_view name = plain_subject_name(subject);
  constexpr std::string_view kSuffix = " QUESTIONS";
  // The size test keeps a name that is nothing but the suffix whole, so the short form never
  // becomes empty through the cut.
  if (name.size() > kSuffix.size() && name.ends_with(kSuffix)) name.remove_suffix(kSuffix.size());
  return name;
}

}  // namespace

std::optional<int> subject_named(std::string_view name) {
  // The wanted name is trimmed and lower-cased once, then held against the long and the short form
  // of each subject; the lowest matching subject wins.
  const std::string wanted = vktext::lower(trim_blanks(name));
  for (int subject = 1; subject <= 4; ++subject) {
    if (wanted == vktext::lower(plain_subject_name(subject)) ||
        wanted == vktext::lower(short_subject_name(subject)))
      return subject;
  }
  return std::nullopt;
}

std::string subject_names() {
  std::string names;
  for (int subject = 1; subject <= 4; ++subject) {
    names += subject > 1 ? ", " : "";
    names += short_subject_name(subject);
  }
  return names;
}

bool in_one_to_four(int n) {
  return n >= 1 && n <= 4;
}

std::string field_at(const std::string& source, int line, std::string_view field) {
  return SourceLocation{source, line}(field);
}

void fail_at(const std::string& source, int line, std::string_view what) {
  throw Failure(field_at(source, line, what));
}

std::string source_name(const std::string& file) {
  return file == "-" ? "<stdin>" : file;
}

std::string SourceLocation::operator()(std::string_view what) const {
  std::string out = file;
  if (line > 0) out += ":" + std::to_string(line);
  out += ": ";
  out += what;
  return out;
}

void FaultList::add(int line, std::string message) {
  // Counted before the cap is looked at: after 25 faults the list holds 20 lines and a total of
  // 25, from which FileFaults::more() gives 5.
  ++total_;
  // Readers and placement each go down the file, so the first lines of each
  // are all that the merged list can show.
  if (shown_.size() < kShownFaults) shown_.emplace_back(line, std::move(message));
}

void FaultList::add(const FaultList& other) {
  // Sorting has to come before the cut, or early lines of `other` would be lost behind late ones
  // of this list. The sort is stable, so on the same line this list's faults stay first. 15 faults
  // merged with 10 leave 20 shown and a total of 25.
  shown_.insert(shown_.end(), other.shown_.begin(), other.shown_.end());
  std::stable_sort(shown_.begin(), shown_.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  if (shown_.size() > kShownFaults) shown_.resize(kShownFaults);
  total_ += other.total_;
}

std::vector<std::string> FaultList::shown() const {
  // Sorted in a copy, since add() keeps the order of the calls and this method is const. The
  // messages are then moved out of the copy, which leaves the list usable.
  auto sorted = shown_;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string> lines;
  lines.reserve(sorted.size());
  for (auto& [line, message] : sorted) lines.push_back(std::move(message));
  return lines;
}

void FaultList::raise_if_any() const {
  if (!empty()) throw FileFaults(shown(), total_);
}

// The base class is initialised before the members, so lines.front() is read while `lines` is
// still full; only then is it moved into lines_.
FileFaults::FileFaults(std::vector<std::string> lines, std::size_t total)
    : Failure(lines.empty() ? std::string("faults") : lines.front()),
      lines_(std::move(lines)),
      total_(total) {}

std::string with_lf_line_ends(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r') {
      out += text[i];
      continue;
    }
    out += '\n';
    // Skips the LF of a CR LF pair, so that it counts as one line end: "a\r\nb\rc" becomes
    // "a\nb\nc", while "\r\r\n" gives two line feeds.
    if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
  }
  return out;
}

namespace {

// Characters word processors put in for plain ones, and their plain forms.
struct Fold {
  char32_t from;
  const char* to;
};
// One character can become several: the ellipsis 0x2026 turns into three dots. A text may
// therefore grow, which is why its size is checked after the conversion.
constexpr Fold kFolds[] = {
    {0x2018, "'"},   {0x2019, "'"},  {0x201A, "'"},  {0x201B, "'"},   {0x2032, "'"},
    {0x02BC, "'"},   {0x00B4, "'"},  {0x201C, "\""}, {0x201D, "\""},  {0x201E, "\""},
    {0x201F, "\""},  {0x2033, "\""}, {0x2010, "-"},  {0x2011, "-"},   {0x2012, "-"},
    {0x2013, "-"},   {0x2014, "-"},  {0x2015, "-"},  {0x2212, "-"},   {0x2026, "..."},
    {0x2039, "<"},   {0x203A, ">"},  {0x2002, " "},  {0x2003, " "},   {0x2004, " "},
    {0x2005, " "},   {0x2006, " "},  {0x2007, " "},  {0x2008, " "},   {0x2009, " "},
    {0x200A, " "},   {0x202F, " "},  {0x2022, "*"},  {0x20AC, "EUR"}, {0x2122, "(TM)"},
    {0x00A9, "(c)"}, {0x00AE, "(R)"}};

const char* folded(char32_t cp) {
  for (const Fold& f : kFolds)
    if (f.from == cp) return f.to;
  return nullptr;
}

// Tabs are blanks by then: a byte 0x09 of a bank text is the glyph it shows.
bool is_blank(char c) {
  return c == ' ';
}

}  // namespace

void FileReport::keep(SourceQuestion question) {
  // One more than a bank holds, so that placing them tells of it.
  if (result_.questions.size() <= static_cast<std::size_t>(kHighestQuestion))
    result_.questions.push_back(std::move(question));
  else
    ++result_.not_kept;
}

void FileReport::warn_once(Once kind, int line, std::string_view what) {
  // The kind alone decides: a second warning of the same kind is dropped even when its words or
  // its line differ.
  if (std::find(told_.begin(), told_.end(), kind) != told_.end()) return;
  told_.push_back(kind);
  warn(line, std::string(what) + " (said once for the file)");
}

std::string FileReport::bank_text(std::string_view utf8, int line, std::string_view field) {
  const std::string where = field_at(source_, line, field);
  // Every such character of the text, not only the first: one run names them all.
  std::vector<std::pair<std::string, std::string>> missing;  // code, character
  // The callback gives the replacement for a character the converter hands it; an empty cp means
  // bytes that are not UTF-8. Bad bytes and control characters throw at once, while characters
  // without a form are collected and thrown together after the run.
  std::string out = vktext::utf8_to_cp437(
      utf8, [&](std::optional<char32_t> cp, std::string_view character) -> std::string {
        if (!cp) throw Failure(where + ": invalid UTF-8");
        // Tab and line feed lie below 0x20 too, so both must be handled before the control
        // character test that follows.
        if (*cp == U'\t') return " ";
        if (*cp == U'\n') return "\n";  // GIFT's \n: the one line feed a file can give
        if (*cp < 0x20)
          throw Failure(where + ": character " + code_point_name(*cp) +
                        " has no code page 437 form (a control character); leave it out");
        if (const char* plain = folded(*cp)) {
          warn_once(Once::folded, line,
                    "typographic quotes, dashes and other characters without a code page 437 form "
                    "are written in their plain forms ('" +
                        std::string(character) + "' as '" + plain + "')");
          return plain;
        }
        // The pair is looked up first, so a character that occurs three times is named once.
        const std::pair<std::string, std::string> name{code_point_name(*cp), character};
        if (std::find(missing.begin(), missing.end(), name) == missing.end())
          missing.push_back(name);
        // The empty replacement only lets the run go on to the next character. The shortened text
        // never gets out, because a filled `missing` ends in a Failure below.
        return std::string();
      });
  if (missing.size() == 1)
    throw Failure(where + ": character " + missing.front().first + " has no code page 437 form ('" +
                  missing.front().second +
                  "'); the bank's texts are code page 437: write it another way");
  if (!missing.empty()) {
    std::string names;
    for (const auto& [code, character] : missing) {
      if (!names.empty()) names += ", ";
      names.append(code).append(" ('").append(character).append("')");
    }
    throw Failure(where + ": characters " + names +
                  " have no code page 437 form; the bank's texts are code page 437: write them "
                  "another way");
  }
  return out;
}

void FileReport::check_size(std::string_view text, int line, std::string_view field) {
  check_text_size(text, field_at(source_, line, field));
  // Findings that import refuses get no warning from this loop; the others are passed on with what
  // keeping them means.
  for (const Finding& f : text_findings(text))
    if (!import_refuses(f.kind)) warn(line, std::string(field) + ": " + kept_finding(f));
}

std::string FileReport::plain(std::string_view utf8, int line, Markup markup) {
  // Plain text skips the limits below, which exist for the markup parsers; bank_text makes its own
  // character checks.
  if (markup == Markup::plain) return std::string(utf8);
  // The parsers' trees take a hundred and more times the text's size: a text
  // past this, far more than any question's markup, would take gigabytes.
  constexpr std::size_t kMostMarkup = std::size_t{256} * 1024;
  // The limit itself still passes: 262144 bytes are taken, 262145 are refused.
  if (utf8.size() > kMostMarkup)
    throw Failure(at(line)(std::to_string(utf8.size()) + " bytes of marked-up text, more than " +
                           std::to_string(kMostMarkup)));
  // libxml2 and cmark take valid UTF-8 without control characters only (a
  // NUL ends libxml2's text); the error names the text's line.
  for (std::string_view rest = utf8; !rest.empty();) {
    // The loop has no step of its own and ends only because next_code_point takes the character it
    // read off the front of `rest`.
    const auto cp = vktext::next_code_point(rest);
    if (!cp) throw Failure(at(line)("invalid UTF-8"));
    if (*cp < 0x20 && *cp != U'\n' && *cp != U'\t')
      throw Failure(at(line)("character " + code_point_name(*cp) +
                             " has no code page 437 form (a control character); leave it out"));
  }
  PlainText made = markup == Markup::html ? html_to_plain(utf8) : markdown_to_plain(utf8);
  // media_told_for_ starts at -1 and question_line_ at 0, so the first dropped medium is told even
  // if no question was started. After that, a new warning needs a question on another line.
  if (made.media && media_told_for_ != question_line_) {
    media_told_for_ = question_line_;
    warn(question_line_ > 0 ? question_line_ : line,
         "an image or other media is dropped: the bank holds text only");
  }
  return std::move(made.utf8);
}

void FileReport::join_line(std::string& out, std::string_view next, int line,
                           std::string_view note) {
  // The blanks at the break go with it.
  while (!out.empty() && is_blank(out.back())) out.pop_back();
  while (!next.empty() && is_blank(next.front())) next.remove_prefix(1);
  // A blank goes in only between two non-empty parts, so empty lines leave no double blanks: "a ",
  // "" and " b" become "a b".
  if (!out.empty() && !next.empty()) out += ' ';
  out += next;
  warn_once(Once::line_break, line,
            "a line break inside a text becomes one blank: the study page has no line breaks" +
                std::string(note));
}

std::string FileReport::joined(std::string_view utf8, int line) {
  auto end = utf8.find('\n');
  // The first line is copied as it stands. Its trailing blanks go only if a line break follows,
  // and its leading blanks stay.
  std::string out(utf8.substr(0, end));
  while (end != std::string_view::npos) {
    utf8.remove_prefix(end + 1);
    end = utf8.find('\n');
    join_line(out, utf8.substr(0, end), line);
  }
  return out;
}

std::string FileReport::text(std::string_view utf8, int line, std::string_view field,
                             Markup markup) {
  std::string out;
  if (markup == Markup::plain) {
    // Each line converted on its own, so that a fault names the line it is on.
    std::string converted;
    int at_line = line;
    while (true) {
      const auto end = utf8.find('\n');
      converted += bank_text(utf8.substr(0, end), at_line, field);
      if (end == std::string_view::npos) break;
      converted += '\n';
      utf8.remove_prefix(end + 1);
      ++at_line;
    }
    out = joined(converted, line);
  } else {
    // Markup is resolved over the whole text, since a tag or an emphasis may span lines; faults
    // therefore name the line the text starts on. Joining comes before the conversion, so
    // bank_text sees no line breaks here.
    out = bank_text(joined(plain(utf8, line, markup), line), line, field);
  }
  // Measured last, because folding, markup and joining all change the length; what counts is the
  // text as the bank would hold it.
  check_size(out, line, field);
  return out;
}

void FileReport::refuse_or_skip(const Unsupported& u, const ReadOptions& options) {
  // Without the option this becomes a fault like any other, so reading can go on and the file is
  // refused at the end.
  if (!options.skip_unsupported) {
    fault(u.line, u.what + " (--skip-unsupported skips such a question)");
    return;
  }
  warn(u.line, "skipped: " + u.what);
  ++result_.skipped;
}

ReadResult FileReport::finish(const ReadOptions& options) {
  // Raised before the move, while result_ still holds the faults. result_ refers to the caller's
  // object, which is emptied by the move, so the report must not be used after this call.
  if (!options.keep_faults) result_.faults.raise_if_any();
  return std::move(result_);
}

std::string kept_finding(const Finding& finding) {
  switch (finding.kind) {
    case FindingKind::editor_length:
      return finding.what + "; kept, but the editor cuts it when the question is saved there";
    case FindingKind::control_bytes:
      return finding.what + "; kept, but the study page shows it as a glyph and check reports it";
    default:
      return finding.what;
  }
}

std::string record_named(int number, std::string_view field) {
  std::string name = "record " + std::to_string(number);
  if (!field.empty()) name += " " + std::string(field);
  return name;
}

void warn_of_refused(int number, const QuestionStructure& q, bool numbers,
                     std::vector<std::string>& warnings) {
  for (const Finding& f : record_findings(q, number)) {
    // Findings import keeps are no concern of a writer and are passed over.
    if (!import_refuses(f.kind)) continue;
    switch (f.kind) {
      case FindingKind::past_last_question:
        warnings.push_back(record_named(number) + " lies past question " +
                           std::to_string(kHighestQuestion) + "; import refuses it");
        break;
      case FindingKind::no_nul:
        warnings.push_back(record_named(number, finding_field(f)) +
                           " has no NUL (500 characters); import refuses it");
        break;
      // `numbers` governs only these remaining kinds; the two cases above warn either way.
      default:
        if (numbers)
          warnings.push_back(record_named(number) + ": " + f.what + "; import refuses it");
        break;
    }
  }
}

std::vector<HeldRecord> records_to_write(const Bank& bank, std::vector<std::string>& warnings,
                                         bool numbered) {
  std::vector<HeldRecord> held;
  const int records = complete_records(bank);
  for (int n = 0; n < records; ++n) {
    HeldRecord r{n, record_at(bank, n)};
    // Empty records are dropped before any warning, so an empty record 0 is passed over silently.
    if (!holds_anything(r.q)) continue;
    if (n == 0 && numbered)
      warnings.push_back(record_named(n) + " is not a question (1 to " +
                         std::to_string(kHighestQuestion) + "); import refuses it");
    // Passes false, so that each writer can say in its own words what becomes of a subject or an
    // answer out of range.
    warn_of_refused(n, r.q, false, warnings);
    held.push_back(r);
  }
  // Bytes after the last whole record are told but not written: two records and 10 bytes more give
  // "the last 10 bytes".
  if (bank.size() % kRecordSize != 0)
    warnings.push_back("the last " + std::to_string(bank.size() % kRecordSize) +
                       " bytes are not a whole record and are left out");
  return held;
}

}  // namespace vekbank
