// The score panel of the control window: the tally of the run.
#include "study/score_panel.h"

#include "bank/globals.h"
#include "study/exam_session.h"

namespace {

constexpr const char* kRule = "_______________________";  // 23 columns, 52 to 74
constexpr uint32_t kCounterFormat = VCN_INT16 | VC_DEFAULT_OUT;
constexpr uint32_t kScoreFormat = VCN_FLOAT | VC_DEFAULT_OUT;  // fraction dropped

}  // namespace

// The exam's panel: the questions answered, and only once it has ended its
// points and score.
void draw_exam_score_panel() {
  const ExamSession& s = exam_session();
  const auto answered = static_cast<int16_t>(exam_answered_count());
  vcAtSay(1, 52, kRule);
  vcAtSay(2, 53, "Questions answered");
  vcAtSayNum(2, 72, &answered, "###", kCounterFormat);
  vcAtSay(3, 65, "Points");
  vcAtSay(4, 54, "Session Score >>>");
  if (s.phase == ExamPhase::reviewing) {
    int16_t right = 0;
    for (const auto& item : s.exam.items) right = static_cast<int16_t>(right + item.right());
    const float score = s.exam.items.empty() ? 0.0F
                                             : static_cast<float>(right) * 100.0F /
                                                   static_cast<float>(s.exam.items.size());
    vcAtSayNum(3, 72, &right, "###", kCounterFormat);
    vcAtSayNum(4, 72, &score, "###", kScoreFormat);
  } else {
    vcAtSay(3, 72, "   ");
    vcAtSay(4, 72, "   ");
  }
  vcAtSay(5, 52, kRule);
}

void draw_score_panel() {
  if (exam_on()) {
    draw_exam_score_panel();
    return;
  }
  vcAtSay(1, 52, kRule);
  vcAtSay(2, 53, "Questions answered");
  vcAtSayNum(2, 72, &Total_questions_answered, "###", kCounterFormat);
  vcAtSay(3, 65, "Points");
  vcAtSayNum(3, 72, &Total_questions_correct, "###", kCounterFormat);
  vcAtSay(4, 54, "Session Score >>>");
  vcAtSayNum(4, 72, &Total_score, "###", kScoreFormat);
  vcAtSay(5, 52, kRule);
}
