// Numbering and placing questions from a file in a bank.
#include "vekbank/placement.h"

#include "vekbank/format_support.h"

#include <cstring>
#include <map>

namespace vekbank {
namespace {

// Turns parsed questions into fixed-size bank records and back. Placing works in passes: the
// numbers a file gives are claimed, the remaining questions take free records, then each question
// is built and checked as a record. Claiming must finish before free records are handed out, and
// the map of claimed numbers links those two passes. The bank, which must already reach record
// 306, is only read until all checks are done and is written only when no fault was found.
std::string at(const std::string& source, const SourceQuestion& q) {
  return SourceLocation{source, q.line}.prefix();
}

// The order must match text_fields and kTextKeys, as record_of pairs the three by index. The
// pointers are valid only while `q` lives.
std::array<const std::string*, 6> texts_of(const SourceQuestion& q) {
  return {&q.question, &q.choice1, &q.choice2, &q.choice3, &q.choice4, &q.explanation};
}

// The record of a question, or a Failure when a text does not fit its field.
QuestionStructure record_of(const SourceQuestion& q, int subject, const std::string& where) {
  // The zeroed record supplies the NUL after each text: memcpy copies none, and check_text_size
  // leaves at least one byte over, so 499 characters in a 500-byte field still end at a zero.
  QuestionStructure record{};
  record.answer = static_cast<int16_t>(q.answer);
  record.subject_number = static_cast<int16_t>(subject);
  const auto fields = text_fields(record);
  const auto texts = texts_of(q);
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const std::string& text = *texts[i];
    check_text_size(text, where + kTextKeys[i]);
    std::memcpy(*fields[i], text.data(), text.size());
  }
  return record;
}

// The record of a question placed at `number`, or nullopt with its faults in
// `found`: a text that does not fit, and what check would find and import
// refuses ("question N, FIELD: what"). The readers warn of the rest at the
// lines of their texts.
std::optional<QuestionStructure> checked_record(const SourceQuestion& q, int subject, int number,
                                                const std::string& source, FaultList& found) {
  const std::string name = "question " + std::to_string(number);
  QuestionStructure record{};
  // record_of throws at the first text that is too long, so such a question yields one fault, as
  // in "question 12, choice2: 512 characters, more than 499", and skips the findings below.
  try {
    record = record_of(q, subject, at(source, q) + name + ", ");
  } catch (const Failure& e) {
    found.add(q.line, e.what());
    return std::nullopt;
  }
  bool refused = false;
  for (const Finding& f : record_findings(record, number)) {
    if (!import_refuses(f.kind)) continue;
    std::string what = name;
    if (f.field >= 0) what.append(", ").append(finding_field(f));
    found.add(q.line, at(source, q) + what + ": " + f.what);
    refused = true;
  }
  if (refused) return std::nullopt;
  return record;
}

}  // namespace

std::vector<int> place_questions(const std::vector<SourceQuestion>& questions,
                                 const std::string& source, const PlacementOptions& options,
                                 Bank& bank) {
  FaultList faults;
  std::vector<int> numbers = place_questions(questions, source, options, bank, faults);
  faults.raise_if_any();
  return numbers;
}

std::vector<int> place_questions(const std::vector<SourceQuestion>& questions,
                                 const std::string& source, const PlacementOptions& options,
                                 Bank& bank, FaultList& faults) {
  if (questions.size() > static_cast<std::size_t>(kHighestQuestion)) {
    faults.add(0, source + ": " + std::to_string(questions.size()) + " questions, more than the " +
                      std::to_string(kHighestQuestion) + " a bank holds");
    return {};
  }
  FaultList found;
  auto fault = [&](const SourceQuestion& q, const std::string& what) {
    found.add(q.line, at(source, q) + what);
  };
  // Sees only what the bank held before this call, since nothing is written until the end; clashes
  // between the file's own questions are caught by `claimed`.
  auto occupied = [&](int number) { return holds_anything(record_at(bank, number)); };

  // The numbers the file gives first, so that an unnumbered question never
  // takes a number a later one asks for.
  std::vector<int> numbers(questions.size(), 0);
  std::map<int, int> claimed;  // number -> line of the question that gives it
  for (std::size_t i = 0; i < questions.size(); ++i) {
    const SourceQuestion& q = questions[i];
    if (!q.number) continue;
    const int number = *q.number;
    if (number < 1 || number > kHighestQuestion) {
      fault(q, "number " + std::to_string(number) + " is outside 1 to " +
                   std::to_string(kHighestQuestion));
      continue;
    }
    // emplace keeps the first entry, so a third use of a number still names the first line. The
    // duplicate's slot in `numbers` stays 0.
    const auto [previous, fresh] = claimed.emplace(number, q.line);
    if (!fresh) {
      fault(q,
            "number " + std::to_string(number) + " is given twice" +
                (previous->second > 0 ? " (first on line " + std::to_string(previous->second) + ")"
                                      : ""));
      continue;
    }
    // No continue here: the question keeps its number, so faults in its subject and texts are
    // reported in the same run.
    if (!options.replace && occupied(number))
      fault(q,
            "record " + std::to_string(number) + " holds a question already (--force replaces it)");
    numbers[i] = number;
  }
  int next = 1;
  // With record 1 occupied and 2 given in the file, two unnumbered questions get 3 and 4. Occupied
  // records are passed over even with options.replace, which covers given numbers only.
  for (std::size_t i = 0; i < questions.size(); ++i) {
    if (questions[i].number) continue;
    while (next <= kHighestQuestion && (claimed.contains(next) || occupied(next))) ++next;
    if (next > kHighestQuestion) {
      fault(questions[i], "no free record left for this question (1 to " +
                              std::to_string(kHighestQuestion) + " are all taken)");
      continue;
    }
    numbers[i] = next;
    // `next` is not advanced on use; this entry makes the loop above step past it for the
    // following question.
    claimed.emplace(next, questions[i].line);
  }

  std::vector<std::pair<int, QuestionStructure>> records;
  records.reserve(questions.size());
  for (std::size_t i = 0; i < questions.size(); ++i) {
    const SourceQuestion& q = questions[i];
    const std::optional<int> subject = q.subject ? q.subject : options.subject;
    if (!subject) {
      fault(q, q.category.empty()
                   ? "the question has no subject (give one with --subject)"
                   : "the question has no subject: its category '" + q.category + "' is none of " +
                         subject_names() +
                         " (with or without QUESTIONS, in any case); rename the category or "
                         "give --subject");
      continue;
    }
    // 0 means no number was assigned and that fault is already noted; the subject is checked first
    // so that its fault is reported too.
    if (numbers[i] == 0) continue;
    if (const auto record = checked_record(q, *subject, numbers[i], source, found))
      records.emplace_back(numbers[i], *record);
  }
  // Faults the caller's list held on entry block the write as well.
  const bool sound = found.empty() && faults.empty();
  faults.add(found);
  if (!sound) return {};
  for (const auto& [number, record] : records) {
    unsigned char bytes[kRecordSize];
    encode_record(record, bytes);
    std::memcpy(bank.data() + static_cast<std::size_t>(number) * kRecordSize, bytes, kRecordSize);
  }
  return numbers;
}

// Goes through the records in ascending order from 0, while place_questions takes numbers from 1.
// Bytes after the last whole record are ignored.
std::vector<SourceQuestion> bank_questions(const Bank& bank) {
  std::vector<SourceQuestion> questions;
  const int records = complete_records(bank);
  for (int n = 0; n < records; ++n) {
    const QuestionStructure record = record_at(bank, n);
    if (!holds_anything(record)) continue;
    SourceQuestion q;
    q.number = n;
    q.subject = record.subject_number;
    q.answer = record.answer;
    q.question = field_text(record.Question_text);
    q.choice1 = field_text(record.Choice1);
    q.choice2 = field_text(record.Choice2);
    q.choice3 = field_text(record.Choice3);
    q.choice4 = field_text(record.Choice4);
    q.explanation = field_text(record.Explanation);
    questions.push_back(std::move(q));
  }
  return questions;
}

}  // namespace vekbank
