#include "history/local_day.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace {

using namespace std::chrono;

// Puts the process in a time zone for the test's lifetime.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* tz) {
    if (const char* old = std::getenv("TZ")) old_ = old;
    setenv("TZ", tz, 1);
    tzset();
  }
  ~ScopedTimeZone() {
    if (old_)
      setenv("TZ", old_->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }
  ScopedTimeZone(const ScopedTimeZone&) = delete;
  ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

 private:
  std::optional<std::string> old_;
};

std::time_t utc(year_month_day date, int hour, int minute) {
  return (sys_days{date} + hours{hour} + minutes{minute}).time_since_epoch() / seconds{1};
}

int32_t day_number(year_month_day date) {
  return static_cast<int32_t>(sys_days{date}.time_since_epoch().count());
}

// Two grades, given as UTC moments, and their local calendar days.
struct BoundaryCase {
  const char* name;
  const char* tz;  // POSIX rules, so no zone database is needed
  std::time_t first;
  std::time_t second;
  year_month_day first_local_date;
  int32_t days_apart;
};

class LocalDay : public testing::TestWithParam<BoundaryCase> {};

TEST_P(LocalDay, CountsLocalCalendarDates) {
  const BoundaryCase& c = GetParam();
  ScopedTimeZone zone(c.tz);
  EXPECT_EQ(vkhistory::local_day(c.first), day_number(c.first_local_date));
  EXPECT_EQ(vkhistory::local_day(c.second) - vkhistory::local_day(c.first), c.days_apart);
}

constexpr const char* kAuckland = "NZST-12NZDT,M9.5.0,M4.1.0/3";
constexpr const char* kNewYork = "EST5EDT,M3.2.0,M11.1.0";

// Most pairs are 23:59 local and 00:01 local the next day, placed where the
// UTC date differs from the local one.
INSTANTIATE_TEST_SUITE_P(
    Cases, LocalDay,
    testing::Values(BoundaryCase{"Utc", "UTC0", utc(2024y / 3 / 10, 23, 59),
                                 utc(2024y / 3 / 11, 0, 1), 2024y / 3 / 10, 1},
                    // NZDT, 13 hours ahead: both moments on one UTC date.
                    BoundaryCase{"AucklandSummer", kAuckland, utc(2024y / 1 / 15, 10, 59),
                                 utc(2024y / 1 / 15, 11, 1), 2024y / 1 / 15, 1},
                    BoundaryCase{"AucklandWinter", kAuckland, utc(2024y / 7 / 15, 11, 59),
                                 utc(2024y / 7 / 15, 12, 1), 2024y / 7 / 15, 1},
                    BoundaryCase{"FourteenHoursAhead", "<+14>-14", utc(2024y / 6 / 1, 9, 59),
                                 utc(2024y / 6 / 1, 10, 1), 2024y / 6 / 1, 1},
                    BoundaryCase{"TwelveHoursBehind", "<-12>12", utc(2024y / 6 / 2, 11, 59),
                                 utc(2024y / 6 / 2, 12, 1), 2024y / 6 / 1, 1},
                    BoundaryCase{"Honolulu", "HST10", utc(2024y / 1 / 16, 9, 59),
                                 utc(2024y / 1 / 16, 10, 1), 2024y / 1 / 15, 1},
                    // 23:59 EST on the 9th to 00:01 EDT on the 11th: under 24 hours.
                    BoundaryCase{"AcrossSpringForward", kNewYork, utc(2024y / 3 / 10, 4, 59),
                                 utc(2024y / 3 / 11, 4, 1), 2024y / 3 / 9, 2},
                    // 00:01 EDT to 23:59 EST on the day the clocks go back: 25 hours.
                    BoundaryCase{"WithinFallBackDay", kNewYork, utc(2024y / 11 / 3, 4, 1),
                                 utc(2024y / 11 / 4, 4, 59), 2024y / 11 / 3, 0},
                    BoundaryCase{"BeforeTheEpoch", "UTC0", utc(1969y / 12 / 31, 23, 59),
                                 utc(1970y / 1 / 1, 0, 1), 1969y / 12 / 31, 1}),
    vktest::CaseName());

TEST(LocalDayClock, TodayComesFromTheInjectedClock) {
  ScopedTimeZone zone(kAuckland);
  const vkhistory::Clock clock = [] { return utc(2024y / 1 / 15, 11, 1); };
  EXPECT_EQ(vkhistory::today(clock), day_number(2024y / 1 / 16));
}

}  // namespace
