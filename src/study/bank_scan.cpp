// One pass over the bank for the study modes and the history.
#include "study/bank_scan.h"

#include <cstdio>
#include <memory>

#include "bank/globals.h"
#include "history/record_hash.h"

namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

static_assert(vkhistory::kHashedRecordSize == kRecordSize);

// Reads the bytes of record `number`; false when it does not lie wholly inside.
bool read_bytes(std::FILE* stream, int16_t number, unsigned char (&bytes)[kRecordSize]) {
  return std::fseek(stream, record_offset(number), SEEK_SET) == 0 &&
         std::fread(bytes, kRecordSize, 1, stream) == 1;
}

}  // namespace

BankScan scan_bank() {
  BankScan scan{};
  File stream(std::fopen(bank_path.c_str(), "rb"));
  if (!stream) return scan;
  unsigned char bytes[kRecordSize];
  for (int16_t n = 1; n <= kHighestQuestion; ++n) {
    if (!read_bytes(stream.get(), n, bytes)) break;  // the file ends here
    QuestionStructure question;
    decode_record(bytes, question);
    scan[static_cast<std::size_t>(n)] = {true, question.subject_number,
                                         vkhistory::record_hash(bytes)};
  }
  return scan;
}

std::optional<uint64_t> hash_on_disk(int16_t number) {
  File stream(std::fopen(bank_path.c_str(), "rb"));
  unsigned char bytes[kRecordSize];
  if (!stream || !read_bytes(stream.get(), number, bytes)) return std::nullopt;
  return vkhistory::record_hash(bytes);
}
