/*
 * Turns moments into local day numbers and text through localtime_r, with a fallback for times it
 * cannot convert.
 */
#include "history/local_day.h"

#include <chrono>

namespace vkhistory {

std::time_t system_time() {
  return std::time(nullptr);
}

int32_t local_day(std::time_t t) {
  using namespace std::chrono;
  std::tm local{};
  if (localtime_r(&t, &local) == nullptr) {
    // Out of the range the C library converts: count UTC days instead.
    return static_cast<int32_t>(floor<days>(sys_seconds{seconds{t}}).time_since_epoch().count());
  }
  // tm_year counts from 1900 and tm_mon from 0, hence the two additions.
  const year_month_day date{year{local.tm_year + 1900},
                            month{static_cast<unsigned>(local.tm_mon + 1)},
                            day{static_cast<unsigned>(local.tm_mday)}};
  // Counts the local date as if it were a UTC one, which drops hour and offset: 23:30 local on
  // 1970-01-02 gives 1 in any zone.
  return static_cast<int32_t>(sys_days{date}.time_since_epoch().count());
}

int32_t today(const Clock& clock) {
  return local_day(clock());
}

std::string local_minute_text(int64_t time) {
  const auto t = static_cast<std::time_t>(time);
  std::tm local{};
  char text[32];
  if (localtime_r(&t, &local) == nullptr ||
      std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local) == 0) {
    return "?";
  }
  return text;
}

}  // namespace vkhistory
