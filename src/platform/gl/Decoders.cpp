#include "platform/gl/Decoders.hpp"

#include <cassert>
#include <filesystem>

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
  std::error_code ec;  // a folder that cannot be made fails the write, which says so
  std::filesystem::path parent = std::filesystem::path(path).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  return GetDecoders().SavePng(img, path, error);
}

}  // namespace dk::gl
