/*
 * Plays the timed sequence that follows when an ingredient or the batter bowl reaches its
 * receiver. PourFor picks one table row by the body's name and awaits the routine for that row's
 * kind. The routines first take the body away from the finger, then start tweens that run on their
 * own while fixed waits decide when the next stage begins. Changing a tween's length therefore
 * means checking the waits beside it. NamesLookedUp and IndexUse report which scene objects and
 * list entries a row depends on, so they have to follow the routines.
 */
#include "ingredients/Pour.hpp"

#include <algorithm>

#include "feedback/brindle.hpp"
#include "game/ContentList.hpp"
#include "game/GameManager.hpp"
#include "game/Switches.hpp"
#include "ingredients/BFCol.hpp"
#include "ingredients/Drag.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/physics/Colliders.hpp"
#include "platform/render/Sprites.hpp"
#include "platform/tween/Tween.hpp"

namespace dk::game {

using brindle_namespace::brindle;
using dk::Ease;
using dk::ObjectRef;
using dk::Vec3;
namespace Tween = dk::Tween;

namespace {

constexpr float kOffScreenX = 8;
#include "ingredients/PotPour.inl"

Vec3 At(dk::Vec2 p) {
  return {p.x, p.y, 0};  // two-component targets have z 0
}

void PlayEffects(ObjectRef o) {
  if (auto* p = o.GetComponent<dk::ParticleEmitter>()) p->Play();
  if (auto* a = o.GetComponent<dk::AudioSource>()) a->Play();
}

void JumpIn(ObjectRef o, dk::Vec2 to) {
  Tween::Jump(o, At(to), 1, 1, 1).SetEase(Ease::InOutBack);
}

// A layer name wins over the index. With neither, the result is an empty reference, which Pour and
// Butter test before they use it.
ObjectRef Layer(const BowlState& bowl, const PourRow& row, const char* cls) {
  if (row.layerName) return ObjectRef::Find(row.layerName);
  if (row.layer < 0) return {};
  return ContentRef(bowl.BowlInItems, row.layer, std::string(cls) + ".BowlInItems");
}

// Brings in the container for the next step, either by growing it in place or by a hop to
// `nextTo`. For Scale, `nextTo` is a size and not a position. An entry that yields no object ends
// the call quietly.
void BringNext(const BowlState& bowl, const PourRow& row, const char* cls) {
  if (row.nextKind == NextKind::None) return;
  ObjectRef item = ContentRef(bowl.Items, row.next, std::string(cls) + ".Items");
  if (!item) return;
  if (row.nextKind == NextKind::Scale) {
    Tween::Scale(item, Vec3{row.nextTo.x, row.nextTo.y, 0}, 1).SetEase(Ease::InBack);
    return;
  }
  JumpIn(item, row.nextTo);
  if (row.nextChildJump)
    Tween::LocalJump(item.Child(1), {0.25f, 0.882f, 0}, 1, 1, 1)
        .SetEase(Ease::InOutBack)
        .SetDelay(0.5f);
}

}  // namespace

void BowlBump(ObjectRef self) {
  Tween::PunchRotation(self, {20, 20, 0}, 0.5f, 1, 0.5f).SetEase(Ease::OutBack);
  Tween::PunchScale(self, {0.2f, 0.2f, 0}, 0.5f, 1, 0.5f).SetEase(Ease::OutBack);
}

// Stage 1: out of the hand, over the bowl, tilted.
void TakeAndTilt(ObjectRef body, dk::Vec2 at, float tilt, bool destroyAnimator) {
  // Dragging ends before the hop starts, since a drag frame would set the position against the
  // tween. RecipeRow also counts a container as added once its drag script is gone, so its tick
  // comes at the start of the pour.
  brindle::hit(body);
  RemoveDragScripts(body);
  if (destroyAnimator) body.RemoveComponent<dk::Animator>();
  SetCollidersEnabled(body, false);
  // Applies to rows that keep their animator: it is switched off, not removed.
  if (auto* a = body.GetComponent<dk::Animator>()) a->enabled = false;
  JumpIn(body, at);
  Tween::Rotate(body, {0, 0, tilt}, 1).SetEase(Ease::InOutBack);
}

namespace {

// The pour is over: the stream that `mask` uncovered (its sprite siblings in
// the pour frame) goes, or it would fly off with the container still hanging
// from its spout.
void StopStream(ObjectRef mask) {
  // An empty mask or one without a parent leaves nothing to hide. Only the renderers of the
  // siblings are switched off; the objects themselves stay.
  ObjectRef frame = mask ? mask.Parent() : ObjectRef{};
  if (!frame) return;
  for (int i = 0, n = frame.ChildCount(); i < n; ++i)
    if (ObjectRef part = frame.Child(i); part != mask)
      if (auto* r = part.GetComponent<dk::SpriteRenderer>()) r->enabled = false;
}

// Stage 3: a sound, the container flies off, the bowl wobbles.
void SendOff(BowlState& bowl, ObjectRef leaving) {
  bowl.PlayRandomSound();
  Tween::MoveX(leaving, kOffScreenX, 1).SetEase(Ease::InBack);
  BowlBump(bowl.gameObject());
}

// With the default W of 0.5 the stream starts halfway through the one-second tilt. Mask and layer
// then both take 3 s, matching the second wait, so the container leaves 3.5 s after the start,
// just as the bowl is full and the next item comes in.
dk::Routine Pour(BowlState& bowl, ObjectRef body, const PourRow& row, const char* cls) {
  TakeAndTilt(body, row.P, row.R, row.destroyAnimator);
  co_await dk::Wait(row.W);
  if (row.mask) {
    ObjectRef mask = ObjectRef::Find(row.mask);
    if (row.maskOnY)
      Tween::LocalMoveY(mask, row.maskTo, 3).SetEase(Ease::Linear);
    else
      Tween::LocalMoveX(mask, row.maskTo, 3).SetEase(Ease::Linear);
  }
  if (row.hideChild3)
    if (auto* r = body.Child(3).GetComponent<dk::SpriteRenderer>()) r->enabled = false;
  if (row.sugarSpoon) Tween::Fade(body.Child(0), 0, 2);
  if (ObjectRef layer = Layer(bowl, row, cls)) Tween::Fade(layer, 1, 3);
  PlayEffects(body.Child(row.effectsChild));
  co_await dk::Wait(3);
  if (row.mask) StopStream(ObjectRef::Find(row.mask));
  // For the sugar spoon the body is a child of the jar, so the parent is sent off and takes the
  // spoon with it.
  SendOff(bowl, row.sugarSpoon ? body.Parent() : body);
  if (row.disableBowl)
    if (ObjectRef b = ObjectRef::Find("bowl"))
      if (auto* c = b.GetComponent<dk::BoxCollider2D>()) c->enabled = false;
  BringNext(bowl, row, cls);
}

dk::Routine Butter(BowlState& bowl, ObjectRef body, const PourRow& row, const char* cls) {
  TakeAndTilt(body, row.P, row.R, row.destroyAnimator);
  Tween::Scale(body, Vec3{1.3f, 1.3f, 0}, 2).SetEase(Ease::Linear);
  // Shorter than the 2 s growth above: the butter is hidden three quarters of the way through, and
  // its layer appears at once instead of fading in.
  co_await dk::Wait(1.5f);
  bowl.PlayRandomSound();
  ObjectRef::Find("click_6").Get<dk::AudioSource>().Play();
  body.SetActive(false);
  if (ObjectRef layer = Layer(bowl, row, cls)) layer.SetActive(true);
  BringNext(bowl, row, cls);
  BowlBump(bowl.gameObject());
}

// The crack itself and what follows it come from the egg's animation
// (StopAni.StopEggUnicorn).
dk::Routine Egg(ObjectRef body, const PourRow& row) {
  brindle::hit(body);
  RemoveDragScripts(body);
  SetCollidersEnabled(body, false);
  Tween::LocalMove(body, At(row.P), 1).SetEase(Ease::InOutBack);
  co_await dk::Wait(1);
  // The wait equals the length of the move, so the sound and the animation start when the egg has
  // arrived. This routine brings in no next item; StopEggUnicorn does that once both eggs are
  // done.
  ObjectRef::Find("Egg drop").Get<dk::AudioSource>().Play();
  if (auto* a = body.GetComponent<dk::Animator>()) a->enabled = true;
}

dk::Routine Vanilla(BowlState& bowl, ObjectRef body, const PourRow& row, const char* cls) {
  TakeAndTilt(body, row.P, row.R, row.destroyAnimator);
  co_await dk::Wait(row.W);
  if (auto* r = body.Child(0).GetComponent<dk::SpriteRenderer>()) r->enabled = false;
  ObjectRef drop = Layer(bowl, row, cls);
  // The drop grows for 3 s, but its sprite is switched on only after the first second, a third of
  // the way through. The bottle leaves at that moment while the drop goes on growing.
  Tween::Scale(drop, Vec3{1, 1, 0}, 3).SetEase(Ease::Linear);
  co_await dk::Wait(1);
  if (auto* r = drop.GetComponent<dk::SpriteRenderer>()) r->enabled = true;
  bowl.PlayRandomSound();
  if (auto* a = body.Child(1).GetComponent<dk::AudioSource>()) a->Stop();
  BowlBump(bowl.gameObject());
  Tween::MoveX(body, kOffScreenX, 1).SetEase(Ease::InBack);
  BringNext(bowl, row, cls);
}

dk::Routine Salt(BowlState& bowl, ObjectRef body, const PourRow& row, const char* cls) {
  constexpr int kShakes = 4;
  TakeAndTilt(body, row.P, row.R, row.destroyAnimator);
  co_await dk::Wait(row.W);
  PlayEffects(body.Child(0));
  for (int i = 0; i < kShakes; ++i) {
    // Each pass waits for the hop only, and the move back to P.y overlaps the next pass. Four
    // shakes thus take 4 s, and the last move down is still running when the shaker flies off
    // sideways.
    Tween::Jump(body, {row.P.x, 2.42f, 0}, 1, 1, 1).SetEase(Ease::OutBounce);
    co_await dk::Wait(1);
    Tween::MoveY(body, row.P.y, 1).SetEase(Ease::InBounce);
  }
  SendOff(bowl, body);
  BringNext(bowl, row, cls);
  // The last ingredient: the bowl takes nothing more.
  SetCollidersEnabled(bowl.gameObject(), false);
}

// The dotted arrow from the bowl to the pot ("bar") shows the child where to
// drag; while the bowl pours, and while no pot waits under it, it would look
// like batter hanging in the air.
void ShowPourHint(bool on) {
  if (auto* r = ObjectRef::Find("bar").GetComponent<dk::SpriteRenderer>()) r->enabled = on;
}

// The batter bowl tips over a pot; `mask` is how far its stream uncovers.
void TipIntoPot(ObjectRef body) {
  ShowPourHint(false);
  JumpIn(body, kPotPour);
  Tween::Rotate(body, kPotTilt, 1).SetEase(Ease::InOutBack);
}
void PourIntoPot(ObjectRef body, float maskTo, const char* potin) {
  // The mask is done after 3 s, but the batter layer starts half a second late and is full at 3.5
  // s, so it is still fading in when the callers' 3 s wait ends.
  Tween::LocalMoveX(ObjectRef::Find("Mask"), maskTo, 3).SetEase(Ease::Linear);
  Tween::MoveY(body, 1.4f, 1).SetEase(Ease::Linear);
  Tween::Fade(ObjectRef::Find(potin), 1, 3).SetDelay(0.5f);
  PlayEffects(body.Child(2));
}

// The receiver here is a pot, so `bowl.gameObject()` is the pot and `body` is the batter bowl.
dk::Routine FirstPotOf(BowlState& bowl, ObjectRef body) {
  ObjectRef pot = bowl.gameObject();
  brindle::hit(body);
  // Faded out at once but not destroyed; EmptyBowlInto destroys it at the last pour.
  if (ObjectRef hand = ObjectRef::Find("hand-in")) Tween::Fade(hand, 0, 0);
  // PourFor selects by name, so a later call matches the row for the new name. The row for this
  // pour was chosen before the rename.
  body.SetName("BowlBaking1");
  RemoveDragScripts(body);
  // Only the trigger goes: the pot's button keeps its own collider.
  pot.RemoveComponent<dk::BoxCollider2D>();
  TipIntoPot(body);
  co_await dk::Wait(0.5f);
  PourIntoPot(body, kFirstPourMaskTo, "Potin");
  co_await dk::Wait(3);
  bowl.PlayRandomSound();
  Tween::Move(body, {-1.49f, 1.96f, 0}, 0.2f).SetEase(Ease::InOutBack);
  Tween::Rotate(body, {0, 0, 0}, 0.2f).SetEase(Ease::InOutBack);
  BowlBump(pot);
  // Counted from here, the first move runs from 0.5 to 1.5 s and the second, with the shrink, from
  // 1 to 2 s. The 2 s wait below ends as they finish, and only then does the next pot slide in.
  Tween::Move(pot, {0, -2.05f, 0}, 1).SetEase(Ease::InBack).SetDelay(0.5f);
  Tween::Move(pot, {2.13f, 1.41f, 0}, 1).SetEase(Ease::OutBack).SetDelay(1);
  Tween::Scale(pot, Vec3{0.4f, 0.4f, 0}, 1).SetEase(Ease::OutBack).SetDelay(1);
  co_await dk::Wait(2);
  // The hint and the call to Once wait for the slide to end, so the arrow never points at an empty
  // place.
  Tween::MoveX(ObjectRef::Find("Pot1"), 0, 1).SetEase(Ease::OutBack).OnComplete([] {
    ShowPourHint(true);
    if (auto* pot1 = dk::ObjectRef::Find("Pot1").GetComponent<BFCol>()) pot1->Once();
  });
}

// The last (or only) pour of the batter bowl into `potin`: the bowl tips in,
// pours, and goes; its hint and bar go with it.
dk::Routine EmptyBowlInto(BowlState& bowl, ObjectRef body, const char* potin) {
  brindle::hit(body);
  if (ObjectRef hand = ObjectRef::Find("hand-in")) hand.Destroy();
  RemoveDragScripts(body);
  SetCollidersEnabled(body, false);
  TipIntoPot(body);
  co_await dk::Wait(0.5f);
  PourIntoPot(body, kLastPourMaskTo, potin);
  co_await dk::Wait(3);
  StopStream(ObjectRef::Find("Mask"));
  // Comes after TipIntoPot, which still looks up "bar" to hide it. ShowPourHint has no arrow to
  // work on after this.
  ObjectRef::Find("bar").Destroy();
  SendOff(bowl, body);
}

dk::Routine SecondPot(BowlState& bowl, ObjectRef body) {
  ObjectRef pot = bowl.gameObject();
  co_await EmptyBowlInto(bowl, body, "Potin1");
  // Both pots settle side by side at half size by 1.5 s; the oven starts to slide in at 1.8 s,
  // after they have come to rest.
  Tween::Move(pot, {-1.26f, -2.05f, 0}, 1).SetEase(Ease::InBack).SetDelay(0.5f);
  Tween::Scale(pot, Vec3{0.5f, 0.5f, 0}, 1).SetEase(Ease::OutBack).SetDelay(0.5f);
  ObjectRef first = ObjectRef::Find("Pot");
  Tween::Move(first, {1.34f, -2.05f, 0}, 1).SetEase(Ease::InBack).SetDelay(0.5f);
  Tween::Scale(first, Vec3{0.5f, 0.5f, 0}, 1).SetEase(Ease::OutBack).SetDelay(0.5f);
  Tween::MoveX(ObjectRef::Find("oven"), 0, 1).SetEase(Ease::OutBack).SetDelay(1.8f);
}

dk::Routine OnePot(BowlState& bowl, ObjectRef body) {
  ObjectRef pot = bowl.gameObject();
  co_await EmptyBowlInto(bowl, body, "Potin");
  Tween::Move(pot, {0, -2.05f, 0}, 1).SetEase(Ease::InBack).SetDelay(0.5f);
  Tween::MoveX(ObjectRef::Find("oven"), 0, 1).SetEase(Ease::OutBack).SetDelay(1);
}

}  // namespace

// `bowl`, the rows and `cls` are held by reference or pointer across the waits, so all of them
// must outlive the routine.
dk::Routine PourFor(BowlState& bowl, ObjectRef body, std::span<const PourRow> rows,
                    const char* cls) {
  // A copy: the routine waits, and the body may be renamed or gone by then.
  const std::string name = body.Name();  // NOLINT(performance-unnecessary-copy-initialization)
  // The first row that names the body plays, and nothing after it: a renamed
  // batter bowl must not also run the second pot's pour into this one.
  auto row =
      std::find_if(rows.begin(), rows.end(), [&](const PourRow& r) { return name == r.name; });
  if (row == rows.end()) co_return;
  switch (row->kind) {
    case PourKind::Pour:
      co_await Pour(bowl, body, *row, cls);
      break;
    case PourKind::Butter:
      co_await Butter(bowl, body, *row, cls);
      break;
    case PourKind::Egg:
      co_await Egg(body, *row);
      break;
    case PourKind::Vanilla:
      co_await Vanilla(bowl, body, *row, cls);
      break;
    case PourKind::Salt:
      co_await Salt(bowl, body, *row, cls);
      break;
    case PourKind::FirstPot:
      co_await FirstPotOf(bowl, body);
      break;
    case PourKind::SecondPot:
      // When OneTime is false the matched row does nothing: the body keeps its drag scripts and no
      // later row is tried.
      if (GameManager::Instance().OneTime) co_await SecondPot(bowl, body);
      break;
    case PourKind::OnePot:
      co_await OnePot(bowl, body);
      break;
  }
}

// Has to match the lookups in the routines above: a new Find there needs its name here. "hand-in"
// and "bowl" are left out, and the routines check for their absence.
std::vector<std::string> NamesLookedUp(const PourRow& row) {
  std::vector<std::string> n;
  if (row.mask) n.emplace_back(row.mask);
  if (row.layerName) n.emplace_back(row.layerName);
  switch (row.kind) {
    case PourKind::Butter:
      n.emplace_back("click_6");
      break;
    case PourKind::Egg:
      n.emplace_back("Egg drop");
      break;
    case PourKind::FirstPot:
      n.insert(n.end(), {"Mask", "Potin", "Pot1", "bar"});
      break;
    case PourKind::SecondPot:
      n.insert(n.end(), {"Mask", "Potin1", "bar", "Pot", "oven"});
      break;
    case PourKind::OnePot:
      n.insert(n.end(), {"Mask", "Potin", "bar", "oven"});
      break;
    default:
      break;
  }
  return n;
}

// Reports only indices that are really read. A row with layer 4 and a layer name gives -1, because
// Layer never reaches the index; `next` likewise counts only when BringNext would use it.
RowIndexUse IndexUse(const PourRow& row) {
  RowIndexUse u;
  if (!row.layerName) u.bowlInItems = row.layer;
  if (row.nextKind != NextKind::None) u.items = row.next;
  return u;
}

}  // namespace dk::game
