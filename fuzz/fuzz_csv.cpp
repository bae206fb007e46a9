// An arbitrary document given to the CSV reader; what it accepts must come
// back the same through the CSV writer.
#include "fuzz_formats.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return vekfuzz::round_trip(data, size, vekbank::read_csv, vekbank::write_csv, true);
}
