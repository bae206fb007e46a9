// The record behind the question page on display, as it was read for that
// page: a grade is of what the student saw, whatever another program has
// written to the bank since.
#pragma once

#include <cstdint>
#include <optional>

#include "record/record.h"

struct ShownRecord {
  int16_t number = 0;
  RecordBytes bytes{};
};

// ReadData has read record `number` whole into Question for the page.
void note_shown_record(int16_t number);

// The question window shows no question: an error page, a failed read.
void forget_shown_record();

// The record the page on display was drawn from, while Question still holds
// it as read (the editor may have changed Question since): what a grade of
// Question is a grade of. None while no question is shown.
std::optional<ShownRecord> graded_record();
