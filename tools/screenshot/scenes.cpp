#include "scenes.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <system_error>

#include "bank/globals.h"
#include "record/bank_format.h"
#include "screens/control_window.h"
#include "screens/program.h"
#include "toolkit/headless.h"

namespace fs = std::filesystem;

namespace vekshot {
namespace {

// Screen cells of the control window's controls: interior row r, column c
// lies at screen row r + 1, column c + 1.
constexpr int kChoiceRow[4] = {3, 5, 7, 9};  // "( ) Choice n or X" from column 31
constexpr int kChoiceCol = 32;
constexpr int kGradeRow = 10, kGradeCol = 55;   // " Get/Grade Question "
constexpr int kAuthorRow = 1, kAuthorCol = 55;  // " Author Info "
constexpr int kEditRow = 10, kEditCol = 35;     // " Edit Data "

// The right answer of question 1, read straight from the bank (0 when the
// bank holds no whole record 1).
int answer_of_question_1(const fs::path& bank) {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(bank.c_str(), "rb"),
                                                           &std::fclose);
  QuestionStructure q{};
  if (!in || !read_record(in.get(), 1, q)) return 0;
  return q.answer;
}

// A private working directory with the bank copied in as "vekdata"; the old
// current directory comes back at the end.
class WorkDir {
 public:
  explicit WorkDir(const fs::path& bank) {
    std::string tmpl = (fs::temp_directory_path() / "vekshot.XXXXXX").string();
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("cannot make a temporary directory");
    dir_ = tmpl;
    previous_ = fs::current_path();
    if (!bank.empty()) fs::copy_file(bank, dir_ / kBankFile);
    fs::current_path(dir_);
  }
  ~WorkDir() {
    std::error_code ec;
    fs::current_path(previous_, ec);
    fs::remove_all(dir_, ec);
  }
  WorkDir(const WorkDir&) = delete;
  WorkDir& operator=(const WorkDir&) = delete;

 private:
  fs::path dir_, previous_;
};

}  // namespace

const std::vector<Scene>& scenes() {
  static const std::vector<Scene> kScenes = {
      {"start", "the start screen: question 1, the list box focused"},
      {"wrong", "question 1 graded with a wrong choice: the correction and the prompt"},
      {"info", "the information box of \" Author Info \""},
      {"editor", "the question editor opened with \" Edit Data \""},
  };
  return kScenes;
}

std::optional<Screen> shoot(std::string_view scene, const fs::path& bank) {
  const fs::path source = bank.empty() ? fs::path() : fs::absolute(bank);
  const int answer = source.empty() ? 0 : answer_of_question_1(source);
  WorkDir work(source);

  std::optional<Screen> shot;
  auto photo = [&shot] { shot = capture_screen(); };

  reset_globals();
  vk::HeadlessBackend& in = vk::use_headless();
  if (scene == "start") {
    in.then(photo);
  } else if (scene == "wrong") {
    const int wrong = answer == 1 ? 2 : 1;
    in.click(kChoiceRow[wrong - 1], kChoiceCol).click(kGradeRow, kGradeCol).then(photo);
    in.key(' ').key(' ');  // the explanation, then the page again
  } else if (scene == "info") {
    in.click(kAuthorRow, kAuthorCol).then(photo).key(0x1B);
  } else if (scene == "editor") {
    in.click(kEditRow, kEditCol).then(photo);
  } else {
    throw std::invalid_argument("unknown scene: " + std::string(scene));
  }
  vekstudy_main();
  return shot;
}

}  // namespace vekshot
