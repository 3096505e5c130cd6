/*
 * Picks one thing on screen for the player to do next and plans the hand's path and angle for it.
 * NextHint gathers the active objects in hierarchy order, keeps the first pressable drag and the
 * first pressable button, and prefers the drag. A drag becomes a trace through guide boxes if
 * there are live ones, else a move to a target; a button becomes a tap. PressableAt supplies the
 * starting point, so whatever is covered or off screen is passed over. Nothing is kept between
 * calls, and an empty result means no camera, no world or no candidate.
 */
#include "platform/hint/HintPlan.hpp"

#include <algorithm>
#include <cmath>

#include "platform/camera/Camera.hpp"
#include "platform/hint/HintGuide.hpp"
#include "platform/hint/HintTo.hpp"
#include "platform/input/Input.hpp"
#include "platform/input/Picking.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/object/World.hpp"
#include "platform/script/Behaviour.hpp"
#include "platform/toolkit/Toolkit.hpp"
#include "platform/ui/UI.hpp"

namespace dk {

namespace {

constexpr uint8_t kHearsTriggers =
    kHookTriggerEnter2D | kHookTriggerStay2D | kHookTriggerEnter | kHookTriggerStay;
constexpr float kHandLength = 1.05f;  // the hand's reach below its fingertip
constexpr float kEdgeMargin = 0.04f;
constexpr float kBottomStrip = 0.6f;  // the banner's strip at the foot of the screen

// True for the same object or when one is an ancestor of the other; siblings are not related.
bool Related(const SceneObject* a, const SceneObject* b) {
  for (const SceneObject* p = a; p; p = p->parentObject())
    if (p == b) return true;
  for (const SceneObject* p = b; p; p = p->parentObject())
    if (p == a) return true;
  return false;
}

// Hooks of the object's enabled scripts.
uint8_t LiveHooks(const SceneObject& o) {
  uint8_t m = 0;
  for (const Behaviour* b : o.scripts())
    if (b && b->enabled && !b->IsBeingDestroyed()) m |= b->hooks();
  return m;
}

bool Draggable(const SceneObject& o) {
  return (LiveHooks(o) & kHookTouchDrag) != 0;
}

// The handle must be live, because the script hooks are read through it unchecked.
bool Button(ObjectRef o) {
  if (auto* b = o.GetComponent<ToolkitButton>(); b && b->enabled) return true;
  if (auto* b = o.GetComponent<UIButton>(); b && b->enabled && b->interactable) return true;
  return (LiveHooks(*o.Get()) & kHookTouchDown) != 0;
}

// Only the flag on the topmost ancestor counts, whatever the object's own says.
bool Survivor(const SceneObject* o) {
  while (o->parentObject()) o = o->parentObject();
  return o->surviveLoads;
}

// Every active object, in hierarchy order.
void Walk(ObjectRef o, std::vector<ObjectRef>& out) {
  SceneObject* so = o.Get();
  // Stopping here drops the whole subtree, so callers of the list may dereference its handles.
  if (!so || !so->ActiveInHierarchy() || so->DestroyingInHierarchy()) return;
  out.push_back(o);
  for (ObjectRef c : so->children) Walk(c, out);
}

// Falls back from picture to touch box to a zero-sized box at the position, so there is always a
// centre to aim at.
Rect2 Shown(ObjectRef o, const SpriteBoxes& boxes) {
  if (auto p = PictureBox(o, boxes)) return *p;
  if (auto t = TouchBox(o)) return *t;
  Vec3 p = o.Position();
  return {{p.x, p.y}, {p.x, p.y}};
}

// The live boxes of a check group, in order.
void LiveBoxes(ObjectRef group, std::vector<Vec2>& out) {
  SceneObject* g = group.Get();
  if (!g || !g->ActiveInHierarchy()) return;
  for (ObjectRef c : g->children)
    if (auto t = TouchBox(c); t && c.ActiveInHierarchy()) out.push_back(t->center());
}

// A declared trace root: the first group under it (depth first) that has
// live boxes.
void DeclaredBoxes(ObjectRef root, std::vector<Vec2>& out, int depth = 0) {
  LiveBoxes(root, out);
  SceneObject* r = root.Get();
  // The depth limit lets groups up to four levels below the declared root be tried.
  if (!out.empty() || !r || depth > 3) return;
  for (ObjectRef c : r->children) {
    if (!c.ActiveInHierarchy()) continue;
    DeclaredBoxes(c, out, depth + 1);
    if (!out.empty()) return;
  }
}

// The group a checker in the dragged object's subtree names.
void GuideBoxes(const SceneObject& o, std::vector<Vec2>& out) {
  // HintGuide is no Component, hence the dynamic cast. A checker whose group has no live boxes
  // does not end the search.
  for (const auto& c : o.components)
    if (const auto* g = dynamic_cast<const HintGuide*>(c.get()); g && c->enabled) {
      LiveBoxes(g->HintGuideGroup(), out);
      if (!out.empty()) return;
    }
  for (ObjectRef c : o.children) {
    if (const SceneObject* so = c.Get(); so && so->ActiveInHierarchy()) GuideBoxes(*so, out);
    if (!out.empty()) return;
  }
}

// Where a drag of `o` leads by the rule: the nearest live trigger listener
// that is neither `o`'s kin nor something dragged itself.
ObjectRef NearestListener(ObjectRef o, Vec2 from, const std::vector<ObjectRef>& all,
                          const SpriteBoxes& boxes) {
  // Stays empty when nothing qualifies; of two equally near listeners the earlier in hierarchy
  // order wins.
  ObjectRef best;
  float bestD = 1e30f;
  for (ObjectRef c : all) {
    SceneObject* so = c.Get();
    if (!(LiveHooks(*so) & kHearsTriggers) || Related(so, o.Get()) || Draggable(*so)) continue;
    if (!TouchBox(c)) continue;
    Vec2 p = Shown(c, boxes).center();
    float d = std::hypot(p.x - from.x, p.y - from.y);
    if (d < bestD) bestD = d, best = c;
  }
  return best;
}

// The finger's turn for a move along `d`: leading the move, but never more
// than 45 degrees off straight up or down (a hand on its side reads badly).
float AngleFor(Vec2 d) {
  if (std::hypot(d.x, d.y) < 1e-4f) return 0;
  // 0 is straight up and positive turns left. A move right gives -90, held to -45; one right and
  // slightly down, about -96, becomes -135.
  float a = std::atan2(-d.x, d.y) * 180.0f / 3.14159265f;
  if (std::fabs(a) <= 90) return std::clamp(a, -45.0f, 45.0f);
  return a > 0 ? std::max(a, 135.0f) : std::min(a, -135.0f);
}

// Where a tap lands and shows: the part of the picture a press reaches.
Rect2 TapArea(ObjectRef o, const SpriteBoxes& boxes) {
  auto touch = TouchBox(o);
  auto pic = PictureBox(o, boxes);
  if (!touch) return Shown(o, boxes);
  if (!pic) return *touch;
  Rect2 r{{std::max(pic->min.x, touch->min.x), std::max(pic->min.y, touch->min.y)},
          {std::min(pic->max.x, touch->max.x), std::min(pic->max.y, touch->max.y)}};
  // When picture and touch box do not overlap, the touch box wins, since that is where a press
  // works.
  return r.min.x < r.max.x && r.min.y < r.max.y ? r : *touch;
}

HintPlan TapPlan(ObjectRef o, const Rect2& r, const Rect2& view) {
  HintPlan p;
  p.object = o;
  // Keeps the hand off the side edges; the view must be at least 0.8 wide for the clamp's bounds
  // to be in order.
  float x = std::clamp(r.center().x, view.min.x + 0.4f, view.max.x - 0.4f);
  // From below, finger up, when the whole hand and its reach stay clear of
  // the bottom strip (where the banner sits); else from above.
  float below = r.min.y - kEdgeMargin - kHandLength - kHintTapReach;
  // Below is also taken when the hand would not fit above, even if it then enters the strip.
  if (below >= view.min.y + kBottomStrip || r.max.y + kHandLength + kHintTapReach > view.max.y) {
    p.path = {{x, r.min.y - kEdgeMargin}};
  } else {
    p.path = {{x, r.max.y + kEdgeMargin}};
    p.angle = 180;
  }
  return p;
}

}  // namespace

std::optional<Rect2> ViewRect() {
  Camera* cam = Camera::Main();
  if (!cam) return std::nullopt;
  Vec2 size = Input::Current().screenSize;
  Vec3 a = cam->ScreenToWorld({0, 0}), b = cam->ScreenToWorld(size);
  // Sorted per axis, so the box is valid whichever way the camera maps screen corners.
  return Rect2{{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

std::optional<Vec2> PressableAt(ObjectRef o, const SpriteBoxes& boxes) {
  Camera* cam = Camera::Main();
  auto touch = TouchBox(o);
  if (!cam || !touch) return std::nullopt;
  Vec2 at = touch->center();
  // The picture's centre is where the eye goes, but it serves only if a press there hits the touch
  // box.
  if (auto pic = PictureBox(o, boxes); pic && touch->Contains(pic->center())) at = pic->center();
  Vec2 sp = cam->WorldToScreen({at.x, at.y, o.Position().z});
  Vec2 size = Input::Current().screenSize;
  // Written as a negated test so that NaN coordinates are rejected too.
  if (!(sp.x >= 0 && sp.y >= 0 && sp.x <= size.x && sp.y <= size.y)) return std::nullopt;
  auto top = TopmostUnderPointer(sp);
  // A hit on a parent or child counts as the object's own; anything else on top means it is
  // covered.
  if (!top || !Related(top->object.Get(), o.Get())) return std::nullopt;
  return at;
}

// Boxes that merely share an edge do not overlap.
bool Overlaps(const Rect2& a, const Rect2& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// Scales the line from the centre towards `from` until it meets the nearer side, then adds the
// margin. For a 2 × 2 target at the origin and `from` (3, 4), t is 0.25, giving (0.75, 1); a
// margin of 0.04 makes it (0.774, 1.032).
Vec2 EdgeTowards(const Rect2& target, Vec2 from, float margin) {
  Vec2 c = target.center(), h = target.size();
  h = {h.x / 2, h.y / 2};
  Vec2 d{from.x - c.x, from.y - c.y};
  float len = std::hypot(d.x, d.y);
  // From the very centre there is no direction, so straight down is used.
  if (len < 1e-4f) d = {0, -1}, len = 1;
  float tx = std::fabs(d.x) > 1e-6f ? h.x / std::fabs(d.x) : 1e30f;
  float ty = std::fabs(d.y) > 1e-6f ? h.y / std::fabs(d.y) : 1e30f;
  float t = std::min(tx, ty);
  return {c.x + d.x * t + d.x / len * margin, c.y + d.y * t + d.y / len * margin};
}

std::optional<HintPlan> NextHint(const SpriteBoxes& boxes) {
  World* w = World::Current();
  auto view = ViewRect();
  if (!w || !view) return std::nullopt;
  std::vector<ObjectRef> all;
  for (ObjectRef r : w->Roots()) Walk(r, all);

  // Drags first, then buttons.
  const ObjectRef* pick[2] = {nullptr, nullptr};
  Vec2 at[2];
  for (const ObjectRef& o : all) {
    SceneObject* so = o.Get();
    if (Survivor(so)) continue;
    const HintTo* h = o.GetComponent<HintTo>();
    // A disabled HintTo counts as absent, so its skip flag has no effect either.
    if (h && !h->enabled) h = nullptr;
    if (h && h->skip) continue;
    // A declared target or trace makes the object a drag even without a drag hook.
    bool drags = Draggable(*so) || (h && (h->to || h->trace));
    int rank = drags ? 0 : Button(o) ? 1 : -1;
    if (rank < 0 || pick[rank]) continue;
    // An unpressable object leaves its place open for the next one. `pick` points into `all`,
    // which must not grow from here on.
    if (auto p = PressableAt(o, boxes)) pick[rank] = &o, at[rank] = *p;
  }
  for (int rank = 0; rank < 2; ++rank) {
    if (!pick[rank]) continue;
    ObjectRef o = *pick[rank];
    Vec2 start = at[rank];
    const HintTo* h = o.GetComponent<HintTo>();
    if (h && !h->enabled) h = nullptr;
    HintPlan p;
    p.object = o;
    // An object here only for its declared `to` skips tracing and goes straight to the drag.
    if (Draggable(*o.Get()) || (h && h->trace)) {
      p.kind = HintPlan::Kind::Trace;
      p.path = {start};
      std::vector<Vec2> guide;
      if (h && h->trace) DeclaredBoxes(h->trace, guide);
      if (guide.empty()) GuideBoxes(*o.Get(), guide);
      p.path.insert(p.path.end(), guide.begin(), guide.end());
      // More than the start means guide boxes were found; otherwise kind and path are overwritten
      // below.
      if (p.path.size() > 1) return p;
    }
    if (rank == 1) {
      Rect2 area = h && h->at ? Shown(h->at, boxes) : TapArea(o, boxes);
      return TapPlan(o, area, *view);
    }
    p.kind = HintPlan::Kind::Drag;
    p.target = h && h->to ? h->to : NearestListener(o, start, all, boxes);
    // Without a target the hand just moves up 1.2, held 0.3 under the view's top: from 4 with the
    // top at 5 it ends at 4.7.
    Vec2 end{start.x, std::min(start.y + 1.2f, view->max.y - 0.3f)};
    if (p.target) end = EdgeTowards(Shown(p.target, boxes), start, kEdgeMargin);
    p.path = {start, end};
    p.angle = AngleFor({end.x - start.x, end.y - start.y});
    return p;
  }
  return std::nullopt;
}

}  // namespace dk
