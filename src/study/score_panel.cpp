// The score panel of the control window: the tally of the run.
#include "study/score_panel.h"

#include "bank/globals.h"

namespace {

constexpr const char* kRule = "_______________________";  // 23 columns, 52 to 74
constexpr uint32_t kCounterFormat = VCN_INT16 | VC_DEFAULT_OUT;
constexpr uint32_t kScoreFormat = VCN_FLOAT | VC_DEFAULT_OUT;  // fraction dropped

}  // namespace

void draw_score_panel() {
  vcAtSay(1, 52, kRule);
  vcAtSay(2, 53, "Questions answered");
  vcAtSayNum(2, 72, &Total_questions_answered, "###", kCounterFormat);
  vcAtSay(3, 65, "Points");
  vcAtSayNum(3, 72, &Total_questions_correct, "###", kCounterFormat);
  vcAtSay(4, 54, "Session Score >>>");
  vcAtSayNum(4, 72, &Total_score, "###", kScoreFormat);
  vcAtSay(5, 52, kRule);
}
