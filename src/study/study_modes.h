// The study modes: which of the selected subject's questions NEXT> and <PREV
// visit, and in which order. Without a mode the searches run as always; with
// one the navigation asks here instead, and keeps its texts and error pages.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "history/fsrs.h"
#include "history/schedule.h"
#include "toolkit/vc.h"

struct StudyModes {
  bool review = false;   // only the questions whose latest attempt was not right
  bool shuffle = false;  // one random order per subject, fixed for the run
  std::optional<uint64_t> seed = std::nullopt;  // makes the shuffled order repeatable
  bool due = false;  // the due questions, most urgent first, then new ones
  double retention = vkhistory::kDefaultRetention;
  int new_limit = vkhistory::kDefaultNewLimit;
};

// What is wrong with a combination of modes, as a usage error names it; none
// when it can be used.
std::optional<std::string> study_modes_error(const StudyModes& options);

// The run's modes, set before the first frame (all off by default).
void set_study_modes(const StudyModes& modes);
const StudyModes& study_modes();
bool study_mode_on();

// What the help box says of the mode on; empty without one.
std::string study_mode_description();

// A window title that names the modes on by their options' words, so the
// screen always says which are on: " VEK Study Guide " becomes
// " VEK Study Guide - review, shuffle "; without a mode it is left as it is.
std::string title_with_study_modes(std::string_view title);

// NEXT> (forward) or <PREV in a mode, called where the search would run: the
// search message line tells as a search does, then the landing question's
// page or, with none left, the error page of that direction.
void step_in_study_mode(bool forward, VCWIN control);

// < BOF and EOF > start the selected subject's order again from its
// beginning or its end.
void study_mode_to_start();
void study_mode_to_end();
