// An arbitrary sequence of keys and mouse events given to the question editor,
// opened over question 1 with the " Edit Data " button.
//
// Input: a bank record for question 1 (its first 3004 bytes, when there are
// that many, else the sample-like record below), then events, each a kind byte
// and its arguments:
//   kind % 8  0-2: a typed character (next byte; outside 0x20..0x7E a key of kKeys)
//             3:   a key of kKeys (next byte)
//             4:   a click at (next byte % 25, next byte % 80)
//             5:   a press, 6: a release, 7: a move, drag or double click
#include <cstring>
#include <vector>

#include "bank/globals.h"
#include "fuzz_support.h"
#include "screens/control_window.h"
#include "screens/program.h"
#include "study/study_session.h"
#include "toolkit/headless.h"

namespace {

constexpr int kEditRow = 10, kEditCol = 35;  // " Edit Data "
constexpr int kMaxEvents = 300;

// The keys the editor's objects and the form know, and a few they do not.
constexpr int kKeys[] = {0x1B,  0x0D,  0x09,  0x10F, 0x08,  0x13B, 0x147, 0x148,
                         0x149, 0x14B, 0x14D, 0x14F, 0x150, 0x151, 0x152, 0x153,
                         0x12E, 0x120, 0x113, '-',   '+',   '0',   '7',   '9',
                         0x0A,  0x00,  0xFF,  0x1FF, 0x110, 0x13C, 0x144, ' '};
constexpr int kKeyCount = sizeof kKeys / sizeof kKeys[0];

void seed_record(unsigned char* rec) {
  QuestionStructure q{};
  q.answer = 2;
  q.subject_number = 1;
  std::strcpy(q.Question_text, "What is the question?");
  std::strcpy(q.Explanation, "Because it is.");
  std::strcpy(q.Choice1, "First");
  std::strcpy(q.Choice2, "Second");
  std::strcpy(q.Choice3, "Third");
  std::strcpy(q.Choice4, "Fourth");
  unsigned char bytes[kRecordSize];
  encode_record(q, bytes);
  std::memcpy(rec, bytes, kRecordSize);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const vekfuzz::InWorkDir in_work_dir;
  StudySession study;
  const SessionScope installed(study);

  // A small bank: blank record 0, question 1, blank record 2.
  std::vector<unsigned char> bank(3 * kRecordSize, 0);
  std::size_t used = 0;
  if (size > kRecordSize && data[0] == 'R') {
    std::memcpy(bank.data() + kRecordSize, data + 1, kRecordSize);
    used = 1 + kRecordSize;
  } else {
    seed_record(bank.data() + kRecordSize);
  }
  vekfuzz::write_file(kBankFile, bank.data(), bank.size());

  reset_globals();
  vk::HeadlessBackend& in = vk::use_headless();
  in.click(kEditRow, kEditCol);
  vekfuzz::Bytes bytes(data + used, size - used);
  for (int n = 0; n < kMaxEvents && !bytes.empty(); ++n) {
    const uint8_t kind = bytes.next();
    switch (kind % 8) {
      case 0:
      case 1:
      case 2: {
        const uint8_t c = bytes.next();
        in.key(c >= 0x20 && c <= 0x7E ? c : kKeys[c % kKeyCount]);
        break;
      }
      case 3:
        in.key(kKeys[bytes.next() % kKeyCount]);
        break;
      case 4: {
        const int row = bytes.next() % 25;
        in.click(row, bytes.next() % 80);
        break;
      }
      case 5: {
        const int row = bytes.next() % 25;
        in.press(row, bytes.next() % 80);
        break;
      }
      case 6: {
        const int row = bytes.next() % 25;
        in.release(row, bytes.next() % 80);
        break;
      }
      default: {
        const int row = bytes.next() % 25, col = bytes.next() % 80;
        switch ((kind >> 3) % 3) {
          case 0:
            in.move(row, col);
            break;
          case 1:
            in.drag(row, col);
            break;
          default:
            in.double_click(row, col);
            break;
        }
      }
    }
  }
  vekstudy_main();
  return 0;
}
