// The content lints' set-up: the shipped content folder, and a quiet
// headless host on it with the build order read.
#pragma once

#include <memory>
#include <string>

#include "platform/host/Host.hpp"

namespace dk::test {

inline std::string ShippedContent() {
  return std::string(DK_SOURCE_DIR) + "/content";
}

inline std::unique_ptr<Host> ShippedHost() {
  HostConfig cfg;
  cfg.contentDir = ShippedContent();
  auto host = std::make_unique<Host>(cfg);
  host->log().echo = false;
  host->LoadBuildOrder();
  return host;
}

}  // namespace dk::test
