// The run's study history over the store, with the bank's latest results and
// memory states kept in the session once read.
#include "study/history_recording.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "bank/bank_state.h"
#include "bank/globals.h"
#include "history/bank_identity.h"
#include "history/exam_store.h"
#include "history/grade_recorder.h"
#include "history/history_path.h"
#include "history/record_hash.h"
#include "record/bank_format.h"
#include "study/study_session.h"
#include "text/printable.h"

namespace {

using History = StudyHistory;

History& history() {
  return session().history;
}

// The first failure is the one reported; from then on there is no history.
void give_up(std::string why) {
  History& h = history();
  h.store.reset();
  if (!h.failure) h.failure = std::move(why);
}

bool load(History& h) {
  auto latest = h.store->latest_results(h.bank);
  if (!latest) {
    give_up(latest.error());
    return false;
  }
  auto memory = h.store->memory(h.bank);
  if (!memory) {
    give_up(memory.error());
    return false;
  }
  h.latest = std::move(latest.value());
  h.memory = std::move(memory.value());
  return true;
}

// Opens the history for reading only, which never creates or changes it.
bool open_for_reading(History& h) {
  const auto file = vkhistory::history_path();
  if (!file) return false;
  auto opened = vkhistory::HistoryStore::open_for_reading(*file);
  if (!opened) {
    give_up(opened.error());
    return false;
  }
  if (!opened.value()) return false;  // no history yet
  h.store.emplace(std::move(*opened.value()));
  return load(h);
}

// Opens the store on first use and reads the bank's history; false when
// there is none to read.
bool ensure_open() {
  History& h = history();
  if (h.opened) return h.store.has_value();
  h.opened = true;
  if (!h.settings.recording) return open_for_reading(h);
  auto opened = vkhistory::HistoryStore::open_default();
  if (!opened) {
    give_up(opened.error());
    // A history this run cannot write (a read-only file) still serves the modes.
    return open_for_reading(h);
  }
  h.store.emplace(std::move(opened.value()));
  h.writable = true;
  return load(h);
}

}  // namespace

void start_study_history(const StudyHistorySettings& settings) {
  History fresh;
  fresh.settings = settings;
  // Named while the bank is there: a bank renamed away later still has its
  // history, and its grades are recorded to it.
  fresh.bank = vkhistory::bank_identity(bank_state().path);
  history() = std::move(fresh);
}

bool grade_is_recorded(int16_t number) {
  // Record 0 and numbers past the bank's last are no questions.
  return history().settings.recording && number >= 1 && number <= kHighestQuestion;
}

void record_grade(const ShownRecord& shown, const vkhistory::Marks& marks) {
  History& h = history();
  const int16_t number = shown.number;
  if (!grade_is_recorded(number)) return;
  if (!ensure_open() || !h.writable) return;
  // The bank may have changed or gone since the page was read: the bytes
  // read then are the question graded.
  const uint64_t hash = vkhistory::record_hash(shown.bytes);
  unsigned char bytes[kRecordSize];
  std::copy(shown.bytes.begin(), shown.bytes.end(), bytes);
  QuestionStructure question{};
  decode_record(bytes, question);
  const int16_t answer = question.answer;

  const int64_t now = static_cast<int64_t>(h.settings.clock());
  const int32_t day = vkhistory::local_day(static_cast<std::time_t>(now));
  const bool right = vkhistory::is_right(marks, answer);
  vkhistory::QuestionMemory& memory = vkhistory::question_entry(h.memory, number, hash);
  const vkhistory::MemoryState row = vkhistory::review(memory.state, day, right);

  const vkhistory::Attempt attempt{h.bank, number, hash, marks, answer, now};
  h.recorder.record(*h.store, attempt, row);  // never waits on another program's lock
  vkhistory::LatestResult& latest = vkhistory::question_entry(h.latest, number, hash);
  latest = {number, hash, right, now, latest.attempts + 1};
  memory.state = row;
  if (!memory.first_day) memory.first_day = day;
}

std::optional<bool> latest_right(int16_t number, uint64_t record_hash) {
  if (!ensure_open()) return std::nullopt;
  const auto* latest = vkhistory::find_question_entry(history().latest, number, record_hash);
  if (latest == nullptr) return std::nullopt;
  return latest->right;
}

vkhistory::QuestionMemory known_memory(int16_t number, uint64_t record_hash) {
  if (ensure_open()) {
    if (const auto* known = vkhistory::find_question_entry(history().memory, number, record_hash))
      return *known;
  }
  return {number, record_hash, std::nullopt, std::nullopt};
}

vkhistory::HistoryStore* writable_history() {
  History& h = history();
  if (!h.settings.recording || !ensure_open() || !h.writable) return nullptr;
  return &*h.store;
}

const std::string& history_bank() {
  return history().bank;
}

int64_t history_now() {
  return static_cast<int64_t>(history().settings.clock());
}

void history_failed(std::string why) {
  give_up(std::move(why));
}

void record_exam_grades(const vkhistory::ExamRecord& exam) {
  vkhistory::HistoryStore* store = writable_history();
  if (store == nullptr) return;
  History& h = history();
  const int64_t now = history_now();
  const int32_t day = vkhistory::local_day(static_cast<std::time_t>(now));
  // Worked out on a copy, taken over once the store has them all.
  std::vector<vkhistory::QuestionMemory> memory = h.memory;
  std::vector<vkhistory::ExamGrade> grades;
  for (const vkhistory::ExamItem& item : exam.items) {
    vkhistory::QuestionMemory& known =
        vkhistory::question_entry(memory, item.number, item.record_hash);
    const vkhistory::MemoryState after = vkhistory::review(known.state, day, item.right());
    known.state = after;
    if (!known.first_day) known.first_day = day;
    const vkhistory::Attempt attempt{h.bank,           item.number,
                                     item.record_hash, item.given.value_or(vkhistory::Marks{}),
                                     item.answer,      now};
    grades.push_back({attempt, after});
  }
  if (auto finished = vkhistory::finish_exam(*store, exam.id, now, exam.time_used_ms, grades);
      !finished) {
    give_up(finished.error());
    return;
  }
  h.memory = std::move(memory);
  for (const vkhistory::ExamGrade& g : grades) {
    const auto& a = g.attempt;
    vkhistory::LatestResult& latest = vkhistory::question_entry(h.latest, a.number, a.record_hash);
    latest = {a.number, a.record_hash, vkhistory::is_right(a.marks, a.answer), now,
              latest.attempts + 1};
  }
}

int32_t history_today() {
  return vkhistory::today(history().settings.clock);
}

const std::optional<std::string>& study_history_failure() {
  return history().failure;
}

void report_study_history(std::FILE* out) {
  History& h = history();
  if (h.store && h.writable) {
    if (auto finished = h.recorder.finish(*h.store); !finished) give_up(finished.error());
  }
  if (const auto& why = h.failure) {
    // The reason names paths and the store's own messages: outside input.
    std::fprintf(out, "vekstudy: study history not kept: %s\n",
                 vktext::printable_text(*why).c_str());
  }
}
