// Reading and writing the current question. Every call opens the bank,
// transfers one record and closes it again: nothing stays open between calls.
#include "bank/bank_file.h"

#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>

#include "bank/bank_open.h"
#include "bank/bank_state.h"
#include "bank/globals.h"
#include "bank/save_guard.h"
#include "bank/search.h"
#include "bank/shown_record.h"
#include "record/bank_format.h"
#include "record/bank_lock.h"

namespace {

constexpr const char* kNoBank = "Data file corrupt or missing...or can't run from CD.";
constexpr const char* kNotValid = "Not a valid question number!";
constexpr const char* kPressPrevNext = "Press the appropriate PREV or NEXT pushbutton";

// The bank opened for a write in place with the writers' lock held, and still
// the file its name gives once the lock is ours: vekbank add may have renamed
// a new bank over the one first opened. Null when it cannot be had.
std::FILE* open_bank_locked() {
  constexpr std::chrono::milliseconds kLockWait{2000};
  for (int attempt = 0; attempt < 3; ++attempt) {
    std::FILE* stream = open_bank("r+b");
    if (stream == nullptr) return nullptr;
    const BankLock lock = lock_bank_file(::fileno(stream), kLockWait);
    if (lock == BankLock::unsupported) return stream;
    if (lock == BankLock::held && still_named(::fileno(stream), bank_state().path.c_str()))
      return stream;
    std::fclose(stream);
    if (lock == BankLock::busy) return nullptr;
  }
  return nullptr;
}

}  // namespace

int ReadData() {
  vcWinErase(win, vc.bg * vc.black);
  forget_shown_record();
  fp = open_bank("rb");
  if (fp == nullptr) {
    vcWinAtSay(win, 2, 2, kNoBank);
    vcUpdateVIO();
    clear_marks();
    return -1;
  }
  if (read_record(fp, record, Question, &record_length)) {
    std::fclose(fp);
    fp = nullptr;
    note_shown_record(record);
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
  SaveOutcome& save_outcome = bank_state().save_outcome;
  save_outcome = SaveOutcome::not_saved;
  const long offset = record_offset(record);
  record_length = static_cast<uint32_t>(offset);
  // Update an existing bank only: never create it, never truncate it. The
  // lock lasts until fclose.
  fp = open_bank_locked();
  if (fp == nullptr) return 0;
  // Unbuffered: a failed write is known at once, and no bytes wait in a
  // buffer for fclose to write after the failure has been undone.
  std::setvbuf(fp, nullptr, _IONBF, 0);
  if (std::fseek(fp, offset, SEEK_SET) != 0) {
    std::fclose(fp);
    fp = nullptr;
    return 0;
  }
  BankBeforeWrite before;
  const bool taken = take_bank_before_write(fp, offset, before);
  // Another program's save of this record since the editor loaded it would
  // otherwise be overwritten without a word.
  if (!taken || changed_since_noted(record, before)) {
    if (taken) save_outcome = SaveOutcome::changed_elsewhere;
    std::fclose(fp);
    fp = nullptr;
    return 0;
  }
  unsigned char bytes[kRecordSize];
  encode_record(Question, bytes);
  // A record that reached only the page cache is not saved: sync before
  // closing, and note each step's result.
  bool ok = std::fwrite(bytes, kRecordSize, 1, fp) == 1;
  ok = std::fflush(fp) == 0 && ok;
  ok = ::fsync(::fileno(fp)) == 0 && ok;
  // A write that failed part-way (a full disk) left part of a record past
  // the old end: the bank keeps its size and every other byte.
  if (!ok) undo_failed_write(fp, offset, before);
  ok = std::fclose(fp) == 0 && ok;
  fp = nullptr;
  if (ok) note_record_saved(record, std::to_array(bytes));
  save_outcome = ok ? SaveOutcome::saved : SaveOutcome::not_saved;
  return 0;
}

SaveOutcome last_save_outcome() {
  return bank_state().save_outcome;
}

bool last_save_succeeded() {
  return last_save_outcome() == SaveOutcome::saved;
}
