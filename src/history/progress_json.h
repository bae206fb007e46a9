// The progress report as JSON, for scripts: the same figures as the text,
// times as local ISO 8601 with their UTC offset, absent values as null.
#pragma once

#include <string>

#include "history/progress_report.h"

namespace vkhistory {

// One document, indented, ending in a newline.
std::string format_progress_json(const ProgressReport& report);

}  // namespace vkhistory
