/*
 * Xors each byte in before multiplying, so the order of bytes matters and an empty span gives
 * kOffsetBasis.
 */
#include "history/record_hash.h"

namespace vkhistory {

uint64_t record_hash(std::span<const unsigned char> bytes) {
  constexpr uint64_t kOffsetBasis = 14695981039346656037ULL;
  constexpr uint64_t kPrime = 1099511628211ULL;
  uint64_t hash = kOffsetBasis;
  for (const unsigned char byte : bytes) {
    hash ^= byte;
    hash *= kPrime;
  }
  return hash;
}

}  // namespace vkhistory
