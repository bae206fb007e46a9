// The memory vekbank takes for the worst CSV files of the largest size it
// reads (16 MiB): rows that are all empty (with the header's field count, and
// with another one, every row a fault), one line of commas, and one quoted
// field as long as the file. Each iteration runs the real tool on the file
// (import --dry-run) and reads its peak resident size from wait4(); the
// counters give it in MiB beside the goal of ten times the file plus 20 MB.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <algorithm>
#include <string>

#include "support/temp_dir.h"
#include "support/text_file.h"
#include "vekbank/vekbank.h"

namespace {

const std::string kTool = VEK_BINARY_DIR "/vekbank";
constexpr std::size_t kSize = vekbank::kDocumentLimit;
const std::string kHeader =
    "number,subject,answer,question,choice1,choice2,choice3,choice4,"
    "explanation\n";

// `unit` repeated after the header up to 16 MiB, then `tail`.
std::string filled(const std::string& head, const std::string& unit, const std::string& tail) {
  std::string out = head;
  while (out.size() + unit.size() + tail.size() <= kSize) out += unit;
  return out + tail;
}

std::string document(int kind) {
  switch (kind) {
    case 0:
      return filled(kHeader, ",,,,,,,,\n", "");
    case 1:
      return filled(kHeader, ",,,\n", "");
    case 2:
      return filled("", ",", "\n");
    default:
      return filled(kHeader + "1,1,1,\"", "x", "\",a,b,c,d,e\n");
  }
}

// The peak resident size of one run of the tool, in bytes.
long peak_of_run(const char* file) {
  const pid_t pid = fork();
  if (pid == 0) {
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, 1);
    ::dup2(null, 2);
    ::execl(kTool.c_str(), "vekbank", "import", file, "-o", "bank", "--subject", "1", "--dry-run",
            static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  struct rusage usage {};
  ::wait4(pid, &status, 0, &usage);
  return usage.ru_maxrss * 1024L;
}

void BM_VekbankCsvPeakMemory(benchmark::State& state) {
  vktest::ScopedTempDir dir;
  const std::string text = document(static_cast<int>(state.range(0)));
  vktest::write_text("sheet.csv", text);
  long peak = 0;
  for (auto _ : state) peak = std::max(peak, peak_of_run("sheet.csv"));
  constexpr double kMiB = 1024.0 * 1024.0;
  state.counters["file_MiB"] = static_cast<double>(text.size()) / kMiB;
  state.counters["peak_MiB"] = static_cast<double>(peak) / kMiB;
  state.counters["goal_MiB"] = (10.0 * static_cast<double>(text.size()) + 20e6) / kMiB;
}

}  // namespace

// 0: empty rows, 1: empty rows of the wrong field count, 2: a line of commas,
// 3: one long field.
BENCHMARK(BM_VekbankCsvPeakMemory)
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();
