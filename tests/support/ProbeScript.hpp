// A script for engine tests: records its hooks into a shared trace.
#pragma once

#include <string>
#include <vector>

#include "platform/object/World.hpp"
#include "platform/script/Behaviour.hpp"

namespace dk::test {

std::vector<std::string>& Trace();

class ProbeScript : public Behaviour {
 public:
  std::string label;
  bool survive = false;
  ObjectRef target;
  std::vector<ObjectRef> targets;
  int hits = 0;

  void Awake() override;
  void Start() override;
  void Update() override;
  void Hit() { ++hits; }
  void HitBy(int n) { hits += n; }
};

}  // namespace dk::test
