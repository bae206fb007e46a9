// Reading and writing the current question.
#pragma once

#include <cstdint>
#include <cstdio>

#include "bank/record.h"

// Reads record `record` into Question; 0 when read whole, -1 otherwise (with
// the failure text shown in `win`).
int ReadData();

// Writes Question as record `record`. Returns 0 and shows nothing, whatever
// happened; last_save_succeeded() tells whether the whole record reached the disk.
int SaveData_B();
bool last_save_succeeded();

// The byte offset of record `number`, noted in record_length. Formed in 32
// bits; negative for a negative number, so positioning there fails.
long record_offset(int16_t number);

// Positions `stream` at record `number` and reads it whole into `out`; false
// (and `out` untouched) when the record does not lie wholly inside the file.
bool read_record(std::FILE* stream, int16_t number, QuestionStructure& out);
