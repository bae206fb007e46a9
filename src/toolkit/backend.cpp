#include "toolkit/backend.h"

namespace vk {
namespace {

std::unique_ptr<Backend>& installed() {
  static std::unique_ptr<Backend> instance;
  return instance;
}

}  // namespace

void set_backend(std::unique_ptr<Backend> b) {
  installed() = std::move(b);
}

Backend* backend() {
  return installed().get();
}

}  // namespace vk
