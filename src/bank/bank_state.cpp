/*
 * Fetches the installed state afresh on each call, so a nested scope takes effect.
 */
#include "bank/bank_state.h"

BankState& bank_state() {
  return BankStateScope::installed("bank state");
}
