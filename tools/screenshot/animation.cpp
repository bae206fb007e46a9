#include "animation.h"

#include <cstdio>
#include <stdexcept>

namespace vekshot {
namespace {

struct Span {
  double from, to;  // seconds into the loop
};

// One distinct screen and the spans of the loop during which it is shown.
struct Shown {
  const Screen* screen;
  std::vector<Span> spans;
};

std::string fixed(double v, const char* format) {
  char buf[32];
  std::snprintf(buf, sizeof buf, format, v);
  return buf;
}

// The screens in order of first appearance, equal ones merged; a frame that
// repeats the one before extends its span.
std::vector<Shown> distinct_screens(const std::vector<Frame>& frames) {
  std::vector<Shown> out;
  double t = 0;
  for (const Frame& f : frames) {
    Shown* same = nullptr;
    for (Shown& s : out)
      if (*s.screen == f.screen) same = &s;
    if (!same) same = &out.emplace_back(Shown{&f.screen, {}});
    if (!same->spans.empty() && same->spans.back().to == t)
      same->spans.back().to += f.seconds;
    else
      same->spans.push_back({t, t + f.seconds});
    t += f.seconds;
  }
  return out;
}

// The visibility animation of one screen: discrete values, each from its key
// time (a fraction of the loop) on.
std::string visibility_animation(const std::vector<Span>& spans, double total) {
  std::string values, times;
  auto step = [&](const char* value, double at) {
    if (!values.empty()) {
      values += ';';
      times += ';';
    }
    values += value;
    times += at == 0 ? std::string("0") : fixed(at / total, "%.5f");
  };
  if (spans.front().from > 0) step("hidden", 0);
  for (const Span& s : spans) {
    step("visible", s.from);
    if (s.to < total) step("hidden", s.to);
  }
  return "<animate attributeName=\"visibility\" values=\"" + values + "\" keyTimes=\"" + times +
         "\" dur=\"" + fixed(total, "%g") +
         "s\" calcMode=\"discrete\" repeatCount=\"indefinite\"/>\n";
}

}  // namespace

std::string to_animated_svg(const std::vector<Frame>& frames) {
  double total = 0;
  for (const Frame& f : frames) {
    if (!(f.seconds > 0)) throw std::invalid_argument("every frame needs a time on show");
    total += f.seconds;
  }
  if (frames.empty()) throw std::invalid_argument("an animation needs frames");

  std::string out = svg_header();
  int n = 0;
  for (const Shown& s : distinct_screens(frames)) {
    const bool first = n == 0;
    out += "<g id=\"frame" + std::to_string(++n) + "\" visibility=\"" +
           (first ? "visible" : "hidden") + "\">\n";
    if (frames.size() > 1) out += visibility_animation(s.spans, total);
    out += svg_cells(*s.screen);
    out += "</g>\n";
  }
  out += "</svg>\n";
  return out;
}

}  // namespace vekshot
