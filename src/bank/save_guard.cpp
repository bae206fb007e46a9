// The checks around a save: another program's save since the editor loaded
// the record, and a write that failed part-way.
#include "bank/save_guard.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>

#include "bank/bank_open.h"
#include "bank/bank_state.h"
#include "record/bank_format.h"

namespace {

// Reads up to `n` bytes at `offset` of `fd`; the count read, -1 on an error.
ssize_t read_fully(int fd, unsigned char* out, std::size_t n, off_t offset) {
  std::size_t got = 0;
  while (got < n) {
    // pread leaves the file offset alone, so the position SaveData_B has sought to still holds for
    // its fwrite.
    const ssize_t r = ::pread(fd, out + got, n - got, offset + static_cast<off_t>(got));
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) return -1;
    // End of file is no error: the count comes back short and the rest of `out` keeps what the
    // caller put there.
    if (r == 0) break;
    got += static_cast<std::size_t>(r);
  }
  return static_cast<ssize_t>(got);
}

bool write_fully(int fd, const unsigned char* in, std::size_t n, off_t offset) {
  std::size_t put = 0;
  while (put < n) {
    const ssize_t w = ::pwrite(fd, in + put, n - put, offset + static_cast<off_t>(put));
    if (w < 0 && errno == EINTR) continue;
    // A write of zero bytes counts as failure, since retrying it could loop forever.
    if (w <= 0) return false;
    put += static_cast<std::size_t>(w);
  }
  return true;
}

}  // namespace

RecordBytes BankBeforeWrite::as_record(long offset) const {
  // With size 5000, a record at offset 3004 would end at 6008, so it reads as all zeros although
  // 1996 of its bytes exist.
  if (offset >= 0 && offset + kRecordSize <= size) return bytes;
  return RecordBytes{};
}

bool take_bank_before_write(std::FILE* stream, long offset, BankBeforeWrite& out) {
  out = BankBeforeWrite{};
  const int fd = ::fileno(stream);
  struct stat st {};
  if (offset < 0 || ::fstat(fd, &st) != 0) return false;
  out.size = st.st_size;
  return read_fully(fd, out.bytes.data(), out.bytes.size(), offset) >= 0;
}

void note_record_on_disk(int16_t number) {
  std::optional<NotedRecord>& noted = bank_state().noted;
  // Set before the bank is opened, so each failure below leaves the zeros noted.
  noted = NotedRecord{number, RecordBytes{}};
  const long offset = record_offset(number);
  std::FILE* stream = open_bank("rb");
  if (stream == nullptr) return;
  BankBeforeWrite now;
  if (take_bank_before_write(stream, offset, now)) noted->bytes = now.as_record(offset);
  std::fclose(stream);
}

void note_record_saved(int16_t number, const RecordBytes& bytes) {
  // Without this, a second save from the same form would differ from the old note and be refused
  // as changed elsewhere.
  bank_state().noted = NotedRecord{number, bytes};
}

void forget_noted_record() {
  bank_state().noted.reset();
}

bool changed_since_noted(int16_t number, const BankBeforeWrite& now) {
  const std::optional<NotedRecord>& noted = bank_state().noted;
  // A number retyped in the form no longer matches the note, so that save goes ahead uncompared.
  if (!noted || noted->number != number) return false;
  return now.as_record(record_offset(number)) != noted->bytes;
}

void undo_failed_write(std::FILE* stream, long offset, const BankBeforeWrite& before) {
  const int fd = ::fileno(stream);
  if (offset < before.size) {
    // Only bytes that existed before are rewritten: size 5000 and offset 3004 give 1996. A record
    // starting at or past the old end has none and needs just the cut.
    const auto inside = static_cast<std::size_t>(
        std::min<off_t>(kRecordSize, before.size - static_cast<off_t>(offset)));
    write_fully(fd, before.bytes.data(), inside, offset);
  }
  struct stat st {};
  if (::fstat(fd, &st) == 0 && st.st_size > before.size) {
    while (::ftruncate(fd, before.size) != 0 && errno == EINTR) {
    }
  }
  ::fsync(fd);
}
