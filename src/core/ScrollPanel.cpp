/*
 * Keeps the scroll view's normalised position as the one state of the list: a drag writes it, and
 * Update turns it into the content's place each frame. Other code that changes the position
 * therefore moves the list too.
 */
#include "core/ScrollPanel.hpp"

#include <algorithm>

#include "platform/camera/Camera.hpp"
#include "platform/input/Input.hpp"
#include "platform/object/ClassInfo.hpp"
#include "platform/ui/UI.hpp"

namespace dk::game {

namespace {
float Range(const dk::UIScrollView& v) {
  float along = v.vertical ? v.contentSize.y - v.viewSize.y : v.contentSize.x - v.viewSize.x;
  return std::max(0.0f, along);
}

float PointerWorldY(const dk::Input& input) {
  dk::Camera* cam = dk::Camera::Main();
  return cam ? cam->ScreenToWorld(input.pointer().position).y : 0;
}
}  // namespace

void ScrollPanel::Start() {
  // Must be taken before the first Update moves the content, as offsets are added to it.
  home_ = content.LocalPosition();
  Update();
}

float ScrollPanel::OffsetFor(float pos) const {
  auto* view = gameObject().GetComponent<dk::UIScrollView>();
  // With content 10 high in a view of 4 the range is 6: position 1 gives 0, 0.5 gives 3 and 0
  // gives 6.
  return view ? Range(*view) * (1 - dk::Clamp01(pos)) : 0;
}

void ScrollPanel::Update() {
  auto* view = gameObject().GetComponent<dk::UIScrollView>();
  if (!view || !content) return;
  float off = OffsetFor(view->normalizedPosition);
  content.SetLocalPosition(view->vertical ? home_ + dk::Vec3{0, off, 0}
                                          : home_ + dk::Vec3{-off, 0, 0});
}

void ScrollPanel::OnTouchDown() {
  auto* view = gameObject().GetComponent<dk::UIScrollView>();
  if (!view) return;
  grabY_ = PointerWorldY(input());
  grabPos_ = view->Clamped();
}

void ScrollPanel::OnTouchDrag() {
  auto* view = gameObject().GetComponent<dk::UIScrollView>();
  // A list that fits has range 0, which would divide by zero below.
  if (!view || !view->vertical || Range(*view) <= 0) return;
  // Dragging up shows the lower part of the list.
  float moved = PointerWorldY(input()) - grabY_;
  view->normalizedPosition = dk::Clamp01(grabPos_ - moved / Range(*view));
}

DK_REGISTER_CLASS(ScrollPanel) {
  c.Field("content", &ScrollPanel::content);
}

}  // namespace dk::game
