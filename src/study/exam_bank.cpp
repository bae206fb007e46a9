#include "study/exam_bank.h"

#include <algorithm>
#include <iterator>
#include <span>

#include "history/record_hash.h"
#include "record/bank_format.h"
#include "record/record_scan.h"
#include "study/exam_draw.h"

namespace {

// A question the exam may draw: its correct choice and its record's bytes as
// on disk, hashed only once drawn (hashing every record costs more than the
// draw itself).
struct Candidate {
  int16_t answer = 0;
  RecordBytes bytes{};
};

}  // namespace

std::vector<vkhistory::ExamItem> draw_exam_questions(const std::string& bank_file, int per_section,
                                                     uint64_t seed) {
  // Index n holds question n; index 0 is unused.
  std::vector<Candidate> questions(kHighestQuestion + 1);
  SectionCandidates candidates;
  const auto failure =
      scan_records(bank_file.c_str(), [&](int16_t n, const unsigned char(&bytes)[kRecordSize]) {
        QuestionStructure question{};
        decode_record(bytes, question);
        const int16_t subject = question.subject_number;
        if (subject < 1 || subject > 4) return;
        candidates[static_cast<std::size_t>(subject - 1)].push_back(n);
        Candidate& c = questions[static_cast<std::size_t>(n)];
        c.answer = question.answer;
        std::copy(std::begin(bytes), std::end(bytes), c.bytes.begin());
      });
  // A bank that cannot be read through gives no exam, as one that cannot be
  // opened: an exam drawn from part of the bank would not be the bank's.
  if (failure) return {};
  const SectionCandidates drawn = draw_exam(candidates, per_section, seed);

  std::vector<vkhistory::ExamItem> items;
  for (std::size_t s = 0; s < drawn.size(); ++s) {
    for (const int16_t n : drawn[s]) {
      const Candidate& c = questions[static_cast<std::size_t>(n)];
      vkhistory::ExamItem item;
      item.subject = static_cast<int16_t>(s + 1);
      item.number = n;
      item.answer = c.answer;
      item.record_hash = vkhistory::record_hash(std::span<const unsigned char>(c.bytes));
      items.push_back(item);
    }
  }
  return items;
}
