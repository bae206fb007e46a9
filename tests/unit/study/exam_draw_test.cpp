// The exam's draw: distinct questions of each section, all of a small one,
// none of an empty one, and the same exam again from the same seed.
#include "study/exam_draw.h"

#include "history/record_hash.h"
#include "study/exam_bank.h"
#include "support/bank_builder.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

namespace {

// Subject s + 1 holds `sizes[s]` questions, interleaved through the bank.
SectionCandidates bank_of(std::array<int, 4> sizes) {
  SectionCandidates c;
  int16_t number = 1;
  for (bool more = true; more;) {
    more = false;
    for (std::size_t s = 0; s < 4; ++s) {
      if (static_cast<int>(c[s].size()) < sizes[s]) {
        c[s].push_back(number++);
        more = true;
      }
    }
  }
  return c;
}

TEST(ExamDraw, DistinctQuestionsOfEachSectionAllOfASmallOneNoneOfAnEmptyOne) {
  const SectionCandidates bank = bank_of({100, 3, 25, 0});
  const SectionCandidates exam = draw_exam(bank, 25, 1234);
  const std::array<std::size_t, 4> expected_sizes = {25, 3, 25, 0};
  for (std::size_t s = 0; s < 4; ++s) {
    ASSERT_EQ(exam[s].size(), expected_sizes[s]) << "section " << s + 1;
    const std::set<int16_t> distinct(exam[s].begin(), exam[s].end());
    EXPECT_EQ(distinct.size(), exam[s].size()) << "section " << s + 1;
    for (const int16_t n : exam[s])
      EXPECT_NE(std::find(bank[s].begin(), bank[s].end(), n), bank[s].end()) << n;
  }
  // A section drawn whole still comes in a drawn order, not the bank's.
  EXPECT_NE(exam[2], bank[2]);
}

TEST(ExamDraw, TheSeedRepeatsTheExamAndAnotherSeedDrawsAnother) {
  const SectionCandidates bank = bank_of({77, 77, 76, 76});
  EXPECT_EQ(draw_exam(bank, 25, 42), draw_exam(bank, 25, 42));
  EXPECT_NE(draw_exam(bank, 25, 42), draw_exam(bank, 25, 43));
}

// The draw is the engine's standard output and our own arithmetic, so this
// exam is the same with every standard library.
TEST(ExamDraw, IsTheSameWithEveryStandardLibrary) {
  SectionCandidates bank;
  bank[0].resize(10);
  std::iota(bank[0].begin(), bank[0].end(), int16_t{1});
  EXPECT_EQ(draw_exam(bank, 4, 1234)[0], (std::vector<int16_t>{1, 5, 6, 3}));
}

TEST(ExamDraw, EveryQuestionIsAsLikelyToBeDrawn) {
  SectionCandidates bank;
  bank[0].resize(10);
  std::iota(bank[0].begin(), bank[0].end(), int16_t{1});
  std::array<int, 11> drawn{};
  constexpr int kDraws = 20000;
  for (uint64_t seed = 0; seed < kDraws; ++seed) {
    const SectionCandidates exam = draw_exam(bank, 3, seed);
    for (const int16_t n : exam[0]) ++drawn[static_cast<std::size_t>(n)];
  }
  // 3 of 10: each 6000 times in expectation; 5 % either way is over 6 sigma.
  for (int16_t n = 1; n <= 10; ++n) EXPECT_NEAR(drawn[static_cast<std::size_t>(n)], 6000, 300) << n;
}

// From the bank file: only whole records of subjects 1 to 4, each drawn
// question with its correct choice and the hash of its record.
TEST(ExamDrawFromBank, TakesTheSubjectsRecordsWithTheirAnswerAndHash) {
  vktest::ScopedTempDir dir;
  vktest::write_bank("vekdata",
                     {{.number = 2, .subject = 1, .answer = 4},
                      {.number = 3, .subject = 5, .answer = 1},
                      {.number = 4, .subject = 0, .answer = 1},
                      {.number = 5, .subject = 3, .answer = 2},
                      {.number = 6, .subject = 3, .answer = 3}},
                     7);
  const auto items = draw_exam_questions("vekdata", 25, 9);
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].subject, 1);
  EXPECT_EQ(items[0].number, 2);
  EXPECT_EQ(items[0].answer, 4);
  const std::vector<unsigned char> bytes = vktest::read_file("vekdata");
  EXPECT_EQ(items[0].record_hash,
            vkhistory::record_hash(std::span<const unsigned char>(bytes.data() + 2 * 3004, 3004)));
  EXPECT_EQ(items[1].subject, 3);
  EXPECT_EQ(items[2].subject, 3);
  EXPECT_EQ(items[1].number + items[2].number, 11);
  EXPECT_FALSE(items[1].given.has_value());
  EXPECT_TRUE(draw_exam_questions("missing", 25, 9).empty());
}

}  // namespace
