// Number-valued options, read alike whatever the option: decimal digits only
// (no blanks, no sign but a leading minus, no 0x or leading-zero octal), never
// empty, within the option's range. Every value given is checked, and of an
// option given more than once the last value counts, as with the flags.
#pragma once

#include <CLI/CLI.hpp>
#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Why `text` is no value of the whole-number option `option` from `min` to
// `max`, as a usage error says it; nothing when it is one, then in `value`.
std::optional<std::string> whole_number_error(std::string_view option, std::string_view text,
                                              int64_t min, int64_t max, int64_t& value);

// The same for a decimal fraction ("0.85", "1", ".9"): no exponent, no
// infinity. Its range is the caller's to check.
std::optional<std::string> fraction_error(std::string_view option, std::string_view text,
                                          double& value);

// Adds `name` taking one value per use, each handed to `take`, which throws
// CLI::ValidationError for a value it refuses.
CLI::Option* add_checked_option(CLI::App& app, const std::string& name,
                                std::function<void(const std::string&)> take,
                                const std::string& description);

// A whole-number option from `min` to `max` (within Int's range) into `into`.
template <std::integral Int>
CLI::Option* add_whole_number_option(CLI::App& app, const std::string& name, Int& into, int64_t min,
                                     int64_t max, const std::string& description) {
  return add_checked_option(
      app, name,
      [&into, name, min, max](const std::string& text) {
        int64_t value = 0;
        if (auto why = whole_number_error(name, text, min, max, value))
          throw CLI::ValidationError(*why);
        into = static_cast<Int>(value);
      },
      description);
}

// A decimal-fraction option into `into`.
CLI::Option* add_fraction_option(CLI::App& app, const std::string& name, double& into,
                                 const std::string& description);
