// The question page in the question window, and the section count in the
// control window.
#include "page/question_page.h"

#include <array>
#include <cstdio>

#include "bank/bank_file.h"
#include "bank/bank_open.h"
#include "bank/globals.h"
#include "bank/redraw_buttons.h"
#include "record/bank_format.h"

namespace {

// Rows a text is expected to take: its length divided by the line width,
// doubled, and at least one row. Texts are cut at their field's end.
int16_t step(const char (&field)[kTextSize]) {
  const auto length = static_cast<int16_t>(field_text(field).size());
  const auto q = static_cast<int16_t>(length / OUTP_WIN_WIDTH);
  return static_cast<int16_t>(q + (q > 0 ? q : 1));
}

// The page of `record` in the question window; the control window is the
// one written to after.
void write_page() {
  win = vcWinFromID(kQuestionWindowId);
  vcWinErase(win, vc.bg * vc.black);
  PrintQuestion();
  RedrawButtons1();
  win = vcWinFromID(kControlWindowId);
}

}  // namespace

int WriteToWindow(VCWIN w) {
  (void)w;
  write_page();
  Count_Questions();
  return 0;
}

void write_page_counted(int16_t questions) {
  write_page();
  show_section_count(questions);
}

int PrintQuestion() {
  file_error = static_cast<int16_t>(ReadData());
  if (file_error == -1) return 0;

  // Built in the buffer and shown in one piece by vcWinOn.
  vcWinOff(win);
  vcWinAtSay(win, 1, 2, "Question");
  vcAtSayNumX(win, 1, 11, &record, "999", VCN_INT16, vc.bg * vc.black + vc.white, VC_DEFAULT_OUT);
  vcWinAtSay(win, 3, 2, field_text(Question.Question_text));

  int16_t row = static_cast<int16_t>(step(Question.Question_text) + 4);
  vcWinAtSay(win, row, 2, field_text(Question.Choice1));
  row = static_cast<int16_t>(row + step(Question.Choice1));
  vcWinAtSay(win, row, 2, field_text(Question.Choice2));
  row = static_cast<int16_t>(row + step(Question.Choice2));
  vcWinAtSay(win, row, 2, field_text(Question.Choice3));
  row = static_cast<int16_t>(row + step(Question.Choice3));
  vcWinAtSay(win, row, 2, field_text(Question.Choice4));

  if (button1 == 0 && button2 == 0 && button3 == 0 && button4 == 0) {
    const int a = row + step(Question.Choice4);
    vcWinAtSay(win, a + 1, 7, "* Click on the corrosponding \"Choice\"");
    vcWinAtSay(win, a + 2, 9, "to select your answer - grade by pressing");
    vcWinAtSay(win, a + 3, 9, "the \"Get/Grade Question\" pushbutton.");
    vcWinAtSay(win, a + 4, 7, "* You can redraw the question also by selecting");
    vcWinAtSay(win, a + 5, 9, "\"Get/Grade Question\" without selecting any choices.");
  }

  // The port followed the cursor down; bring the top of the page back in view.
  vcWinMovePort(win, -14, 0);
  vcWinOn(win);
  vcUpdateVIO();
  return 0;
}

int Count_Questions() {
  int16_t questions_sum = 0;
  tmp_QuestionStructure tmp_Question{};

  qp = open_bank("rb");
  if (qp != nullptr) {
    // This scan runs with every page: a larger buffer takes the bank in a few reads.
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init): stdio's buffer, filled before read
    std::array<char, size_t{32} * 1024> buffer;
    std::setvbuf(qp, buffer.data(), _IOFBF, buffer.size());
    questions_sum = count_subject_questions(qp, num1, tmp_Question, &record_length);
    std::fclose(qp);
    qp = nullptr;
  }
  show_section_count(questions_sum);
  return 0;
}

void show_section_count(int16_t questions) {
  vcWinAtSay(win, 6, 51, "This section contains");
  vcAtSayNumX(win, 6, 73, &questions, "999", VCN_INT16, (vc.blue * vc.bg + vc.bold) | vc.brown,
              VC_DEFAULT_OUT);
  RedrawButtons1();
  vcWinAtSay(win, 7, 51, "questions!");
}
