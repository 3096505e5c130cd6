/*
 * Drives the oven through Open, Close and the New routine that Close starts. No flag records the
 * step; progress lives in the named scene objects, mainly the sprite and sorting order of "Glass".
 * New is a fixed timeline, so its waits must stay in step with the tweens they follow.
 */
#include "core/SceneThree.hpp"

#include "game/ContentList.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/base/Log.hpp"
#include "platform/object/ClassInfo.hpp"
#include "platform/physics/Colliders.hpp"
#include "platform/render/Sprites.hpp"
#include "platform/toolkit/Toolkit.hpp"
#include "platform/tween/Tween.hpp"

namespace dk::game {

namespace {
constexpr PlainStep kStep{PlainStep::Hint::Rotate, {40, 0, -72.2f}, 1.0f, "touch", false, -1};
constexpr size_t kGlassOpen = 0, kGlassClosed = 1;
constexpr float kBarIn = 0, kBarOut = 10, kMarkerEnd = 3.66f;
constexpr int kGlassOverTin = 10, kGlassUnderTin = 1;
const dk::Vec3 kTinOut{0, -1.88f, 0};
constexpr float kButtonIn = 2.25f;

dk::ObjectRef Named(const char* name) {
  return dk::ObjectRef::Find(name);
}
void PlaySound(const char* name) {
  Named(name).Get<dk::AudioSource>().Play();
}
}  // namespace

SceneThree::SceneThree() : PlainChainScene(kStep) {}

void SceneThree::ShowGlass(size_t i) const {
  // A glass with no sprite of its own stays as it is.
  if (const std::string* s = ContentAt(Change, long(i), "SceneThree.Change"))
    Named("Glass").Get<dk::SpriteRenderer>().sprite = *s;
}

void SceneThree::Open() {
  PlaySound("touch");
  // Zero scale over zero seconds hides the hint at once; the endless rotation begun by the shared
  // Start is not stopped here.
  dk::Tween::Scale(Named("hand"), dk::Vec3{0, 0, 0}, 0);
  Named("Bowl").Get<dk::BoxCollider3D>().enabled = true;
  dk::Tween::Fade(Named("hand1"), 1, 0);
  ShowGlass(kGlassOpen);
}

void SceneThree::Close() {
  ShowGlass(kGlassClosed);
  dk::Tween::Fade(Named("hand"), 0, 0);
  dk::Tween::Fade(Named("hand1"), 0, 0);
  // The glass must draw above the tin while the door is shut; New lowers it again before the tin
  // comes out.
  Named("Glass").Get<dk::SpriteRenderer>().sortingOrder = kGlassOverTin;
  dk::Tween::MoveX(Named("LoadingBar"), kBarIn, 0.5f).SetEase(dk::Ease::OutBack);
  StartRoutine(New());
}

dk::Routine SceneThree::New() {
  // Equals the slide time Close gives the bar, so the marker sets off once the bar is in place.
  co_await dk::Wait(0.5f);
  // The marker is found by position, as first child of the bar's first child, so reordering those
  // children breaks the lookup.
  dk::ObjectRef marker = Named("LoadingBar").Child(0).Child(0);
  dk::Tween::MoveX(marker, kMarkerEnd, kBakeSeconds).SetEase(dk::Ease::Linear);
  marker.Child(0).Get<dk::ParticleEmitter>().Play();
  PlaySound("Tick");
  // Tween and wait share kBakeSeconds, so the baked sprite appears just as the marker reaches its
  // end.
  co_await dk::Wait(kBakeSeconds);

  dk::ObjectRef layer = Named("Layer");
  layer.Get<dk::ToolkitSprite>().SetSprite("afterbaked");
  ShowGlass(kGlassOpen);
  co_await dk::Wait(0.5f);

  PlaySound("Comp");
  dk::Tween::MoveX(Named("LoadingBar"), kBarOut, 0.5f).SetEase(dk::Ease::OutBack);
  Named("effectsPartical").Get<dk::ParticleEmitter>().Play();
  layer.Child(0).Get<dk::ParticleEmitter>().Play();
  co_await dk::Wait(1);

  // Reached 0.5 + 7 + 0.5 + 1 = 9 s after Close. The order drops first, or the tin would slide out
  // behind the glass.
  Named("Glass").Get<dk::SpriteRenderer>().sortingOrder = kGlassUnderTin;
  dk::Tween::Move(Named("Bowl"), kTinOut, 0.5f);
  dk::Tween::MoveX(Named("Button"), kButtonIn, 1).SetEase(dk::Ease::Linear);
  dk::ObjectRef p = Named("P");
  p.Get<dk::ParticleEmitter>().Play();
  p.Get<dk::AudioSource>().Play();
}

DK_REGISTER_CLASS(SceneThree) {
  c.Looks({"hand", "touch", "hand1", "Glass", "Bowl", "LoadingBar", "Tick", "Layer", "Comp",
           "effectsPartical", "Button", "P"});
  c.Field("Change", &SceneThree::Change);
  c.Handler("Open", &SceneThree::Open)
      .Handler("Close", &SceneThree::Close)
      .Handler("Next", &SceneThree::Next)
      .Handler("New", &SceneThree::New);
}

}  // namespace dk::game
