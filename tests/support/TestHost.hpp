// A headless host on a fixture content folder, with in-memory settings.
#pragma once

#include <string>

#include "platform/host/Host.hpp"

namespace dk::test {

inline std::string Fixture(const std::string& name) {
  return std::string(DK_FIXTURES_DIR) + "/" + name;
}

inline HostConfig FixtureConfig(const std::string& fixture = "basic") {
  HostConfig c;
  c.contentDir = Fixture(fixture);
  return c;
}

// The shipped content folder (its text catalogues), in language `lang`.
inline HostConfig ShippedConfig(const std::string& lang = "en") {
  HostConfig c;
  c.contentDir = std::string(DK_SOURCE_DIR) + "/content";
  c.lang = lang;
  return c;
}

// The host with its build order read and `scene` loaded (if given).
struct TestHost {
  explicit TestHost(const std::string& scene = "", const std::string& fixture = "basic")
      : host(FixtureConfig(fixture)) {
    host.LoadBuildOrder();
    if (!scene.empty()) host.LoadSceneNow(scene);
  }
  void Frames(int n, float dt = 1.0f / 60) { host.RunFrames(n, dt); }
  Host host;
};

}  // namespace dk::test
