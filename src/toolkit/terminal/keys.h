// Key codes of curses turned into the toolkit's key codes (the character, or
// 0x100 + the DOS scan code), and the escape sequences curses hands over
// undecoded. Pure: no curses state, table-tested.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "toolkit/terminal/mouse.h"

namespace vk::term {

// The toolkit key for one input from curses: a character (get_wch gave OK)
// or a curses key code (KEY_CODE_YES). nullopt: no toolkit key, dropped.
std::optional<int> dos_key(int code, bool key_code);

// The Alt key for the character that followed an Esc (Alt-letter, Alt-digit).
std::optional<int> dos_alt_key(int ch);

// A left-button mouse report read from the raw input, at a terminal cell
// (0-based).
struct RawMouse {
  MouseReport report = MouseReport::Press;
  int row = 0;
  int col = 0;
  bool operator==(const RawMouse&) const = default;
};

// Alt arrives as Esc followed by the key. Curses hands over a lone Esc only
// after its Esc delay, so an Esc followed at once by a letter is Alt-letter;
// the decoder holds an Esc until the next input (or the end of the input
// available now) says which it was.
//
// Control sequences that the terminal description does not name reach the
// decoder byte by byte: Esc, '[', parameters, a final byte. Shift-Tab
// (Esc [ Z) and mouse reports (X10: Esc [ M and three bytes; SGR:
// Esc [ < b ; x ; y M or m) are decoded; any other sequence is dropped, so
// its Esc is never taken for the Esc key, and so is an SGR report with a
// number larger than any terminal has rows or columns.
class KeyDecoder {
 public:
  // The keys that this input completes. A mouse report it completes is
  // then available from take_mouse().
  std::vector<int> feed(int code, bool key_code);
  std::optional<RawMouse> take_mouse();
  // No more input for now: a held Esc is a lone Esc; "Esc [" alone is given
  // back as typed; a sequence cut short is dropped.
  std::vector<int> flush();

 private:
  enum class State { Plain, Esc, Csi, Skip, X10 };
  std::vector<int> finish_csi(int final_byte);
  void mouse_report(int button, int col, int row, bool release);

  State state_ = State::Plain;
  std::string params_;  // of the control sequence being read
  int x10_[3] = {};
  int x10_count_ = 0;
  std::optional<RawMouse> mouse_;
};

}  // namespace vk::term
