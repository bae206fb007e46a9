// Helpers for the format tests: a read question as readable text (so a failing
// comparison shows every field), a bank built from read questions the way an
// import places them, and the sample bank.
#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "support/bank_builder.h"
#include "vekbank/formats.h"
#include "vekbank/vekbank.h"

namespace vktest {

inline const std::string kSampleBankFile = VEK_BINARY_DIR "/data/vekdata";

// Every field, one per line; optional numbers as "-" when absent.
inline std::string describe(const vekbank::SourceQuestion& q) {
  auto opt = [](const std::optional<int>& n) { return n ? std::to_string(*n) : std::string("-"); };
  return "number " + opt(q.number) + "\nsubject " + opt(q.subject) + "\nanswer " +
         std::to_string(q.answer) + "\nquestion [" + q.question + "]\nchoice1 [" + q.choice1 +
         "]\nchoice2 [" + q.choice2 + "]\nchoice3 [" + q.choice3 + "]\nchoice4 [" + q.choice4 +
         "]\nexplanation [" + q.explanation + "]\n";
}

// An expected question: its texts and answer, then what else the file gives
// (line 1, no number and no subject unless said).
struct Expect {
  vekbank::SourceQuestion q;
  Expect(std::string question, std::array<std::string, 4> choices, int answer,
         std::string explanation = "") {
    q.line = 1;
    q.answer = answer;
    q.question = std::move(question);
    q.choice1 = std::move(choices[0]);
    q.choice2 = std::move(choices[1]);
    q.choice3 = std::move(choices[2]);
    q.choice4 = std::move(choices[3]);
    q.explanation = std::move(explanation);
  }
  Expect& line(int n) { return q.line = n, *this; }
  Expect& number(int n) { return q.number = n, *this; }
  Expect& subject(int n) { return q.subject = n, *this; }
  operator vekbank::SourceQuestion() const { return q; }  // NOLINT: tables read better
};

// A complete bank with each question in the record its number names (or, with
// none, the next after the last one placed) and no subject as 0.
inline vekbank::Bank bank_from(const std::vector<vekbank::SourceQuestion>& questions) {
  vekbank::Bank bank(static_cast<std::size_t>(vekbank::kBankRecords) * kRecordSize, 0);
  int next = 1;
  for (const auto& q : questions) {
    const int number = q.number.value_or(next);
    next = number + 1;
    QuestionStructure r{};
    r.subject_number = static_cast<int16_t>(q.subject.value_or(0));
    r.answer = static_cast<int16_t>(q.answer);
    const std::string* texts[] = {&q.question, &q.choice1, &q.choice2,
                                  &q.choice3,  &q.choice4, &q.explanation};
    const auto fields = vekbank::text_fields(r);
    for (std::size_t i = 0; i < fields.size(); ++i)
      std::memcpy(*fields[i], texts[i]->data(), std::min<std::size_t>(texts[i]->size(), kTextSize));
    unsigned char bytes[kRecordSize];
    encode_record(r, bytes);
    std::copy(bytes, bytes + kRecordSize,
              bank.begin() + static_cast<std::ptrdiff_t>(number) * kRecordSize);
  }
  return bank;
}

inline vekbank::Bank fixture_bank(const std::vector<FixtureQuestion>& questions) {
  return bank_bytes(questions);
}

}  // namespace vktest
