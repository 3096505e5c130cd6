#include "cream/DrawLine.hpp"

#include <cstdio>

#include "platform/base/Log.hpp"
#include "platform/camera/Camera.hpp"
#include "platform/input/Input.hpp"
#include "platform/object/ClassInfo.hpp"

namespace dk::game {

namespace {
std::string VecText(dk::Vec3 v) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", double(v.x), double(v.y), double(v.z));
  return buf;
}
}  // namespace

void DrawLine::Update() {
  const dk::PointerState& touch = input().pointer();
  dk::Camera* main = dk::Camera::Main();
  dk::Camera* cam = thisCamera.GetComponent<dk::Camera>();
  if (!main || !cam) return;  // nothing to turn touches into points
  if (touch.down) OpenLine(main->ScreenToWorld(touch.position, 0));
  if (touch.held) {
    dk::Vec3 v = cam->ScreenToWorld(touch.position, cam->nearClipPlane);
    if (AddPoint(v)) dk::LogInfo(VecText(v));
  }
  // A release without a last move still ends the line, so the next stroke starts clean.
  if (touch.up) ResetLine();
}

DK_REGISTER_CLASS(DrawLine) {
  RegisterCreamLine(c);
}

}  // namespace dk::game
