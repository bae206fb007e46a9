/*
 * Checks vk::format_number, which renders a number as text exactly as wide as its mask. The number
 * goes in by address with a flag for its type, so each table's value field must have the type its
 * flag names. Failures name the value and the mask.
 */
#include "toolkit/number_format.h"
#include "toolkit/vc.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

struct IntCase {
  int16_t value;
  const char* mask;
  const char* shown;
};

// What does not fit is cut on the right: 1000 in "###" gives "100", and -100 gives "-10" because
// the sign takes a place.
TEST(NumberFormat, Int16RightJustifiedAndCutToTheMask) {
  const IntCase cases[] = {
      {0, "###", "  0"},    {7, "###", "  7"},  {12, "###", " 12"},   {306, "999", "306"},
      {1000, "###", "100"}, {-5, "###", " -5"}, {-100, "999", "-10"}, {3, "9", "3"},
      {42, "99", "42"},     {5, "", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(vk::format_number(&c.value, c.mask, VCN_INT16 | VC_DEFAULT_OUT), c.shown)
        << c.value << " in \"" << c.mask << "\"";
}

struct FloatCase {
  float value;
  const char* mask;
  const char* shown;
};

// 66.666 in "##.#" gives 66.6, where rounding would give 66.7.
TEST(NumberFormat, FloatFractionIsCutNotRounded) {
  const FloatCase cases[] = {
      {2.0f / 3.0f * 100.0f, "###", " 66"},
      {1.0f / 3.0f * 100.0f, "###", " 33"},
      {50.0f, "###", " 50"},
      {100.0f, "###", "100"},
      {0.0f, "###", "  0"},
      {99.99f, "###", " 99"},
      {66.666f, "##.#", "66.6"},
      {5.25f, "###.##", "  5.25"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(vk::format_number(&c.value, c.mask, VCN_FLOAT | VC_DEFAULT_OUT), c.shown)
        << c.value << " in \"" << c.mask << "\"";
}

// The value has 31 digits, of which the first three remain.
TEST(NumberFormat, HugeFloatIsCutToTheWidth) {
  const float big = 1e30f;
  EXPECT_EQ(vk::format_number(&big, "###", VCN_FLOAT), "100");
}

}  // namespace
