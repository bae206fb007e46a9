// vekstudy's command line over CLI11.
#include "screens/command_line.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "bank/bank_state.h"
#include "bank/globals.h"
#include "history/exam_rules.h"
#include "history/history_path.h"
#include "history/progress_text.h"
#include "screens/option_values.h"
#include "study/history_recording.h"
#include "study/study_session.h"
#include "text/arguments.h"
#include "text/printable.h"
#include "vek_version.h"

namespace {

constexpr const char* kDescription =
    "Study a four-section multiple-choice test, one question at a time, on an 80x25\n"
    "text screen with keyboard and mouse.";

// Fixed text: the defaults, ranges and keys it quotes are not taken from the code, so a change to
// any of them has to be made here as well.
constexpr const char* kFooter =
    R"(BANK is a file of 3004-byte question records. Without it the program reads
vekdata in the current directory, and starts even when that file is missing
(the question window then says so).

--exam sits a practice exam: --questions from each section (default 25),
no feedback until the end, each section passed at --pass percent of its
questions (default 70), within --time (45 minutes: 45, 45m; also 1h30m,
90s; default no limit). F flags a question; Esc or Quit asks before the
exam ends. At the end a review of the questions answered wrongly or not at
all, and the report on standard output. --exam --resume continues the bank's
latest unfinished exam.

Every grade is recorded in $XDG_STATE_HOME/vekstudy/history.sqlite3
(~/.local/state when XDG_STATE_HOME is unset), unless --no-history is given;
--review and --due read it.

Keys in the control window: 1-4 or A-D mark that choice, N NEXT>, P <PREV,
G Get/Grade Question, R Reset Choice, Tab and Shift-Tab move between controls,
F1 lists the keys, Esc quits. From every control but the subject list (which
they move) PgUp and PgDn scroll the question window by a page, and from every
control Ctrl-P and Ctrl-N scroll it by a row, the focus staying where it is.
Behind the notice of a terminal smaller than 80x24, Esc or q quits. With
--review, --shuffle, --due or --exam the control window's title names the mode.
After a click into the question window: Up, Down, PgUp, PgDn, Home and End
scroll it; Tab, Shift-Tab or Esc go back to the control window. The mouse
wheel scrolls the question window. The hidden cursor stands on the focused
control, for screen readers.

Exit status: 0 after a normal end, 1 when the program cannot start (BANK
unreadable, no terminal), 2 for a usage error.)";

// The one place where the options are declared.
void add_options(CLI::App& app, RunOptions& o, uint64_t& seed, std::string& time) {
  // The name has no dashes, so CLI11 takes BANK by position; the empty type name keeps a type word
  // out of its help line.
  app.add_option("BANK", o.bank, "The question bank (default: vekdata in the current directory)")
      ->type_name("");
  app.add_flag("--stats", o.stats, "Print the study progress of BANK per subject and exit");
  app.add_flag("--json", o.json, "With --stats: print it as JSON");
  app.add_flag("--review", o.modes.review,
               "NEXT> and <PREV visit only the questions last answered wrongly");
  app.add_flag("--shuffle", o.modes.shuffle,
               "NEXT> and <PREV step through each subject in a random order");
  // Goes into the caller's plain integer rather than into the modes. parse_command_line copies it
  // over only when the option was typed, so --seed 0 stays different from no seed at all.
  add_whole_number_option(app, "--seed", seed, 0, INT64_MAX,
                          "With --shuffle or --exam: the seed, to repeat an order or draw")
      ->type_name("N");
  app.add_flag("--due", o.modes.due, "NEXT> and <PREV visit the due questions, then new ones");
  add_fraction_option(app, "--retention", o.modes.retention,
                      "The recall --due aims at, 0.70 to 0.97 (default 0.9)")
      ->type_name("R");
  // Below 0 is refused with the modes' other checks, in words of its own.
  add_whole_number_option(app, "--new", o.modes.new_limit, INT_MIN, INT_MAX,
                          "New questions --due brings in a day per subject (default 10)")
      ->type_name("N");
  app.add_flag("--no-history", o.no_history, "Do not record the grades of this run");
  app.add_flag("--exam", o.exam.on, "Sit a practice exam, scored per section");
  // Their ranges are checked with the exam's other options.
  add_whole_number_option(app, "--questions", o.exam.questions, INT_MIN, INT_MAX,
                          "With --exam: questions per section, 1 to 306 (default 25)")
      ->type_name("N");
  // Kept as text here, because parse_duration reads it only after the parse. With TakeLast a
  // repeated option overrides the earlier one: --time 45 --time 90s leaves 90s, where CLI11 would
  // otherwise refuse the repetition.
  app.add_option("--time", time, "With --exam: the time limit (default none)")
      ->type_name("DURATION")
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  add_whole_number_option(app, "--pass", o.exam.pass_percent, INT_MIN, INT_MAX,
                          "With --exam: percent a section needs right, 1-100 (default 70)")
      ->type_name("PERCENT");
  app.add_flag("--resume", o.exam.resume, "With --exam: continue the latest unfinished exam");
}

// What is wrong with the exam's options, as a usage error names it.
std::optional<std::string> exam_options_error(const CLI::App& app, const RunOptions& o,
                                              const std::string& time) {
  const ExamOptions& e = o.exam;
  // Counts what was typed rather than comparing values, so --questions 25 without --exam is
  // refused even though it only repeats the default.
  const auto given = [&app](const char* name) { return app.count(name) > 0; };
  if (!e.on) {
    // --seed is not in this list because --shuffle takes it too; without an exam it stays in the
    // modes that study_modes_error looks at.
    for (const char* name : {"--questions", "--time", "--pass", "--resume"}) {
      if (given(name)) return std::string(name) + " needs --exam";
    }
    return std::nullopt;
  }
  // --no-history is not refused here: a new exam may run with it, and only --resume, below, rules
  // it out.
  for (const char* name : {"--review", "--shuffle", "--due", "--stats"}) {
    if (given(name)) return std::string("--exam and ") + name + " cannot be used together";
  }
  if (e.resume) {
    if (o.no_history) return std::string("--resume and --no-history cannot be used together");
    for (const char* name : {"--questions", "--time", "--pass", "--seed"}) {
      if (given(name)) {
        return std::string("--resume and ") + name +
               " cannot be used together (the exam keeps its own)";
      }
    }
  }
  // This and the next check also run for --resume, where both values are still the defaults, so
  // the defaults must lie inside the ranges. The parser accepts any int so that a wrong number
  // gets its message here: 307 gives "--questions: 307 is not in the range 1 to 306".
  if (e.questions < 1 || e.questions > kHighestQuestion) {
    return "--questions: " + std::to_string(e.questions) + " is not in the range 1 to " +
           std::to_string(kHighestQuestion);
  }
  if (e.pass_percent < 1 || e.pass_percent > 100) {
    return "--pass: " + std::to_string(e.pass_percent) + " is not in the range 1 to 100";
  }
  // Without --time the text is empty and means no limit, so it is tried only when the option was
  // typed.
  if (given("--time") && !vkhistory::parse_duration(time)) {
    return "--time: " + time + " is not a time such as 45, 45m, 1h30m or 90s (up to 24h)";
  }
  return std::nullopt;
}

// "Usage: vekstudy [OPTION]... [BANK]" in place of CLI11's own line, and
// before the description, as usage texts go.
class UsageFormatter : public CLI::Formatter {
 public:
  // Empty because make_usage prints the description itself; returning it here would show it twice.
  std::string make_description(const CLI::App*) const override { return ""; }
  std::string make_usage(const CLI::App* app, std::string name) const override {
    return "Usage: " + name + " [OPTION]... [BANK]\n" + app->get_description() + "\n";
  }
};

}  // namespace

// Parses into result.options, then runs the checks that span several options. The first one that
// fails writes its reason to `err` and ends with status 2, so one run reports one mistake. When
// everything holds, exit_status is left as it was constructed.
CommandLine parse_command_line(int argc, const char* const* argv, std::ostream& out,
                               std::ostream& err) {
  CommandLine result;
  CLI::App app{kDescription, "vekstudy"};
  app.formatter(std::make_shared<UsageFormatter>());
  // Has to follow the formatter's replacement above, since the width belongs to the formatter
  // object and would be lost with the old one.
  app.get_formatter()->column_width(18);
  app.set_help_flag("-h,--help", "Print this help and exit");
  app.set_version_flag("-V,--version", std::string("vekstudy ") + kVekVersion,
                       "Print the name and version and exit");
  app.footer(kFooter);
  uint64_t seed = 0;
  std::string time;
  // CLI11 keeps references to these variables and writes to them during parse, so they live in
  // this function and not in add_options.
  add_options(app, result.options, seed, time);
  // Returns a copy of `result` with the status set, which lets each failing check leave the
  // function in a single return statement.
  const auto usage_error = [&](const std::string& what) {
    err << error_line(what) << "Run 'vekstudy --help' for more information.\n";
    result.exit_status = 2;
    return result;
  };

  try {
    const vktext::Arguments split = vktext::split_empty_values(argc, argv);
    app.parse(static_cast<int>(split.argv.size()), split.argv.data());
  } catch (const CLI::ParseError& e) {
    // CLI11 reports --help and --version by throwing as well, with exit code 0; other parse errors
    // carry a nonzero code and become usage errors below.
    if (e.get_exit_code() == 0) {  // --help, --version
      app.exit(e, out, err);
      // A full disk or a closed pipe is a failure, not a help text shown.
      out.flush();
      result.exit_status = out ? 0 : 1;
      if (!out) err << error_line("cannot write standard output");
      return result;
    }
    return usage_error(e.what());
  }
  // Checked here rather than with CLI11's needs(), which would print the
  // requirement inside the option's help line.
  if (result.options.json && !result.options.stats) return usage_error("--json requires --stats");
  // The path alone cannot tell a typed bank from the default one. bank_refusal needs the
  // difference: "vekstudy vekdata" is refused when the file is missing, while plain "vekstudy"
  // still starts.
  result.options.bank_given = app.count("BANK") > 0;
  if (app.count("--seed") > 0) result.options.modes.seed = seed;
  if (const auto why = exam_options_error(app, result.options, time)) return usage_error(*why);
  // Comes after exam_options_error, which has already refused a text that parse_duration cannot
  // read and a --time without --exam, so a typed --time sets a real limit here.
  if (app.count("--time") > 0) result.options.exam.time_limit_s = vkhistory::parse_duration(time);
  // A copy, so that dropping the seed for this check leaves it in result.options, where the exam
  // finds it.
  StudyModes modes = result.options.modes;
  if (result.options.exam.on) modes.seed.reset();  // the exam's draw takes it
  if (const auto why = study_modes_error(modes)) return usage_error(*why);
  return result;
}

// Empty when the run may start, otherwise the path and the reason, such as "notes: Is a
// directory". A default bank is passed without a look, because the program starts even when that
// file is missing.
std::optional<std::string> bank_refusal(const RunOptions& options) {
  if (!options.bank_given) return std::nullopt;
  const std::string& path = options.bank;
  auto refused = [&](int error) { return path + ": " + std::strerror(error); };
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return refused(errno);
  if (S_ISDIR(st.st_mode)) return refused(EISDIR);
  // Tested before the open below, since opening a named pipe for reading would block until some
  // writer appeared.
  if (!S_ISREG(st.st_mode)) return path + ": Not a regular file";
  // Opened the way the program reads it, so permissions (and root) decide.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
  // Only the attempt matters: the descriptor is closed at once, and the bank is opened again when
  // it is read.
  if (fd < 0) return refused(errno);
  ::close(fd);
  return std::nullopt;
}

// Stores the options and the bank's path first, so that the modes and the history are started with
// both in place.
void apply_run_options(const RunOptions& options) {
  session().options = options;
  bank_state().path = options.bank_given ? options.bank : kBankFile;
  set_study_modes(options.modes);
  // Called with --no-history too; the option turns the recording off, not the call.
  start_study_history({.recording = !options.no_history});
}

StatsRequest stats_request(const RunOptions& options, bool output_is_terminal,
                           const char* codeset) {
  StatsRequest request;
  // The same choice as in apply_run_options, so the figures are for the bank that a study run with
  // these arguments would open.
  request.bank = options.bank_given ? options.bank : kBankFile;
  request.history = vkhistory::history_path();
  request.json = options.json;
  request.retention = options.modes.retention;
  // A null codeset is passed on as an empty text, so use_block_characters gets no null pointer
  // from here.
  request.block_characters =
      vkhistory::use_block_characters(output_is_terminal, codeset != nullptr ? codeset : "");
  return request;
}

// Makes one message into one line: trailing blanks and newlines are cut, the rest goes through
// printable_text, and a single newline ends it. The texts can quote what the user typed, so they
// are not written to the terminal as they are.
std::string error_line(const std::string& text) {
  const std::size_t end = text.find_last_not_of(" \n");
  // `end` is the index of the last character kept, so the length is one more: "abc \n" gives end 2
  // and length 3. A text of nothing but blanks has no such character and is shown as empty.
  const std::string_view shown =
      std::string_view(text).substr(0, end == std::string::npos ? 0 : end + 1);
  return "vekstudy: " + vktext::printable_text(shown) + '\n';
}
