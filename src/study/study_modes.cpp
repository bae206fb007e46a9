// The study modes behind NEXT> and <PREV: each subject has an order of
// candidates fixed for the run (bank order, a shuffled one, or the due list)
// and a place in it; a step moves to the next candidate in that order that
// still qualifies (of the subject, and missed when reviewing).
#include "study/study_modes.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <numeric>
#include <utility>
#include <vector>

#include "bank/globals.h"
#include "bank/redraw_buttons.h"
#include "bank/search.h"
#include "page/question_page.h"
#include "study/bank_scan.h"
#include "study/exam_session.h"
#include "study/history_recording.h"
#include "study/navigation.h"
#include "study/portable_random.h"
#include "study/study_session.h"

namespace {

StudyModeOrders& orders() {
  return session().orders;
}

const StudyModes& options() {
  return session().options.modes;
}

// Larger than a lane can be long, so EOF can be noted before the lane is built; step_in_study_mode
// clamps it to the real size.
constexpr int kPastTheEnd = 1 << 30;

// Record 0 is no question, so place i holds number i + 1, whether or not the bank has that
// question.
std::vector<int16_t> bank_order() {
  std::vector<int16_t> order(kHighestQuestion);
  std::iota(order.begin(), order.end(), int16_t{1});
  return order;
}

// Shuffles the numbers of all subjects; qualifies() later passes over those that don't belong. The
// engine depends on seed and subject alone, so the order in which subjects are visited changes
// nothing.
std::vector<int16_t> shuffled_order(int16_t subject) {
  std::vector<int16_t> order = bank_order();
  std::mt19937_64 engine = subject_engine(orders().seed, subject);
  // Each place from the last down swaps with one at or below it; the bound i + 1 lets an entry
  // stay where it is.
  for (std::size_t i = order.size() - 1; i > 0; --i) {
    std::swap(order[i], order[draw_below(engine, i + 1)]);
  }
  return order;
}

// A question never graded with its present content comes back from known_memory without a state
// and still goes into the list handed to due_order.
std::vector<int16_t> due_list(int16_t subject, const BankScan& scan) {
  std::vector<vkhistory::QuestionMemory> questions;
  for (int16_t n = 1; n <= kHighestQuestion; ++n) {
    const ScannedQuestion& q = scan[static_cast<std::size_t>(n)];
    if (!q.present || q.subject != subject) continue;
    questions.push_back(known_memory(n, q.hash));
  }
  const StudyModes& o = options();
  return vkhistory::due_order(questions, history_today(), o.retention, o.new_limit);
}

// The order is built at the subject's first step and then kept: a question graded during the run
// stays in a due list, so <PREV can return to it.
StudyLane& lane_for(int16_t subject, const BankScan& scan) {
  StudyModeOrders& m = orders();
  auto [it, fresh] = m.lanes.try_emplace(subject);
  StudyLane& lane = it->second;
  if (fresh) {
    if (options().due) {
      lane.order = due_list(subject, scan);
    } else if (options().shuffle) {
      lane.order = shuffled_order(subject);
    } else {
      lane.order = bank_order();
    }
    // A BOF or EOF pressed before this lane existed takes effect here.
    if (auto p = m.pending_at.find(subject); p != m.pending_at.end()) lane.at = p->second;
  }
  return lane;
}

bool qualifies(int16_t number, const BankScan& scan) {
  const ScannedQuestion& q = scan[static_cast<std::size_t>(number)];
  if (!q.present || q.subject != num1) return false;
  // Only a recorded wrong answer equals false; an empty result, for a question never graded, does
  // not, so it isn't offered as missed.
  if (options().review) return latest_right(number, q.hash) == false;
  return true;
}

void place_selected(int at) {
  StudyModeOrders& m = orders();
  if (auto it = m.lanes.find(num1); it != m.lanes.end()) {
    it->second.at = at;
  } else {
    m.pending_at[num1] = at;
  }
}

}  // namespace

std::optional<std::string> study_modes_error(const StudyModes& options) {
  if (options.due && options.review) return "--due and --review cannot be used together";
  if (options.due && options.shuffle) return "--due and --shuffle cannot be used together";
  if (options.seed && !options.shuffle) return "--seed needs --shuffle";
  // Written as a negated range test so that a NaN, which fails every comparison, is refused too.
  if (!(options.retention >= vkhistory::kMinimumRetention &&
        options.retention <= vkhistory::kMaximumRetention)) {
    char text[96];
    std::snprintf(text, sizeof text, "--retention: %g is not in the range %.2f to %.2f",
                  options.retention, vkhistory::kMinimumRetention, vkhistory::kMaximumRetention);
    return std::string(text);
  }
  if (options.new_limit < 0) return "--new: the number of new questions must be 0 or more";
  return std::nullopt;
}

void set_study_modes(const StudyModes& modes) {
  StudySession& s = session();
  s.options.modes = modes;
  s.orders = StudyModeOrders{};
  // Only a shuffled order needs a seed; an unseeded one differs every run.
  if (modes.shuffle) {
    // The test is whether a seed was given, so a given 0 is used as it stands.
    s.orders.seed = modes.seed ? *modes.seed : fresh_seed();
  }
}

const StudyModes& study_modes() {
  return options();
}

bool study_mode_on() {
  const StudyModes& o = options();
  return o.review || o.shuffle || o.due;
}

std::string study_mode_description() {
  const StudyModes& o = options();
  if (o.due) return "due questions, then new ones";
  if (o.review && o.shuffle) return "missed questions, shuffled";
  if (o.review) return "missed questions only";
  if (o.shuffle) return "all questions, shuffled";
  return "";
}

// With review and shuffle on, "Study " becomes "Study - review, shuffle ".
std::string title_with_study_modes(std::string_view title) {
  const StudyModes& o = options();
  std::string words;
  for (const auto& [on, word] : {std::pair{o.review, "review"}, std::pair{o.shuffle, "shuffle"},
                                 std::pair{o.due, "due"}, std::pair{exam_on(), "exam"}}) {
    if (!on) continue;
    words += words.empty() ? "" : ", ";
    words += word;
  }
  std::string out(title);
  if (words.empty()) return out;
  // The title's closing blank stays last.
  const bool blank_last = !out.empty() && out.back() == ' ';
  if (blank_last) out.pop_back();
  return out + " - " + words + (blank_last ? " " : "");
}

void step_in_study_mode(bool forward, VCWIN control) {
  vcAtSay(kSearchLineRow, kSearchLineCol, kSearchLineBlanks);
  const BankScan scan = scan_bank();
  StudyLane& lane = lane_for(num1, scan);
  const int size = static_cast<int>(lane.order.size());
  const int step = forward ? 1 : -1;
  // With 5 candidates, a place of -1 going forward starts at 0, and kPastTheEnd going back is
  // clamped to 5 and starts at 4.
  for (int i = std::clamp(lane.at, -1, size) + step; i >= 0 && i < size; i += step) {
    const int16_t n = lane.order[static_cast<std::size_t>(i)];
    if (!qualifies(n, scan)) continue;
    lane.at = i;
    record = n;
    show_found();
    // Reset Score puts this number back into record.
    SavedQuestionValue = record;
    WriteToWindow(control);
    return;
  }
  // Parked just outside the order, so turning round tries the end candidate first: after NEXT>
  // fails at size 5, <PREV starts at 4.
  lane.at = forward ? size : -1;
  show_none_left(forward, control);
}

// Acts on the subject in num1, so the caller ends the form first to have the highlighted one
// committed.
void study_mode_to_start() {
  place_selected(-1);
}

void study_mode_to_end() {
  place_selected(kPastTheEnd);
}
