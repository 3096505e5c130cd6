#include "ingredients/Drag.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "feedback/brindle.hpp"
#include "game/ContentList.hpp"
#include "game/GameManager.hpp"
#include "ingredients/BFCol.hpp"
#include "ingredients/UnicornCol.hpp"
#include "ingredients/UnicornMixing.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/host/Host.hpp"
#include "platform/object/ClassInfo.hpp"
#include "platform/physics/Colliders.hpp"
#include "platform/tween/Tween.hpp"

namespace dk::game {

using brindle_namespace::brindle;

// The bowl is given as a function, not a pointer, because it must be looked up in whichever scene
// is loaded when mixing starts.
const DragVariant Drag::kVariant = {
    "Drag", false, false,
    1.0f,   false, false,
    true,   8,     []() -> BowlState* { return dk::FindObjectOfType<UnicornCol>(); }};
const DragVariant BFDrag::kVariant = {
    "BFDrag", true, true,
    0.0f,     true, true,
    false,    9,    []() -> BowlState* { return dk::FindObjectOfType<BFCol>(); }};

namespace {

// Limits of the two tools that move inside a box.
struct NameLimit {
  const char* name;
  float minX, maxX, minY, maxY;
};
// The x range of "rolling-pil" is only 0.01 wide, so it moves practically up and down: a drag to
// (1.4, 2.5) ends at (0.01, 1.81).
constexpr std::array<NameLimit, 2> kLimits = {{
    {"rolling-pil", 0.0f, 0.01f, -2.21f, 1.81f},
    {"Mixer-1", -1.35f, 1.12f, -0.39f, 1.81f},
}};

// Lipstick and nail pieces: dropped onto their target, they are applied.
using Feedback = void (*)(dk::ObjectRef target);
void Hit(dk::ObjectRef t) {
  brindle::hit(t);
}
struct TagTarget {
  const char* tag;
  const char* target;
  std::array<Feedback, 2> feedback;
};
// Tags must match exactly, and the two feedback calls run in the order listed: "Lip1" praises
// before the hit, the others after it.
const std::array<TagTarget, 5> kTagTargets = {{
    {"Lip", "BottoMain", {Hit, [](dk::ObjectRef) { brindle::very_good(); }}},
    {"Lip1", "Mid", {[](dk::ObjectRef) { brindle::good_job(); }, Hit}},
    {"Lip2", "Top", {Hit, [](dk::ObjectRef) { brindle::splendid(); }}},
    {"Nail1", "Top1", {Hit, [](dk::ObjectRef) { brindle::amazing_u(); }}},
    {"Nail2", "Base1", {Hit, [](dk::ObjectRef) { brindle::amazing(); }}},
}};

// A renderer's world bounds are its size, scaled, centred on its object. Only
// the piece's pivot counts, and strictly inside: a pivot on the edge misses.
bool StrictlyInside(dk::ObjectRef goal, const dk::SpriteRenderer& r, dk::Vec3 p) {
  // The absolute value keeps mirrored sprites working: width 2 at scale -1.5 gives a half width of
  // 1.5, so a goal at x = 4 accepts 2.5 < x < 5.5.
  dk::Vec3 c = goal.Position(), sc = goal.LossyScale();
  float hx = std::abs(r.size.x * sc.x) * 0.5f, hy = std::abs(r.size.y * sc.y) * 0.5f;
  return c.x - hx < p.x && p.x < c.x + hx && c.y - hy < p.y && p.y < c.y + hy;
}

// A panel of pieces whose last piece has just been applied would stay on
// screen empty, close cross and all: it goes with its last piece.
void CloseIfLastPiece(dk::ObjectRef piece) {
  dk::ObjectRef panel = piece.Parent();
  if (!panel) return;
  for (int i = 0, n = panel.ChildCount(); i < n; ++i) {
    dk::ObjectRef other = panel.Child(i);
    if (other != piece && HasDragScript(other)) return;
  }
  panel.SetActive(false);
}

void EnableAnimator(dk::ObjectRef o, bool on) {
  if (auto* a = o.GetComponent<dk::Animator>()) a->enabled = on;
}
void EnableRenderer(dk::ObjectRef o, bool on) {
  if (auto* r = o.GetComponent<dk::SpriteRenderer>()) r->enabled = on;
}

}  // namespace

void RemoveDragScripts(dk::ObjectRef o) {
  o.RemoveComponent<Drag>();
  o.RemoveComponent<BFDrag>();
}

// A script that is already being destroyed counts as absent, although GetComponent may still
// return it.
bool HasDragScript(dk::ObjectRef o) {
  auto live = [](dk::Component* c) { return c && !c->IsBeingDestroyed(); };
  return live(o.GetComponent<Drag>()) || live(o.GetComponent<BFDrag>());
}

// Picks the animator parameter that starts the mixing. The cookie flag wins for both classes;
// otherwise Drag has one fixed name and BFDrag goes by the scene's build index, so reordering the
// build list means changing these cases. An empty result tells MixingStart to set no parameter.
std::string DragBehaviour::MixingParameter() const {
  if (GameManager::Instance().cookiesmould) return "Mixing";
  if (!variant_->paramByBuildIndex) return "unicornmixing";
  switch (dk::ActiveSceneBuildIndex()) {
    case 26:
      return "Bf1";
    case 25:
      return "Bf";
    case 28:
      return "B2";
    default:
      return "";
  }
}

// An entry missing from MixerSp is reported and the current sprite stays.
void DragBehaviour::SetOwnSprite(size_t entry) {
  const std::string* s =
      ContentAt(MixerSp, long(entry), std::string(variant_->className) + ".MixerSp");
  if (!s) return;
  if (auto* r = gameObject().GetComponent<dk::SpriteRenderer>()) r->sprite = *s;
}

void DragBehaviour::OnTouchDown() {
  dk::ObjectRef self = gameObject();
  TakeOffset();
  PST = self.Position();
  drag::SetCursorVisible(input(), true);
  ReactToPress();
  ActionDownEvent.Invoke();
}

void DragBehaviour::ReactToPress() {
  dk::ObjectRef self = gameObject();
  const std::string& name = self.Name();
  if (name == "Mixer" || name == "MixerColorUnicorn") {
    SetOwnSprite(0);
  } else if (name == "Blender" || name == "Blender1") {
    EnableAnimator(self.Child(0), true);
    EnableRenderer(self.Child(1), false);
    if (name == "Blender") dk::Tween::Rotate(self, {0, 0, 0}, 0.5f);
  } else if (name == "Mixer-1") {
    if (variant_->mixerScaleOnPress && !one) {
      dk::LogDebug("one");
      dk::Tween::Scale(mix3, dk::Vec3{1, 1, 1}, 0).SetEase(dk::Ease::Flash);
    }
    EnableAnimator(self, true);
    UnicornMixing* m = UnicornMixing::Instance();
    // While CheckMixer is set the mixer keeps its present sprite, here and on release; in a scene
    // without UnicornMixing the swap takes place.
    if (!m || !m->CheckMixer) SetOwnSprite(1);
  } else if (name == "PipingBeg") {
    dk::ObjectRef::Find("Creaming").Get<dk::AudioSource>().Play();
    if (auto* c = self.Child(0).GetComponent<dk::BoxCollider2D>()) c->enabled = true;
  } else if (name == "PipingBegNew") {
    dk::Tween::Rotate(self, {0, 0, 0}, 0).SetEase(dk::Ease::Linear);
  } else if (name == "Sugar1" && variant_->sugar1Reactions) {
    dk::Tween::Fade(self.Child(0), 1, 0);
  }
}

// The order matters: the piece moves first, then tag targets are tested at the unclamped point,
// and only a piece that is still live is limited to its box and drives its tool.
void DragBehaviour::OnTouchDrag() {
  dk::ObjectRef self = gameObject();
  dk::Vec3 target = Target();
  self.SetPosition(target);
  ApplyTagTargets(target);
  if (!self.IsValid() || !enabled) return;  // applied: the piece is gone
  const std::string& name = self.Name();
  auto limit = std::find_if(kLimits.begin(), kLimits.end(),
                            [&](const NameLimit& l) { return name == l.name; });
  if (limit != kLimits.end()) {
    target.x = std::clamp(target.x, limit->minX, limit->maxX);
    target.y = std::clamp(target.y, limit->minY, limit->maxY);
    self.SetPosition(target);
    if (name == "rolling-pil") {
      RollingFeedback();
    } else {
      if (variant_->fadeMix3OnMixerDrag) dk::Tween::Fade(mix3, 1, 0);
      MixingFeedback();
    }
  }
  ActionMoveEvent.Invoke();
}

void DragBehaviour::ApplyTagTargets(dk::Vec3 target) {
  dk::ObjectRef self = gameObject();
  std::string tag = self.Tag();
  for (const TagTarget& t : kTagTargets) {
    if (tag != t.tag) continue;
    dk::ObjectRef goal = dk::ObjectRef::Find(t.target);
    auto* r = goal.GetComponent<dk::SpriteRenderer>();
    if (!r) {
      goal.Require();
      return;
    }
    if (!StrictlyInside(goal, *r, target)) return;
    self.Destroy();
    enabled = false;
    CloseIfLastPiece(self);
    for (Feedback fb : t.feedback) fb(goal);
    dk::ObjectRef::Find("effectsPartical").Get<dk::ParticleEmitter>().Play();
    r->enabled = true;
    return;
  }
}

void DragBehaviour::ToolRunning() {
  Bar.SetActive(true);
  EnableAnimator(Bar, true);
  auto& sound = Part.object.Get<dk::AudioSource>();
  // Runs at every drag step, so sound and particles start only when idle; otherwise each step
  // would start them again.
  if (!sound.isPlaying()) sound.Play();
  if (!Part->IsPlaying()) Part->Play();
}

void DragBehaviour::RollingFeedback() {
  ToolRunning();
  dk::Tween::Fade(mix3, 1, variant_->rollingFadeSeconds);
  EnableAnimator(mix3, true);
}

void DragBehaviour::MixingFeedback() {
  ToolRunning();
  UnicornMixing* m = UnicornMixing::Instance();
  // CheckAni limits the start to the first mixing step. The null test belongs here because
  // MixingStart uses the instance without checking it.
  if (m && !m->CheckAni) MixingStart();
  if (variant_->mix3RendererEachFrame) EnableRenderer(mix3, true);
  EnableAnimator(mix3, true);
}

void DragBehaviour::MixingStart() {
  UnicornMixing* m = UnicornMixing::Instance();
  std::string param = MixingParameter();
  if (!param.empty()) {
    m->Mixingani->SetBool(param, true);
    // BFDrag's cookie branch switches the parameter only.
    if (!(variant_->paramByBuildIndex && param == "Mixing")) {
      EnableAnimator(mix3, true);
      EnableRenderer(mix3, true);
    }
  }
  if (variant_->paramByBuildIndex) dk::Tween::Fade(mix3, 1, 0);
  if (BowlState* bowl = variant_->bowl()) {
    // Hides the first layers of the bowl, as many as the variant says. A list that is too short
    // yields empty handles, which are reported and skipped.
    for (size_t i = 0; i < variant_->bowlLayersHidden; ++i)
      if (dk::ObjectRef layer = ContentRef(bowl->BowlInItems, long(i),
                                           std::string(variant_->className) + ".BowlInItems"))
        layer.SetActive(false);
  } else {
    ReportShortList(std::string(variant_->className) + ".bowl", 0);
  }
  EnableAnimator(mix3, true);
  // Set even when no bowl or parameter was found, so the start is not repeated at each drag step.
  m->CheckAni = true;
}

void DragBehaviour::OnTouchUp() {
  drag::SetCursorVisible(input(), true);
  gameObject().SetPosition(PST);
  ReactToRelease();
  ActionUpEvent.Invoke();
}

void DragBehaviour::ReactToRelease() {
  dk::ObjectRef self = gameObject();
  const std::string& name = self.Name();
  if (name == "Mixer-1" || name == "rolling-pil") {
    if (name == "Mixer-1") {
      EnableAnimator(self, false);
      UnicornMixing* m = UnicornMixing::Instance();
      if (!m || !m->CheckMixer) SetOwnSprite(0);
    }
    // Reverses ToolRunning, except that Bar stays active and visible with its animation halted.
    // The next drag step starts everything again.
    Part.object.Get<dk::AudioSource>().Pause();
    Part->Stop();
    EnableAnimator(mix3, false);
    EnableAnimator(Bar, false);
  } else if (name == "PipingBeg") {
    dk::ObjectRef::Find("Creaming").Get<dk::AudioSource>().Pause();
    if (auto* c = self.Child(0).GetComponent<dk::BoxCollider2D>()) c->enabled = false;
  } else if (name == "Sugar1" && variant_->sugar1Reactions) {
    dk::Tween::Fade(self.Child(0), 0, 0);
  } else if (name == "PipingBegNew") {
    // Rests tilted at 21.91 degrees; the next press turns it upright again.
    dk::Tween::Rotate(self, {0, 0, 21.91f}, 0).SetEase(dk::Ease::Linear);
  }
}

namespace {
// One template for both classes, so their content fields cannot drift apart.
template <class T>
void RegisterDrag(dk::ClassBuilder<T>& c) {
  c.Looks(brindle::LookupNames());
  c.Field("mix3", &DragBehaviour::mix3)
      .Field("Bar", &DragBehaviour::Bar)
      .Field("Part", &DragBehaviour::Part)
      .Field("MixerSp", &DragBehaviour::MixerSp);
}
}  // namespace

DK_REGISTER_CLASS(Drag) {
  RegisterDrag(c);
}
DK_REGISTER_CLASS(BFDrag) {
  RegisterDrag(c);
}

}  // namespace dk::game
