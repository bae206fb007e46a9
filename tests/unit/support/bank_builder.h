// Fixture banks: records written byte by byte in the file's layout.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace vktest {

struct FixtureQuestion {
  int number = 1;
  int16_t subject = 1;
  int16_t answer = 1;
  std::string text = "What is the question?";
  std::string explanation = "Because it is.";
  std::string choice1 = "First", choice2 = "Second", choice3 = "Third", choice4 = "Fourth";
};

// The 3004 bytes of one record (texts cut to 500 bytes; NUL-padded).
std::vector<unsigned char> record_bytes(const FixtureQuestion& q);

// The bytes of a bank of `records` records (all zero) with the given questions written in.
std::vector<unsigned char> bank_bytes(const std::vector<FixtureQuestion>& questions,
                                      int records = 307);

// Such a bank written to `file`.
void write_bank(const std::filesystem::path& file, const std::vector<FixtureQuestion>& questions,
                int records = 307);

// The whole file, for byte comparisons.
std::vector<unsigned char> read_file(const std::filesystem::path& file);

}  // namespace vktest
