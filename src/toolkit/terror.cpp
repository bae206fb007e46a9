#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "toolkit/backend.h"
#include "toolkit/vc.h"

void vcTerror(const char* format, ...) {
  // The terminal comes back first, so the text lands on a normal screen.
  if (vk::Backend* b = vk::backend()) b->stop();
  char text[1024];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format ? format : "", args);
  va_end(args);
  std::printf("\nTERMINAL ERROR: %s\n", text);
  std::fflush(stdout);
  std::exit(1);
}
