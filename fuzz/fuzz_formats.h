// Shared by the fuzz targets of the GIFT, Aiken and CSV readers. A document a
// reader accepts must survive a round trip: its questions placed in a bank,
// written in the same format and read again give the same texts and answers
// (and subjects, where the format carries them). The input's size also picks
// whether unsupported questions are skipped and whether CSV and Aiken texts
// are read as HTML (GIFT's [html] and [markdown] texts always are): the plain
// text made of markup reads back as itself.
#pragma once

#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "vekbank/formats.h"

namespace vekfuzz {

// The questions in records 1, 2, ... (their own numbers may clash or lie
// outside the bank); no subject as 0.
inline vekbank::Bank place(const std::vector<vekbank::SourceQuestion>& questions) {
  vekbank::Bank bank(static_cast<std::size_t>(vekbank::kBankRecords) * kRecordSize, 0);
  for (std::size_t i = 0; i < questions.size(); ++i) {
    const auto& s = questions[i];
    QuestionStructure q{};
    q.subject_number = static_cast<int16_t>(s.subject.value_or(0));
    q.answer = static_cast<int16_t>(s.answer);
    const std::string* texts[] = {&s.question, &s.choice1, &s.choice2,
                                  &s.choice3,  &s.choice4, &s.explanation};
    const auto fields = vekbank::text_fields(q);
    for (std::size_t f = 0; f < fields.size(); ++f) {
      if (texts[f]->size() >= kTextSize) std::abort();  // the reader lets no such text through
      std::memcpy(*fields[f], texts[f]->data(), texts[f]->size());
    }
    unsigned char bytes[kRecordSize];
    encode_record(q, bytes);
    std::memcpy(bank.data() + (i + 1) * kRecordSize, bytes, kRecordSize);
  }
  return bank;
}

using Read = vekbank::ReadResult (*)(std::string_view, const std::string&,
                                     const vekbank::ReadOptions&);
using Write = vekbank::WriteResult (*)(const vekbank::Bank&);

inline int round_trip(const uint8_t* data, size_t size, Read read, Write write,
                      bool carries_subjects) {
  const std::string_view doc(reinterpret_cast<const char*>(data), size);
  const bool html = (size / 2) % 2 == 1;
  vekbank::ReadResult first;
  try {
    first = read(doc, "fuzz", {.skip_unsupported = (size % 2) == 1, .html = html});
  } catch (const vekbank::Failure&) {
    return 0;  // refused with a message: what bad input should get
  }
  for (const auto& q : first.questions)
    if (q.answer < 1 || q.answer > 4 || (q.subject && (*q.subject < 1 || *q.subject > 4)))
      std::abort();
  if (first.questions.size() > static_cast<std::size_t>(kHighestQuestion)) return 0;

  const vekbank::WriteResult written = write(place(first.questions));
  // Made plain, an HTML question may read as an Aiken choice ("<p>A. x</p>"),
  // which the writer leaves out with a warning; a plain one never does.
  if (html)
    for (const std::string& w : written.warnings)
      if (w.ends_with("left out")) return 0;
  const vekbank::ReadResult second = read(written.document, "again", {});
  if (second.questions.size() != first.questions.size()) std::abort();
  for (std::size_t i = 0; i < first.questions.size(); ++i) {
    const auto& a = first.questions[i];
    const auto& b = second.questions[i];
    if (a.question != b.question || a.choice1 != b.choice1 || a.choice2 != b.choice2 ||
        a.choice3 != b.choice3 || a.choice4 != b.choice4 || a.answer != b.answer)
      std::abort();
    if (carries_subjects && (a.explanation != b.explanation || a.subject != b.subject ||
                             b.number != static_cast<int>(i) + 1))
      std::abort();
  }
  return 0;
}

}  // namespace vekfuzz
