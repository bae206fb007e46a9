/*
 * Reads the bank's records as raw bytes through one stdio stream. scan_records asks
 * read_record_bytes for each number from 1 up and stops at the first record that is not whole. The
 * visitor sees one buffer that the next read overwrites, so it must copy what it wants to keep.
 */
#include "record/record_scan.h"

#include <cerrno>
#include <memory>

#include "record/bank_format.h"

namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

std::error_code last_error() {
  // A failure that left errno at 0 is reported as EIO, since an error code of 0 would read as
  // success.
  return std::error_code(errno != 0 ? errno : EIO, std::generic_category());
}

}  // namespace

RecordRead read_record_bytes(std::FILE* stream, int16_t number,
                             unsigned char (&bytes)[kRecordSize]) {
  errno = 0;
  if (std::fseek(stream, record_offset(number), SEEK_SET) != 0) {
    // Before the file's start (a negative number) is outside it, not a fault.
    return errno == EINVAL ? RecordRead::past_end : RecordRead::failed;
  }
  if (std::fread(bytes, kRecordSize, 1, stream) == 1) return RecordRead::whole;
  // A short read alone does not tell a cut-off last record from a fault; the stream's error flag
  // does.
  return std::ferror(stream) != 0 ? RecordRead::failed : RecordRead::past_end;
}

std::optional<RecordScanFailure> scan_records(const char* path, const RecordVisitor& each) {
  errno = 0;
  const std::unique_ptr<std::FILE, FileCloser> stream(std::fopen(path, "rb"));
  if (!stream) return RecordScanFailure{"cannot open the bank", last_error()};
  unsigned char bytes[kRecordSize];
  for (int16_t number = 1; number <= kHighestQuestion; ++number) {
    switch (read_record_bytes(stream.get(), number, bytes)) {
      case RecordRead::whole:
        each(number, bytes);
        break;
      case RecordRead::past_end:
        return std::nullopt;  // the file ends here, and so do its questions
      case RecordRead::failed:
        return RecordScanFailure{"cannot read the bank", last_error()};
    }
  }
  return std::nullopt;
}
