#include "toolkit/text_buffer.h"

#include <algorithm>

namespace vk {

namespace {
constexpr int kTabBlanks = 4;
}  // namespace

TextBuffer::TextBuffer(int width, int height, int capacity)
    : width_(std::max(1, width)), height_(std::max(1, height)), capacity_(std::max(0, capacity)) {
  wrap();
}

void TextBuffer::load(const char* field) {
  text_.clear();
  // Reading stops at the capacity even without a NUL, so a field of
  // capacity + 2 bytes is never read past its end.
  for (int i = 0; field != nullptr && i < capacity_ && field[i] != '\0' && !full(); ++i) {
    const char ch = field[i];
    if (ch == '\t') {
      for (int k = 0; k < kTabBlanks && !full(); ++k) text_ += ' ';
    } else if (ch == '\r') {
      if (i + 1 < capacity_ && field[i + 1] == '\n') ++i;
      text_ += '\n';
    } else {
      text_ += ch;
    }
  }
  pos_ = 0;
  top_ = 0;
  last_ = Op::Other;
  wrap();
}

int TextBuffer::commit(char* field) const {
  const int paragraph_limit = capacity_ - 2;
  int written = 0;
  for (const char ch : text_) {
    if (written >= capacity_) break;
    if (ch == '\n') {
      if (written < paragraph_limit) field[written++] = '\n';
    } else {
      field[written++] = ch;
    }
  }
  field[written] = '\0';
  return written;
}

// --- wrapping -----------------------------------------------------------------

void TextBuffer::wrap() {
  lines_.clear();
  const int n = size();
  int start = 0;
  while (true) {
    const auto nl = text_.find('\n', static_cast<std::size_t>(start));
    const int para_end = nl == std::string::npos ? n : static_cast<int>(nl);
    int s = start;
    while (para_end - s > width_) {
      // Break after the last blank that fits; the blank right after a full
      // row may hang past its edge. The blank stays on its row, so a soft
      // break adds or drops nothing. A word longer than the row is cut.
      int len = width_;
      for (int j = s + width_; j >= s; --j) {
        if (char_at(j) == ' ') {
          len = j - s + 1;
          break;
        }
      }
      lines_.push_back({s, len, false});
      s += len;
    }
    lines_.push_back({s, para_end - s, para_end < n});
    if (para_end >= n) break;
    start = para_end + 1;
  }
}

int TextBuffer::cursor_line() const {
  // Row starts rise strictly; a position at a soft break belongs to the next row.
  const auto it = std::upper_bound(lines_.begin(), lines_.end(), pos_,
                                   [](int pos, const Line& line) { return pos < line.start; });
  return static_cast<int>(it - lines_.begin()) - 1;
}

int TextBuffer::cursor_col() const {
  const Line& line = line_at(cursor_line());
  // Past the last cell of a full row the cursor stays on that cell.
  return std::min(pos_ - line.start, width_ - 1);
}

std::string_view TextBuffer::visible(int row) const {
  const int line = top_ + row;
  if (row < 0 || row >= height_ || line >= static_cast<int>(lines_.size())) return {};
  const Line& l = line_at(line);
  return std::string_view(text_).substr(static_cast<size_t>(l.start),
                                        static_cast<size_t>(std::min(l.length, width_)));
}

int TextBuffer::last_position(int line) const {
  const Line& l = line_at(line);
  const bool last_of_paragraph = l.paragraph_end || line + 1 == static_cast<int>(lines_.size());
  // On a soft-wrapped row the end is its last character: the position after
  // it already belongs to the next row.
  return last_of_paragraph ? l.start + l.length : l.start + l.length - 1;
}

void TextBuffer::follow_cursor() {
  // No blank rows below the text while there is text above them.
  const int max_top = std::max(0, static_cast<int>(lines_.size()) - height_);
  top_ = std::min(top_, max_top);
  const int line = cursor_line();
  if (line < top_) top_ = line;
  if (line >= top_ + height_) top_ = line - height_ + 1;
}

void TextBuffer::edited() {
  wrap();
  last_ = Op::Other;
  follow_cursor();
}

int TextBuffer::repeat(Op op) {
  presses_ = last_ == op ? std::min(presses_ + 1, 3) : 1;
  last_ = op;
  return presses_;
}

// --- editing ------------------------------------------------------------------

void TextBuffer::insert_at_cursor(char ch) {
  text_.insert(text_.begin() + pos_, ch);
  ++pos_;
}

TextBuffer::Result TextBuffer::type(unsigned char ch) {
  const char c = static_cast<char>(ch);
  if (!insert_ && pos_ < size() && char_at(pos_) != '\n') {
    // Overwriting keeps the size, so it works in a full buffer too.
    text_[static_cast<size_t>(pos_++)] = c;
  } else {
    if (full()) return Result::Full;
    insert_at_cursor(c);
  }
  edited();
  return Result::Done;
}

TextBuffer::Result TextBuffer::enter() {
  if (full()) return Result::Full;
  insert_at_cursor('\n');
  edited();
  return Result::Done;
}

void TextBuffer::backspace() {
  if (pos_ > 0) {
    text_.erase(static_cast<std::size_t>(--pos_), 1);
  }
  edited();
}

void TextBuffer::del() {
  if (pos_ < size()) text_.erase(static_cast<std::size_t>(pos_), 1);
  edited();
}

void TextBuffer::delete_line() {
  const Line l = line_at(cursor_line());
  int from = l.start;
  int count = l.length + (l.paragraph_end ? 1 : 0);
  // The empty last row after a final paragraph end goes with that end.
  if (count == 0 && from > 0) {
    --from;
    count = 1;
  }
  text_.erase(static_cast<std::size_t>(from), static_cast<std::size_t>(count));
  pos_ = std::min(from, size());
  edited();
}

void TextBuffer::toggle_insert() {
  insert_ = !insert_;
  last_ = Op::Other;
}

void TextBuffer::clear() {
  text_.clear();
  pos_ = 0;
  top_ = 0;
  edited();
}

// --- movement -------------------------------------------------------------------

void TextBuffer::left() {
  if (pos_ > 0) --pos_;
  last_ = Op::Other;
  follow_cursor();
}

void TextBuffer::right() {
  if (pos_ < size()) ++pos_;
  last_ = Op::Other;
  follow_cursor();
}

void TextBuffer::go_to_line(int line) {
  if (last_ != Op::Vertical) goal_col_ = pos_ - line_at(cursor_line()).start;
  last_ = Op::Vertical;
  line = std::clamp(line, 0, static_cast<int>(lines_.size()) - 1);
  pos_ = std::min(line_at(line).start + goal_col_, last_position(line));
  follow_cursor();
}

void TextBuffer::up() {
  go_to_line(cursor_line() - 1);
}
void TextBuffer::down() {
  go_to_line(cursor_line() + 1);
}
void TextBuffer::page_up() {
  go_to_line(cursor_line() - height_);
}
void TextBuffer::page_down() {
  go_to_line(cursor_line() + height_);
}

void TextBuffer::home() {
  switch (repeat(Op::Home)) {
    case 1:
      pos_ = line_at(cursor_line()).start;
      break;
    case 2: {
      const auto nl =
          pos_ > 0 ? text_.rfind('\n', static_cast<std::size_t>(pos_ - 1)) : std::string::npos;
      pos_ = nl == std::string::npos ? 0 : static_cast<int>(nl) + 1;
      break;
    }
    default:
      pos_ = 0;
  }
  follow_cursor();
}

void TextBuffer::end() {
  switch (repeat(Op::End)) {
    case 1:
      pos_ = last_position(cursor_line());
      break;
    case 2: {
      const auto nl = text_.find('\n', static_cast<std::size_t>(pos_));
      pos_ = nl == std::string::npos ? size() : static_cast<int>(nl);
      break;
    }
    default:
      pos_ = size();
  }
  follow_cursor();
}

void TextBuffer::click(int row, int col) {
  const int line = std::clamp(top_ + row, 0, static_cast<int>(lines_.size()) - 1);
  pos_ = std::min(line_at(line).start + std::max(0, col), last_position(line));
  last_ = Op::Other;
  follow_cursor();
}

}  // namespace vk
