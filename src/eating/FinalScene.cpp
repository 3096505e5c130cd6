#include "eating/FinalScene.hpp"

#include "eating/AlbumCamera.hpp"
#include "eating/Bites.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/object/ClassInfo.hpp"
#include "platform/object/World.hpp"
#include "platform/render/Sprites.hpp"

namespace dk::game {

namespace {
// Crumbs whose template has no emitter still go after this long.
constexpr float kCrumbLifeWithoutEmitter = 2.0f;
// An emitter's sparks fade for a second after its duration.
constexpr float kSparkFade = 1.0f;
}  // namespace

bool FinalScene::InEatingArea(float x, float y) {
  return x > -22.2f && x < 22.2f && y > -22.3f && y < 22.0f;
}

void FinalScene::AddMask(float x, float y) {
  if (!InEatingArea(x, y)) return;
  dk::ObjectRef::Find("eat").Get<dk::AudioSource>().Play();
  if (AlbumCamera* cam = FindAlbumCamera()) cam->Hide();  // a photo shows the whole dessert
  dk::ObjectRef parent = dk::ObjectRef::Find("ToppingParentEat");
  PlaceBite(dk::ObjectRef::Find("DepthMask"), {x, y, 0}, parent);
  dk::ObjectRef crumbs = PlaceBite(dk::ObjectRef::Find("Particle"), {x, y, 0}, parent);
  if (!crumbs) return;
  // Crumbs are an effect, not the eaten dessert: they leave when it ends, so
  // a long meal does not pile up emitters.
  float life = kCrumbLifeWithoutEmitter;
  if (auto* e = crumbs.GetComponent<dk::ParticleEmitter>()) {
    e->Play();
    life = e->loop ? kCrumbLifeWithoutEmitter : e->duration + kSparkFade;
  }
  crumbs.Destroy(life);
  while (!crumbs_.empty() && !crumbs_.front()) crumbs_.pop_front();  // gone by themselves
  crumbs_.push_back(crumbs);
  if (crumbs_.size() > kMaxCrumbs) {
    crumbs_.front().Destroy();
    crumbs_.pop_front();
  }
}

DK_REGISTER_CLASS(FinalScene) {
  c.Looks({"eat", "ToppingParentEat", "DepthMask", "Particle"});
}

}  // namespace dk::game
