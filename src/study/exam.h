// The practice exam on the program's screens: its start, the steps through a
// section's exam questions, answers recorded without a word, flags, the
// clock, the finish with its result box, the review, and the report.
#pragma once

#include <cstdio>
#include <optional>
#include <string>

#include "study/exam_options.h"
#include "study/exam_session.h"
#include "toolkit/vc.h"

// Before the screen starts: draws the exam (or finds the one to resume) and
// stores it when the run records its history. The text of why it cannot be
// sat (--resume with none unfinished); nothing when it can.
std::optional<std::string> prepare_exam(const ExamOptions& options, bool recording,
                                        std::optional<uint64_t> seed,
                                        ExamClock clock = steady_milliseconds);

// The start-up page: the first exam question of the highlighted section; the
// clock starts.
void exam_show_start(VCWIN control);

// NEXT> and <PREV (forward or not), < BOF and EOF > in the exam and in its
// review, in place of the searches.
void exam_step(bool forward, VCWIN control);
void exam_to_first(VCWIN control);
void exam_to_last(VCWIN control);

// Get/Grade Question while sitting: the marks become the shown question's
// answer. After an error page (sitting or in the review): the section's first
// question again.
int exam_record_answer(VCOBJ obj);
// In the review: the marks to grade are the answer given; false when the
// question was not answered (the explanation is then shown alone).
bool exam_review_marks();

// F: flags the shown question, or unflags it.
void exam_toggle_flag();

// Quit (and Esc): while sitting, the box that asks whether to finish.
int exam_quit(VCOBJ obj);

// The control window's filter during the exam: F, and the status line's
// notice put away at the next key or click; the rest as DataInpFilter.
int exam_control_filter(int msg, vk::Target* target, int32_t p1, int32_t p2, int32_t p3);

// Edit Data and Reset Score: refused, and the status line says so until the
// next key or click (exam_key_or_click).
int exam_refuse(std::string_view status_text);
void exam_key_or_click();

// The exam's line in the control window: the mode, and the time left.
void exam_draw_clock();

// After the screen is given back: the time used is kept for a later
// --resume, or the finished exam's report goes to `out`.
void exam_end_of_run(std::FILE* out);
