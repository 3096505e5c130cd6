/*
 * Turns the current pointer position into a world point at a given depth through the main camera.
 */
#include "ingredients/Follow.hpp"

#include "platform/camera/Camera.hpp"
#include "platform/input/Input.hpp"

namespace dk::game {

dk::Vec3 TouchWorldPoint(float depth) {
  const dk::Camera* cam = dk::Camera::Main();
  if (!cam) return {};
  return cam->ScreenToWorld(dk::Input::Current().pointer().position, depth);
}

}  // namespace dk::game
