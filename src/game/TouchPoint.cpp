#include "game/TouchPoint.hpp"

#include "platform/base/Log.hpp"
#include "platform/camera/Camera.hpp"
#include "platform/input/Input.hpp"

namespace dk::game {

std::optional<dk::Vec3> TouchWorldPoint(const dk::Input& input, float depth) {
  dk::Camera* cam = dk::Camera::Main();
  if (!cam) {
    dk::LogWarn("touch: the scene has no camera; the touch is ignored");
    return std::nullopt;
  }
  return cam->ScreenToWorld(input.pointer().position, depth);
}

}  // namespace dk::game
