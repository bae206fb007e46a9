// What the format tests share: a case of a file read as one question, a case
// of a file refused, the name a case gives its test, the message of a refusal,
// and the check that a file gave exactly the one question expected.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "source_questions.h"
#include "vekbank/formats.h"

namespace vktest {

struct AcceptedFile {
  const char* name;
  std::string document;
  vekbank::SourceQuestion expected;
};

struct RefusedFile {
  const char* name;
  std::string document;
  std::string message;  // all of it or its start, as the test compares
};

// Names each instance of a table after its case.
inline constexpr auto case_name = [](const auto& info) { return std::string(info.param.name); };

// The message of the Failure that `read` throws, or "(accepted)".
template <typename Read>
std::string failure_of(Read read) {
  try {
    read();
  } catch (const vekbank::Failure& e) {
    return e.what();
  }
  return "(accepted)";
}

// The file gave one question, equal to `expected` in every field and line.
inline void expect_the_one_question(const vekbank::ReadResult& result,
                                    const vekbank::SourceQuestion& expected) {
  ASSERT_EQ(result.questions.size(), 1u);
  EXPECT_EQ(describe(result.questions[0]), describe(expected));
  EXPECT_EQ(result.questions[0].line, expected.line);
}

}  // namespace vktest
