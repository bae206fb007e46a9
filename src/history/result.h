// A value or the text of what went wrong: how the history reports failures,
// since nothing in it may throw through to the study session.
#pragma once

#include <string>
#include <utility>
#include <variant>

namespace vkhistory {

struct Error {
  std::string message;
};

template <typename T>
class Result {
 public:
  Result(T value) : outcome_(std::move(value)) {}
  Result(Error error) : outcome_(std::move(error)) {}

  bool ok() const { return std::holds_alternative<T>(outcome_); }
  explicit operator bool() const { return ok(); }

  T& value() { return std::get<T>(outcome_); }
  const T& value() const { return std::get<T>(outcome_); }
  // Empty when ok().
  const std::string& error() const {
    static const std::string none;
    return ok() ? none : std::get<Error>(outcome_).message;
  }

 private:
  std::variant<T, Error> outcome_;
};

}  // namespace vkhistory
