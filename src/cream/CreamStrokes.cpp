/*
 * Tests points against the boxes of a guide and uses the result to sort finished strokes: strays
 * fade out, the others are destroyed or kept. The piping bag asks the same point test with margin
 * 0 before it opens a line, while settling allows half the stroke's width.
 */
#include "cream/CreamStrokes.hpp"

#include <vector>

#include "platform/physics/Colliders.hpp"
#include "platform/render/Sprites.hpp"
#include "platform/tween/Tween.hpp"

namespace dk::game {

namespace {
bool MostlyOnGuide(const dk::LineRenderer& line, dk::ObjectRef guide) {
  // A stroke with no points also counts as on the guide, so `wipe` decides what happens to it.
  if (!guide || line.points.empty()) return true;
  const float margin = line.startWidth * 0.5f;  // a stroke's edge on the box still counts
  size_t on = 0;
  for (dk::Vec3 p : line.points)
    if (OnGuide(p, guide, margin)) ++on;
  // Exactly half is enough: 3 of 6 points gives 6 >= 6, while 2 of 5 gives 4 >= 5 and fails.
  return on * 2 >= line.points.size();
}

void FadeAndRemove(dk::ObjectRef stroke) {
  auto* line = stroke.GetComponent<dk::LineRenderer>();
  if (!line) return stroke.Destroy();
  const float from = line->color.a;
  dk::Tween::Float(
      from, 0, kStrokeFade,
      [stroke](float a) {
        // Looked up on every tick, so a stroke that has lost its renderer is skipped.
        if (auto* l = stroke.GetComponent<dk::LineRenderer>()) l->color.a = a;
      },
      stroke)
      .SetEase(dk::Ease::Linear)
      .OnComplete([stroke] { stroke.Destroy(); });
}
}  // namespace

bool OnGuide(dk::Vec3 p, dk::ObjectRef guide, float margin) {
  for (int i = 0, n = guide ? guide.ChildCount() : 0; i < n; ++i) {
    auto* box = guide.Child(i).GetComponent<dk::BoxCollider2D>();
    if (!box) continue;
    dk::Bounds b = box->bounds();
    if (p.x >= b.min.x - margin && p.x <= b.max.x + margin && p.y >= b.min.y - margin &&
        p.y <= b.max.y + margin)
      return true;
  }
  return false;
}

void SettleStrokes(dk::ObjectRef lines, dk::ObjectRef guide, bool wipe) {
  if (!lines) return;
  // Collected first: destroying changes the children as they are walked.
  std::vector<dk::ObjectRef> off, on;
  for (int i = 0, n = lines.ChildCount(); i < n; ++i) {
    dk::ObjectRef stroke = lines.Child(i);
    auto* line = stroke.GetComponent<dk::LineRenderer>();
    (line && !MostlyOnGuide(*line, guide) ? off : on).push_back(stroke);
  }
  for (dk::ObjectRef s : off) FadeAndRemove(s);
  if (wipe)
    for (dk::ObjectRef s : on) s.Destroy();
}

}  // namespace dk::game
