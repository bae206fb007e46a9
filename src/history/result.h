// A value or the text of what went wrong: how the history reports failures,
// since nothing in it may throw through to the study session.
#pragma once

#include <cstdlib>
#include <string>
#include <utility>
#include <variant>

namespace vkhistory {

struct Error {
  std::string message;
};

template <typename T>
class [[nodiscard]] Result {
 public:
  Result(T value) : outcome_(std::move(value)) {}
  Result(Error error) : outcome_(std::move(error)) {}

  [[nodiscard]] bool ok() const noexcept { return std::holds_alternative<T>(outcome_); }
  explicit operator bool() const noexcept { return ok(); }

  // Only when ok(): asking a failure for its value is a fault in the caller,
  // and stops the program rather than throwing.
  T& value() noexcept { return *checked(std::get_if<T>(&outcome_)); }
  [[nodiscard]] const T& value() const noexcept { return *checked(std::get_if<T>(&outcome_)); }
  // Empty when ok().
  [[nodiscard]] const std::string& error() const noexcept {
    static const std::string none;
    const Error* e = std::get_if<Error>(&outcome_);
    return e == nullptr ? none : e->message;
  }

 private:
  template <typename P>
  static P* checked(P* p) noexcept {
    if (p == nullptr) std::abort();
    return p;
  }

  std::variant<T, Error> outcome_;
};

// Success, or what went wrong.
template <>
class [[nodiscard]] Result<void> {
 public:
  Result() = default;
  Result(Error error) : error_(std::move(error.message)), failed_(true) {}

  [[nodiscard]] bool ok() const noexcept { return !failed_; }
  explicit operator bool() const noexcept { return ok(); }
  // Empty when ok().
  [[nodiscard]] const std::string& error() const noexcept { return error_; }

 private:
  std::string error_;
  bool failed_ = false;
};

}  // namespace vkhistory
