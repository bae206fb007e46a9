// The one raw read of the bank's records for the passes over the whole file
// that the study modes and the history's report make: each record's file
// bytes, as they are on disk, and one way to tell where the file ends from a
// file that cannot be read.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <system_error>

#include "record/record.h"

// What reading one record's bytes found.
enum class RecordRead {
  whole,     // the record, every byte of it
  past_end,  // it does not lie wholly inside the file: the file's questions end before it
  failed,    // the file could not be read (errno says why)
};

// Positions `stream` at record `number` and reads its kRecordSize bytes.
RecordRead read_record_bytes(std::FILE* stream, int16_t number,
                             unsigned char (&bytes)[kRecordSize]);

// Why a pass over the bank stopped short of its end.
struct RecordScanFailure {
  const char* what = nullptr;  // "cannot open the bank" or "cannot read the bank"
  std::error_code error;
};

using RecordVisitor =
    std::function<void(int16_t number, const unsigned char (&bytes)[kRecordSize])>;

// Hands over records 1 to kHighestQuestion of the bank at `path`, in order,
// each that lies wholly inside the file (the section count's rule). On a
// failure the records read before it have been handed over.
std::optional<RecordScanFailure> scan_records(const char* path, const RecordVisitor& each);
