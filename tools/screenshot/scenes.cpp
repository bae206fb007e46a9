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
#include "script/control_cells.h"
#include "study/study_session.h"
#include "toolkit/headless.h"
#include "toolkit/vc.h"

namespace fs = std::filesystem;

namespace vekshot {
namespace {

using vkscript::ScreenCell;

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
      {"round",
       "animated: a subject picked, NEXT>, a wrong answer graded with its explanation, then the "
       "right one, the score rising",
       8},
  };
  return kScenes;
}

std::vector<Frame> shoot_frames(std::string_view scene, const fs::path& bank) {
  const fs::path source = bank.empty() ? fs::path() : fs::absolute(bank);
  const int answer = source.empty() ? 0 : answer_of_question_1(source);
  WorkDir work(source);

  std::vector<Frame> frames;
  // A checkpoint that photographs the screen, to stay on show for `seconds`.
  auto photo = [&frames](double seconds = 0.8) {
    return [&frames, seconds] { frames.push_back({capture_screen(), seconds}); };
  };

  reset_globals();
  StudySession study;
  const SessionScope installed(study);
  vk::HeadlessBackend& in = vk::use_headless();
  if (scene == "start") {
    in.then(photo());
  } else if (scene == "wrong") {
    const int wrong = answer == 1 ? 2 : 1;
    const ScreenCell choice = vkscript::kChoice[wrong];
    in.click(choice.row, choice.col)
        .click(vkscript::kGrade.row, vkscript::kGrade.col)
        .then(photo());
    in.key(' ').key(' ');  // the explanation, then the page again
  } else if (scene == "info") {
    in.click(vkscript::kAuthorInfo.row, vkscript::kAuthorInfo.col).then(photo()).key(0x1B);
  } else if (scene == "editor") {
    in.click(vkscript::kEditData.row, vkscript::kEditData.col).then(photo());
  } else if (scene == "round") {
    // The second subject, picked in the list, and its first question.
    in.then(photo(1.2))
        .key(vckey.down)
        .then(photo())
        .click(vkscript::kNext.row, vkscript::kNext.col)
        .then(photo(1.2));
    // What comes next depends on the question NEXT> landed on, the program's
    // current record.
    in.then([&in, &photo] {
      const int right = Question.answer;
      if (right < 1 || right > 4) return;  // no right choice to show: the round stops short
      const int wrong = right == 1 ? 2 : 1;
      in.click(vkscript::kChoice[wrong].row, vkscript::kChoice[wrong].col).then(photo());
      in.click(vkscript::kGrade.row, vkscript::kGrade.col)
          .then(photo(1.2));         // the correction and the prompt
      in.key(' ').then(photo(1.5));  // the explanation
      in.key(' ').click(vkscript::kChoice[right].row, vkscript::kChoice[right].col).then(photo());
      in.click(vkscript::kGrade.row, vkscript::kGrade.col)
          .then(photo(1.5))
          .key(' ');  // the praise, 1 of 2
    });
  } else {
    throw std::invalid_argument("unknown scene: " + std::string(scene));
  }
  vekstudy_main();

  for (const Scene& s : scenes())
    if (scene == s.name && static_cast<int>(frames.size()) != s.photos) return {};
  return frames;
}

}  // namespace vekshot
