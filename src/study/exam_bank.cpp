#include "study/exam_bank.h"

#include <cstdio>
#include <memory>
#include <span>

#include "history/record_hash.h"
#include "record/bank_format.h"
#include "study/exam_draw.h"

namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

int16_t int16_at(const unsigned char* bytes) {
  return static_cast<int16_t>(static_cast<uint16_t>(bytes[0] | (bytes[1] << 8)));
}

constexpr std::size_t kAnswerAt = 0;
constexpr std::size_t kSubjectAt = 2;

}  // namespace

std::vector<vkhistory::ExamItem> draw_exam_questions(const std::string& bank_file, int per_section,
                                                     uint64_t seed) {
  std::unique_ptr<std::FILE, FileCloser> stream(std::fopen(bank_file.c_str(), "rb"));
  if (!stream || std::fseek(stream.get(), record_offset(1), SEEK_SET) != 0) return {};
  // Records 1 to 306 in one read; a short file holds fewer whole records.
  std::vector<unsigned char> bytes(static_cast<std::size_t>(kHighestQuestion) * kRecordSize);
  const std::size_t records = std::fread(bytes.data(), kRecordSize, kHighestQuestion, stream.get());
  const auto record = [&bytes](int16_t number) {
    return bytes.data() + static_cast<std::size_t>(number - 1) * kRecordSize;
  };

  SectionCandidates candidates;
  for (int16_t n = 1; n <= static_cast<int16_t>(records); ++n) {
    const int16_t subject = int16_at(record(n) + kSubjectAt);
    if (subject >= 1 && subject <= 4)
      candidates[static_cast<std::size_t>(subject - 1)].push_back(n);
  }
  const SectionCandidates drawn = draw_exam(candidates, per_section, seed);

  std::vector<vkhistory::ExamItem> items;
  for (std::size_t s = 0; s < drawn.size(); ++s) {
    for (const int16_t n : drawn[s]) {
      vkhistory::ExamItem item;
      item.subject = static_cast<int16_t>(s + 1);
      item.number = n;
      item.answer = int16_at(record(n) + kAnswerAt);
      item.record_hash =
          vkhistory::record_hash(std::span<const unsigned char>(record(n), kRecordSize));
      items.push_back(item);
    }
  }
  return items;
}
