// vekbank: the question bank as a YAML, GIFT, Aiken or CSV document, and back;
// checks and counts. This file holds the command line; the work is in vekbanklib.
#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "text/arguments.h"
#include "text/printable.h"
#include "vek_version.h"
#include "vekbank/bank_update.h"
#include "vekbank/format_io.h"
#include "vekbank/placement.h"
#include "vekbank/vekbank.h"

namespace {

using namespace vekbank;

// Every line for standard error goes through here: messages quote documents,
// banks and arguments, and their control bytes must not reach the terminal.
void print_line(const std::string& text) {
  // The line feed is added after the conversion, so the conversion sees the message alone and
  // cannot touch the end of the line.
  std::cerr << vktext::printable_text(text) << '\n';
}
// For messages that name the program. The summary line and the pointer to the help go through
// print_line directly and carry no prefix.
void print_message(const std::string& text) {
  print_line("vekbank: " + text);
}

// What went to standard output, flushed: a full disk or a closed pipe fails
// the command instead of passing for success.
void finish_standard_output() {
  // The flush comes before the test: a write into the buffer can succeed while the disk is full,
  // and only the flush brings the error into the stream's state. The Failure ends in
  // run_command_line, which reports it and returns 1, so a command calls this after its last
  // output and before it returns its status.
  std::cout << std::flush;
  if (!std::cout) throw Failure("cannot write standard output");
}

constexpr const char* kDescription =
    "vekbank: the vekstudy question bank as a YAML, GIFT, Aiken or CSV document and\n"
    "back; checks and counts.";

// A raw string: line breaks and backslashes appear in the help as typed, so the \n in the GIFT
// paragraph stays two characters. The record size, the highest number and the text lengths are
// typed in here and not taken from constants such as kRecordSize, so a change there has to be
// carried over by hand.
constexpr const char* kFooter = R"(
Synopsis:
  vekbank export BANK [-o FILE] [--format FORMAT] [--force]
  vekbank import FILE -o BANK [--format FORMAT] [--subject N]
                 [--skip-unsupported] [--html] [--separator SEP] [--quiet]
                 [--dry-run] [--force]
  vekbank add FILE --to BANK [--format FORMAT] [--subject N]
              [--skip-unsupported] [--html] [--separator SEP] [--quiet]
              [--dry-run] [--force]
  vekbank check BANK
  vekbank stats BANK [--force]
  vekbank help [COMMAND]       a command's options: vekbank COMMAND --help

BANK is a file of 3004-byte records; record n is question n (1 to 306), record 0
is not a question. FILE is a document, UTF-8, in the format --format names or
else its extension tells: .gift, .aiken, .csv (.txt only with --format); any
other name, and standard input or output ("-"), is YAML.
In the bank the texts are code page 437: every character needs a code page 437
form, at most 499 of them (the editor takes 498); a line break is a line feed.

YAML: every field of a record; export then import gives the same bank byte for
byte. Every entry has all nine keys and no others.
  questions:
    - number: 12          # record number, 0 to 306, each at most once
      subject: 2          # 1 CORE, 2 TYPE I, 3 TYPE II, 4 TYPE III
      answer: 3           # the right choice, 1 to 4
      question: |-
        The question text.
      choice1: |-
        ...
      choice2: ...
      choice3: ...
      choice4: ...
      explanation: |-
        Shown after a wrong choice.

GIFT: the name is the number, $CATEGORY names the subject of the questions
after it (CORE, TYPE I, TYPE II or TYPE III, as a category path's last part),
= marks the right choice and ~ the others, #### the explanation. [html] and
[markdown] texts are made plain; titles other than numbers are not kept.
  $CATEGORY: $course$/top/TYPE I QUESTIONS
  ::12:: The question text. {
    ~First choice
    ~Second choice
    =The right choice
    ~Fourth choice
    #### Shown after a wrong choice.
  }

Aiken: the question, four choices A. to D., and the answer. It has no subject
(give --subject), number or explanation.
  The question text.
  A. First choice
  B. Second choice
  C. The right choice
  D. Fourth choice
  ANSWER: C

CSV: a header line naming the columns (any order; number, subject and
explanation may be left out), separated by commas, semicolons or tabs as the
header shows (or --separator), then one question a row; the subject is 1 to 4
or its name; a number may be left empty. --html: the texts are HTML.
  number,subject,answer,question,choice1,choice2,choice3,choice4,explanation
  12,2,3,The question text.,First,Second,The right one,Fourth,Shown after...

Importing GIFT, Aiken or CSV: a question keeps the number its file gives (1 to
306, each once); the others take the lowest free numbers from 1 in file order.
A question's subject is the file's, else --subject's. What a bank cannot hold
(a true/false question, a fifth choice) is refused with its line, or
skipped with a warning under --skip-unsupported. A line break inside a text
becomes a blank (GIFT's \n stays a line feed). Every fault of a file is told,
and a file with any changes nothing; a good run ends with one line, as in
"added 12 questions as 53-64" (--quiet: none); --dry-run writes nothing.

Exit status: 0 success, 1 failure or faults found, 2 usage error.
)";

// One set of values for all commands, filled by the parser through references. Just one command
// runs, so they can share fields: bank is what export, check and stats read and what add changes,
// while import writes its bank to output. An empty string means the option was not given, which
// holds because the parser refuses empty values.
struct Options {
  std::string bank, file, output, format, topic, separator;
  // 0 stands for no --subject; the option's check lets only 1 to 4 through, so the two cannot be
  // confused.
  int subject = 0;
  // The meaning depends on the command: export and stats go on over a short bank, import replaces
  // an existing file, add replaces questions whose numbers are given and accepts a short or
  // hard-linked bank.
  bool force = false;
  bool skip_unsupported = false;
  bool html = false;
  bool quiet = false;
  bool dry_run = false;
};

// --format when given, as its Format.
std::optional<Format> given_format(const Options& o) {
  // With nullopt, choose_format is left to decide from the file name. A name that gets past this
  // line is one of the four the parser admits.
  if (o.format.empty()) return std::nullopt;
  return format_named(o.format);
}

void add_format_option(CLI::App& command, Options& o, const char* what) {
  // The empty description keeps CLI11 from printing the set of names in the help next to FORMAT;
  // the option's text lists them already.
  command.add_option("--format", o.format, what)
      ->type_name("FORMAT")
      ->check(CLI::IsMember({"yaml", "gift", "aiken", "csv"}).description(""));
}

void add_reading_options(CLI::App& command, Options& o) {
  add_format_option(command, o, "yaml, gift, aiken or csv (else by extension)");
  command.add_option("--subject", o.subject, "subject 1 to 4 where the file gives none")
      ->type_name("N")
      // One decimal digit: CLI11's own range check reads 0x1, +1 and " 1" as 1.
      ->check(CLI::Validator(
          [](const std::string& value) {
            // To CLI11 an empty string from a validator means accepted, and other text is the
            // error message. So "3" passes, while "5" and "03" are refused, the latter for its
            // length.
            if (value.size() == 1 && value[0] >= '1' && value[0] <= '4') return std::string();
            return "Value " + value + " not in range 1 to 4";
          },
          ""));
  command.add_flag("--skip-unsupported", o.skip_unsupported,
                   "skip what a bank cannot hold, with a warning");
  command.add_flag("--html", o.html, "CSV and Aiken texts are HTML: made plain text");
  command
      .add_option("--separator", o.separator, "CSV: comma, semicolon or tab (else the header's)")
      ->type_name("SEP")
      ->check(CLI::IsMember({"comma", "semicolon", "tab"}).description(""));
  command.add_flag("-q,--quiet", o.quiet, "no summary line");
  command.add_flag("-n,--dry-run", o.dry_run, "every message and the summary; nothing written");
}

// The size faults of a bank, on standard error. Unless forced, they stop the
// command; forced, it goes on over the whole records.
void require_whole_bank(const Bank& bank, const std::string& file, bool force) {
  // All findings are printed before the decision, so a refused command has still told every size
  // fault. With force the same lines appear as warnings, in the form "warning: BANK: finding".
  const auto findings = size_findings(bank);
  for (const auto& finding : findings) {
    std::string line = force ? "warning: " : "";
    line += file;
    line += ": ";
    line += finding;
    print_message(line);
  }
  if (!findings.empty() && !force)
    throw Failure(file + ": not a complete bank (--force goes on over its whole records)");
}

void print_warnings(const std::vector<std::string>& warnings) {
  for (const auto& warning : warnings) print_message("warning: " + warning);
}

ReadOptions reading(const Options& o) {
  ReadOptions r;
  r.skip_unsupported = o.skip_unsupported;
  r.html = o.html;
  // The parser admits these three words only. Without --separator none of the lines applies and
  // the field keeps the default of ReadOptions, which leaves the choice to the header line.
  if (o.separator == "comma") r.separator = ',';
  if (o.separator == "semicolon") r.separator = ';';
  if (o.separator == "tab") r.separator = '\t';
  return r;
}

PlacementOptions placement(const Options& o) {
  PlacementOptions p;
  // The subject is handed on only when given: a 0 stored here would look like a subject chosen by
  // the user.
  if (o.subject != 0) p.subject = o.subject;
  p.replace = o.force;
  return p;
}

// The one line a good import or add ends with: what it did, or would do.
void summarise(const Options& o, const char* verb, const std::vector<int>& numbers, int skipped) {
  if (o.quiet) return;
  // With --dry-run and --skip-unsupported, twelve questions added and two skipped read "would have
  // added 12 questions as 53-64, skipped 2 (--dry-run: nothing written)". The skipped count
  // appears whenever the option was given, even when it is 0.
  std::string line = o.dry_run ? std::string("would have ") + verb : std::string(verb);
  line += " " + placed_summary(numbers);
  if (o.skip_unsupported) line += ", skipped " + std::to_string(skipped);
  if (o.dry_run) line += " (--dry-run: nothing written)";
  print_line(line);
}

// A document's questions in `bank`, with the warnings printed; the numbers.
std::vector<int> place_file(const Options& o, Bank& bank, int& skipped) {
  const std::string source = source_name(o.file);
  const Format format = choose_format(o.file, given_format(o));
  // Declared outside the try block so that the warnings gathered before a failure survive it. The
  // handler prints them and passes the failure on; the user then sees the warnings first and the
  // faults after them.
  ReadResult read;
  try {
    std::vector<int> numbers = place_document(read_text_file(o.file), format, source, reading(o),
                                              placement(o), bank, read);
    print_warnings(read.warnings);
    // Set on success only. After a failure the caller gets neither numbers nor a count, and its
    // bank must be discarded, as run_import and run_add do by letting the exception through.
    skipped = read.skipped;
    return numbers;
  } catch (const Failure&) {
    print_warnings(read.warnings);
    throw;
  }
}

int run_export(const Options& o) {
  // An empty output can only mean that -o was missing, since the parser refuses an empty value.
  // From here on "-" stands for standard output in the overwrite check, the choice of format and
  // the writing.
  const std::string target = o.output.empty() ? "-" : o.output;
  refuse_writing_over_input(o.bank, target);
  const Bank bank = read_bank(o.bank);
  require_whole_bank(bank, o.bank, o.force);
  // The format follows the target's name, not the bank's: "-o questions.gift" gives GIFT without
  // --format. The document is complete in memory before the first byte is written, so a failed
  // conversion leaves the target alone.
  const WriteResult result = write_bank_as(bank, choose_format(target, given_format(o)));
  print_warnings(result.warnings);
  if (target != "-") {
    write_file_atomically(target, result.document, true);
  } else {
    // The document goes out unchanged, not through printable_text as the lines of run_check do: it
    // is data to be imported again. Warnings go to standard error and so cannot mix with it.
    std::cout << result.document;
    finish_standard_output();
  }
  return 0;
}

int run_import(const Options& o) {
  refuse_writing_over_input(o.file, o.output);
  const Format format = choose_format(o.file, given_format(o));
  // A complete bank of zero bytes: 307 records of 3004 bytes, 922228 in all. The cast comes first
  // so that the product is computed as std::size_t. place_file fills in the questions; a YAML
  // document replaces the whole value.
  Bank bank(static_cast<std::size_t>(kBankRecords) * kRecordSize, 0);
  std::vector<int> numbers;
  int skipped = 0;
  if (format == Format::yaml) {
    // A YAML document is a whole bank: every entry gives its number and subject.
    const std::string source = source_name(o.file);
    // Outside the try block for the same reason as in place_file: warnings collected before a
    // failure are still printed.
    std::vector<std::string> warnings;
    try {
      bank = import_document(read_text_file(o.file), source, warnings);
    } catch (const Failure&) {
      print_warnings(warnings);
      throw;
    }
    print_warnings(warnings);
    // The numbers are needed for the summary only, and are read back from the finished bank. The
    // dereference relies on bank_questions giving each question its number.
    for (const SourceQuestion& q : bank_questions(bank)) numbers.push_back(*q.number);
    // Checked before anything is written: a document without questions would otherwise replace a
    // full bank with an empty one under --force.
    if (numbers.empty()) throw Failure(source + ": no questions found; nothing written");
  } else {
    numbers = place_file(o, bank, skipped);
  }
  if (o.dry_run) {
    // A dry run does not reach write_bank_file, so an existing target is looked for here. The
    // error_code overload does not throw; a path that cannot be examined counts as not existing.
    std::error_code error;
    if (!o.force && std::filesystem::exists(o.output, error))
      throw Failure(o.output + ": exists already (use --force to replace it)");
  } else {
    write_bank_file(o.output, bank, o.force);
  }
  summarise(o, "imported", numbers, skipped);
  return 0;
}

int run_add(const Options& o) {
  refuse_writing_over_input(o.file, o.bank);
  // What was read stays untouched in old, and the questions are placed in a copy. replace_bank
  // receives both, and a failure on the way leaves the file as it was.
  const BankOnDisk old = read_bank_for_update(o.bank, o.force);
  require_whole_bank(old.bytes, o.bank, o.force);
  Bank bank = old.bytes;
  // A forced short bank grows to whole records, at least the 307 of a complete one.
  const std::size_t records =
      std::max<std::size_t>(kBankRecords, (bank.size() + kRecordSize - 1) / kRecordSize);
  // The size is rounded up to whole records. A bank of 9000 bytes gives 3 and is raised to 307;
  // one of 922229 bytes, a single byte too long, gives 308. The bytes of a broken last record are
  // kept and the rest is filled with zeros.
  bank.resize(records * kRecordSize, 0);
  int skipped = 0;
  const std::vector<int> numbers = place_file(o, bank, skipped);
  // A dry run differs only in this step: the placement above has really been done on the copy, so
  // its messages, numbers and failures are those of a real run.
  if (!o.dry_run) replace_bank(o.bank, old, bank);
  summarise(o, "added", numbers, skipped);
  return 0;
}

int run_check(const Options& o) {
  // Standard output is checked like an output file, because a redirection can make it the bank
  // itself.
  refuse_writing_over_input(o.bank, "-");
  const auto findings = check_bank(read_bank(o.bank));
  // The bank's name is outside input as much as its bytes.
  for (const auto& finding : findings)
    std::cout << vktext::printable_text(o.bank + ": " + finding) << '\n';
  if (findings.empty()) std::cout << vktext::printable_text(o.bank + ": no faults found") << '\n';
  finish_standard_output();
  // Findings are the result of this command, not an exception: they go to standard output and give
  // status 1. Since the output is finished first, a bank without faults also ends with 1 when the
  // report could not be written.
  return findings.empty() ? 0 : 1;
}

int run_stats(const Options& o) {
  refuse_writing_over_input(o.bank, "-");
  const Bank bank = read_bank(o.bank);
  // Size warnings go to standard error, so standard output holds the counts alone even under
  // --force.
  require_whole_bank(bank, o.bank, o.force);
  std::cout << format_stats(count_questions(bank));
  finish_standard_output();
  return 0;
}

// CLI11's message with a pointer to the help of the command it concerns.
int usage_error(const CLI::App& app, const CLI::Error& e) {
  std::string command = "vekbank";
  // Without a filter, get_subcommands lists the commands met on the command line. An error in the
  // options of import thus points to 'vekbank import --help', one before any command to 'vekbank
  // --help'.
  for (const CLI::App* sub : app.get_subcommands()) command += " " + sub->get_name();
  std::string what = e.what();
  if (app.get_subcommands().empty() && dynamic_cast<const CLI::RequiredError*>(&e)) {
    // CLI11 says only that a subcommand is required.
    const std::vector<std::string> rest = app.remaining();
    // The first argument the parser could not place is taken for the mistyped command: "vekbank
    // exprot" gives "unknown command exprot".
    what = rest.empty() ? "no command given" : "unknown command " + rest.front();
  }
  print_message(what);
  print_line("Run '" + command + " --help' for more information.");
  return 2;
}

// The command line parsed and carried out; the exit status.
int run_command_line(int argc, char** argv) {
  // The options added below keep references to these fields and write to them during the parse, so
  // this object must stay in place until then.
  Options o;
  CLI::App app{kDescription, "vekbank"};
  app.footer(kFooter);
  app.set_version_flag("--version", std::string("vekbank ") + kVekVersion,
                       "Print the name and version and exit");
  // Exactly one command: the dispatch at the end relies on it when it treats whatever is not one
  // of the first five as help.
  app.require_subcommand(1);
  app.get_formatter()->column_width(24);

  CLI::App* export_command =
      app.add_subcommand("export", "Write a bank as a document (YAML on stdout)");
  export_command->add_option("BANK", o.bank, "the bank to read")->required();
  export_command->add_option("-o,--output", o.output, "the document to write (- stdout)")
      ->type_name("FILE");
  add_format_option(*export_command, o, "yaml, gift, aiken or csv (else by extension)");
  export_command->add_flag("-f,--force", o.force, "go on over a short bank's whole records");

  CLI::App* import_command =
      app.add_subcommand("import", "Make a complete bank from a document (- stdin)");
  import_command->add_option("FILE", o.file, "the document to read")->required();
  import_command->add_option("-o,--output", o.output, "the bank to write")
      ->type_name("BANK")
      ->required();
  add_reading_options(*import_command, o);
  import_command->add_flag("-f,--force", o.force, "replace an existing BANK");

  CLI::App* add_command = app.add_subcommand("add", "Add a document's questions to a bank");
  add_command->add_option("FILE", o.file, "the document to read")->required();
  add_command->add_option("--to", o.bank, "the bank to add to; replaced atomically")
      ->type_name("BANK")
      ->required();
  add_reading_options(*add_command, o);
  add_command->add_flag("-f,--force", o.force,
                        "replace given numbers; allow a short or hard-linked bank");

  CLI::App* check_command = app.add_subcommand("check", "Report faults; status 0 if none");
  check_command->add_option("BANK", o.bank, "the bank to check")->required();

  CLI::App* stats_command =
      app.add_subcommand("stats", "Questions of each subject, as the program counts");
  stats_command->add_option("BANK", o.bank, "the bank to count")->required();
  stats_command->add_flag("-f,--force", o.force, "count a short bank's whole records");

  CLI::App* help_command = app.add_subcommand("help", "This text, or a command's");
  help_command->add_option("COMMAND", o.topic, "the command to describe")
      ->check(CLI::IsMember({"export", "import", "add", "check", "stats", "help"}));

  // The filter that accepts everything lists all defined commands; without it only parsed ones are
  // returned, and there are none yet. The loop has to come after the last add_option, or a later
  // option would lack the check for empty values.
  for (CLI::App* command : app.get_subcommands([](CLI::App*) { return true; })) {
    command->footer("\nvekbank --help describes the formats and the exit statuses.");
    for (CLI::Option* option : command->get_options([](CLI::Option*) { return true; })) {
      if (option->get_type_size() == 0) continue;  // a flag
      if (option->get_positional())
        option->type_name("");
      else  // given twice, the last one counts, as for a flag and for vekstudy's options
        option->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
      // An empty name (an unset variable in a script) is no file, and an
      // empty -o is not the standard output.
      option->check(CLI::Validator(
          [](const std::string& value) {
            return value.empty() ? std::string("the value is empty") : std::string();
          },
          ""));
    }
  }

  try {
    // Kept in a named variable because the parser is given a pointer into it, which must stay
    // valid for the whole call.
    const vktext::Arguments split = vktext::split_empty_values(argc, argv);
    app.parse(static_cast<int>(split.argv.size()), split.argv.data());
  } catch (const CLI::ParseError& e) {
    // --help and --version end the parse too, with status 0.
    if (e.get_exit_code() == 0) {
      app.exit(e, std::cout, std::cerr);
      std::cout << std::flush;
      // Tested here and not through finish_standard_output: a Failure thrown inside this handler
      // would not be caught by the try block below.
      if (std::cout) return 0;
      print_message("cannot write standard output");
      return 1;
    }
    return usage_error(app, e);
  }

  try {
    if (app.got_subcommand(export_command)) return run_export(o);
    if (app.got_subcommand(import_command)) return run_import(o);
    if (app.got_subcommand(add_command)) return run_add(o);
    if (app.got_subcommand(check_command)) return run_check(o);
    if (app.got_subcommand(stats_command)) return run_stats(o);
    // Only help is left. The formatter is called directly because app.help() passes on to the
    // command that was parsed, and would describe help itself instead of the whole program.
    if (o.topic.empty())
      std::cout << app.get_formatter()->make_help(&app, "vekbank", CLI::AppFormatMode::Normal);
    else
      std::cout << app.get_subcommand(o.topic)->help("vekbank");
    finish_standard_output();
    return 0;
  } catch (const FileFaults& faults) {  // every fault of a document
    for (const std::string& line : faults.lines()) print_message(line);
    // The list of lines may be cut short; more() is the number left out, so five of them end the
    // report with "and 5 more".
    if (faults.more() > 0) print_message("and " + std::to_string(faults.more()) + " more");
    return 1;
  } catch (const std::exception& e) {  // a vekbank::Failure or any other failure
    print_message(e.what());
    return 1;
  }
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return run_command_line(argc, argv);
  } catch (const std::exception& e) {  // setting up the parser failed, out of memory
    print_message(e.what());
    return 1;
  }
}
