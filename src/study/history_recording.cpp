// The run's study history over the store, with the bank's latest results and
// memory states kept in memory once read, so that a step of a study mode
// asks the database nothing.
#include "study/history_recording.h"

#include <map>
#include <utility>

#include "bank/globals.h"
#include "history/bank_identity.h"
#include "history/exam_store.h"
#include "history/history_path.h"
#include "record/bank_format.h"
#include "study/bank_scan.h"
#include "toolkit/vc.h"

namespace {

using Key = std::pair<int16_t, uint64_t>;  // question number, record hash

struct History {
  StudyHistorySettings settings;
  bool opened = false;  // the store was tried
  std::optional<vkhistory::HistoryStore> store;
  bool writable = false;  // opened for recording, not for reading only
  std::string bank;
  std::map<Key, vkhistory::LatestResult> latest;
  std::map<Key, vkhistory::MemoryEntry> memory;
  std::optional<std::string> failure;
};

History& history() {
  static History h;
  return h;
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
  for (const auto& r : latest.value()) h.latest[{r.number, r.record_hash}] = r;
  for (const auto& m : memory.value()) h.memory[{m.number, m.record_hash}] = m;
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
  h.bank = vkhistory::bank_identity(bank_path);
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
  history() = History{};
  history().settings = settings;
}

void record_grade(int16_t number, const vkhistory::Marks& marks, int16_t answer) {
  History& h = history();
  // Record 0 and numbers past the bank's last are no questions.
  if (!h.settings.recording || number < 1 || number > kHighestQuestion) return;
  // The result goes to the terminal before the store is opened or written.
  vcShowVIO();
  if (!ensure_open() || !h.writable) return;
  const std::optional<uint64_t> hash = hash_on_disk(number);
  if (!hash) return;  // the page on display was read, but the file changed since

  const int64_t now = static_cast<int64_t>(h.settings.clock());
  const int32_t day = vkhistory::local_day(static_cast<std::time_t>(now));
  const bool right = vkhistory::is_right(marks, answer);
  const Key key{number, *hash};

  std::optional<vkhistory::MemoryState> before;
  if (auto it = h.memory.find(key); it != h.memory.end()) before = it->second.memory;
  const vkhistory::MemoryState row = vkhistory::review(before, day, right);

  const vkhistory::Attempt attempt{h.bank, number, *hash, marks, answer, now};
  if (auto error = h.store->record_attempt(attempt, row)) {
    give_up(*error);
    return;
  }
  vkhistory::LatestResult& latest = h.latest[key];
  latest = {number, *hash, right, now, latest.attempts + 1};
  auto [entry, fresh] = h.memory.try_emplace(key, vkhistory::MemoryEntry{number, *hash, row, day});
  if (!fresh) entry->second.memory = row;
}

std::optional<bool> latest_right(int16_t number, uint64_t record_hash) {
  if (!ensure_open()) return std::nullopt;
  const History& h = history();
  const auto it = h.latest.find({number, record_hash});
  if (it == h.latest.end()) return std::nullopt;
  return it->second.right;
}

std::optional<KnownMemory> known_memory(int16_t number, uint64_t record_hash) {
  if (!ensure_open()) return std::nullopt;
  const History& h = history();
  const auto it = h.memory.find({number, record_hash});
  if (it == h.memory.end()) return std::nullopt;
  const auto& m = it->second;
  return KnownMemory{m.memory, m.first_day};
}

vkhistory::HistoryStore* writable_history() {
  History& h = history();
  if (!h.settings.recording || !ensure_open() || !h.writable) return nullptr;
  return &*h.store;
}

const std::string& history_bank() {
  History& h = history();
  if (!h.opened) h.bank = vkhistory::bank_identity(bank_path);
  return h.bank;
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
  std::vector<vkhistory::ExamGrade> grades;
  // A question drawn twice cannot happen, but the same content in two places
  // moves its memory on from the state the first left.
  std::map<Key, vkhistory::MemoryState> states;
  for (const vkhistory::ExamItem& item : exam.items) {
    const Key key{item.number, item.record_hash};
    std::optional<vkhistory::MemoryState> before;
    if (auto it = states.find(key); it != states.end()) {
      before = it->second;
    } else if (auto known = h.memory.find(key); known != h.memory.end()) {
      before = known->second.memory;
    }
    const bool right = item.right();
    const vkhistory::MemoryState after = vkhistory::review(before, day, right);
    states[key] = after;
    const vkhistory::Attempt attempt{h.bank,           item.number,
                                     item.record_hash, item.given.value_or(vkhistory::Marks{}),
                                     item.answer,      now};
    grades.push_back({attempt, after});
  }
  if (auto error = vkhistory::finish_exam(*store, exam.id, now, exam.time_used_ms, grades)) {
    give_up(*error);
    return;
  }
  for (const vkhistory::ExamGrade& g : grades) {
    const Key key{g.attempt.number, g.attempt.record_hash};
    vkhistory::LatestResult& latest = h.latest[key];
    latest = {key.first, key.second, vkhistory::is_right(g.attempt.marks, g.attempt.answer), now,
              latest.attempts + 1};
    auto [entry, fresh] =
        h.memory.try_emplace(key, vkhistory::MemoryEntry{key.first, key.second, g.memory, day});
    if (!fresh) entry->second.memory = g.memory;
  }
}

int32_t history_today() {
  return vkhistory::today(history().settings.clock);
}

const std::optional<std::string>& study_history_failure() {
  return history().failure;
}

void report_study_history(std::FILE* out) {
  if (const auto& why = history().failure) {
    std::fprintf(out, "vekstudy: study history not kept: %s\n", why->c_str());
  }
}
