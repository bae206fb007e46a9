// The escaping of names and texts in messages: control characters and bytes
// that are not UTF-8 as \xNN, the rest as it is.
#include "text/printable.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct PrintableCase {
  const char* name;
  std::string text, shown;
};
class PrintableTextTest : public testing::TestWithParam<PrintableCase> {};

TEST_P(PrintableTextTest, Escapes) {
  EXPECT_EQ(vktext::printable_text(GetParam().text), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrintableTextTest,
    testing::Values(PrintableCase{"Plain", "/home/ann/vekdata", "/home/ann/vekdata"},
                    PrintableCase{"Utf8Kept", "/home/Zo\u00eb/\u65e5\u672c",
                                  "/home/Zo\u00eb/\u65e5\u672c"},
                    PrintableCase{"Escape", "a\x1b[2Jb", "a\\x1B[2Jb"},
                    PrintableCase{"NewlineAndDel", "a\nb\x7f", "a\\x0Ab\\x7F"},
                    PrintableCase{"C1Control",
                                  "a\xc2\x9b"
                                  "2J",
                                  "a\\xC2\\x9B2J"},
                    PrintableCase{"NotUtf8", "a\xff\xe2\x82", "a\\xFF\\xE2\\x82"},
                    PrintableCase{"Overlong", "\xc0\xaf", "\\xC0\\xAF"}),
    vktest::CaseName());

}  // namespace
