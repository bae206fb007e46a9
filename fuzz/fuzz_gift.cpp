// An arbitrary document given to the GIFT reader; what it accepts must come
// back the same through the GIFT writer.
#include "fuzz_formats.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return vekfuzz::round_trip(data, size, vekbank::read_gift, vekbank::write_gift, true);
}
