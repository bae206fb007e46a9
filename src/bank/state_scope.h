// The state a layer keeps between calls, reached through one accessor: the
// object of type T that a scope has installed. The run's study session
// installs its parts for the layers below it; a test installs its own.
#pragma once

#include <cstdio>
#include <cstdlib>

template <class T>
class StateScope {
 public:
  // Makes `state` the installed one while the scope lives, and the one before
  // it again after.
  explicit StateScope(T& state) : previous_(current_) { current_ = &state; }
  ~StateScope() { current_ = previous_; }
  StateScope(const StateScope&) = delete;
  StateScope& operator=(const StateScope&) = delete;
  StateScope(StateScope&&) = delete;
  StateScope& operator=(StateScope&&) = delete;

  // The installed object. Asking with none installed is a fault of the
  // caller: it ends the program, saying what was missing.
  static T& installed(const char* what) {
    if (current_ == nullptr) {
      std::fprintf(stderr, "vekstudy: no %s installed\n", what);
      std::abort();
    }
    return *current_;
  }

 private:
  static inline T* current_ = nullptr;
  T* previous_;
};
