// The identity of a question's content: a 64-bit FNV-1a hash of its record's
// bytes as they are in the bank file. Any edit gives another hash, so an
// edited question starts a fresh history. Identity only, not security.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace vkhistory {

inline constexpr std::size_t kHashedRecordSize = 3004;

uint64_t record_hash(std::span<const unsigned char> bytes);

inline uint64_t record_hash(const unsigned char (&bytes)[kHashedRecordSize]) {
  return record_hash(std::span<const unsigned char>(bytes));
}

}  // namespace vkhistory
