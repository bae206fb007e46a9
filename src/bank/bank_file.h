// Reading and writing the current question.
#pragma once

// Reads record `record` into Question; 0 when read whole, -1 otherwise (with
// the failure text shown in `win`).
int ReadData();

// Writes Question as record `record`. Returns 0 and shows nothing, whatever
// happened; last_save_succeeded() tells whether the whole record reached the disk.
int SaveData_B();
bool last_save_succeeded();
