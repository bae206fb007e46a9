// The state of a run beyond the bank's globals: the options it was started
// with, the orders of the study modes, the study history, the practice exam,
// and what the bank's and the page's procedures keep between calls. main
// owns the run's one session and installs it; the procedures reach it
// through session() alone, and the layers below (which cannot see it) their
// own parts of it through bank_state() and page_state().
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bank/bank_state.h"
#include "bank/state_scope.h"
#include "history/grade_recorder.h"
#include "history/store.h"
#include "page/page_state.h"
#include "study/exam_session.h"
#include "study/history_recording.h"
#include "study/run_options.h"

// One subject's way through the bank in a study mode.
struct StudyLane {
  std::vector<int16_t> order;
  int at = -1;  // index of the question landed on; -1 before the first, order.size() past the last
};

// The study modes' orders, each made at its subject's first step.
struct StudyModeOrders {
  uint64_t seed = 0;                   // of the shuffled orders
  std::map<int16_t, StudyLane> lanes;  // by subject
  std::map<int16_t, int> pending_at;   // < BOF or EOF > before the subject's lane exists
};

// The study history of the run: the store, and the bank's latest results and
// memory states read from it once, so that a step of a study mode asks the
// database nothing.
struct StudyHistory {
  StudyHistorySettings settings;
  bool opened = false;  // the store was tried
  std::optional<vkhistory::HistoryStore> store;
  bool writable = false;              // opened for recording, not for reading only
  vkhistory::GradeRecorder recorder;  // grades not written yet, while the store is locked
  std::string bank;
  // In number, then hash order, as the store gives them.
  std::vector<vkhistory::LatestResult> latest;
  std::vector<vkhistory::QuestionMemory> memory;
  std::optional<std::string> failure;  // why the history is not kept
};

struct StudySession {
  RunOptions options;  // the study modes as set (set_study_modes) among them
  StudyModeOrders orders;
  StudyHistory history;
  ExamSession exam;  // the practice exam, when --exam asked for one
  BankState bank;    // the last save's outcome, the noted and the shown record
  PageState page;    // the push buttons of the action keys
};

// The installed session. Calling it with none installed is a fault of the
// caller: it ends the program.
StudySession& session();

// Makes `s` the installed session while it lives, and its bank and page
// state the installed ones, and those before them again after.
class SessionScope {
 public:
  explicit SessionScope(StudySession& s) : session_(s), bank_(s.bank), page_(s.page) {}

 private:
  StateScope<StudySession> session_;
  BankStateScope bank_;
  PageStateScope page_;
};
