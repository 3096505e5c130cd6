/*
 * Converts the current pointer position through the main camera, so callers must test the result
 * before use: without a camera it is empty.
 */
#include "game/TouchPoint.hpp"

#include "platform/base/Log.hpp"
#include "platform/camera/Camera.hpp"
#include "platform/input/Input.hpp"

namespace dk::game {

std::optional<dk::Vec3> TouchWorldPoint(float depth) {
  dk::Camera* cam = dk::Camera::Main();
  if (!cam) {
    dk::LogWarn("touch: the scene has no camera; the touch is ignored");
    return std::nullopt;
  }
  return cam->ScreenToWorld(dk::Input::Current().pointer().position, depth);
}

}  // namespace dk::game
