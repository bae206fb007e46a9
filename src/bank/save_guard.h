// What a save checks before it writes and puts back when the write fails:
// the record as the editor last saw it on disk, and the bank as it stood just
// before the write.
#pragma once

#include <sys/types.h>

#include <array>
#include <cstdint>
#include <cstdio>

#include "record/record.h"

// The bank at one record's offset just before a write.
struct BankBeforeWrite {
  off_t size = 0;       // the file's size
  RecordBytes bytes{};  // what lay at the offset; zeros past the old end
  // The record as a reader sees it: its bytes when it lies wholly inside the
  // file, else all zeros, the same as a record past the end.
  [[nodiscard]] RecordBytes as_record(long offset) const;
};

// A record as the editor last saw it on disk.
struct NotedRecord {
  int16_t number = 0;
  RecordBytes bytes{};
};

// Notes record `number` as it is on disk now (all zeros when the bank holds
// no such record or cannot be read): what the editor loaded.
void note_record_on_disk(int16_t number);
// After a save of our own its bytes are what the disk holds.
void note_record_saved(int16_t number, const RecordBytes& bytes);
// The editor is closed: no record is noted, and no save is compared.
void forget_noted_record();

// Reads the size of the bank open in `stream` and the bytes at `offset`
// without moving the stream. False when the bank cannot be read.
bool take_bank_before_write(std::FILE* stream, long offset, BankBeforeWrite& out);

// True when record `number` is the one noted and the disk no longer holds
// what was noted: another program saved it meanwhile.
bool changed_since_noted(int16_t number, const BankBeforeWrite& now);

// Puts the bank open in `stream` back as it was before a write at `offset`
// that failed part-way: the record's old bytes rewritten, the size cut back.
void undo_failed_write(std::FILE* stream, long offset, const BankBeforeWrite& before);
