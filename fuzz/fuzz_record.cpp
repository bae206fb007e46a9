// An arbitrary 3004-byte record shown and graded: the page layout, the row
// formula, the grading texts and the explanation page.
//
// Input: one byte of actions, then the record (cut or padded with zeros).
//   bits 0-3  choices 1 to 4 to mark before Get/Grade
//   bit 4     step with NEXT> and <PREV first (the search, the section count)
//   bit 5     grade again, with the marks of bits 1-4
//   bit 7     a monochrome screen
#include <algorithm>
#include <cstring>
#include <vector>

#include "bank/globals.h"
#include "fuzz_support.h"
#include "screens/control_window.h"
#include "screens/program.h"
#include "study/study_session.h"
#include "toolkit/headless.h"

namespace {

// Screen cells of the control window's controls (interior + 1).
constexpr int kChoiceRow[4] = {3, 5, 7, 9};
constexpr int kChoiceCol = 32;
constexpr int kGradeRow = 10, kGradeCol = 55;
constexpr int kPrevRow = 8, kPrevCol = 7;
constexpr int kNextRow = 8, kNextCol = 17;

void grade(vk::HeadlessBackend& in, int marks) {
  for (int n = 0; n < 4; ++n)
    if (marks & (1 << n)) in.click(kChoiceRow[n], kChoiceCol);
  // A wrong answer waits twice (prompt, explanation), a right one once; extra
  // keys land on the list box and do nothing harmful.
  in.click(kGradeRow, kGradeCol).key(' ').key(' ');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const vekfuzz::InWorkDir in_work_dir;
  StudySession study;
  const SessionScope installed(study);
  vekfuzz::Bytes bytes(data, size);
  const uint8_t actions = bytes.next();

  // Record 0 blank, record 1 the input: the program starts on question 1.
  std::vector<unsigned char> bank(2 * kRecordSize, 0);
  std::memcpy(bank.data() + kRecordSize, bytes.rest(),
              std::min<std::size_t>(bytes.rest_size(), kRecordSize));
  vekfuzz::write_file(kBankFile, bank.data(), bank.size());

  reset_globals();
  vk::HeadlessBackend& in = vk::use_headless(/*monochrome=*/actions & 0x80);
  if (actions & 0x10) in.click(kNextRow, kNextCol).click(kPrevRow, kPrevCol);
  grade(in, actions & 0x0F);
  if (actions & 0x20) grade(in, (actions >> 1) & 0x0F);
  vekstudy_main();
  return 0;
}
