// vekshot, the screenshot tool: its pictures hold the screen's text and colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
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

// The animated round, in a bank made for it: question 1 of CORE, then the
// first TYPE I question at 2, whose right choice is 3.
class RoundAnimation : public ::testing::Test {
 protected:
  // One frame as a person sees it: each row's glyphs, and the colour of the
  // text in each cell ("" where no text is).
  struct Picture {
    std::string visibility;
    std::string body;  // the frame's cells as a still picture writes them
    std::vector<std::vector<std::string>> glyph, fill;

    // The glyph (the fill) of a cell; the picture holds every cell of the screen.
    const std::string& glyph_at(int row, int col) const {
      return glyph[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
    }
    const std::string& fill_at(int row, int col) const {
      return fill[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
    }
    std::string text(int row, int col, int len) const {
      std::string out;
      for (int c = col; c < col + len; ++c) out += glyph_at(row, c);
      return out;
    }
    // The column where `what` starts on the row, or -1.
    int find(int row, const std::string& what) const {
      for (int c = 0; c < 80; ++c)
        if (text(row, c, std::min<int>(80 - c, static_cast<int>(what.size()))) == what) return c;
      return -1;
    }
  };

  static void SetUpTestSuite() {
    dir_ = std::make_unique<vktest::ScopedTempDir>();
    vktest::FixtureQuestion core, type1;
    core.text = "Which is the first?";
    type1.number = 2;
    type1.subject = 2;
    type1.answer = 3;
    type1.text = "Which one is third?";
    type1.explanation = "Three comes after two.";
    vktest::write_bank("bank", {core, type1});
    bank_ = (dir_->path() / "bank").string();
    round_ = shoot("round", bank_);
    start_ = shoot("start", bank_);
  }
  static void TearDownTestSuite() { dir_.reset(); }

  // The frame groups of the animation in document order.
  static std::vector<Picture> pictures(const std::string& svg) {
    static const std::regex group(
        "<g id=\"frame[0-9]+\" visibility=\"(visible|hidden)\">\n(<animate [^>]*/>\n)?");
    std::vector<Picture> out;
    std::vector<std::size_t> ends;
    for (std::sregex_iterator it(svg.begin(), svg.end(), group), end; it != end; ++it) {
      if (!out.empty()) ends.push_back(static_cast<std::size_t>(it->position()));
      Picture p;
      p.visibility = (*it)[1];
      p.body = svg.substr(static_cast<std::size_t>(it->position() + it->length()));
      out.push_back(std::move(p));
    }
    ends.push_back(svg.rfind("</svg>"));
    for (std::size_t i = 0; i < out.size(); ++i) {
      Picture& p = out[i];
      const std::size_t length = ends[i] - (svg.size() - p.body.size());
      p.body = p.body.substr(0, length);
      // Each frame closes its group after its cells.
      if (p.body.size() >= 5 && p.body.compare(p.body.size() - 5, 5, "</g>\n") == 0)
        p.body.resize(p.body.size() - 5);
      p.glyph.assign(25, std::vector<std::string>(80, " "));
      p.fill.assign(25, std::vector<std::string>(80, ""));
      for (const Element& t : texts(p.body)) {
        const auto row = static_cast<std::size_t>(t.y / 17);
        std::size_t at = 0;
        for (double x : t.xs) {
          std::size_t n = 1;  // one glyph: a UTF-8 sequence or an entity
          if (t.text[at] == '&') {
            n = t.text.find(';', at) - at + 1;
          } else {
            while (at + n < t.text.size() && (t.text[at + n] & 0xC0) == 0x80) ++n;
          }
          std::string g = t.text.substr(at, n);
          if (g == "&lt;") g = "<";
          if (g == "&gt;") g = ">";
          if (g == "&amp;") g = "&";
          const auto col = static_cast<std::size_t>(x / kCellWidth);
          p.glyph[row][col] = g;
          p.fill[row][col] = t.fill;
          at += n;
        }
      }
    }
    return out;
  }

  // The still's cells: what lies between its <svg> tag and </svg>.
  static std::string still_body(const std::string& svg) {
    const std::size_t from = svg.find(">\n", svg.find("<svg ")) + 2;
    return svg.substr(from, svg.rfind("</svg>") - from);
  }

  static inline std::unique_ptr<vktest::ScopedTempDir> dir_;
  static inline std::string bank_;
  static inline Svg round_, start_;
};

// A short loop, small enough for a README, that opens on the start screen
// (what a viewer without animation shows) and shows each moment once.
TEST_F(RoundAnimation, OpensOnTheStartScreenAndLoopsInAFewSeconds) {
  ASSERT_EQ(round_.status, 0);
  ASSERT_EQ(start_.status, 0);
  EXPECT_LT(round_.text.size(), 200u * 1024);
  const std::vector<Picture> frames = pictures(round_.text);
  ASSERT_EQ(frames.size(), 8u) << round_.text.substr(0, 2000);
  EXPECT_EQ(frames[0].body, still_body(start_.text));
  for (std::size_t i = 0; i < frames.size(); ++i)
    EXPECT_EQ(frames[i].visibility, i == 0 ? "visible" : "hidden") << i;

  // One loop for every frame, of a few seconds.
  static const std::regex dur("<animate [^>]* dur=\"([0-9.]+)s\"[^>]*repeatCount=\"indefinite\"/>");
  std::vector<double> loops;
  for (std::sregex_iterator it(round_.text.begin(), round_.text.end(), dur), end; it != end; ++it)
    loops.push_back(std::stod((*it)[1]));
  ASSERT_EQ(loops.size(), frames.size());
  for (double d : loops) EXPECT_EQ(d, loops.front());
  EXPECT_GE(loops.front(), 4.0);
  EXPECT_LE(loops.front(), 12.0);

  // The README's copy, made from the sample bank, keeps to the same bounds.
  std::ifstream in(VEK_SOURCE_DIR "/docs/screenshots/round.svg", std::ios::binary);
  std::stringstream readme_copy;
  readme_copy << in.rdbuf();
  EXPECT_LT(readme_copy.str().size(), 200u * 1024);
  EXPECT_EQ(pictures(readme_copy.str()).size(), 8u);
}

// Each frame shows its moment of the round: screen row, text and colour.
TEST_F(RoundAnimation, EachFrameShowsItsMoment) {
  struct Case {
    const char* moment;
    int frame, row;
    const char* text;
    const char* fill;
  };
  const Case cases[] = {
      {"start: CORE highlighted", 0, 3, "CORE", "#FFFFFF"},
      {"TYPE I picked in the list", 1, 4, "TYPE I QUESTIONS", "#FFFFFF"},
      {"NEXT> found the TYPE I question", 2, 7, "Question", "#55FFFF"},
      {"its page", 2, 16, "Which one is third?", "#AAAAAA"},
      {"the correction", 4, 14, "Sorry! Number one is incorrect.", "#AA0000"},
      {"the prompt", 4, 15, "Press space bar to see explanation.", "#5555FF"},
      {"the explanation", 5, 14, "Three comes after two.", "#55FFFF"},
      {"the praise", 7, 14, "You got this one right!", "#00AA00"},
  };
  const std::vector<Picture> frames = pictures(round_.text);
  ASSERT_EQ(frames.size(), 8u);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.moment);
    const Picture& p = frames[static_cast<std::size_t>(c.frame)];
    const int col = p.find(c.row, c.text);
    ASSERT_GE(col, 0) << "row " << c.row << ": " << p.text(c.row, 0, 80);
    EXPECT_EQ(p.fill_at(c.row, col), c.fill);
  }
  // The marks: choice 1 in frame 4, then choice 3 (rows 3 and 7, "( )" from column 31).
  EXPECT_EQ(frames[3].text(3, 31, 3), "(*)");
  EXPECT_EQ(frames[6].text(3, 31, 3), "( )");
  EXPECT_EQ(frames[6].text(7, 31, 3), "(*)");
}

// The score panel rises: answered, points and score in columns 73 to 75.
TEST_F(RoundAnimation, ScorePanelRises) {
  struct Case {
    int frame;
    const char *answered, *points, *score;
  };
  const Case cases[] = {
      {0, "  0", "  0", "  0"},  // start
      {4, "  1", "  0", "  0"},  // one wrong answer graded
      {7, "  2", "  1", " 50"},  // then one right
  };
  const std::vector<Picture> frames = pictures(round_.text);
  ASSERT_EQ(frames.size(), 8u);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.frame);
    const Picture& p = frames[static_cast<std::size_t>(c.frame)];
    EXPECT_EQ(p.text(3, 73, 3), c.answered);
    EXPECT_EQ(p.text(4, 73, 3), c.points);
    EXPECT_EQ(p.text(5, 73, 3), c.score);
  }
}

}  // namespace
