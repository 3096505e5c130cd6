// DrawLine: free-hand cream that follows the touch anywhere on the screen.
// A touch opens a line copy under `lineParent`; every held frame adds the
// touch point once it has moved more than `threshold`; the release ends it.
#pragma once

#include <vector>

#include "platform/math/Vec.hpp"
#include "platform/script/Behaviour.hpp"

namespace dk::game {

class DrawLine : public dk::Behaviour {
 public:
  dk::ObjectRef line;
  dk::ObjectRef lineParent;
  float startWidth = 1;
  float endWidth = 1;
  float threshold = 0.001f;
  std::vector<dk::Vec3> linePoints;
  dk::ObjectRef thisCamera;
  int lineCount = 0;
  dk::Vec3 lastPos{3.4028235e38f, 3.4028235e38f, 3.4028235e38f};
  dk::ObjectRef currLine;
  bool isDrawLine = false;

  void Awake() override;
  void Update() override;

  void UpdateLine();
  void ResetLine();
};

}  // namespace dk::game
