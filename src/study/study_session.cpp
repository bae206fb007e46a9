#include "study/study_session.h"

#include <cstdio>
#include <cstdlib>

namespace {

StudySession* installed = nullptr;

}  // namespace

StudySession& session() {
  if (installed == nullptr) {
    std::fputs("vekstudy: no study session installed\n", stderr);
    std::abort();
  }
  return *installed;
}

SessionScope::SessionScope(StudySession& s) : previous_(installed) {
  installed = &s;
}

SessionScope::~SessionScope() {
  installed = previous_;
}
