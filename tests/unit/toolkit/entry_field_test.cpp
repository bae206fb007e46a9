// Numeric entry fields: typing, sign, width limit, clearing, commit, reload.
#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "support/case_name.h"
#include "support/headless_fixture.h"
#include "toolkit/headless.h"
#include "toolkit/vc.h"

namespace {

using vk::screen_cell;
using vk::screen_text;

// With VCO_FIELD_REPLACE the first digit typed after the field takes the focus replaces the loaded
// number; without it digits are appended, so 12 and '3' give 123.
constexpr uint32_t kReplaceFirst =
    VCO_FIELD_INT16 | VCO_FIELD_REPLACE | VCO_GROUP;  // as the edit form makes them
constexpr uint32_t kAppend = VCO_FIELD_INT16 | VCO_GROUP;

// A window at screen rows 5-9, columns 10-40; its interior starts at (6, 11).
class EntryFieldTest : public vktest::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    w = vcWinOpenX(5, 10, 9, 40, "", VCW_CURSOR, 0, 0, vcBorderFromID(1), vcColorFromID(4));
  }
  VCWIN w = nullptr;
};

// `start` is loaded and `keys` are typed; `shown` is then what the field displays and `stored`
// what the commit writes. The length of `mask` is the field's width in columns.
struct TypingCase {
  const char* name;
  int16_t start;
  const char* mask;
  uint32_t flags;
  std::vector<int> keys;
  const char* shown;
  int16_t stored;
};
// Test names in listings show the case, not its bytes.
using vktest::PrintTo;

class EntryFieldTyping : public EntryFieldTest, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(EntryFieldTyping, ShowsAndStores) {
  const TypingCase& c = GetParam();
  int16_t var = c.start;
  VCOBJ field = vcEntryFldX(w, 0, 2, &var, c.mask, c.flags, nullptr, "", "", nullptr);
  vcStartForm(w, nullptr);
  for (int k : c.keys) input().key(k);
  vcProcessEvents();
  const int width = static_cast<int>(std::string(c.mask).size());
  // The field sits at row 0, column 2 of an interior that starts at (6, 11), hence (6, 13).
  EXPECT_EQ(screen_text(6, 13, width), c.shown);
  EXPECT_EQ(var, c.start) << "nothing is stored before the commit";
  vcSendMsg(VCM_COMMIT, field, 0, 0, 0);
  EXPECT_EQ(var, c.stored);
}

// Del and Alt-C are 0x100 plus the DOS scan code, 0x53 and 0x2E.
const int kBksp = 0x08, kDel = 0x153, kAltC = 0x12E;

// A digit or sign whose result would not fit is refused and the number stays: -123 needs four
// columns in a mask of three. An accepted sign also ends the replacement, so 12 with '-' and '3'
// tries -123 and stays -12; a refused one leaves it armed, so 123 with '-' and '4' becomes 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, EntryFieldTyping,
    ::testing::Values(
        TypingCase{"ShowsValueRightJustified", 42, "999", kReplaceFirst, {}, " 42", 42},
        TypingCase{"ZeroShowsAsZero", 0, "99", kReplaceFirst, {}, " 0", 0},
        TypingCase{"FirstDigitReplaces", 123, "999", kReplaceFirst, {'7'}, "  7", 7},
        TypingCase{
            "FourthDigitRefused", 123, "999", kReplaceFirst, {'7', '8', '9', '1'}, "789", 789},
        TypingCase{"WithoutTheFlagDigitsAppend", 12, "999", kAppend, {'3'}, "123", 123},
        TypingCase{"LeadingZeroReplaced", 0, "999", kAppend, {'0', '5'}, "  5", 5},
        TypingCase{"BackspaceRemovesLastDigit", 123, "999", kReplaceFirst, {kBksp}, " 12", 12},
        TypingCase{"DelRemovesLastDigit", 45, "99", kReplaceFirst, {kDel, kDel, kDel}, " 0", 0},
        TypingCase{"MinusToggles", 45, "999", kReplaceFirst, {'-'}, "-45", -45},
        TypingCase{"MinusTwiceIsPositive", 45, "999", kReplaceFirst, {'-', '-'}, " 45", 45},
        TypingCase{"PlusTogglesToo", -45, "999", kReplaceFirst, {'+'}, " 45", 45},
        TypingCase{"PlusTogglesToNegative", 45, "999", kReplaceFirst, {'+'}, "-45", -45},
        TypingCase{"SignThatWouldNotFitRefused", 123, "999", kReplaceFirst, {'-'}, "123", 123},
        TypingCase{"NoSignInOneColumn", 7, "9", kReplaceFirst, {'-'}, "7", 7},
        TypingCase{
            "RefusedSignKeepsTheReplacement", 123, "999", kReplaceFirst, {'-', '4'}, "  4", 4},
        TypingCase{
            "DigitAfterSignFitsOrIsRefused", 12, "999", kReplaceFirst, {'-', '3'}, "-12", -12},
        TypingCase{"NegativeLoaded", -99, "999", kReplaceFirst, {}, "-99", -99},
        TypingCase{"AltCClears", 57, "99", kReplaceFirst, {kAltC}, " 0", 0},
        TypingCase{"OtherKeysIgnored", 5, "9", kReplaceFirst, {'a', 0x14B}, "5", 5},
        // A number wider than the field shows its first digits and is kept.
        TypingCase{"WiderValueKept", 1000, "999", kReplaceFirst, {}, "100", 1000}),
    vktest::CaseName());

// The first field covers columns 13 to 15 and the second 13 to 14, so the cursor belongs at 15,
// then at 14. VCW_CURSOR on the window makes it visible.
TEST_F(EntryFieldTest, ColoursFollowTheFocusAndTheCursorSitsOnTheLastCell) {
  int16_t a = 1, b = 2;
  vcEntryFldX(w, 0, 2, &a, "999", kReplaceFirst, nullptr, "", "", nullptr);
  vcEntryFldX(w, 1, 2, &b, "99", kReplaceFirst, nullptr, "", "", nullptr);
  vcStartForm(w, nullptr);
  input().then([&] {
    for (int c = 13; c < 16; ++c) EXPECT_EQ(screen_cell(6, c).attr, 0x4F);
    for (int c = 13; c < 15; ++c) EXPECT_EQ(screen_cell(7, c).attr, 0x70);
    const vk::Frame& f = input().presented();
    EXPECT_TRUE(f.cursor_visible);
    EXPECT_EQ(f.cursor_row, 6);
    EXPECT_EQ(f.cursor_col, 15);
  });
  input().key(vckey.nextfld).then([&] {
    EXPECT_EQ(screen_cell(6, 13).attr, 0x70);
    EXPECT_EQ(screen_cell(7, 13).attr, 0x4F);
    EXPECT_EQ(input().presented().cursor_col, 14);
  });
  vcProcessEvents();
  // Without this, a loop that ended before the script did would skip checks and still pass.
  EXPECT_TRUE(input().script_done());
}

TEST_F(EntryFieldTest, TakingTheFocusAgainArmsTheReplacementAgain) {
  int16_t a = 0, b = 0;
  vcEntryFldX(w, 0, 2, &a, "999", kReplaceFirst, nullptr, "", "", nullptr);
  vcEntryFldX(w, 1, 2, &b, "99", kReplaceFirst, nullptr, "", "", nullptr);
  vcStartForm(w, nullptr);
  // The first field holds 12 when the focus leaves and returns, and '3' then starts a new number;
  // were the replacement not armed again, the field would show 123.
  input().type("12").key(vckey.nextfld).key(vckey.prevfld).type("3");
  vcProcessEvents();
  EXPECT_EQ(screen_text(6, 13, 3), "  3");
}

TEST_F(EntryFieldTest, PutFldBufReloadsFromTheVariable) {
  int16_t a = 5;
  VCOBJ field = vcEntryFldX(w, 0, 2, &a, "99", kReplaceFirst, nullptr, "", "", nullptr);
  vcStartForm(w, nullptr);
  input().type("8");
  vcProcessEvents();
  ASSERT_EQ(screen_text(6, 13, 2), " 8");
  // The reload drops the typed 8 in favour of the variable's 5; the commit afterwards shows that
  // the 8 is gone from the field itself, not just from the screen.
  EXPECT_EQ(vcPutFldBuf(field, &a), 0);
  EXPECT_EQ(screen_text(6, 13, 2), " 5");
  vcSendMsg(VCM_COMMIT, field, 0, 0, 0);
  EXPECT_EQ(a, 5);
}

TEST_F(EntryFieldTest, EmptyWritesBlanksAndANul) {
  char buf[8];
  std::fill(std::begin(buf), std::end(buf), 'x');
  vcEmpty(buf, 6);
  // Size 6 gives five blanks and a NUL at index 5; the two x after it show that nothing past the
  // size is written. The explicit length 8 keeps the strings from ending at the NUL.
  EXPECT_EQ(std::string(buf, 8), std::string("     \0xx", 8));
}

}  // namespace
