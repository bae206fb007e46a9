/*
 * Each call asks StateScope for the installed session; no pointer is cached here.
 */
#include "study/study_session.h"

StudySession& session() {
  return StateScope<StudySession>::installed("study session");
}
