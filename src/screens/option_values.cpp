// Reading the values of number options, and adding such options to the command line.
#include "screens/option_values.h"

#include <charconv>
#include <system_error>
#include <utility>

namespace {

// Checks the text of a number option by its characters first and converts it with std::from_chars
// second, so the accepted spelling is stricter than the converter's own. The two parsers return an
// error text, or nothing on success, and the option builders turn that text into a
// CLI::ValidationError thrown while CLI11 parses. The variable bound to an option is written only
// after its value has passed.
bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// Empty text counts as no digits, which is what rejects a lone "-" once its sign is cut off.
bool all_digits(std::string_view text) {
  for (const char c : text) {
    if (!is_digit(c)) return false;
  }
  return !text.empty();
}

// The wording CLI11 gives a value it cannot read, kept for every option.
std::string not_a_number(std::string_view option, std::string_view text) {
  return "Could not convert: " + std::string(option) + " = " + std::string(text);
}

std::string empty_value(std::string_view option) {
  return std::string(option) + ": the value is empty";
}

}  // namespace

std::optional<std::string> whole_number_error(std::string_view option, std::string_view text,
                                              int64_t min, int64_t max, int64_t& value) {
  if (text.empty()) return empty_value(option);
  const bool negative = text.front() == '-';
  if (!all_digits(negative ? text.substr(1) : text)) return not_a_number(option, text);
  // Digits alone: from_chars reads them in base 10 whatever their first digit.
  const char* end = text.data() + text.size();
  int64_t parsed = 0;
  const auto [at, error] = std::from_chars(text.data(), end, parsed, 10);
  // On overflow from_chars leaves parsed at 0, so the sign picks the message instead: a minus with
  // twenty nines is "less than" the minimum, the same digits without it "more than" the maximum.
  const bool too_far = error == std::errc::result_out_of_range;
  if (!too_far && (error != std::errc{} || at != end)) return not_a_number(option, text);
  if (too_far ? negative : parsed < min)
    return std::string(option) + ": " + std::string(text) + " is less than " + std::to_string(min);
  if (too_far || parsed > max)
    return std::string(option) + ": " + std::string(text) + " is more than " + std::to_string(max);
  // Reached only by a value within both bounds; on every error the caller's variable keeps its
  // content.
  value = parsed;
  return std::nullopt;
}

std::optional<std::string> fraction_error(std::string_view option, std::string_view text,
                                          double& value) {
  if (text.empty()) return empty_value(option);
  const std::size_t point = text.find('.');
  // Without a point, substr(0, npos) takes the whole text, so "1" gives whole "1" and an empty
  // part.
  const std::string_view whole = text.substr(0, point);
  const std::string_view part =
      point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
  // One side of the point may be empty but not both: ".9" and "5." pass, "." fails. "1.2.3" fails
  // because its part is "2.3", and "-0.5" because its whole is "-0".
  const bool digits = (whole.empty() || all_digits(whole)) && (part.empty() || all_digits(part)) &&
                      !(whole.empty() && part.empty());
  if (!digits) return not_a_number(option, text);
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
  if (error != std::errc{} || at != end) return not_a_number(option, text);
  return std::nullopt;
}

CLI::Option* add_checked_option(CLI::App& app, const std::string& name,
                                std::function<void(const std::string&)> take,
                                const std::string& description) {
  // Returning true tells CLI11 the values were converted; a refusal leaves by exception from take.
  // Since take runs for each value in turn, a bad early value fails even when a good one follows.
  auto each = [take = std::move(take)](const CLI::results_t& values) {
    for (const std::string& text : values) take(text);
    return true;
  };
  // One value per use, any number of uses: the callback sees them all in order.
  return app.add_option(name, std::move(each), description, false)
      ->type_size(1)
      ->expected(1)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
}

CLI::Option* add_fraction_option(CLI::App& app, const std::string& name, double& into,
                                 const std::string& description) {
  // The lambda keeps a reference to into, which must therefore outlive the parsing, but its own
  // copy of name.
  return add_checked_option(
      app, name,
      [&into, name](const std::string& text) {
        double value = 0;
        if (auto why = fraction_error(name, text, value)) throw CLI::ValidationError(*why);
        into = value;
      },
      description);
}
