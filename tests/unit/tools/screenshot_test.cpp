// vekshot, the screenshot tool: its pictures hold the screen's text and colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/bank_builder.h"
#include "support/temp_dir.h"

namespace {

const std::string kTool = VEK_BINARY_DIR "/tools/screenshot/vekshot";
const std::string kSample = VEK_BINARY_DIR "/data/vekdata";

struct Svg {
  int status = -1;
  std::string text;
};

Svg shoot(const std::string& scene, const std::string& bank) {
  const std::string cmd =
      "'" + kTool + "' --bank '" + bank + "' --scene " + scene + " -o shot.svg 2>shot.err";
  Svg svg;
  svg.status = std::system(cmd.c_str());
  std::ifstream in("shot.svg", std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  svg.text = ss.str();
  return svg;
}

constexpr double kCellWidth = 9;

struct Element {
  double x = 0, y = 0, width = 0;
  std::string fill, text;
  std::vector<double> xs;  // a text's glyph positions
};

// The <text> elements, or the <rect> elements, in document order.
std::vector<Element> texts(const std::string& svg) {
  static const std::regex re(
      "<text x=\"([0-9. ]+)\" y=\"([0-9.]+)\" fill=\"(#[0-9A-F]{6})\">([^<]*)</text>");
  std::vector<Element> out;
  for (std::sregex_iterator it(svg.begin(), svg.end(), re), end; it != end; ++it) {
    Element e{0, std::stod((*it)[2]), 0, (*it)[3], (*it)[4], {}};
    std::istringstream xs((*it)[1]);
    for (double x; xs >> x;) e.xs.push_back(x);
    if (!e.xs.empty()) e.x = e.xs.front();
    e.width = static_cast<double>(e.xs.size()) * kCellWidth;
    out.push_back(std::move(e));
  }
  return out;
}
std::vector<Element> rects(const std::string& svg) {
  static const std::regex re(
      "<rect x=\"([0-9.]+)\" y=\"([0-9.]+)\" width=\"([0-9.]+)\" height=\"[0-9.]+\" "
      "fill=\"(#[0-9A-F]{6})\"/>");
  std::vector<Element> out;
  for (std::sregex_iterator it(svg.begin(), svg.end(), re), end; it != end; ++it)
    out.push_back(
        {std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), (*it)[4], "", {}});
  return out;
}

TEST(Screenshot, StartScreenShowsTheTitleWhiteOnBlue) {
  vktest::ScopedTempDir dir;
  const Svg svg = shoot("start", kSample);
  ASSERT_EQ(svg.status, 0) << "is vekshot built? " << kTool;

  const std::vector<Element> all = texts(svg.text);
  auto it = std::find_if(all.begin(), all.end(),
                         [](const Element& t) { return t.text == "VEK Study Guide"; });
  ASSERT_NE(it, all.end()) << svg.text.substr(0, 4000);
  EXPECT_EQ(it->fill, "#FFFFFF");
  // Each glyph sits in its own cell: " VEK Study Guide " is centred on the
  // 80 columns, the word from column 32.
  ASSERT_EQ(it->xs.size(), it->text.size());
  for (std::size_t i = 0; i < it->xs.size(); ++i)
    EXPECT_EQ(it->xs[i], (32 + static_cast<double>(i)) * kCellWidth) << i;

  // The title's cells lie on a blue background in the top row.
  bool covered = false;
  for (const auto& r : rects(svg.text))
    if (r.y == 0 && r.x <= it->x && r.x + r.width >= it->x + it->width) {
      EXPECT_EQ(r.fill, "#0000AA");
      covered = true;
    }
  EXPECT_TRUE(covered);
  // Code page 437 glyphs become Unicode: the border's corners.
  EXPECT_NE(svg.text.find("┌"), std::string::npos);
  EXPECT_NE(svg.text.find("Select the subject to study"), std::string::npos);
}

TEST(Screenshot, BankTextsAreEscapedAndShownAsGlyphs) {
  vktest::ScopedTempDir dir;
  vktest::FixtureQuestion q;
  q.text = "Is 2 < 3 & 4 > 1?\x1B";
  vktest::write_bank("bank", {q});
  const Svg svg = shoot("start", (dir.path() / "bank").string());
  ASSERT_EQ(svg.status, 0);
  EXPECT_NE(svg.text.find("Is 2 &lt; 3 &amp; 4 &gt; 1?←"), std::string::npos);
  EXPECT_EQ(svg.text.find('\x1B'), std::string::npos);
  EXPECT_EQ(svg.text.find("2 < 3"), std::string::npos);
}

// Every scene reaches its moment: the script's clicks land on the controls.
TEST(Screenshot, EverySceneShowsItsMoment) {
  struct Case {
    const char* scene;
    const char* text;
    const char* fill;
  };
  const Case cases[] = {
      {"wrong", "Press space bar to see explanation.", "#5555FF"},
      {"info", "Information", "#FFFFFF"},
      {"editor", "Edit Test", "#FFFFFF"},
  };
  vktest::ScopedTempDir dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    const Svg svg = shoot(c.scene, kSample);
    ASSERT_EQ(svg.status, 0);
    const auto all = texts(svg.text);
    EXPECT_TRUE(std::any_of(all.begin(), all.end(), [&](const Element& t) {
      return t.text == c.text && t.fill == c.fill;
    })) << svg.text.substr(0, 4000);
  }
}

}  // namespace
