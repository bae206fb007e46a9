/*
 * Turns a list of questions into the bytes of a bank file, and writes and reads such files.
 * bank_bytes lays each record from record_bytes at its number times 3004 in a zero-filled buffer,
 * and write_bank puts that buffer on disk in one piece. Numbers left out of the list stay zero
 * records, and of two questions with the same number the later one wins.
 */
#include "support/bank_builder.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace vktest {
namespace {

// Two 2-byte integers and six texts of 500 bytes: 4 + 6 * 500 = 3004.
constexpr int kRecord = 3004;
constexpr int kText = 500;

void put_text(std::vector<unsigned char>& bytes, int offset, const std::string& text) {
  // A text of 500 characters or more fills its field with no NUL after it; the zeros behind a
  // shorter one come from the buffer.
  const auto n = std::min<std::size_t>(text.size(), kText);
  std::copy_n(text.begin(), n, bytes.begin() + offset);
}

// Low byte first whatever the host's byte order: 305 (0x0131) is stored as 0x31, 0x01.
void put_int16(std::vector<unsigned char>& bytes, std::size_t offset, int16_t value) {
  const auto u = static_cast<uint16_t>(value);
  bytes[offset] = static_cast<unsigned char>(u & 0xFF);
  bytes[offset + 1] = static_cast<unsigned char>(u >> 8);
}

}  // namespace

std::vector<unsigned char> record_bytes(const FixtureQuestion& q) {
  std::vector<unsigned char> bytes(kRecord, 0);
  put_int16(bytes, 0, q.answer);
  put_int16(bytes, 2, q.subject);
  put_text(bytes, 4, q.text);
  put_text(bytes, 504, q.explanation);
  put_text(bytes, 1004, q.choice1);
  put_text(bytes, 1504, q.choice2);
  put_text(bytes, 2004, q.choice3);
  put_text(bytes, 2504, q.choice4);
  return bytes;
}

std::vector<unsigned char> bank_bytes(const std::vector<FixtureQuestion>& questions, int records) {
  std::vector<unsigned char> bank(static_cast<std::size_t>(records) * kRecord, 0);
  for (const auto& q : questions) {
    if (q.number < 0 || q.number >= records) throw std::out_of_range("question outside the bank");
    const auto bytes = record_bytes(q);
    std::copy(bytes.begin(), bytes.end(), bank.begin() + static_cast<long>(q.number) * kRecord);
  }
  return bank;
}

void write_bank(const std::filesystem::path& file, const std::vector<FixtureQuestion>& questions,
                int records) {
  const std::vector<unsigned char> bank = bank_bytes(questions, records);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bank.data()), static_cast<std::streamsize>(bank.size()));
  if (!out) throw std::runtime_error("cannot write fixture bank");
}

std::vector<unsigned char> read_file(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace vktest
