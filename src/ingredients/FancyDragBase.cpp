/*
 * Turns the touch into a target for the drag scripts and supplies the small operations they share.
 * TakeOffset has to run at the press, because Target adds the stored offset to each later touch
 * point. The colour helpers write through a pointer and change nothing when the object has no
 * colour to paint.
 */
#include "ingredients/FancyDragBase.hpp"

#include <algorithm>

#include "feedback/Rotstion.hpp"
#include "game/TouchPoint.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/input/Input.hpp"
#include "platform/physics/Colliders.hpp"
#include "platform/render/Sprites.hpp"
#include "platform/tween/HashTween.hpp"
#include "platform/tween/Paint.hpp"

namespace dk::game {

dk::Vec3 FancyDragBase::TouchWorld() const {
  // Without a camera the object stays where it is.
  return TouchWorldPoint(input(), screenPoint.z).value_or(gameObject().Position() - offset);
}

void FancyDragBase::TakeOffset() {
  // Cleared first because TouchWorld subtracts the offset when there is no camera; an old value
  // would otherwise survive the next line.
  offset = {};
  offset = gameObject().Position() - TouchWorld();
}

namespace drag {

bool Inside(float v, float lo, float hi) {
  return lo < v && v < hi;
}

float Clamp(float v, float lo, float hi) {
  return std::min(std::max(v, lo), hi);
}

void SetColor(dk::ObjectRef o, dk::Color c) {
  if (!o.Require()) return;
  if (dk::Color* paint = dk::PaintColor(o)) *paint = c;
}

void SetAlpha(dk::ObjectRef o, float a) {
  if (!o.Require()) return;
  if (dk::Color* paint = dk::PaintColor(o)) paint->a = a;
}

void PlayAudio(std::string_view name) {
  dk::ObjectRef::Find(name).Get<dk::AudioSource>().Play();
}

void PlayParticles(std::string_view name) {
  dk::ObjectRef::Find(name).Get<dk::ParticleEmitter>().Play();
}

// A 2D collider is looked for only when there is no 3D one, so one call removes at most one.
void RemoveBoxCollider(dk::ObjectRef o) {
  if (auto* c = o.GetComponent<dk::Collider3D>())
    o.RemoveComponentPtr(c);
  else if (auto* c2 = o.GetComponent<dk::Collider2D>())
    o.RemoveComponentPtr(c2);
}

void RemoveWobble(dk::ObjectRef o) {
  o.RemoveComponent<Rotstion>();
  o.RemoveComponent<dk::HashTween>();
}

void SetCursorVisible(dk::Input& input, bool visible) {
  input.cursorVisible = visible;
}

}  // namespace drag
}  // namespace dk::game
