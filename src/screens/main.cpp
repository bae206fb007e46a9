// The program on the terminal.
#include "screens/program.h"
#include "study/history_recording.h"
#include "toolkit/backend.h"
#include "toolkit/terminal/terminal_backend.h"

int main() {
  vk::set_backend(make_terminal_backend());
  start_study_history({.recording = true});
  return vekstudy_main();
}
