/*
 * Counts the markers the held pointer passes over and ends the cutting step when enough are gone.
 * FixedUpdate casts a ray, filters the hit by tag and removes the marker, and Finish then clears
 * the cutting objects and starts the closing animation. Progress lives in GameManager: CountRay
 * holds the hits, and Raycast tells whether the cut is over.
 */
#include "eating/RayCastCount.hpp"

#include <string>

#include "eating/RaycastCheck6.hpp"
#include "feedback/FollowMouse.hpp"
#include "game/GameManager.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/base/Log.hpp"
#include "platform/input/Input.hpp"
#include "platform/object/ClassInfo.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/render/Sprites.hpp"
#include "platform/toolkit/Toolkit.hpp"
#include "platform/tween/Tween.hpp"

namespace dk::game {

namespace {
constexpr float kReach = 100;
constexpr const char* kMarkerTag = "bee";
const dk::Vec3 kKnifeAway{1000, 0, -6};
constexpr float kButtonIn = 2.35f;
}  // namespace

void RayCastCount::Start() {
  gameObject().SetTag(kMarkerTag);
  gameObject().SetName("ColliderContainer");
}

void RayCastCount::FixedUpdate() {
  GameManager& gm = GameManager::Instance();
  const dk::PointerState& p = input().pointer();
  // Finish raises Raycast, so a further physics step cannot count or finish again.
  if (gm.Raycast != 0 || !p.held) return;
  dk::RaycastHit hit;
  if (!dk::Physics::Raycast(p.position, kReach, hit) || hit.tag != kMarkerTag) return;
  // The counter's own object carries the markers' tag; it is never a marker.
  if (hit.object == gameObject()) return;
  // Gone at once, so the next step's ray passes through to what lies behind.
  if (hit.collider3D) hit.object.RemoveComponentPtr(hit.collider3D);
  // Tested before the increment: counting from 0, hits 1 to 30 see 0 to 29, and the 31st sees 30
  // and finishes. That last marker is still counted and destroyed below.
  if (gm.CountRay == kMarkersBeforeFinish) Finish();
  gm.CountRay += 1;
  hit.object.Destroy();
}

void RayCastCount::Finish() {
  GameManager& gm = GameManager::Instance();
  dk::ObjectRef cake = dk::ObjectRef::Find("CakeCream");
  // Stops the stamping first, so no new cut line appears under Holder after it is emptied below.
  cake.Get<RaycastCheck6>().enabled = false;
  cake.Get<dk::BoxCollider3D>().enabled = false;

  gameObject().Destroy();
  dk::ObjectRef::Find("Cutt2").Destroy();
  dk::ObjectRef::Find("Holder").DestroyChildren();
  gm.Raycast += 1;
  dk::LogInfo(std::to_string(gm.Raycast));

  dk::ObjectRef knife = dk::ObjectRef::Find("Knif");
  knife.Get<dk::ToolkitSprite>().SetSprite("knife");
  dk::ObjectRef::Find("Knif1").Get<dk::ToolkitSprite>().SetSprite("knife");
  // Must go before the tween: while the finger is held, FollowMouse would keep pulling the knife
  // back and setting its z to 0.
  knife.RemoveComponent<FollowMouse>();
  dk::Tween::Move(knife, kKnifeAway, 1);

  dk::Tween::LocalMoveX(dk::ObjectRef::Find("Cutt3"), 0, 1).SetEase(dk::Ease::Linear);
  dk::ObjectRef::Find("Come").Get<dk::AudioSource>().Play();
  // The one-second delay equals the length of Cutt3's slide, so the button starts moving as the
  // piece arrives.
  dk::Tween::MoveX(dk::ObjectRef::Find("Button"), kButtonIn, 1)
      .SetEase(dk::Ease::Linear)
      .SetDelay(1);
  dk::ObjectRef sparkle = dk::ObjectRef::Find("P1");
  sparkle.Get<dk::ParticleEmitter>().Play();
  sparkle.Get<dk::AudioSource>().Play();
}

DK_REGISTER_CLASS(RayCastCount) {
  c.Looks({"CakeCream", "Cutt2", "Holder", "Knif", "Knif1", "Cutt3", "Come", "Button", "P1"});
}

}  // namespace dk::game
