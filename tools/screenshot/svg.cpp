#include "svg.h"

#include <cstdio>

#include "text/cp437.h"
#include "text/utf8.h"
#include "toolkit/headless.h"

namespace vekshot {
namespace {

// Cell size in pixels. Every glyph of a text run is placed at its own cell
// (a list of x positions), so the grid holds whatever font the viewer picks
// and no renderer's stretching of a long run can shift a border. A monospace
// font's line-drawing glyphs span about 1.17 em: at 15 px they reach over a
// 17-pixel cell, so borders join from row to row without seams.
constexpr double kCellWidth = 9;
constexpr double kCellHeight = 17;
constexpr double kBaseline = 13.5;

const vk::Cell& at(const Screen& s, int row, int col) {
  return s[vk::Frame::index(row, col)];
}
int background(const vk::Cell& c) {
  return (c.attr >> 4) & 0x07;
}
int foreground(const vk::Cell& c) {
  return c.attr & 0x0F;
}
bool blank(const vk::Cell& c) {
  return c.ch == ' ' || c.ch == 0x00 || c.ch == 0xFF;
}

std::string glyph(uint8_t byte) {
  char32_t u = vktext::cp437_to_unicode(byte);
  switch (u) {
    case U'&':
      return "&amp;";
    case U'<':
      return "&lt;";
    case U'>':
      return "&gt;";
    default:
      return vktext::utf8_encode(u);
  }
}

std::string number(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

}  // namespace

Screen capture_screen() {
  Screen s;
  for (int r = 0; r < vk::kScreenRows; ++r)
    for (int c = 0; c < vk::kScreenCols; ++c) s[vk::Frame::index(r, c)] = vk::screen_cell(r, c);
  return s;
}

const char* dos_colour(int colour) {
  static const char* const kPalette[16] = {
      "#000000", "#0000AA", "#00AA00", "#00AAAA", "#AA0000", "#AA00AA", "#AA5500", "#AAAAAA",
      "#555555", "#5555FF", "#55FF55", "#55FFFF", "#FF5555", "#FF55FF", "#FFFF55", "#FFFFFF"};
  return kPalette[colour & 0x0F];
}

std::string svg_header() {
  const double width = vk::kScreenCols * kCellWidth, height = vk::kScreenRows * kCellHeight;
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
         number(width) + "\" height=\"" + number(height) + "\" viewBox=\"0 0 " + number(width) +
         " " + number(height) + "\">\n";
}

std::string to_svg(const Screen& screen) {
  return svg_header() + svg_cells(screen) + "</svg>\n";
}

std::string svg_cells(const Screen& screen) {
  std::string out;
  out += "<g shape-rendering=\"crispEdges\">\n";
  for (int r = 0; r < vk::kScreenRows; ++r) {
    for (int c = 0; c < vk::kScreenCols;) {
      int end = c + 1;
      while (end < vk::kScreenCols &&
             background(at(screen, r, end)) == background(at(screen, r, c)))
        ++end;
      out += "<rect x=\"" + number(c * kCellWidth) + "\" y=\"" + number(r * kCellHeight) +
             "\" width=\"" + number((end - c) * kCellWidth) + "\" height=\"" + number(kCellHeight) +
             "\" fill=\"" + dos_colour(background(at(screen, r, c))) + "\"/>\n";
      c = end;
    }
  }
  out += "</g>\n";
  out +=
      "<g font-family=\"DejaVu Sans Mono, Consolas, Menlo, monospace\" font-size=\"15\" "
      "xml:space=\"preserve\">\n";
  for (int r = 0; r < vk::kScreenRows; ++r) {
    for (int c = 0; c < vk::kScreenCols;) {
      if (blank(at(screen, r, c))) {
        ++c;
        continue;
      }
      // One run: cells of the same foreground with single blanks between
      // words. A wider gap ends it, so that a renderer which ignores the x
      // list (librsvg does) drifts by a word at most, never across a row.
      const int fg = foreground(at(screen, r, c));
      int end = c + 1, last = c;
      while (end < vk::kScreenCols) {
        const vk::Cell& cell = at(screen, r, end);
        if (blank(cell)) {
          if (end + 1 < vk::kScreenCols && blank(at(screen, r, end + 1))) break;
        } else if (foreground(cell) != fg) {
          break;
        } else {
          last = end;
        }
        ++end;
      }
      end = last + 1;
      std::string text, xs;
      for (int i = c; i < end; ++i) {
        text += glyph(at(screen, r, i).ch);
        if (i > c) xs += ' ';
        xs += number(i * kCellWidth);
      }
      out.append("<text x=\"").append(xs).append("\" y=\"");
      out.append(number(r * kCellHeight + kBaseline)).append("\" fill=\"").append(dos_colour(fg));
      out.append("\">").append(text).append("</text>\n");
      c = end;
    }
  }
  out += "</g>\n";
  return out;
}

}  // namespace vekshot
