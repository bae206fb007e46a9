/*
 * Produces the progress report for one bank as text in a StatsOutcome, leaving the printing to the
 * caller. It first makes sure output would not land in the bank, then reads the questions, then
 * the history stored under the bank's identity, and combines them into a report formatted as JSON
 * or plain text. An unreadable bank ends the run with status 1, while an unreadable history only
 * adds a message and the report goes on without it.
 */
#include "screens/stats_command.h"

#include <sys/stat.h>

#include <utility>
#include <vector>

#include "history/bank_identity.h"
#include "history/bank_questions.h"
#include "history/exam_store.h"
#include "history/progress_json.h"
#include "history/progress_report.h"
#include "history/progress_text.h"
#include "history/store.h"
#include "text/printable.h"

namespace {

using vkhistory::bank_identity;
using vkhistory::BankQuestion;
using vkhistory::compute_progress;
using vkhistory::Error;
using vkhistory::ExamRecord;
using vkhistory::format_progress_json;
using vkhistory::format_progress_text;
using vkhistory::HistoryStore;
using vkhistory::kReportedExams;
using vkhistory::LatestResult;
using vkhistory::ProgressReport;
using vkhistory::QuestionMemory;
using vkhistory::read_bank_questions;
using vkhistory::recent_exams;
using vkhistory::Result;
using vkhistory::today;
using vktext::printable_text;

// All three lists stay empty when there is no history file, so the report code needs no separate
// case for it.
struct BankHistory {
  std::vector<LatestResult> latest;
  std::vector<QuestionMemory> memory;
  std::vector<ExamRecord> exams;
};

// What the history holds for the bank, read without changing it: a report
// never creates the history, and a missing one is simply an empty one.
Result<BankHistory> read_history(const std::optional<std::filesystem::path>& file,
                                 const std::string& bank) {
  if (!file) return Error{"neither XDG_STATE_HOME nor HOME gives a folder for it"};
  Result<std::optional<HistoryStore>> store = HistoryStore::open_for_reading(*file);
  if (!store) return Error{store.error()};
  // An open that succeeds without a store means there is no history yet, which is not an error; a
  // failed open was returned just above.
  if (!store.value()) return BankHistory{};
  Result<std::vector<LatestResult>> latest = store.value()->latest_results(bank);
  if (!latest) return Error{latest.error()};
  Result<std::vector<QuestionMemory>> memory = store.value()->memory(bank);
  if (!memory) return Error{memory.error()};
  Result<std::vector<ExamRecord>> exams = recent_exams(*store.value(), bank, kReportedExams);
  if (!exams) return Error{exams.error()};
  return BankHistory{std::move(latest.value()), std::move(memory.value()),
                     std::move(exams.value())};
}

// Standard output opened onto the bank file (">> vekdata"), which the report
// would leave with bytes past its records.
bool writes_into_bank(const StatsRequest& request) {
  // Device and inode are compared rather than paths, so a link or another spelling of the bank's
  // name is still recognised. A negative descriptor, a pipe or a terminal never matches, nor does
  // a bank that stat cannot find.
  struct stat out {};
  struct stat bank {};
  return request.out_fd >= 0 && ::fstat(request.out_fd, &out) == 0 && S_ISREG(out.st_mode) &&
         ::stat(request.bank.c_str(), &bank) == 0 && out.st_dev == bank.st_dev &&
         out.st_ino == bank.st_ino;
}

}  // namespace

// Both early returns leave out empty, so a caller that prints it writes nothing to standard
// output. The bank check has to come first, as it guards the file the report would be appended to.
StatsOutcome run_stats(const StatsRequest& request) {
  StatsOutcome outcome;
  if (writes_into_bank(request)) {
    outcome.err = "vekstudy: " + printable_text(request.bank.string()) +
                  ": standard output is the bank itself; no report written\n";
    outcome.status = 1;
    return outcome;
  }
  const Result<std::vector<BankQuestion>> questions = read_bank_questions(request.bank);
  if (!questions) {
    outcome.err = "vekstudy: " + printable_text(questions.error()) + "\n";
    outcome.status = 1;
    return outcome;
  }
  const std::string bank = bank_identity(request.bank);
  Result<BankHistory> history = read_history(request.history, bank);
  std::optional<std::string> history_error;
  if (!history) {
    // The message is copied before history is replaced below, because the assignment discards the
    // error it came from. The replacement is needed too: the calls to history.value() that follow
    // expect a value.
    history_error = history.error();
    outcome.err = "vekstudy: no study history: " + printable_text(*history_error) + "\n";
    history = BankHistory{};
  }

  ProgressReport report =
      compute_progress(questions.value(), history.value().latest, history.value().memory,
                       today(request.clock), request.retention);
  report.bank = bank;
  // The exams are moved out only after compute_progress has read the other two lists; history is
  // not used again.
  report.exams = std::move(history.value().exams);
  report.history_error = std::move(history_error);
  outcome.out = request.json ? format_progress_json(report)
                             : format_progress_text(report, request.block_characters);
  return outcome;
}
