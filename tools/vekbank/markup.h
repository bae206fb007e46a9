// Texts that learning platforms write as HTML or Markdown, made plain: the
// bank holds plain text only.
#pragma once

#include <string>
#include <string_view>

namespace vekbank {

struct PlainText {
  std::string utf8;    // line breaks as '\n', other white space as single blanks
  bool media = false;  // an image, a video or other media was dropped
};

// Tags removed, <br>, <p>, list items and the ends of other blocks as line
// breaks, entities decoded (named and numeric), a no-break space as a blank,
// scripts and styles dropped with their contents. `html` must be valid UTF-8.
PlainText html_to_plain(std::string_view html);

// Markdown's plain text: emphasis, code and link marks removed, through its
// HTML.
PlainText markdown_to_plain(std::string_view markdown);

}  // namespace vekbank
