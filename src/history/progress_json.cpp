/*
 * Builds one JSON document from a finished progress report, with keys in the order they are
 * assigned. Each subject and the total go through the same helper, so their figures carry the same
 * keys; the exams become a list whose sections come from section_results(). An absent optional
 * value is written as null instead of leaving its key out, so a script can rely on the key being
 * there. Nothing here reads the history or the clock: the report must be filled in beforehand.
 */
#include "history/progress_json.h"

#include <cmath>
#include <ctime>
#include <nlohmann/json.hpp>
#include <string_view>

#include "history/progress_text.h"
#include "record/bank_format.h"

namespace vkhistory {
namespace {

using nlohmann::ordered_json;

// 2024-05-19T18:40:00+02:00, in the local time zone.
ordered_json local_time_json(std::optional<int64_t> time) {
  if (!time) return nullptr;
  const auto t = static_cast<std::time_t>(*time);
  std::tm local{};
  char text[40];
  if (localtime_r(&t, &local) == nullptr ||
      std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S%z", &local) == 0) {
    // A time that cannot be converted looks the same to the reader as one that is absent: both are
    // null.
    return nullptr;
  }
  // strftime's offset has no colon: +0200.
  const std::string_view iso = text;
  // Puts the colon before the last two digits, so that +0200 becomes +02:00.
  return std::string(iso.substr(0, iso.size() - 2)) + ":" + std::string(iso.substr(iso.size() - 2));
}

ordered_json progress_json(const SubjectProgress& p) {
  ordered_json j;
  j["questions"] = p.questions;
  j["attempted"] = p.attempted;
  j["right"] = p.right;
  j["to_review"] = p.to_review;
  j["unseen"] = p.unseen();
  j["last_studied"] = local_time_json(p.last_studied);
  j["due_today"] = p.due.due_today;
  j["due_within_7_days"] = p.due.due_within_7_days;
  j["never_graded"] = p.due.never_graded;
  // One decimal: more would claim a precision the model does not have.
  j["mean_retrievability_percent"] =
      p.due.mean_retrievability_percent
          ? ordered_json(std::round(*p.due.mean_retrievability_percent * 10) / 10)
          : ordered_json(nullptr);
  return j;
}

ordered_json exams_json(const std::vector<ExamRecord>& exams) {
  ordered_json list = ordered_json::array();
  for (const ExamRecord& exam : exams) {
    const std::vector<SectionResult> results = section_results(exam);
    ordered_json j;
    j["started"] = local_time_json(exam.started);
    j["seed"] = exam.settings.seed;
    j["pass_percent"] = exam.settings.pass_percent;
    j["time_limit_s"] = exam.settings.time_limit_s ? ordered_json(*exam.settings.time_limit_s)
                                                   : ordered_json(nullptr);
    j["time_used_s"] = exam.time_used_ms / 1000;
    j["state"] = exam_state_name(exam.state);
    // False for an exam that is not finished, whatever its sections say; a reader needs the state
    // as well to tell a failed exam from one that was never completed.
    j["passed"] = exam.state == ExamState::finished && exam_passed(results);
    ordered_json sections = ordered_json::array();
    for (const SectionResult& s : results) {
      ordered_json section;
      section["subject"] = s.subject;
      section["name"] = plain_subject_name(s.subject);
      section["right"] = s.right;
      section["questions"] = s.questions;
      section["needed"] = s.needed;
      section["passed"] = s.passed;
      sections.push_back(std::move(section));
    }
    j["sections"] = std::move(sections);
    list.push_back(std::move(j));
  }
  return list;
}

}  // namespace

std::string format_progress_json(const ProgressReport& report) {
  ordered_json j;
  j["bank"] = report.bank;
  j["today"] = day_text(report.today);
  j["retention"] = report.retention;
  j["history_error"] =
      report.history_error ? ordered_json(*report.history_error) : ordered_json(nullptr);
  ordered_json subjects = ordered_json::array();
  for (std::size_t s = 0; s < report.subjects.size(); ++s) {
    ordered_json subject;
    subject["subject"] = s + 1;
    subject["name"] = plain_subject_name(static_cast<int>(s + 1));
    // Merges the figures into the object that already holds number and name, so those two stay in
    // front.
    subject.update(progress_json(report.subjects[s]));
    subjects.push_back(std::move(subject));
  }
  j["subjects"] = std::move(subjects);
  j["total"] = progress_json(report.total);
  j["exams"] = exams_json(report.exams);
  // A path that is not UTF-8 must not stop the report: its bad bytes become U+FFFD.
  return j.dump(2, ' ', false, ordered_json::error_handler_t::replace) + "\n";
}

}  // namespace vkhistory
