// Reading and writing the current question. Every call opens the bank,
// transfers one record and closes it again: nothing stays open between calls.
#include "bank/bank_file.h"

#include <unistd.h>

#include <cstdio>

#include "bank/globals.h"
#include "bank/search.h"
#include "record/bank_format.h"

namespace {

constexpr const char* kNoBank = "Data file corrupt or missing...or can't run from CD.";
constexpr const char* kNotValid = "Not a valid question number!";
constexpr const char* kPressPrevNext = "Press the appropriate PREV or NEXT pushbutton";

bool save_succeeded = false;

}  // namespace

int ReadData() {
  vcWinErase(win, vc.bg * vc.black);
  fp = std::fopen(bank_path.c_str(), "rb");
  if (fp == nullptr) {
    vcWinAtSay(win, 2, 2, kNoBank);
    vcUpdateVIO();
    clear_marks();
    return -1;
  }
  if (read_record(fp, record, Question, &record_length)) {
    std::fclose(fp);
    fp = nullptr;
    return 0;
  }
  vcWinErase(win, vc.bg * vc.black);
  vcWinAtSay(win, 2, 2, kNotValid);
  vcWinAtSay(win, 3, 2, kPressPrevNext);
  vcUpdateVIO();
  clear_marks();
  // Empty texts, answer 0 and subject 0: a record of no subject.
  Question = QuestionStructure{};
  std::fclose(fp);
  fp = nullptr;
  // Blanks part of the search message line of the current (control) window.
  vcAtSay(kSearchLineRow, 6, kSearchLineBlanks.substr(0, 18));
  return -1;
}

int SaveData_B() {
  save_succeeded = false;
  const long offset = record_offset(record);
  record_length = static_cast<uint32_t>(offset);
  // Update an existing bank only: never create it, never truncate it.
  fp = std::fopen(bank_path.c_str(), "r+b");
  if (fp == nullptr) return 0;
  if (std::fseek(fp, offset, SEEK_SET) != 0) {
    std::fclose(fp);
    fp = nullptr;
    return 0;
  }
  unsigned char bytes[kRecordSize];
  encode_record(Question, bytes);
  // A record that reached only the stream's buffer, or only the page cache,
  // is not saved: flush and sync before closing, and note each step's result.
  bool ok = std::fwrite(bytes, kRecordSize, 1, fp) == 1;
  ok = std::fflush(fp) == 0 && ok;
  ok = ::fsync(::fileno(fp)) == 0 && ok;
  ok = std::fclose(fp) == 0 && ok;
  fp = nullptr;
  save_succeeded = ok;
  return 0;
}

bool last_save_succeeded() {
  return save_succeeded;
}
