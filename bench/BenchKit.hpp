// What the benches share: a quiet host on a content folder and the median of
// timed samples.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/host/Host.hpp"

namespace dk::bench {

// A headless host on `contentDir`, its build order read, not echoing its log.
inline std::unique_ptr<dk::Host> QuietHost(std::string contentDir) {
  dk::HostConfig cfg;
  cfg.contentDir = std::move(contentDir);
  auto host = std::make_unique<dk::Host>(cfg);
  host->log().echo = false;
  host->LoadBuildOrder();
  return host;
}

// The median of `v` (reordered); 0 when empty.
inline double Median(std::vector<double>& v) {
  if (v.empty()) return 0;
  std::nth_element(v.begin(), v.begin() + long(v.size() / 2), v.end());
  return v[v.size() / 2];
}

}  // namespace dk::bench
