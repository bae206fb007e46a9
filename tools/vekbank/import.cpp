// A complete bank from a YAML document: every record 0 to 306, unused ones all
// zero. Anything doubtful is an error naming its line; nothing is guessed.
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "vekbank/format_support.h"
#include "vekbank/formats.h"
#include "vekbank/vekbank.h"

namespace vekbank {
namespace {

// Together with kTextKeys these are the keys an entry may have, and add_entry() requires each of
// them.
constexpr std::array<const char*, 3> kNumberKeys = {"number", "subject", "answer"};

// What the fullest bank's document holds: the root map, its key and sequence,
// and 307 entries of a map with nine keys and nine values.
constexpr long kFullBankValues = 3 + long{kBankRecords} * 19;
// yaml-cpp spends hundreds of bytes on each node it builds: a document of a
// million tiny values would take gigabytes before any check could refuse it.
constexpr long kMostValues = 20000;

// Walks the document's events without building nodes: counts the values up to
// kMostValues and stops at a second document.
class Survey : public YAML::EventHandler {
 public:
  // Carries just the position: the source name needed for a message is known to the importer,
  // whose survey() catches this and words the failure.
  struct TooMany {
    YAML::Mark mark;
  };
  struct SecondDocument {
    YAML::Mark mark;
  };

  void OnDocumentStart(const YAML::Mark& mark) override {
    // The first document sees a count of 0 and passes; the second is stopped at its start, before
    // any of its values are counted.
    if (documents_++ > 0) throw SecondDocument{mark};
  }
  void OnDocumentEnd() override {}
  void OnNull(const YAML::Mark& mark, YAML::anchor_t) override { count(mark); }
  // An alias counts as one value, whatever the size of the node it refers to.
  void OnAlias(const YAML::Mark& mark, YAML::anchor_t) override { count(mark); }
  void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t,
                const std::string&) override {
    // Keys of a map arrive here as well, so a key with a plain value counts as two.
    count(mark);
  }
  void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t,
                       YAML::EmitterStyle::value) override {
    count(mark);
  }
  void OnSequenceEnd() override {}
  void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t,
                  YAML::EmitterStyle::value) override {
    count(mark);
  }
  void OnMapEnd() override {}

 private:
  void count(const YAML::Mark& mark) {
    // A count of exactly kMostValues still passes. A full bank comes to 3 + 307 * 19 = 5836, which
    // leaves ample room.
    if (++values_ > kMostValues) throw TooMany{mark};
  }
  int documents_ = 0;
  long values_ = 0;
};

// Serves one document: the faults and the numbers already seen gather over its entries and are not
// reset.
class Importer {
 public:
  Importer(std::string source, std::vector<std::string>& warnings)
      : source_(std::move(source)), warnings_(warnings) {}

  Bank run(std::string_view yaml) {
    YAML::Node root;
    try {
      // Has to run before Load, which builds the nodes that the survey's limit is there to
      // prevent.
      survey(yaml);
      root = YAML::Load(std::string(yaml));
    } catch (const YAML::Exception& e) {
      throw Failure(at(e.mark) + "bad YAML: " + e.msg);
    }
    // Starts out as zeros, so records that the document does not mention need no further step.
    Bank bank(static_cast<std::size_t>(kBankRecords) * kRecordSize, 0);
    if (!root.IsMap()) throw Failure(source_ + ": the document must be a map with 'questions'");
    // A copy of the node, not its address: the iterator's pair is gone after
    // each step of the loop.
    std::optional<YAML::Node> questions;
    // yaml-cpp hands out repeated keys as separate pairs, so a duplicate must be looked for here.
    std::set<std::string> top_keys;
    for (const auto& item : root) {
      const std::string key = key_of(item.first);
      if (!top_keys.insert(key).second)
        throw Failure(at(item.first.Mark()) + "'" + key + "' twice");
      if (key != "questions") throw Failure(at(item.first.Mark()) + "unknown key '" + key + "'");
      questions.emplace(item.second);
    }
    if (!questions) throw Failure(source_ + ": missing key 'questions'");
    // A 'questions:' with nothing after it is a valid, empty bank. An empty document is not: its
    // root is no map and has been refused above.
    if (questions->IsNull()) return bank;
    if (!questions->IsSequence())
      throw Failure(at(questions->Mark()) + "'questions' must be a sequence of entries");
    // Every entry's fault, not only the first.
    int index = 0;
    for (const auto& entry : *questions) {
      try {
        // The index is raised in the call itself, so entries count from 1 and a faulty one still
        // takes up its number.
        add_entry(entry, ++index, bank);
      } catch (const Failure& e) {
        faults_.add(line_of(entry), e.what());
      }
    }
    // Throws if any entry had a fault, so a partly filled bank is not returned.
    faults_.raise_if_any();
    return bank;
  }

 private:
  void survey(std::string_view yaml) const {
    std::istringstream in{std::string(yaml)};
    YAML::Parser parser(in);
    Survey survey;
    try {
      // The second call sees a second document's start, if there is one.
      while (parser.HandleNextDocument(survey)) {
      }
    } catch (const Survey::TooMany& e) {
      throw Failure(at(e.mark) + "more than " + std::to_string(kMostValues) +
                    " keys and values; the document of a whole bank has " +
                    std::to_string(kFullBankValues));
    } catch (const Survey::SecondDocument& e) {
      throw Failure(at(e.mark) + "a second document ('---'); the file must hold one");
    }
  }

  [[nodiscard]] static int line_of(const YAML::Node& node) {
    // yaml-cpp counts lines from 0, messages from 1; a node without a position gives 0.
    return node.Mark().is_null() ? 0 : node.Mark().line + 1;
  }
  [[nodiscard]] std::string at(const YAML::Mark& mark) const {
    return SourceLocation{source_, mark.is_null() ? 0 : mark.line + 1}.prefix();
  }

  [[nodiscard]] std::string key_of(const YAML::Node& key) const {
    if (!key.IsScalar()) throw Failure(at(key.Mark()) + "a key must be a plain name");
    return key.Scalar();
  }

  // Decimal digits with an optional sign, nothing else.
  [[nodiscard]] long integer(const YAML::Node& value, const std::string& what) const {
    if (!value.IsScalar()) throw Failure(at(value.Mark()) + what + " must be an integer");
    const std::string& s = value.Scalar();
    const char* first = s.data();
    // from_chars takes a minus but no plus, so a plus is stepped over. In "+-5" it is left in
    // place, which makes the conversion fail.
    if (s.size() > 1 && s[0] == '+' && s[1] != '-') ++first;
    long n = 0;
    const auto [end, ec] = std::from_chars(first, s.data() + s.size(), n);
    // Parsing must have used the whole text: "12a" stops at the a and is refused, as are an empty
    // value and one too large for a long. The base is ten, so "010" is 10 and "0x10" is refused.
    if (ec != std::errc() || end != s.data() + s.size() || first == s.data() + s.size())
      throw Failure(at(value.Mark()) + what + " '" + s + "' is not an integer");
    return n;
  }

  // Fills one record, or throws at the first fault of form. The bank is touched in the last step
  // only, so an entry that fails leaves its record zero.
  void add_entry(const YAML::Node& entry, int index, Bank& bank) {
    std::string name = "entry " + std::to_string(index);
    if (!entry.IsMap()) throw Failure(at(entry.Mark()) + name + " is not a map");
    std::map<std::string, YAML::Node> fields;
    for (const auto& item : entry) {
      const std::string key = key_of(item.first);
      const bool known =
          std::find(kNumberKeys.begin(), kNumberKeys.end(), key) != kNumberKeys.end() ||
          std::find(kTextKeys.begin(), kTextKeys.end(), key) != kTextKeys.end();
      if (!known)
        throw Failure(
            at(item.first.Mark()).append(name).append(": unknown key '").append(key).append("'"));
      if (!fields.emplace(key, item.second).second)
        throw Failure(
            at(item.first.Mark()).append(name).append(": '").append(key).append("' twice"));
    }
    auto field = [&](const char* key) -> const YAML::Node& {
      const auto it = fields.find(key);
      if (it == fields.end())
        throw Failure(at(entry.Mark()) + name + ": missing key '" + key + "'");
      return it->second;
    };

    const YAML::Node& number_node = field("number");
    const long number = integer(number_node, name + ": number");
    if (number < 0 || number > kHighestQuestion)
      throw Failure(at(number_node.Mark()) + name + ": number " + std::to_string(number) +
                    " is outside 0 to " + std::to_string(kHighestQuestion));
    // The number is noted before the rest is checked, so a second entry with it is reported even
    // if the first one turns out faulty.
    const auto [previous, fresh] = lines_.emplace(number, number_node.Mark().line + 1);
    if (!fresh)
      throw Failure(at(number_node.Mark()) + name + ": number " + std::to_string(number) +
                    " is given twice (first on line " + std::to_string(previous->second) + ")");
    // From here on messages use the record number, which is easier to find in the document than
    // the position of the entry.
    name = "question " + std::to_string(number);

    // Zeroed, so that a text shorter than its field is followed by zeros.
    QuestionStructure q{};
    const YAML::Node& subject = field("subject");
    q.subject_number = small_integer(subject, name + ": subject");
    const YAML::Node& answer = field("answer");
    q.answer = small_integer(answer, name + ": answer");
    const auto texts = text_fields(q);
    std::array<int, 6> text_lines{};
    for (std::size_t i = 0; i < texts.size(); ++i) {
      const YAML::Node& value = field(kTextKeys[i]);
      text_lines[i] = line_of(value);
      const std::string where = name + ", " + kTextKeys[i];
      if (!value.IsNull() && !value.IsScalar())
        throw Failure(at(value.Mark()) + where + ": must be a text");
      std::string text;
      try {
        // A key with no value is an empty text, whereas leaving the key out is a fault.
        text = value.IsNull() ? "" : utf8_to_text(value.Scalar(), where);
        // The memcpy below relies on this check to stay within the field.
        check_text_size(text, where);
      } catch (const Failure& e) {
        // The conversion and the size check do not know the position, so it is put in front of
        // their message here.
        throw Failure(at(value.Mark()) + e.what());
      }
      std::memcpy(*texts[i], text.data(), text.size());
    }
    // What check would report: refused, or kept with a warning at its line.
    bool refused = false;
    for (const Finding& f : record_findings(q, static_cast<int>(number))) {
      const int line = f.field >= 0 ? text_lines[static_cast<std::size_t>(f.field)]
                       : f.kind == FindingKind::subject ? line_of(subject)
                       : f.kind == FindingKind::answer  ? line_of(answer)
                                                        : line_of(entry);
      const std::string where = name + (f.field >= 0 ? ", " + std::string(finding_field(f)) : "");
      if (import_refuses(f.kind)) {
        // Collected instead of thrown, so that an entry with several bad values has all of these
        // findings reported in one run.
        faults_.add(line, SourceLocation{source_, line}(where + ": " + f.what));
        refused = true;
      } else {
        warnings_.push_back(SourceLocation{source_, line}(where + ": " + kept_finding(f)));
      }
    }
    if (refused) return;
    unsigned char bytes[kRecordSize];
    encode_record(q, bytes);
    // The number was checked against 0 to kHighestQuestion above, which keeps this offset inside
    // the bank.
    std::memcpy(bank.data() + static_cast<std::size_t>(number) * kRecordSize, bytes, kRecordSize);
  }

  [[nodiscard]] int16_t small_integer(const YAML::Node& value, const std::string& what) const {
    const long n = integer(value, what);
    // Only the width is tested here, -32768 to 32767. A value such as 9 fits and goes on to
    // record_findings().
    if (n < std::numeric_limits<int16_t>::min() || n > std::numeric_limits<int16_t>::max())
      throw Failure(at(value.Mark()) + what + " " + std::to_string(n) +
                    " does not fit a 16-bit integer");
    return static_cast<int16_t>(n);
  }

  std::string source_;
  std::vector<std::string>& warnings_;
  FaultList faults_;
  std::map<long, int> lines_;  // number -> line of its entry
};

}  // namespace

// Warnings are added as they are found, so the caller's vector may have gained some even when this
// throws.
Bank import_document(std::string_view yaml, const std::string& source,
                     std::vector<std::string>& warnings) {
  return Importer(source, warnings).run(yaml);
}

// For callers with no use for the warnings: they are dropped, while faults still throw.
Bank import_document(std::string_view yaml, const std::string& source) {
  std::vector<std::string> warnings;
  return import_document(yaml, source, warnings);
}

}  // namespace vekbank
