// A keystroke in a text editor holding a whole field's worth of text, headless:
// insert near the start (the whole text wraps again), draw, compose and
// present; every other keystroke a Backspace, the same work back. Also the
// text model alone. One iteration is one keystroke.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "toolkit/headless.h"
#include "toolkit/text_buffer.h"
#include "toolkit/vc.h"

namespace {

// Words with single blanks, `n` characters long.
std::string Words(int n) {
  std::string out;
  for (int i = 0; static_cast<int>(out.size()) < n; ++i)
    out += (i % 6 == 5) ? ' ' : static_cast<char>('a' + i % 26);
  out.resize(static_cast<std::size_t>(n));
  return out;
}

// The toolkit started with the edit window holding one running text editor of
// 498 characters over `field`, which is given `length` characters of words.
VCOBJ EditorHolding(char (&field)[500], int length) {
  vk::use_headless();
  vcStart(0);
  VCWIN w = vcCreateWin(nullptr, 0, 0, 23, 79, " Edit Test ", VCW_CURSOR, 0, 0, vcBorderFromID(1),
                        vcColorFromID(4), 103, nullptr);
  const std::string text = Words(length);
  std::memcpy(field, text.data(), text.size());
  VCOBJ ed = vcTextEdX(w, 3, 6, 65, 2, field, 498, 2, nullptr, "", "", nullptr, vcBorderFromID(0));
  vcStartForm(w, nullptr);
  return ed;
}

void BM_EditorKeystrokeFull(benchmark::State& state) {
  char field[500] = {};
  // 497 characters: each insert fills the editor to its 498, each Backspace
  // takes it back, so no keystroke is refused.
  VCOBJ ed = EditorHolding(field, 497);
  vcSendMsg(VCM_KEY, ed, vckey.right, 0, 0);
  vcUpdateVIO();
  bool insert = true;
  for (auto _ : state) {
    vcSendMsg(VCM_KEY, ed, insert ? 'x' : vckey.bksp, 0, 0);
    vcUpdateVIO();
    insert = !insert;
  }
  vcEnd();
}
BENCHMARK(BM_EditorKeystrokeFull);

// At 498 characters an insert is refused, but overwriting goes on: a blank
// and a letter by turns near the start move the word breaks of every row after it.
void BM_EditorOverwriteAt498(benchmark::State& state) {
  char field[500] = {};
  VCOBJ ed = EditorHolding(field, 498);
  vcSendMsg(VCM_KEY, ed, vckey.ins, 0, 0);
  vcSendMsg(VCM_KEY, ed, vckey.right, 0, 0);
  vcUpdateVIO();
  bool blank = true;
  for (auto _ : state) {
    vcSendMsg(VCM_KEY, ed, blank ? ' ' : 'x', 0, 0);
    vcSendMsg(VCM_KEY, ed, vckey.left, 0, 0);
    vcUpdateVIO();
    blank = !blank;
  }
  vcEnd();
}
BENCHMARK(BM_EditorOverwriteAt498);

void BM_TextBufferInsertNearStart(benchmark::State& state) {
  vk::TextBuffer b(65, 2, 498);
  const std::string text = Words(497);
  b.load(text.c_str());
  b.right();
  bool insert = true;
  for (auto _ : state) {
    if (insert) {
      b.type('x');
    } else {
      b.backspace();
    }
    insert = !insert;
    benchmark::DoNotOptimize(b.lines().data());
  }
}
BENCHMARK(BM_TextBufferInsertNearStart);

}  // namespace
