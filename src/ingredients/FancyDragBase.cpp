#include "ingredients/FancyDragBase.hpp"

#include <algorithm>

#include "feedback/Rotstion.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/camera/Camera.hpp"
#include "platform/input/Input.hpp"
#include "platform/physics/Colliders.hpp"
#include "platform/render/Sprites.hpp"
#include "platform/tween/HashTween.hpp"
#include "platform/tween/Paint.hpp"

namespace dk::game {

ActionEvent::Token ActionEvent::Add(std::function<void()> fn) {
  subscribers_.emplace_back(next_, std::move(fn));
  return next_++;
}

void ActionEvent::Remove(Token token) {
  std::erase_if(subscribers_, [token](const auto& s) { return s.first == token; });
}

void ActionEvent::Raise() const {
  // A subscriber may unsubscribe while it runs.
  auto copy = subscribers_;
  for (const auto& s : copy) s.second();
}

dk::Vec3 FancyDragBase::TouchWorld() const {
  dk::Camera* cam = dk::Camera::Main();
  if (!cam) return gameObject().Position() - offset;
  return cam->ScreenToWorld(dk::Input::Current().pointer().position, screenPoint.z);
}

void FancyDragBase::TakeOffset() {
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

void SetCursorVisible(bool visible) {
  dk::Input::Current().cursorVisible = visible;
}

}  // namespace drag
}  // namespace dk::game
