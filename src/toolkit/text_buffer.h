// The text of a multi-line editor, without any screen: loading from a text
// field, word wrap, cursor movement, editing and writing back.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vk {

class TextBuffer {
 public:
  // A row of the wrapped text: `length` characters from `start` of text(),
  // at most the width plus one blank hanging past the edge.
  // `paragraph_end` is set when a paragraph end follows the row.
  struct Line {
    int start = 0;
    int length = 0;
    bool paragraph_end = false;
  };

  // Full: the edit was refused because the buffer holds `capacity` characters.
  enum class Result { Done, Full };

  TextBuffer(int width, int height, int capacity);

  // Replaces the text with at most `capacity` bytes of the field, up to its
  // NUL: a tab becomes four blanks, LF, CR and CR LF end a paragraph.
  // Cursor and scrolling go back to the start.
  void load(const char* field);
  // Writes the text into the field: a paragraph end as LF while fewer than
  // capacity - 2 characters were written, at most `capacity` characters, then
  // a NUL. The field needs capacity + 1 bytes. Returns the characters written.
  int commit(char* field) const;

  // Editing at the cursor. A paragraph end counts as one character.
  Result type(unsigned char ch);  // insert, or replace in overwrite mode
  Result enter();
  void backspace();
  void del();
  void delete_line();  // the cursor's row, with its paragraph end
  void clear();
  void toggle_insert();  // insert <-> overwrite

  // Cursor movement.
  void left();
  void right();
  void up();
  void down();
  void page_up();
  void page_down();
  // Once: start (end) of the row; twice in a row: of the paragraph; three
  // times: of the whole text.
  void home();
  void end();
  // A click on a visible cell.
  void click(int row, int col);
  // Ends a run of Home, End or vertical moves: the next press counts as the first.
  void end_repeat() { last_ = Op::Other; }

  [[nodiscard]] const std::string& text() const { return text_; }  // '\n' marks a paragraph end
  [[nodiscard]] const std::vector<Line>& lines() const { return lines_; }
  [[nodiscard]] int size() const { return static_cast<int>(text_.size()); }
  [[nodiscard]] int width() const { return width_; }
  [[nodiscard]] int height() const { return height_; }
  [[nodiscard]] bool full() const { return size() >= capacity_; }
  [[nodiscard]] bool insert_mode() const { return insert_; }

  [[nodiscard]] int position() const { return pos_; }  // index into text()
  [[nodiscard]] int cursor_line() const;               // index into lines()
  [[nodiscard]] int top() const { return top_; }       // first visible line
  // The cursor's cell among the visible rows (row 0 .. height - 1).
  [[nodiscard]] int cursor_row() const { return cursor_line() - top_; }
  [[nodiscard]] int cursor_col() const;
  // The characters shown on a visible row (at most width), empty below the text.
  [[nodiscard]] std::string_view visible(int row) const;

 private:
  enum class Op { Other, Home, End, Vertical };

  void edited();  // after a change of the text: wrap again, follow the cursor
  void wrap();
  void follow_cursor();  // scroll so the cursor's row shows
  void insert_at_cursor(char ch);
  void go_to_line(int line);                        // keeps the goal column
  [[nodiscard]] int last_position(int line) const;  // rightmost cursor position on a line
  // Positions and row numbers are int: the cursor arithmetic steps below 0
  // and past the end before it is clamped. These take one already in range.
  [[nodiscard]] char char_at(int pos) const { return text_[static_cast<size_t>(pos)]; }
  [[nodiscard]] const Line& line_at(int line) const { return lines_[static_cast<size_t>(line)]; }
  int repeat(Op op);  // 1, 2, 3: presses of op in a row

  int width_, height_, capacity_;
  std::string text_;
  std::vector<Line> lines_;
  int pos_ = 0;
  int top_ = 0;
  bool insert_ = true;
  Op last_ = Op::Other;
  int presses_ = 0;
  int goal_col_ = 0;
};

}  // namespace vk
