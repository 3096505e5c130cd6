// CreamLine: what the two line drawers share (the piping bag's DragDrop2D and
// the free-hand DrawLine): a line copy under `lineParent` per stroke, the
// stroke's points, and writing only the points added since the last update.
#pragma once

#include <vector>

#include "platform/math/Vec.hpp"
#include "platform/object/ClassInfo.hpp"
#include "platform/script/Behaviour.hpp"

namespace dk::game {

class CreamLine : public dk::Behaviour {
 public:
  // Content.
  dk::ObjectRef line;        // template with a LineRenderer, copied per stroke
  dk::ObjectRef lineParent;  // holds the line copies
  float startWidth = 1;
  float endWidth = 1;
  float threshold = 0.001f;  // how far the point moves before it joins the line
  // The cream's colour; a clear one (alpha 0) keeps the template's.
  dk::Color color{0, 0, 0, 0};
  // Internal.
  std::vector<dk::Vec3> linePoints;
  dk::ObjectRef thisCamera;
  int lineCount = 0;
  dk::Vec3 lastPos{3.4028235e38f, 3.4028235e38f, 3.4028235e38f};
  dk::ObjectRef currLine;
  bool isDrawLine = false;

  // Remembers the main camera as `thisCamera`.
  void Awake() override;
  // Opens a new line copy whose first point is `first` (room for it is made
  // before it is written), in `color` when one is set. False without a template.
  bool OpenLine(dk::Vec3 first);
  // `p` joins the stroke when it is more than `threshold` from the last
  // point; true when it did.
  bool AddPoint(dk::Vec3 p);
  void UpdateLine();
  void ResetLine();
};

// Registers the fields every line drawer takes from content.
template <class T>
void RegisterCreamLine(dk::ClassBuilder<T>& c) {
  c.Field("line", &T::line)
      .Field("lineParent", &T::lineParent)
      .Field("startWidth", &T::startWidth)
      .Field("endWidth", &T::endWidth)
      .Field("threshold", &T::threshold)
      .Field("color", &T::color);
}

}  // namespace dk::game
