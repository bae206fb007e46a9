// An arbitrary YAML document given to the bank tool's import. A document it
// accepts must survive the round trip: export the bank, import that again,
// and the bytes are the same.
#include <cstdlib>
#include <string_view>

#include "vekbank/vekbank.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view doc(reinterpret_cast<const char*>(data), size);
  vekbank::Bank bank;
  try {
    bank = vekbank::import_document(doc, "fuzz.yaml");
  } catch (const vekbank::Failure&) {
    return 0;  // refused with a message: what bad input should get
  }
  if (bank.size() != static_cast<std::size_t>(vekbank::kBankRecords) * kRecordSize) std::abort();

  const vekbank::ExportResult out = vekbank::export_bank(bank);
  if (!out.warnings.empty()) return 0;
  if (vekbank::import_document(out.document, "export.yaml") != bank) std::abort();
  return 0;
}
