// Reading and writing the current question.
#pragma once

// Reads record `record` into Question; 0 when read whole, -1 otherwise (with
// the failure text shown in `win`).
int ReadData();

// Writes Question as record `record`. Returns 0 and shows nothing, whatever
// happened; last_save_outcome() tells what came of it.
int SaveData_B();

enum class SaveOutcome {
  saved,              // the whole record reached the disk
  not_saved,          // no bank to update, no such offset, or the write failed (undone)
  changed_elsewhere,  // another program saved the record since the editor loaded it
};
SaveOutcome last_save_outcome();
bool last_save_succeeded();
