// HTML through libxml2's HTML parser (the forgiving one browsers' rules
// follow), Markdown through cmark into HTML and then the same way.
#include "vekbank/markup.h"

#include <cmark.h>
#include <libxml/HTMLparser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <memory>

#include "vekbank/vekbank.h"

namespace vekbank {
namespace {

// Elements that plain text cannot stand for. walk reports them through its media flag and skips
// their content, so a fallback text inside a video does not end up in the question.
constexpr std::array<std::string_view, 13> kMedia = {
    "img",     "video",  "audio",  "object", "embed", "iframe", "svg",
    "picture", "canvas", "source", "track",  "map",   "applet"};
// Content that a reader of the page does not see as text. It is skipped without setting the media
// flag.
constexpr std::array<std::string_view, 6> kDropped = {"script", "style",    "head",
                                                      "title",  "template", "noscript"};
constexpr std::array<std::string_view, 31> kBlocks = {
    "p",       "div",        "li",  "ul",      "ol",     "h1",         "h2",      "h3",
    "h4",      "h5",         "h6",  "table",   "tr",     "thead",      "tbody",   "tfoot",
    "caption", "blockquote", "pre", "dl",      "dt",     "dd",         "section", "article",
    "header",  "footer",     "hr",  "address", "figure", "figcaption", "center"};

// An exact comparison is enough, as libxml2's HTML parser gives element names in lower case.
bool is_one_of(std::string_view name, const auto& names) {
  return std::ranges::any_of(names, [name](std::string_view n) { return n == name; });
}

// Collects text as a browser lays it out in one column: white space runs as
// one blank, block ends as one line break, nothing at the start or end.
class Layout {
 public:
  void text(std::string_view utf8) {
    while (!utf8.empty()) {
      const char c = utf8.front();
      if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f') {
        // White space is only remembered. It is written when a visible character follows, so a run
        // becomes one blank and a trailing one vanishes.
        space_ = true;
        utf8.remove_prefix(1);
        continue;
      }
      // A no-break space is a blank to the bank, which wraps by length alone.
      if (utf8.starts_with("\xC2\xA0")) {
        space_ = true;
        // Both bytes of the character go together; one left behind would be broken UTF-8.
        utf8.remove_prefix(2);
        continue;
      }
      // Called for each byte, yet nothing can get between the bytes of one character: the first
      // call clears both flags.
      flush();
      out_ += c;
      utf8.remove_prefix(1);
    }
  }
  void line_break() { break_ = true; }
  void blank() { space_ = true; }
  std::string take() { return std::move(out_); }

 private:
  void flush() {
    // A pending break wins over a pending blank, and several breaks count once: two paragraphs in
    // a row give one line feed. Before the first character both are dropped.
    if (!out_.empty() && break_)
      out_ += '\n';
    else if (!out_.empty() && space_ && !out_.ends_with(' '))
      out_ += ' ';
    space_ = break_ = false;
  }
  std::string out_;
  bool space_ = false, break_ = false;
};

// Siblings are handled by the loop, children by recursion. A null node is an empty list, and media
// is only ever set, never cleared.
void walk(const xmlNode* node, Layout& layout, bool& media) {
  for (; node != nullptr; node = node->next) {
    switch (node->type) {
      case XML_TEXT_NODE:
      case XML_CDATA_SECTION_NODE:
        if (node->content != nullptr) layout.text(reinterpret_cast<const char*>(node->content));
        break;
      case XML_ELEMENT_NODE: {
        const std::string_view name = reinterpret_cast<const char*>(node->name);
        if (is_one_of(name, kMedia)) {
          media = true;
          break;
        }
        if (is_one_of(name, kDropped)) break;
        if (name == "br") {
          layout.line_break();
          break;
        }
        const bool block = is_one_of(name, kBlocks);
        // A break on both sides, so text next to the element is separated too: x, a div with y,
        // then z become three lines.
        if (block) layout.line_break();
        walk(node->children, layout, media);
        if (block) layout.line_break();
        // Cells are not blocks: a row with a and b gives "a b" on one line.
        if (name == "td" || name == "th") layout.blank();
        break;
      }
      default:
        break;
    }
  }
}

struct FreeDocument {
  void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};

}  // namespace

PlainText html_to_plain(std::string_view html) {
  PlainText plain;
  if (html.empty()) return plain;
  // The parser takes the length as an int, so a longer text must be refused before the cast.
  if (html.size() > static_cast<std::size_t>(INT_MAX)) throw Failure("an HTML text is too long");
  const std::unique_ptr<xmlDoc, FreeDocument> doc(
      htmlReadMemory(html.data(), static_cast<int>(html.size()), nullptr, "UTF-8",
                     HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET));
  if (!doc) return plain;
  Layout layout;
  walk(xmlDocGetRootElement(doc.get()), layout, plain.media);
  plain.utf8 = layout.take();
  return plain;
}

PlainText markdown_to_plain(std::string_view markdown) {
  // cmark allocates the result with malloc, hence std::free.
  const std::unique_ptr<char, decltype(&std::free)> html(
      cmark_markdown_to_html(markdown.data(), markdown.size(), CMARK_OPT_DEFAULT), &std::free);
  if (!html) throw Failure("out of memory converting a Markdown text");
  return html_to_plain(html.get());
}

}  // namespace vekbank
