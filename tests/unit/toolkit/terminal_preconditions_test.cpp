// What the terminal back end refuses to start on, as a table.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "support/case_name.h"
#include "toolkit/terminal/preconditions.h"

namespace {

using vk::term::Surroundings;

// What the program finds around it at the start and the refusal expected. The null pointers become
// empty optionals in the test, so an unset TERM stays distinct from an empty one.
struct Case {
  const char* name;
  bool stdin_open, stdin_tty, stdout_tty;
  const char* term;     // null: TERM unset
  const char* refusal;  // null: none
};
using vktest::PrintTo;

// Each row before the last two has at most one cause to refuse, except that a closed standard
// input is also no terminal: there the closed message must win. An unset and an empty TERM give
// the same message.
const Case kCases[] = {
    {"Terminal", true, true, true, "xterm-256color", nullptr},
    {"Linux console", true, true, true, "linux", nullptr},
    {"TermDumb", true, true, true, "dumb", "the terminal (TERM=dumb) cannot draw the screen"},
    {"TermUnset", true, true, true, nullptr, "TERM is not set"},
    {"TermEmpty", true, true, true, "", "TERM is not set"},
    {"StdoutToAFile", true, true, false, "xterm", "standard output is not a terminal"},
    {"StdinNotATerminal", true, false, true, "xterm", "standard input is not a terminal"},
    {"StdinClosed", false, false, true, "xterm", "standard input is closed"},
    // With several wrong, standard input is named first: it decides whether
    // the program could read a key at all.
    {"StdinBeforeStdout", true, false, false, "dumb", "standard input is not a terminal"},
    {"StdoutBeforeTerm", true, true, false, "dumb", "standard output is not a terminal"},
};

class TerminalRefusal : public ::testing::TestWithParam<Case> {};

TEST_P(TerminalRefusal, NamesWhatIsMissing) {
  const Case& c = GetParam();
  // TERM starts as nullopt and is filled only from a non-null pointer, since building a string
  // from null is undefined.
  Surroundings s{c.stdin_open, c.stdin_tty, c.stdout_tty, std::nullopt};
  if (c.term != nullptr) s.term = c.term;
  const auto refusal = vk::term::terminal_refusal(s);
  // Stops the case when only one side has a refusal, so the comparison below never meets a null
  // expected text; an unexpected refusal is printed.
  ASSERT_EQ(refusal.has_value(), c.refusal != nullptr) << refusal.value_or("");
  if (refusal) {
    EXPECT_EQ(*refusal, c.refusal);
  }
}

INSTANTIATE_TEST_SUITE_P(Surroundings, TerminalRefusal, ::testing::ValuesIn(kCases),
                         [](const auto& test) {
                           // GoogleTest allows no blanks in a parameterized test name, so "Linux
                           // console" becomes "Linuxconsole".
                           std::string n = test.param.name;
                           std::erase(n, ' ');
                           return n;
                         });

}  // namespace
