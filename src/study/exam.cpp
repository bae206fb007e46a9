#include "study/exam.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "bank/bank_state.h"
#include "bank/globals.h"
#include "bank/redraw_buttons.h"
#include "bank/search.h"
#include "history/exam_report.h"
#include "history/exam_rules.h"
#include "history/exam_store.h"
#include "history/history_path.h"
#include "page/input_filter.h"
#include "page/question_page.h"
#include "study/exam_bank.h"
#include "study/history_recording.h"
#include "study/key_wait.h"
#include "study/navigation.h"
#include "study/portable_random.h"
#include "study/score_panel.h"

namespace {

// The exam's line: row 8 of the control window, right of the fourth choice.
constexpr int kClockRow = 8, kClockCol = 51, kClockWidth = 26;
// The time used is written now and then while the clock runs, so a crash
// loses little of it.
constexpr int64_t kSaveTimeEveryMs = 15'000;

ExamSession& session() {
  return exam_session();
}

std::size_t section_index(int16_t subject) {
  return static_cast<std::size_t>(std::clamp<int16_t>(subject, 1, 4) - 1);
}

// Writes the exam's progress with `save(store, time used)` when the run
// records its history, and notes the time so written.
template <typename Save>
void save_progress(Save save) {
  ExamSession& s = session();
  if (!s.recording) return;
  vkhistory::HistoryStore* store = writable_history();
  if (store == nullptr) return;
  const int64_t used = exam_time_used_ms();
  if (auto saved = save(*store, used); !saved) {
    history_failed(saved.error());
    return;
  }
  s.last_saved_ms = used;
}

void save_item(int index) {
  save_progress([index](vkhistory::HistoryStore& store, int64_t used) {
    const ExamSession& s = session();
    return vkhistory::save_exam_item(store, s.exam.id, index,
                                     s.exam.items[static_cast<std::size_t>(index)], used);
  });
}

void save_time() {
  if (session().phase != ExamPhase::sitting) return;
  save_progress([](vkhistory::HistoryStore& store, int64_t used) {
    return vkhistory::save_exam_time(store, session().exam.id, used);
  });
}

void set_marks(const std::optional<vkhistory::Marks>& marks) {
  const vkhistory::Marks m = marks.value_or(vkhistory::Marks{});
  button1 = m[0];
  button2 = m[1];
  button3 = m[2];
  button4 = m[3];
}

bool any_mark() {
  return button1 != 0 || button2 != 0 || button3 != 0 || button4 != 0;
}

// The page of `record` with the section's count of exam questions in place
// of the bank's, which is not read for it.
void write_exam_page() {
  write_page_counted(static_cast<int16_t>(exam_section_size(num1)));
}

// Moves the question window's view back to buffer row `top`.
void keep_view_at(VCWIN page, int top) {
  vcWinMovePort(page, top - vcWinPortRow(page), 0);
}

void show_flag() {
  const vkhistory::ExamItem* item = exam_item_on_page(record);
  if (item == nullptr || !item->flagged || file_error != 0) return;
  VCWIN page = vcWinFromID(kQuestionWindowId);
  // The view follows the write; a long page stays shown as it was drawn.
  const int top = vcWinPortRow(page);
  vcWinAtSayX(page, 1, 16, "Flagged for later", (vc.bg * vc.black + vc.bold) | vc.brown,
              VC_DEFAULT_OUT);
  keep_view_at(page, top);
}

// Shows exam question `index` of the exam order, as a search's landing
// (the search line says so) or as the start-up page (it does not).
void land(int index, bool found = true) {
  ExamSession& s = session();
  const vkhistory::ExamItem& item = s.exam.items[static_cast<std::size_t>(index)];
  s.shown = index;
  record = item.number;
  if (found) show_found();
  SavedQuestionValue = record;
  set_marks(item.given);
  write_exam_page();
  show_flag();
}

// To place `at` of `lane`, the selected section's; past either end, that
// direction's error page.
void go_to_in(const std::vector<int>& lane, int at, bool forward, VCWIN control) {
  ExamSession& s = session();
  const int size = static_cast<int>(lane.size());
  int& place = s.at[section_index(num1)];
  if (at >= 0 && at < size) {
    place = at;
    land(lane[static_cast<std::size_t>(at)]);
    return;
  }
  place = forward ? size : -1;
  s.shown = -1;
  show_none_left(forward, control);
}

void go_to(int at, bool forward, VCWIN control) {
  go_to_in(exam_lane(num1), at, forward, control);
}

int deadline_passed(bool in_key_wait);
void arm_clock();

// The new exam goes into the history right after the first frame, as a
// study run's history is opened only then.
int store_new_exam(bool) {
  ExamSession& s = session();
  s.store_pending = false;
  vcShowVIO();
  if (vkhistory::HistoryStore* store = writable_history()) {
    if (auto begun = vkhistory::begin_exam(*store, history_bank(), s.exam); !begun) {
      history_failed(begun.error());
    }
  }
  arm_clock();
  return 0;
}

void arm_clock() {
  const std::optional<int64_t> left = exam_time_left_ms();
  if (!left || session().phase != ExamPhase::sitting) return;
  // Woken when the shown second changes, and at zero.
  const int64_t to_next = *left % 1000 == 0 ? 1000 : *left % 1000;
  vcSetDeadline(static_cast<int>(std::min(*left, to_next)), deadline_passed);
}

void finish_exam();

int deadline_passed(bool in_key_wait) {
  ExamSession& s = session();
  if (s.phase != ExamPhase::sitting) return 0;
  const std::optional<int64_t> left = exam_time_left_ms();
  if (!left) return 0;
  if (*left > 0) {
    exam_draw_clock();
    if (exam_time_used_ms() - s.last_saved_ms >= kSaveTimeEveryMs) save_time();
    arm_clock();
    return 0;
  }
  s.time_up = true;
  exam_draw_clock();
  if (in_key_wait) {
    // The box waiting now closes; the exam ends once back in the event loop.
    vcSetDeadline(0, deadline_passed);
    return 1;
  }
  finish_exam();
  return 0;
}

// A box like the information box, in its colours.
VCWIN open_box(int top, int left, int bottom, int right, const char* title) {
  return vcWinOpenX(top, left, bottom, right, title, VCW_SHADOW, 0, 0, vcBorderFromID(1),
                    vcColorFromID(2));
}

constexpr int box_text() {
  return (vc.bg * vc.cyan + vc.bold) | vc.white;
}
constexpr int box_prompt() {
  return (vc.bg * vc.cyan + vc.bold) | vc.brown;
}

// The report's lines without their line ends.
std::vector<std::string> report_lines(const std::string& report) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < report.size()) {
    const std::size_t end = report.find('\n', start);
    lines.push_back(report.substr(start, end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

void show_result_box() {
  const ExamSession& s = session();
  const std::vector<std::string> lines = report_lines(s.report);  // heading, columns, sections
  const auto sections = vkhistory::section_results(s.exam);
  const int rows =
      static_cast<int>(lines.size()) - 1 + 4;  // no heading; blank, verdict, blank, prompt
  const int top = std::max(2, (25 - (rows + 2)) / 2);
  VCWIN box = open_box(top, 11, top + rows + 1, 68, " Exam result ");
  if (box == nullptr) return;
  int row = 0;
  for (std::size_t i = 1; i < lines.size(); ++i)
    vcAtSayX(row++, 2, lines[i], box_text(), VC_DEFAULT_OUT, 0);
  ++row;
  std::string verdict = vkhistory::exam_passed(sections) ? "Exam passed" : "Exam not passed";
  verdict += ", time " + vkhistory::clock_text(s.exam.time_used_ms / 1000);
  if (s.exam.settings.time_limit_s) {
    verdict += " of " + vkhistory::clock_text(*s.exam.settings.time_limit_s);
  }
  if (s.time_up) verdict = "Time is up. " + verdict;
  vcAtSayX(row++, 2, verdict, box_text(), VC_DEFAULT_OUT, 0);
  ++row;
  vcAtSayX(row, 7, "Press any key or click the mouse to close.", box_prompt(), VC_DEFAULT_OUT, 0);
  get_a_key();
  vcWinClose(box);
}

void finish_exam() {
  ExamSession& s = session();
  if (s.phase != ExamPhase::sitting) return;
  vcClearDeadline();
  s.exam.time_used_ms = exam_time_used_ms();
  s.exam.state = vkhistory::ExamState::finished;
  s.exam.ended = history_now();
  s.phase = ExamPhase::reviewing;
  s.at = {-1, -1, -1, -1};
  s.report = vkhistory::format_exam_report(s.exam);
  if (s.recording) record_exam_grades(s.exam);

  VCWIN control = vcWinFromID(kControlWindowId);
  // The time may run out while the student is in the question window: the
  // tally and the review are the control window's, and the review starts there.
  if (vcCurrentWin() != control) vcSendMsg(VCM_SELECT, control, 0, 0, 0);
  exam_draw_clock();
  draw_score_panel();
  show_result_box();
  // The review starts on the selected section's first question to look at.
  vcSendMsg(VCM_ENDFORM, control, 0, 0, 0);
  file_error = 0;
  go_to(0, true, control);
  vcSendMsg(VCM_STARTFORM, control, 0, 0, 0);
}

}  // namespace

std::optional<std::string> prepare_exam(const ExamOptions& options, bool recording,
                                        std::optional<uint64_t> seed, ExamClock clock) {
  ExamSession& s = session();
  s = ExamSession{};
  s.clock = std::move(clock);
  s.recording = recording;
  if (options.resume) {
    const auto file = vkhistory::history_path();
    std::error_code ec;
    vkhistory::HistoryStore* store =
        file && std::filesystem::exists(*file, ec) ? writable_history() : nullptr;
    if (store == nullptr) {
      if (const auto& why = study_history_failure()) return "cannot resume the exam: " + *why;
      return "no unfinished exam to resume for this bank";
    }
    auto found = vkhistory::latest_unfinished_exam(*store, history_bank());
    if (!found) return "cannot resume the exam: " + found.error();
    if (!found.value()) return "no unfinished exam to resume for this bank";
    s.exam = std::move(*found.value());
    s.last_saved_ms = s.exam.time_used_ms;
  } else {
    s.exam.settings.questions = options.questions;
    s.exam.settings.pass_percent = options.pass_percent;
    s.exam.settings.time_limit_s = options.time_limit_s;
    s.exam.settings.seed = seed ? *seed : fresh_seed();
    s.exam.started = history_now();
    s.exam.items = draw_exam_questions(bank_state().path, options.questions, s.exam.settings.seed);
    s.store_pending = recording;
  }
  s.phase = ExamPhase::sitting;
  s.sitting_since_ms = s.clock();  // the clock runs from the first frame (exam_show_start)
  return std::nullopt;
}

void exam_show_start(VCWIN control) {
  ExamSession& s = session();
  s.sitting_since_ms = s.clock();
  const std::vector<int> lane = exam_lane(num1);
  if (!lane.empty()) {
    s.at[section_index(num1)] = 0;
    land(lane.front(), false);
  } else if (s.exam.items.empty()) {
    // No exam at all (a missing or empty bank): the page says what the bank's
    // read says.
    s.shown = -1;
    write_exam_page();
  } else {
    // A section the exam left out: the NEXT> page, and its count of 0.
    s.shown = -1;
    NextQuestionError(control);
    show_section_count(static_cast<int16_t>(exam_section_size(num1)));
    RedrawButtons1();
  }
  exam_draw_clock();
  if (s.store_pending) {
    vcSetDeadline(0, store_new_exam);
  } else {
    arm_clock();
  }
}

void exam_step(bool forward, VCWIN control) {
  vcAtSay(kSearchLineRow, kSearchLineCol, kSearchLineBlanks);
  const std::vector<int> lane = exam_lane(num1);
  const int at = std::clamp(session().at[section_index(num1)], -1, static_cast<int>(lane.size()));
  go_to_in(lane, at + (forward ? 1 : -1), forward, control);
}

void exam_to_first(VCWIN control) {
  vcAtSay(kSearchLineRow, kSearchLineCol, kSearchLineBlanks);
  go_to(0, false, control);
}

void exam_to_last(VCWIN control) {
  vcAtSay(kSearchLineRow, kSearchLineCol, kSearchLineBlanks);
  const std::vector<int> lane = exam_lane(num1);
  go_to_in(lane, static_cast<int>(lane.size()) - 1, true, control);
}

int exam_record_answer(VCOBJ obj) {
  ExamSession& s = session();
  vcAtSay(kSearchLineRow, kSearchLineCol, kSearchLineBlanks);
  vcSendMsg(VCM_ENDFORM, vcObjWin(obj), 0, 0, 0);
  win = vcWinFromID(kQuestionWindowId);
  if (s.shown < 0) {
    // After an error page: back to the section's first exam question.
    win = vcWinFromID(kControlWindowId);
    go_to(0, false, vcObjWin(obj));
  } else if (file_error != 0) {
    vcWinErase(win, -1);
    clear_marks();
    RedrawButtons1();
  } else {
    vkhistory::ExamItem& item = s.exam.items[static_cast<std::size_t>(s.shown)];
    if (any_mark()) {
      item.given = vkhistory::Marks{button1 != 0, button2 != 0, button3 != 0, button4 != 0};
    } else {
      item.given.reset();
    }
    PrintQuestion();
    show_flag();
    RedrawButtons1();
    draw_score_panel();
    vcShowVIO();  // the page before the history is written
    save_item(s.shown);
  }
  win = vcWinFromID(kControlWindowId);
  vcSendMsg(VCM_STARTFORM, vcObjWin(obj), 0, 0, 0);
  return 0;
}

bool exam_review_marks() {
  const vkhistory::ExamItem* item = exam_item_on_page(record);
  if (item == nullptr) return any_mark();
  set_marks(item->given);
  return item->given.has_value();
}

void exam_toggle_flag() {
  ExamSession& s = session();
  if (s.phase != ExamPhase::sitting || s.shown < 0) return;
  vkhistory::ExamItem& item = s.exam.items[static_cast<std::size_t>(s.shown)];
  item.flagged = !item.flagged;
  win = vcWinFromID(kQuestionWindowId);
  // The page is drawn again with the flag or without; the student's view of
  // it stays where it was scrolled to.
  const int top = vcWinPortRow(win);
  PrintQuestion();
  show_flag();
  keep_view_at(win, top);
  win = vcWinFromID(kControlWindowId);
  vcShowVIO();
  save_item(s.shown);
}

int exam_quit(VCOBJ obj) {
  if (!exam_sitting()) {
    vcPostMsg(VCM_QUIT, obj, 0, 0, 0);
    return 0;
  }
  const int unanswered = static_cast<int>(session().exam.items.size()) - exam_answered_count();
  const std::string counts = std::to_string(unanswered) + " unanswered, " +
                             std::to_string(exam_flagged_count()) + " flagged";
  VCWIN box = open_box(8, 17, 14, 62, " Finish the exam? ");
  if (box == nullptr) return 0;
  vcAtSayX(1, 3, counts, box_text(), VC_DEFAULT_OUT, 0);
  vcAtSayX(3, 3, "Enter or Y: finish    Esc or N: go back", box_prompt(), VC_DEFAULT_OUT, 0);
  bool finish = false;
  for (;;) {
    const int key = get_a_key();
    if (key == vckey.retkey || key == 'y' || key == 'Y') {
      finish = true;
      break;
    }
    // 0: the run is ending or the time ran out, which finishes by itself.
    if (key == 0 || key == vckey.abort || key == 'n' || key == 'N') break;
  }
  vcWinClose(box);
  if (finish && exam_sitting()) finish_exam();
  return 0;
}

int exam_control_filter(int msg, vk::Target* target, int32_t p1, int32_t p2, int32_t p3) {
  if (msg == VCM_KEY || msg == VCM_MOUSE_PRESS) exam_key_or_click();
  // F flags the exam question on the page while the form takes keys.
  const int code = p1 & 0xFFFF;
  if (exam_sitting() && msg == VCM_KEY && (code == 'f' || code == 'F')) {
    VCWIN control = vcWinFromID(kControlWindowId);
    if (vcTargetWin(target) == control && vcFormActive(control)) {
      exam_toggle_flag();
      return 0;
    }
  }
  return DataInpFilter(msg, target, p1, p2, p3);
}

int exam_refuse(std::string_view status_text) {
  ExamSession& s = session();
  vcStatSay("Not available in the practice exam", -1);
  s.restore_status = std::string(status_text);
  return 0;
}

void exam_key_or_click() {
  ExamSession& s = session();
  if (!s.restore_status) return;
  const std::string text = std::move(*s.restore_status);
  s.restore_status.reset();
  vcStatSay(text, -1);
}

void exam_draw_clock() {
  const ExamSession& s = session();
  if (s.phase == ExamPhase::none) return;
  VCWIN control = vcWinFromID(kControlWindowId);
  if (control == nullptr) return;
  std::string text;
  if (s.phase == ExamPhase::reviewing) {
    text = "Exam review";
  } else if (const auto left = exam_time_left_ms()) {
    text = "Exam time left " + vkhistory::clock_text((*left + 999) / 1000);
  } else {
    text = "Practice exam";
  }
  text.resize(kClockWidth, ' ');
  vcWinAtSay(control, kClockRow, kClockCol, text);
}

void exam_end_of_run(std::FILE* out) {
  ExamSession& s = session();
  if (s.phase == ExamPhase::sitting) {
    save_time();  // for --resume: the clock stops while the program is not running
  } else if (s.phase == ExamPhase::reviewing) {
    std::fputs(s.report.c_str(), out);
    std::fflush(out);
  }
}
