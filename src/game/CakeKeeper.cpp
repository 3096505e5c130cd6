#include "game/CakeKeeper.hpp"

#include <algorithm>
#include <cmath>

#include "game/EndScreens.hpp"
#include "game/GameManager.hpp"
#include "platform/base/Log.hpp"
#include "platform/object/ClassInfo.hpp"
#include "platform/render/Sprites.hpp"

namespace dk::game {

namespace {
// A piece this far from the base is still waiting beside the cake (a layer
// before its jump, the hero before he flies), not part of it.
constexpr float kReachX = 2.2f, kReachY = 4.0f;
constexpr float kSeen = 0.05f;  // alpha or scale below this shows nothing
}  // namespace

void CakeKeeper::Start() {
  slotKinds_.assign(Slots.size(), KeptPiece::Kind::Cream);
  for (size_t i = 0; i < Slots.size() && i < SlotKinds.size(); ++i)
    slotKinds_[i] = static_cast<KeptPiece::Kind>(std::clamp(SlotKinds[i], 0, 2));
  const KeptCake& kept = GameManager::Instance().cake;
  if (!Slots.empty() && kept.line == line && !kept.Empty()) Dress(kept);
}

void CakeKeeper::Update() {
  // Every frame, so the record is whatever the last frame before the
  // hand-over showed, however the scene is left.
  if (record) ReadInto(GameManager::Instance().cake);
}

void CakeKeeper::Dress(const KeptCake& cake) {
  slotKinds_.resize(Slots.size());
  // A scene with a base of its own shows the kept base's look on it; every
  // other piece goes onto the next slot.
  std::vector<const KeptPiece*> rest;
  for (const KeptPiece& p : cake.pieces) {
    auto* own = Base ? Base.GetComponent<dk::SpriteRenderer>() : nullptr;
    if (p.kind == KeptPiece::Kind::Base && own) {
      own->sprite = p.sprite;
      own->color = p.color;
      if (p.size.x > 0 && p.size.y > 0) own->size = p.size;
      continue;
    }
    rest.push_back(&p);
  }
  if (rest.size() > Slots.size())
    dk::LogWarn("CakeKeeper on \"" + gameObject().Name() + "\": " + std::to_string(rest.size()) +
                " kept pieces, " + std::to_string(Slots.size()) +
                " slots; the top ones are left out");
  for (size_t i = 0; i < Slots.size(); ++i) {
    dk::ObjectRef slot = Slots[i];
    if (i >= rest.size()) {
      slot.SetActive(false);
      continue;
    }
    const KeptPiece& p = *rest[i];
    auto* sr = slot.GetComponent<dk::SpriteRenderer>();
    if (!sr) {
      dk::LogWarn("CakeKeeper: slot \"" + slot.Name() + "\" has no SpriteRenderer; skipped");
      continue;
    }
    slot.SetActive(true);
    sr->enabled = true;
    sr->sprite = p.sprite;
    sr->color = p.color;
    sr->size = p.size;
    // On an end screen the bitten edge shows only inside the dessert's
    // outline: the slot's outline follows the piece it now shows.
    if (dk::ObjectRef outline = slot.FindChild(kBiteShape))
      if (auto* mask = outline.GetComponent<dk::SpriteMask>()) {
        mask->sprite = p.sprite;
        mask->size = p.size;
      }
    Vec3 at = slot.LocalPosition();
    slot.SetLocalPosition({p.offset.x, p.offset.y, at.z});
    slot.SetLocalEulerAngles({0, 0, p.turn});
    slot.SetLocalScale({1, 1, 1});
    slotKinds_[i] = p.kind;
  }
}

bool CakeKeeper::Piece(dk::ObjectRef piece, KeptPiece::Kind kind, KeptPiece& p) const {
  if (!piece || !piece.ActiveInHierarchy()) return false;  // a scene may have no base of its own
  auto* sr = piece.GetComponent<dk::SpriteRenderer>();
  if (!sr || !sr->enabled || sr->color.a < kSeen) return false;
  if (sr->maskInteraction == dk::MaskInteraction::VisibleInsideMask) return false;  // not revealed
  Vec3 scale = piece.LossyScale();
  Vec3 frame = Anchor ? Anchor.LossyScale() : Vec3{1, 1, 1};
  if (std::fabs(scale.x) < kSeen || std::fabs(scale.y) < kSeen) return false;
  Vec3 local = Anchor ? Anchor.InverseTransformPoint(piece.Position()) : piece.Position();
  if (std::fabs(local.x) > kReachX || std::fabs(local.y) > kReachY) return false;
  p.kind = kind;
  p.sprite = sr->sprite;  // into the string already there: no allocation once warm
  p.color = sr->color;
  p.offset = {local.x, local.y};
  float fx = std::fabs(frame.x) < kSeen ? 1 : frame.x,
        fy = std::fabs(frame.y) < kSeen ? 1 : frame.y;
  p.size = {sr->size.x * scale.x / fx, sr->size.y * scale.y / fy};
  float turn = piece.EulerAngles().z - (Anchor ? Anchor.EulerAngles().z : 0);
  p.turn = std::fmod(turn + 540.f, 360.f) - 180.f;
  return true;
}

void CakeKeeper::ReadInto(KeptCake& cake) const {
  // Runs every frame: the buffers keep their room, so a warm read allocates nothing.
  size_t n = 0;
  auto take = [&](dk::ObjectRef o, KeptPiece::Kind kind) {
    if (n == drawn_.size()) drawn_.emplace_back();
    if (Piece(o, kind, drawn_[n].piece))
      drawn_[n++].order = o.GetComponent<dk::SpriteRenderer>()->sortingOrder;
  };
  for (size_t i = 0; i < Slots.size(); ++i) take(Slots[i], SlotKind(i));
  take(Base, KeptPiece::Kind::Base);
  for (dk::ObjectRef o : Layers) take(o, KeptPiece::Kind::Layer);
  for (dk::ObjectRef o : Creams) take(o, KeptPiece::Kind::Cream);
  order_.resize(n);
  for (size_t i = 0; i < n; ++i) order_[i] = i;
  std::stable_sort(order_.begin(), order_.end(),
                   [&](size_t a, size_t b) { return drawn_[a].order < drawn_[b].order; });
  cake.line = line;
  cake.pieces.resize(n);
  for (size_t i = 0; i < n; ++i) cake.pieces[i] = drawn_[order_[i]].piece;
}

KeptCake CakeKeeper::Read() const {
  KeptCake cake;
  ReadInto(cake);
  return cake;
}

DK_REGISTER_CLASS(CakeKeeper) {
  c.Field("line", &CakeKeeper::line)
      .Field("Anchor", &CakeKeeper::Anchor)
      .Field("Base", &CakeKeeper::Base)
      .Field("Layers", &CakeKeeper::Layers)
      .Field("Creams", &CakeKeeper::Creams)
      .Field("Slots", &CakeKeeper::Slots)
      .Field("SlotKinds", &CakeKeeper::SlotKinds)
      .Field("record", &CakeKeeper::record);
}

}  // namespace dk::game
