// The bank file as every reader of it sees it: its name, the question numbers
// it holds, the subject names, and the one way to position at, read and count
// its records. Plain streams only, so the program and the tools share it.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "record/record.h"

// The bank file's name, looked up in the current directory.
inline constexpr const char* kBankFile = "vekdata";

// Question numbers run from 1 to this; record 0 is no question.
inline constexpr int16_t kHighestQuestion = 306;

// The longest text the question editor takes into a field.
inline constexpr int kEditorTextCapacity = 498;

// The names of subjects 1 to 4, in the order the list box shows them.
inline constexpr std::array<const char*, 4> kSubjectNames = {
    " CORE ", " TYPE I QUESTIONS", " TYPE II QUESTIONS", " TYPE III QUESTIONS"};

// The subject's name without the list's padding ("TYPE I QUESTIONS"), as
// reports and files give it; empty when the number names no subject.
std::string_view plain_subject_name(int subject);

// The byte offset of record `number`. Formed in 32 bits; negative for a
// negative number, so positioning there fails.
long record_offset(int16_t number);

// Positions `stream` at record `number` and reads it whole into `out`; false
// (and `out` untouched) when the record does not lie wholly inside the file.
// The offset is noted in `*noted` first when given (the program keeps it).
bool read_record(std::FILE* stream, int16_t number, QuestionStructure& out,
                 uint32_t* noted = nullptr);

// The questions 1 to kHighestQuestion of `subject` in `stream`: records that
// lie wholly inside the file with that subject number. Each record is read
// into `buffer`; each offset is noted in `*noted` when given.
int16_t count_subject_questions(std::FILE* stream, int16_t subject, tmp_QuestionStructure& buffer,
                                uint32_t* noted = nullptr);
