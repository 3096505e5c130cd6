#include "platform/gl/Decoders.hpp"

#include <cassert>

namespace dk::gl {

namespace {
Decoders* current = nullptr;
}

void SetDecoders(Decoders* d) {
  current = d;
}

Decoders& GetDecoders() {
  assert(current && "the shell sets its decoders before drawing");
  return *current;
}

bool SavePng(const Image& img, const std::string& path, std::string& error) {
  if (img.w <= 0 || img.h <= 0) {
    error = "nothing was drawn";
    return false;
  }
  return GetDecoders().SavePng(img, path, error);
}

}  // namespace dk::gl
