// Helpers of the edit form's objects.
#include <cstring>

#include "toolkit/entry_field.h"
#include "toolkit/vc.h"

int vcPutFldBuf(VCOBJ field, const void* address) {
  // Only numeric fields reload; any other object keeps what it holds.
  if (auto* f = dynamic_cast<vk::EntryField*>(field)) {
    f->load(static_cast<const int16_t*>(address));
    f->draw();
  }
  return 0;
}

void vcEmpty(char* buffer, int n) {
  if (buffer == nullptr || n <= 0) return;
  std::memset(buffer, ' ', static_cast<std::size_t>(n - 1));
  buffer[n - 1] = '\0';
}
