// The pieces of the text report: the progress bars and the choice of block
// characters.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "history/progress_report.h"
#include "history/progress_text.h"
#include "support/case_name.h"

namespace {

using vkhistory::SubjectProgress;

// The bar is compared byte for byte, while width counts cells: with block characters each cell is
// three UTF-8 bytes, so the four cells of the "Blocks" row make a string of twelve.
struct BarCase {
  const char* name;
  // Each number includes the next: of 10 questions 5 were attempted and 2 of those were right,
  // which draws 2 cells right, 5 - 2 = 3 attempted but not right, and 10 - 5 = 5 unseen.
  int questions, attempted, right;
  int width;
  bool blocks;
  std::string bar;
};
// GoogleTest prints a parameter through this operator when a case fails; without it the struct
// would be shown as raw bytes.
std::ostream& operator<<(std::ostream& os, const BarCase& c) {
  return os << c.name;
}

class ProgressBarTest : public testing::TestWithParam<BarCase> {};

TEST_P(ProgressBarTest, Draws) {
  const BarCase& c = GetParam();
  SubjectProgress p;
  p.questions = c.questions;
  p.attempted = c.attempted;
  p.right = c.right;
  EXPECT_EQ(vkhistory::progress_bar(p, c.width, c.blocks), c.bar);
}

// With no questions there is nothing to take a share of, and the bar is empty rather than ten
// unseen cells.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProgressBarTest,
    testing::Values(BarCase{"NoQuestions", 0, 0, 0, 10, false, ""},
                    BarCase{"AllUnseen", 4, 0, 0, 10, false, ".........."},
                    BarCase{"AllRight", 4, 4, 4, 10, false, "##########"},
                    BarCase{"InProportion", 10, 5, 2, 10, false, "##===....."},
                    // 1 of 306 is a sixth of a cell: shown all the same.
                    BarCase{"SmallPartShown", 306, 1, 0, 60, false, "=" + std::string(59, '.')},
                    // Three thirds of 10 round to 3 + 3 + 3: the largest part takes the rest.
                    BarCase{"RoundingFilled", 3, 2, 1, 10, false, "####===..."},
                    BarCase{"Blocks", 4, 3, 1, 4, true, "\u2588\u2592\u2592\u2591"}),
    vktest::CaseName());

// Blocks need both a terminal and a UTF-8 codeset, whose spelling may vary in case and hyphen.
struct BlockCase {
  const char* name;
  bool terminal;
  const char* codeset;
  bool blocks;
};
class BlockCharactersTest : public testing::TestWithParam<BlockCase> {};

TEST_P(BlockCharactersTest, Chooses) {
  EXPECT_EQ(vkhistory::use_block_characters(GetParam().terminal, GetParam().codeset),
            GetParam().blocks);
}

INSTANTIATE_TEST_SUITE_P(Cases, BlockCharactersTest,
                         testing::Values(BlockCase{"TerminalUtf8", true, "UTF-8", true},
                                         BlockCase{"TerminalUtf8Lower", true, "utf8", true},
                                         BlockCase{"TerminalAscii", true, "ANSI_X3.4-1968", false},
                                         BlockCase{"TerminalLatin1", true, "ISO-8859-1", false},
                                         BlockCase{"PipeUtf8", false, "UTF-8", false}),
                         [](const testing::TestParamInfo<BlockCase>& test) {
                           // GoogleTest builds the test's name from this, so the names must be
                           // unique and free of spaces and punctuation.
                           return std::string(test.param.name);
                         });

}  // namespace
