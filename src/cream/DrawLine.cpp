#include "cream/DrawLine.hpp"

#include <cstdio>

#include "platform/base/Log.hpp"
#include "platform/camera/Camera.hpp"
#include "platform/input/Input.hpp"
#include "platform/object/ClassInfo.hpp"
#include "platform/object/World.hpp"
#include "platform/render/Sprites.hpp"

namespace dk::game {

namespace {
std::string VecText(dk::Vec3 v) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", double(v.x), double(v.y), double(v.z));
  return buf;
}
}  // namespace

void DrawLine::Awake() {
  dk::Camera* cam = dk::Camera::Main();
  thisCamera = cam ? cam->gameObject() : dk::ObjectRef();
}

void DrawLine::Update() {
  const dk::PointerState& touch = dk::Input::Current().pointer();
  dk::Camera* main = dk::Camera::Main();
  dk::Camera* cam = thisCamera.GetComponent<dk::Camera>();
  if (!main || !cam) return;  // nothing to turn touches into points
  if (touch.down) {
    dk::World* w = dk::World::Current();
    currLine = w ? w->Instantiate(line) : dk::ObjectRef();
    currLine.SetParent(lineParent, true);
    if (auto* r = currLine.GetComponent<dk::LineRenderer>()) {
      r->SetPositionCount(1);  // room for the first point before it is written
      r->SetPosition(0, main->ScreenToWorld(touch.position, 0));
    }
    isDrawLine = true;
  }
  if (touch.held) {
    dk::Vec3 v = cam->ScreenToWorld(touch.position, cam->nearClipPlane);
    if (dk::Distance(lastPos, v) > threshold) {
      lastPos = v;
      dk::LogInfo(VecText(v));
      linePoints.push_back(v);
      if (isDrawLine) UpdateLine();
    }
  }
  // A release without a last move still ends the line, so the next stroke starts clean.
  if (touch.up) ResetLine();
}

void DrawLine::UpdateLine() {
  dk::LineRenderer* r = currLine.GetComponent<dk::LineRenderer>();
  if (!r) return;
  r->startWidth = startWidth;
  r->endWidth = endWidth;
  int n = int(linePoints.size());
  r->SetPositionCount(n);
  for (int i = lineCount; i < n; ++i) r->SetPosition(i, linePoints[size_t(i)]);
  lineCount = n;
}

void DrawLine::ResetLine() {
  linePoints.clear();
  isDrawLine = false;
}

DK_REGISTER_CLASS(DrawLine) {
  c.Field("line", &DrawLine::line)
      .Field("lineParent", &DrawLine::lineParent)
      .Field("startWidth", &DrawLine::startWidth)
      .Field("endWidth", &DrawLine::endWidth)
      .Field("threshold", &DrawLine::threshold);
}

}  // namespace dk::game
