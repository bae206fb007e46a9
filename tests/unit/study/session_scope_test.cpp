// The run's session holds the state of the layers below it: installing the
// session installs their parts of it, and the end of a scope puts back the
// ones before.
#include <gtest/gtest.h>

#include <string>

#include "bank/bank_state.h"
#include "page/page_state.h"
#include "study/study_session.h"
#include "support/case_name.h"

namespace {

TEST(SessionScope, InstallsTheBankAndPageStateOfItsSessionAndPutsBackThePrevious) {
  StudySession outer, inner;
  const SessionScope outer_installed(outer);
  {
    const SessionScope inner_installed(inner);
    EXPECT_EQ(&session(), &inner);
    EXPECT_EQ(&bank_state(), &inner.bank);
    EXPECT_EQ(&page_state(), &inner.page);
  }
  EXPECT_EQ(&session(), &outer);
  EXPECT_EQ(&bank_state(), &outer.bank);
  EXPECT_EQ(&page_state(), &outer.page);
}

struct Accessor {
  const char* name;
  void (*call)();
  const char* message;
};

class NoneInstalledDeathTest : public ::testing::TestWithParam<Accessor> {};

TEST_P(NoneInstalledDeathTest, EndsTheProgramSayingWhatIsMissing) {
  EXPECT_DEATH(GetParam().call(), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Accessors, NoneInstalledDeathTest,
                         ::testing::Values(Accessor{"Session", [] { (void)session(); },
                                                    "vekstudy: no study session installed"},
                                           Accessor{"Bank", [] { (void)bank_state(); },
                                                    "vekstudy: no bank state installed"},
                                           Accessor{"Page", [] { (void)page_state(); },
                                                    "vekstudy: no page state installed"}),
                         vktest::CaseName());

}  // namespace
