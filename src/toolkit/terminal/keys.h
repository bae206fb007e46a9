// Key codes of curses turned into the toolkit's key codes (the character, or
// 0x100 + the DOS scan code). Pure: no curses state, table-tested.
#pragma once

#include <optional>
#include <vector>

namespace vk::term {

// The toolkit key for one input from curses: a character (get_wch gave OK)
// or a curses key code (KEY_CODE_YES). nullopt: no toolkit key, dropped.
std::optional<int> dos_key(int code, bool key_code);

// The Alt key for the character that followed an Esc (Alt-letter, Alt-digit).
std::optional<int> dos_alt_key(int ch);

// Alt arrives as Esc followed by the key. Curses hands over a lone Esc only
// after its Esc delay, so an Esc followed at once by a letter is Alt-letter;
// the decoder holds an Esc until the next input (or the end of the input
// available now) says which it was.
class KeyDecoder {
 public:
  std::vector<int> feed(int code, bool key_code);
  // No more input for now: a held Esc is a lone Esc.
  std::optional<int> flush();

 private:
  bool esc_held_ = false;
};

}  // namespace vk::term
