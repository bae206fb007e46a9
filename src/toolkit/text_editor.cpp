/*
 * Shows a TextBuffer in a window and turns keys and clicks into edits and cursor moves on it. The
 * buffer holds the working text: the caller's field is read at construction and on the restore
 * key, and written only by commit(), so the two can differ in between. key() passes a code to
 * edit() and redraws if it was used, while mouse() first maps the window cell to a text cell.
 */
#include "toolkit/text_editor.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>

#include "toolkit/form.h"
#include "toolkit/vc.h"
#include "toolkit/window.h"

namespace vk {

TextEditor::TextEditor(Window* window, int row_, int col_, int width_, int height_, char* field,
                       int capacity, uint32_t flags_, const ColorScheme* scheme_,
                       const Border* border)
    : Object(window, row_, col_, flags_, scheme_ ? scheme_ : scheme_by_id(17)),
      buffer_(width_, height_, capacity),
      field_(field),
      border_(border) {
  // The field pointer is kept for restore and commit(), so the field must outlive the editor.
  buffer_.load(field_);
}

void TextEditor::draw() {
  const uint8_t attr = has_focus() ? scheme->attr(1) : scheme->attr(2);
  const int w = buffer_.width(), h = buffer_.height();
  if (border_) {
    draw_box(*border_, row, col, row + h + 1, col + w + 1,
             [&](int r, int c, uint8_t ch) { win->put(r, c, ch, attr); });
  }
  const int top = row + inset(), left = col + inset();
  for (int r = 0; r < h; ++r) {
    const std::string_view text = buffer_.visible(r);
    win->put_text(top + r, left, text, attr);
    // visible() may return fewer than w characters, or none below the text; the blanks cover what
    // an earlier draw left there.
    for (int c = static_cast<int>(text.size()); c < w; ++c) win->put(top + r, left + c, ' ', attr);
  }
}

namespace {

// Keys of the key table and the edits they make, in the order they are tried.
struct KeyEdit {
  int VcKeyTable::*key;
  void (TextBuffer::*edit)();
};

// clang-format off
constexpr KeyEdit kKeyEdits[] = {
    {&VcKeyTable::bksp, &TextBuffer::backspace},     {&VcKeyTable::del, &TextBuffer::del},
    {&VcKeyTable::left, &TextBuffer::left},          {&VcKeyTable::right, &TextBuffer::right},
    {&VcKeyTable::up, &TextBuffer::up},              {&VcKeyTable::down, &TextBuffer::down},
    {&VcKeyTable::pgup, &TextBuffer::page_up},       {&VcKeyTable::pgdn, &TextBuffer::page_down},
    {&VcKeyTable::home, &TextBuffer::home},          {&VcKeyTable::end, &TextBuffer::end},
    {&VcKeyTable::ins, &TextBuffer::toggle_insert},  {&VcKeyTable::delline, &TextBuffer::delete_line},
    {&VcKeyTable::clear, &TextBuffer::clear},
};
// clang-format on

}  // namespace

bool TextEditor::edit(int code) {
  using Result = TextBuffer::Result;
  Result result = Result::Done;
  // Character codes are tried first, so a key table entry from 0x20 to 0xFF, other than 0x7F, is
  // typed as text and never reaches its edit.
  if (code >= 0x20 && code <= 0xFF && code != 0x7F) {
    result = buffer_.type(static_cast<unsigned char>(code));
  } else if (code == vckey.retkey) {
    result = buffer_.enter();
  } else if (const auto* k =
                 std::find_if(std::begin(kKeyEdits), std::end(kKeyEdits),
                              [code](const KeyEdit& e) { return vckey.*e.key == code; });
             k != std::end(kKeyEdits)) {
    (buffer_.*k->edit)();
  } else if (code == vckey.restore) {
    // Drops the edits made since the last commit() and puts the cursor at the start; a null field
    // gives an empty text.
    buffer_.load(field_);
  } else {
    return false;
  }
  // A refused character still counts as a used key, so key() redraws and returns true.
  if (result == Result::Full) vcUrgentMsg(kEditorFullText);
  return true;
}

bool TextEditor::key(int code) {
  if (!edit(code)) {
    // Home or End "pressed in a row" means with no other key between.
    buffer_.end_repeat();
    return false;
  }
  draw();
  return true;
}

void TextEditor::focus_changed(bool /*gained*/) {
  buffer_.end_repeat();
  draw();
}

void TextEditor::mouse(int msg, int r, int c) {
  if (msg != VCM_MOUSE_PRESS && msg != VCM_MOUSE_DOUBLE) return;
  // With a border at row 5, col 10, a click on (6, 11) becomes text cell (0, 0); one on the border
  // gives -1 or the height or width and is ignored.
  const int tr = r - row - inset(), tc = c - col - inset();
  if (tr < 0 || tc < 0 || tr >= buffer_.height() || tc >= buffer_.width()) return;
  buffer_.click(tr, tc);
  draw();
}

void TextEditor::commit() {
  if (field_) buffer_.commit(field_);
}

std::optional<std::pair<int, int>> TextEditor::cursor() const {
  return std::make_pair(row + inset() + buffer_.cursor_row(), col + inset() + buffer_.cursor_col());
}

}  // namespace vk

VCOBJ vcTextEdX(VCWIN win, int row, int col, int width, int height, char* field, int capacity,
                uint32_t flags, VcHandler check, std::string_view status, std::string_view help,
                VCCOLOR scheme, VCBORDER border) {
  if (win == nullptr) return nullptr;
  auto e = std::make_unique<vk::TextEditor>(win, row, col, width, height, field, capacity, flags,
                                            scheme, border);
  return vk::add_object(win, std::move(e), check, status, help);
}

void vcEmpty(char* buffer, int n) {
  if (buffer == nullptr || n <= 0) return;
  // n counts the NUL too: n = 5 gives four blanks and the NUL, n = 1 just the NUL.
  std::memset(buffer, ' ', static_cast<std::size_t>(n - 1));
  buffer[n - 1] = '\0';
}
