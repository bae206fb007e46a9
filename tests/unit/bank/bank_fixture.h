// A test of the bank file: globals reset around it, its own scratch directory
// as the current one, and the bank's state installed as the run's session holds it.
#pragma once

#include <gtest/gtest.h>

#include "bank/bank_state.h"
#include "bank/globals.h"
#include "support/temp_dir.h"

namespace vktest {

class BankTest : public ::testing::Test {
 protected:
  void SetUp() override { reset_globals(); }
  void TearDown() override { reset_globals(); }
  ScopedTempDir dir_;
  BankState state_;
  BankStateScope installed_{state_};
};

}  // namespace vktest
