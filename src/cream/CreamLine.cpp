/*
 * Keeps a stroke as a list of points and copies them into a LineRenderer. OpenLine creates the
 * copy and sets isDrawLine; until then AddPoint stores points without drawing them.
 */
#include "cream/CreamLine.hpp"

#include "platform/camera/Camera.hpp"
#include "platform/object/World.hpp"
#include "platform/render/Sprites.hpp"

namespace dk::game {

void CreamLine::Awake() {
  dk::Camera* cam = dk::Camera::Main();
  thisCamera = cam ? cam->gameObject() : dk::ObjectRef();
}

bool CreamLine::OpenLine(dk::Vec3 first) {
  if (!line) return false;
  currLine = world().Instantiate(line);
  currLine.SetParent(lineParent, true);
  if (auto* r = currLine.GetComponent<dk::LineRenderer>()) {
    r->SetPositionCount(1);
    r->SetPosition(0, first);
    if (color.a > 0) r->color = color;
  }
  isDrawLine = true;
  return true;
}

bool CreamLine::AddPoint(dk::Vec3 p) {
  // The huge starting lastPos lets a first point through; later ones must move past the threshold.
  if (dk::Distance(lastPos, p) <= threshold) return false;
  lastPos = p;
  linePoints.push_back(p);
  if (isDrawLine) UpdateLine();
  return true;
}

void CreamLine::UpdateLine() {
  dk::LineRenderer* r = currLine.GetComponent<dk::LineRenderer>();
  if (!r) return;  // wiped by a pass handler
  r->startWidth = startWidth;
  r->endWidth = endWidth;
  int n = int(linePoints.size());
  r->SetPositionCount(n);
  // Earlier points are already in the renderer: with lineCount 3 and n 5, only 3 and 4 are
  // written.
  for (int i = lineCount; i < n; ++i) r->SetPosition(i, linePoints[size_t(i)]);
  lineCount = n;
}

void CreamLine::ResetLine() {
  linePoints.clear();
  isDrawLine = false;
}

}  // namespace dk::game
