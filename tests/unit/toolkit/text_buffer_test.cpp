#include "toolkit/text_buffer.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using vk::TextBuffer;

constexpr int kField = 500;
constexpr int kCapacity = 498;

// A 500-byte field on the heap holding `bytes` (cut to 500), NUL-padded, so a
// sanitizer build catches any read past its end.
std::unique_ptr<char[]> field_of(const std::string& bytes) {
  auto field = std::make_unique<char[]>(kField);
  std::fill_n(field.get(), kField, '\0');
  std::copy_n(bytes.begin(), std::min<std::size_t>(bytes.size(), kField), field.get());
  return field;
}

std::string committed(const TextBuffer& buffer) {
  auto field = std::make_unique<char[]>(kField);
  std::fill_n(field.get(), kField, '#');
  const int n = buffer.commit(field.get());
  EXPECT_EQ(field[static_cast<std::size_t>(n)], '\0');
  EXPECT_EQ(field[kField - 1], '#') << "wrote past the NUL";
  return std::string(field.get(), static_cast<std::size_t>(n));
}

std::vector<std::string> rows(const TextBuffer& b) {
  std::vector<std::string> out;
  for (const auto& l : b.lines())
    out.push_back(
        b.text().substr(static_cast<std::size_t>(l.start), static_cast<std::size_t>(l.length)));
  return out;
}

struct LoadCase {
  const char* name;
  std::string field;
  std::string text;    // what the editor holds, '\n' per paragraph end
  std::string stored;  // what commit writes back
};
// Test names in listings show the case, not its bytes.
using vktest::PrintTo;

class LoadCommit : public ::testing::TestWithParam<LoadCase> {};

TEST_P(LoadCommit, HoldsAndWritesBack) {
  const LoadCase& c = GetParam();
  TextBuffer b(65, 2, kCapacity);
  b.load(field_of(c.field).get());
  EXPECT_EQ(b.text(), c.text);
  EXPECT_LE(b.size(), kCapacity);
  EXPECT_EQ(committed(b), c.stored);
}

const std::string x496(496, 'x');
const std::string x495(495, 'x');
const std::string q497(497, 'q');

const LoadCase kLoadCases[] = {
    {"Plain", "Which gas is inert?", "Which gas is inert?", "Which gas is inert?"},
    {"Empty", "", "", ""},
    {"LineFeeds", "one\ntwo\n\nthree\n", "one\ntwo\n\nthree\n", "one\ntwo\n\nthree\n"},
    {"CrLfAndLoneCr", "a\r\nb\rc", "a\nb\nc", "a\nb\nc"},
    {"TabIsFourBlanks", "a\tb", "a    b", "a    b"},
    {"ControlBytesKept", "\x1b[2J\x01", "\x1b[2J\x01", "\x1b[2J\x01"},
    {"NoNulStopsAt498", std::string(kField, 'y'), std::string(498, 'y'), std::string(498, 'y')},
    {"BytesAfterNulIgnored", std::string("ab\0cd", 5), "ab", "ab"},
    {"TabCutAtCapacity", std::string(496, 'a') + "\t", std::string(496, 'a') + "  ",
     std::string(496, 'a') + "  "},
    // A paragraph end is written only while fewer than 496 characters are out.
    {"ParagraphEndAt495Kept", x495 + "\nz", x495 + "\nz", x495 + "\nz"},
    {"ParagraphEndAt496Dropped", x496 + "\nz", x496 + "\nz", x496 + "z"},
    {"CrLfOverTheReadLimit", q497 + "\r\n", q497 + "\n", q497},
};

INSTANTIATE_TEST_SUITE_P(Cases, LoadCommit, ::testing::ValuesIn(kLoadCases), vktest::CaseName());

TEST(TextBufferWrap, BreaksAfterTheLastBlankThatFits) {
  TextBuffer b(10, 2, kCapacity);
  b.load("the quick brown fox\nabcdefghijklmno\nabcdefghij klm");
  EXPECT_EQ(rows(b), (std::vector<std::string>{"the quick ", "brown fox", "abcdefghij", "klmno",
                                               "abcdefghij ", "klm"}));
  EXPECT_TRUE(b.lines()[1].paragraph_end);
  EXPECT_FALSE(b.lines()[0].paragraph_end);
  EXPECT_FALSE(b.lines().back().paragraph_end);
  EXPECT_EQ(b.visible(0), "the quick ");
  EXPECT_EQ(b.visible(1), "brown fox");
}

TEST(TextBufferWrap, InsertingRewrapsAndScrollsWithTheCursor) {
  TextBuffer b(10, 2, kCapacity);
  b.load("aaaa bbbb cccc dddd eeee");
  EXPECT_EQ(rows(b), (std::vector<std::string>{"aaaa bbbb ", "cccc dddd ", "eeee"}));
  b.type('Z');
  b.type('Z');  // at the start: pushes a word to the next row
  EXPECT_EQ(rows(b), (std::vector<std::string>{"ZZaaaa ", "bbbb cccc ", "dddd eeee"}));
  EXPECT_EQ(b.cursor_line(), 0);
  EXPECT_EQ(b.cursor_col(), 2);
  b.end();
  b.end();  // end of the paragraph, on the third row: the view scrolls
  EXPECT_EQ(b.cursor_line(), 2);
  EXPECT_EQ(b.top(), 1);
  EXPECT_EQ(b.cursor_row(), 1);
  EXPECT_EQ(b.cursor_col(), 9);
  b.up();
  b.up();
  EXPECT_EQ(b.top(), 0);
  EXPECT_EQ(b.cursor_line(), 0);
  EXPECT_EQ(b.cursor_col(), 6);  // the goal column, cut to the short first row
}

TEST(TextBufferWrap, CursorAtTheEndOfAFullRowStaysOnItsLastCell) {
  TextBuffer b(5, 2, kCapacity);
  b.load("abcde");
  b.end();
  EXPECT_EQ(b.position(), 5);
  EXPECT_EQ(b.cursor_line(), 0);
  EXPECT_EQ(b.cursor_col(), 4);
}

TEST(TextBufferKeys, HomeAndEndGoFurtherWhenRepeated) {
  TextBuffer b(10, 2, kCapacity);
  b.load("first\naaaa bbbb cccc\nlast");
  ASSERT_EQ(rows(b), (std::vector<std::string>{"first", "aaaa bbbb ", "cccc", "last"}));
  b.down();
  b.down();
  b.right();  // into "cccc", the paragraph's second row
  b.home();
  EXPECT_EQ(b.position(), 16);  // start of the row
  b.home();
  EXPECT_EQ(b.position(), 6);  // start of the paragraph
  b.home();
  EXPECT_EQ(b.position(), 0);  // start of the text
  b.home();
  EXPECT_EQ(b.position(), 0);

  b.click(0, 0);
  b.down();  // "aaaa bbbb ", soft-wrapped
  b.end();
  EXPECT_EQ(b.position(), 15);  // its last cell
  b.end();
  EXPECT_EQ(b.position(), 20);  // end of the paragraph, before its end mark
  b.end();
  EXPECT_EQ(b.position(), b.size());

  // Anything in between starts the count again.
  b.up();
  b.home();
  b.right();
  b.home();
  EXPECT_EQ(b.position(), 16);
}

TEST(TextBufferKeys, EditingKeys) {
  TextBuffer b(20, 2, kCapacity);
  b.load("abc\ndef");
  b.end();
  b.del();  // joins the paragraphs
  EXPECT_EQ(b.text(), "abcdef");
  b.enter();
  EXPECT_EQ(b.text(), "abc\ndef");
  b.backspace();
  b.backspace();
  EXPECT_EQ(b.text(), "abdef");
  b.toggle_insert();
  b.type('X');
  b.type('Y');
  EXPECT_EQ(b.text(), "abXYf");
  b.type('Z');
  b.type('W');  // past the end overwriting appends
  EXPECT_EQ(b.text(), "abXYZW");
  EXPECT_FALSE(b.insert_mode());
}

TEST(TextBufferKeys, DeleteLineClearAndReload) {
  const auto field = field_of("one\ntwo words here\nthree");
  TextBuffer b(10, 2, kCapacity);
  b.load(field.get());
  b.down();
  b.delete_line();  // row "two words " and nothing else
  EXPECT_EQ(b.text(), "one\nhere\nthree");
  b.delete_line();  // "here" with its paragraph end
  EXPECT_EQ(b.text(), "one\nthree");
  EXPECT_EQ(b.position(), 4);
  b.end();
  b.end();
  b.enter();
  b.delete_line();  // the empty last row takes the paragraph end before it
  EXPECT_EQ(b.text(), "one\nthree");

  b.clear();
  EXPECT_EQ(b.text(), "");
  EXPECT_EQ(b.lines().size(), 1u);
  EXPECT_EQ(committed(b), "");

  b.load(field.get());
  EXPECT_EQ(b.text(), "one\ntwo words here\nthree");
  EXPECT_EQ(b.position(), 0);
}

TEST(TextBufferFull, RefusesGrowthButAllowsOverwriting) {
  TextBuffer b(65, 2, kCapacity);
  b.load(std::string(kCapacity, 'a').c_str());
  ASSERT_TRUE(b.full());
  b.click(0, 3);
  EXPECT_EQ(b.type('x'), TextBuffer::Result::Full);
  EXPECT_EQ(b.enter(), TextBuffer::Result::Full);
  EXPECT_EQ(b.text(), std::string(kCapacity, 'a'));

  b.toggle_insert();
  EXPECT_EQ(b.type('x'), TextBuffer::Result::Done);
  EXPECT_EQ(b.text()[3], 'x');
  b.end();
  b.end();
  b.end();
  EXPECT_EQ(b.type('x'), TextBuffer::Result::Full) << "at the end overwriting would grow";

  b.backspace();
  EXPECT_EQ(b.type('y'), TextBuffer::Result::Done);
  EXPECT_EQ(b.size(), kCapacity);
  EXPECT_EQ(b.text().back(), 'y');
}

}  // namespace
