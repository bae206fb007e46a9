// The program on the terminal.
#include "screens/program.h"
#include "toolkit/backend.h"
#include "toolkit/terminal/terminal_backend.h"

int main() {
  vk::set_backend(make_terminal_backend());
  return vekstudy_main();
}
