/*
 * Hands the page layer the state that its scope has installed.
 */
#include "page/page_state.h"

PageState& page_state() {
  return PageStateScope::installed("page state");
}
