/*
 * Keeps the back end in the toolkit state; backend() lends a pointer.
 */
#include "toolkit/backend.h"

#include "toolkit/toolkit_state.h"

namespace vk {

void set_backend(std::unique_ptr<Backend> b) {
  toolkit().backend = std::move(b);
}

Backend* backend() {
  return toolkit().backend.get();
}

}  // namespace vk
