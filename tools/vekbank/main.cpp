// vekbank: the question bank as a readable document, and back; checks and counts.
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "vekbank/messages.h"
#include "vekbank/vekbank.h"

namespace {

// Every line for standard error goes through here: messages quote documents,
// banks and arguments, and their control bytes must not reach the terminal.
void print_message(const std::string& text) {
  std::cerr << "vekbank: " << vekbank::escape_controls(text) << '\n';
}

constexpr const char* kUsage = R"(usage: vekbank COMMAND ...

  vekbank export BANK [-o FILE]        write the bank as a YAML document (standard
                                       output without -o)
  vekbank import FILE -o BANK [--force]
                                       make a complete bank of 307 records from a
                                       document (FILE - reads standard input); an
                                       existing BANK is replaced only with --force
  vekbank check BANK                   report faults; exit status 0 only if none
  vekbank stats BANK                   questions of each subject, as the program's
                                       section count shows them
  vekbank help, vekbank --help         this text

The bank is a file of 3004-byte records; record n is question n (1 to 306),
record 0 is not a question. The document is UTF-8:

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

Every entry has all nine keys and no others. Texts are code page 437 in the
bank: each character must have a code page 437 form, at most 499 of them (the
editor takes 498). A line break is the line feed byte; other control bytes are
written as their code page 437 glyphs. Export writes one entry per record that
holds a subject, an answer or a text; import writes zeros everywhere else, so
export then import gives the same bank byte for byte.

Exit status: 0 success, 1 failure or faults found, 2 usage error.
)";

struct UsageError {
  std::string what;
};

struct Arguments {
  std::string command;
  std::vector<std::string> operands;
  std::optional<std::string> output;
  bool force = false;
};

Arguments parse(int argc, char** argv) {
  Arguments args;
  if (argc < 2) throw UsageError{"no command given"};
  args.command = argv[1];
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "-o" || arg == "--output") {
      if (i + 1 >= argc) throw UsageError{arg + " needs a file name"};
      if (args.output) throw UsageError{"-o given twice"};
      args.output = argv[++i];
    } else if (arg == "--force" || arg == "-f") {
      args.force = true;
    } else if (arg == "--help" || arg == "-h") {
      args.command = "help";
    } else if (arg.size() > 1 && arg[0] == '-') {
      throw UsageError{"unknown option " + arg};
    } else {
      args.operands.push_back(arg);
    }
  }
  return args;
}

void expect(const Arguments& args, std::size_t operands, bool output_allowed, bool force_allowed) {
  if (args.operands.size() != operands)
    throw UsageError{args.command + " takes " + std::to_string(operands) + " file name" +
                     (operands == 1 ? "" : "s")};
  if (args.output && !output_allowed) throw UsageError{args.command + " takes no -o"};
  if (args.force && !force_allowed) throw UsageError{args.command + " takes no --force"};
}

int run(const Arguments& args) {
  using namespace vekbank;
  if (args.command == "help" || args.command == "--help" || args.command == "-h") {
    std::cout << kUsage;
    return 0;
  }
  if (args.command == "export") {
    expect(args, 1, true, false);
    const ExportResult result = export_bank(read_bank(args.operands[0]));
    for (const auto& warning : result.warnings) print_message("warning: " + warning);
    if (args.output && *args.output != "-") {
      write_file_atomically(*args.output, result.document, true);
    } else {
      std::cout << result.document << std::flush;
      if (!std::cout) throw Failure("cannot write standard output");
    }
    return 0;
  }
  if (args.command == "import") {
    expect(args, 1, true, true);
    if (!args.output) throw UsageError{"import needs -o BANK"};
    const std::string& source = args.operands[0];
    const Bank bank = import_document(read_text_file(source), source == "-" ? "<stdin>" : source);
    write_file_atomically(*args.output,
                          std::string_view(reinterpret_cast<const char*>(bank.data()), bank.size()),
                          args.force);
    return 0;
  }
  if (args.command == "check") {
    expect(args, 1, false, false);
    const std::string& file = args.operands[0];
    const auto findings = check_bank(read_bank(file));
    for (const auto& finding : findings) std::cout << file << ": " << finding << '\n';
    if (findings.empty()) std::cout << file << ": no faults found\n";
    return findings.empty() ? 0 : 1;
  }
  if (args.command == "stats") {
    expect(args, 1, false, false);
    std::cout << format_stats(count_questions(read_bank(args.operands[0])));
    return 0;
  }
  throw UsageError{"unknown command " + args.command};
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return run(parse(argc, argv));
  } catch (const UsageError& e) {
    print_message(e.what + " (vekbank --help tells more)");
    return 2;
  } catch (const std::exception& e) {  // a vekbank::Failure or any other failure
    print_message(e.what());
    return 1;
  }
}
