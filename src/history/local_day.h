// Calendar days in the user's own time zone: the unit in which the memory
// model counts the days between two grades.
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <string>

namespace vkhistory {

// Where the time comes from; tests put a fixed one in.
using Clock = std::function<std::time_t()>;

// The system's clock.
std::time_t system_time();

// Days since 1970-01-01 of the local calendar date of t, in the time zone of
// the environment (TZ, else the system's). Two moments on consecutive local
// dates are one day apart whatever the UTC offset or a daylight-saving change
// between them. The zone is read once; call tzset() after changing TZ.
int32_t local_day(std::time_t t);

// Today's local day by the clock.
int32_t today(const Clock& clock);

// t as the reports give a moment, local date and time to the minute
// ("2024-05-20 08:10"); "?" for a time the C library cannot convert.
std::string local_minute_text(int64_t t);

}  // namespace vkhistory
