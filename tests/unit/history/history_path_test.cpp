/*
 * Runs history_path() under one pair of XDG_STATE_HOME and HOME values per case and compares the
 * path it returns, or the lack of one, with the table at the end. The two variables are set
 * through scoped objects that live until the test body ends, so they must be made before the call.
 */
#include "history/history_path.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

#include "support/scoped_env.h"

namespace {

using vktest::ScopedEnv;

struct PathCase {
  const char* name;
  const char* xdg_state_home;
  const char* home;
  const char* expected;  // nullptr: no place for a history
};

class HistoryPath : public testing::TestWithParam<PathCase> {};

TEST_P(HistoryPath, FollowsTheStateDirectoryRules) {
  const PathCase& c = GetParam();
  ScopedEnv xdg("XDG_STATE_HOME", c.xdg_state_home);
  ScopedEnv home("HOME", c.home);
  const auto path = vkhistory::history_path();
  if (c.expected == nullptr) {
    EXPECT_FALSE(path.has_value());
  } else {
    // This stops the test when there is no path, before the optional is dereferenced.
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(path->string(), c.expected);
  }
}

// An absolute XDG_STATE_HOME wins; an empty or relative one falls back to HOME. A relative HOME
// gives no path at all.
INSTANTIATE_TEST_SUITE_P(Cases, HistoryPath,
                         testing::Values(PathCase{"StateHome", "/s", "/h",
                                                  "/s/vekstudy/history.sqlite3"},
                                         PathCase{"HomeFallback", nullptr, "/h",
                                                  "/h/.local/state/vekstudy/history.sqlite3"},
                                         PathCase{"RelativeStateHomeIgnored", "rel", "/h",
                                                  "/h/.local/state/vekstudy/history.sqlite3"},
                                         PathCase{"EmptyStateHomeIgnored", "", "/h",
                                                  "/h/.local/state/vekstudy/history.sqlite3"},
                                         PathCase{"NoHome", nullptr, nullptr, nullptr},
                                         PathCase{"RelativeHome", nullptr, "h", nullptr}),
                         vktest::CaseName());

}  // namespace
