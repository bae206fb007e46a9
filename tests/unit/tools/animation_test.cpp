// The animated picture: each distinct screen written once and shown in turn.
#include "animation.h"

#include <gtest/gtest.h>

#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

vekshot::Screen screen_with(char ch) {
  vekshot::Screen s{};
  s[0].ch = static_cast<uint8_t>(ch);
  return s;
}

struct Group {
  std::string visibility, values, times, dur;
};

std::vector<Group> groups(const std::string& svg) {
  static const std::regex re(
      "<g id=\"frame[0-9]+\" visibility=\"(\\w+)\">\n<animate attributeName=\"visibility\" "
      "values=\"([^\"]*)\" keyTimes=\"([^\"]*)\" dur=\"([^\"]*)\"");
  std::vector<Group> out;
  for (std::sregex_iterator it(svg.begin(), svg.end(), re), end; it != end; ++it)
    out.push_back({(*it)[1], (*it)[2], (*it)[3], (*it)[4]});
  return out;
}

// A screen that comes back is written once and shown again; one that stays
// for two frames in a row is shown for both at a stretch.
TEST(Animation, RepeatedScreensAreWrittenOnceAndShownAgain) {
  const vekshot::Screen a = screen_with('A'), b = screen_with('B'), c = screen_with('C');
  const std::string svg = vekshot::to_animated_svg({{a, 1}, {a, 1}, {b, 1}, {a, 0.5}, {c, 0.5}});
  const std::vector<Group> g = groups(svg);
  ASSERT_EQ(g.size(), 3u) << svg.substr(0, 3000);
  EXPECT_EQ(g[0].visibility, "visible");  // what a viewer without animation shows
  EXPECT_EQ(g[0].values, "visible;hidden;visible;hidden");
  EXPECT_EQ(g[0].times, "0;0.50000;0.75000;0.87500");
  EXPECT_EQ(g[1].visibility, "hidden");
  EXPECT_EQ(g[1].values, "hidden;visible;hidden");
  EXPECT_EQ(g[1].times, "0;0.50000;0.75000");
  EXPECT_EQ(g[2].values, "hidden;visible");  // the last stays until the loop starts again
  EXPECT_EQ(g[2].times, "0;0.87500");
  for (const Group& x : g) EXPECT_EQ(x.dur, "4s");
  // Each screen's cells once: the glyph of A in one text run.
  EXPECT_EQ(svg.find(">A</text>"), svg.rfind(">A</text>"));
}

TEST(Animation, RefusesFramesWithoutTime) {
  EXPECT_THROW(vekshot::to_animated_svg({}), std::invalid_argument);
  EXPECT_THROW(vekshot::to_animated_svg({{screen_with('A'), 0}}), std::invalid_argument);
}

}  // namespace
