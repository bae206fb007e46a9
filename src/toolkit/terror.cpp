#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "text/printable.h"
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
  // The text may name outside input (TERM): its control bytes are shown, not obeyed.
  std::printf("\nTERMINAL ERROR: %s\n", vktext::printable_text(text).c_str());
  std::fflush(stdout);
  std::exit(1);
}
