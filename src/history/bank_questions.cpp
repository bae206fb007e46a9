/*
 * Walks the bank from record 1 upwards through one stream and turns each whole record into a
 * number, a subject and a hash. The end of the file ends the list normally, while a read error
 * discards what was gathered and returns an Error.
 */
#include "history/bank_questions.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <system_error>

#include "history/record_hash.h"
#include "record/bank_format.h"

namespace vkhistory {

// One buffer feeds both decode_record and record_hash, so their sizes must agree.
static_assert(kHashedRecordSize == kRecordSize);

Result<std::vector<BankQuestion>> read_bank_questions(const std::filesystem::path& bank) {
  const auto fail = [&bank](const char* what) {
    return Error{bank.string() + ": " + what + ": " + std::strerror(errno)};
  };
  std::error_code ec;
  if (std::filesystem::is_directory(bank, ec)) {
    // No call has set errno here, and fail builds its text from it.
    errno = EISDIR;
    return fail("cannot read the bank");
  }
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(std::fopen(bank.c_str(), "rb"),
                                                               &std::fclose);
  if (!stream) return fail("cannot open the bank");

  std::vector<BankQuestion> questions;
  for (int16_t number = 1; number <= kHighestQuestion; ++number) {
    // The section count's rule: a record counts only when it lies wholly in the file.
    unsigned char bytes[kRecordSize];
    if (std::fseek(stream.get(), record_offset(number), SEEK_SET) != 0 ||
        std::fread(bytes, kRecordSize, 1, stream.get()) != 1) {
      // A partial last record also makes fread fail, but without the error flag, so it is just
      // left out.
      if (std::ferror(stream.get())) return fail("cannot read the bank");
      break;  // the file ends here, and so do its questions
    }
    QuestionStructure record;
    decode_record(bytes, record);
    questions.push_back(BankQuestion{number, record.subject_number, record_hash(bytes)});
  }
  return questions;
}

}  // namespace vkhistory
