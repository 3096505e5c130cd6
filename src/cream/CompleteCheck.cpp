#include "cream/CompleteCheck.hpp"

#include "platform/base/Log.hpp"
#include "platform/object/ClassInfo.hpp"
#include "platform/physics/Colliders.hpp"

namespace dk::game {

void CompleteCheck::OnTriggerEnter2D(dk::Collider2D& other) {
  dk::ObjectRef body = other.gameObject();
  dk::BoxCollider2D* box = body.GetComponent<dk::BoxCollider2D>();
  if (!box) return;  // only boxes count
  if (!completeCheckGO) {
    dk::LogWarn("check on \"" + gameObject().Name() + "\" has no check group; ignored");
    return;
  }
  // Only the current pass's guide counts: the stroke may cross other
  // guides, buttons or a dialog's shade on its way.
  if (body.Parent() != completeCheckGO) return;
  box->enabled = false;  // each box counts once
  ++triggeredObjs;
  if (triggeredObjs != completeCheckGO.ChildCount() - 2) return;
  triggeredObjs = 0;
  if (!nextObj) return;
  completeCheckGO.SetActive(false);
  nextObj.SendMessage(nextEvent);
}

void CompleteCheck::Point(std::string handler, dk::ObjectRef group) {
  nextEvent = std::move(handler);
  completeCheckGO = group;
  for (int i = 0, n = group ? group.ChildCount() : 0; i < n; ++i)
    if (auto* box = group.Child(i).GetComponent<dk::BoxCollider2D>()) box->enabled = true;
}

namespace {
template <class T>
void RegisterCheck(dk::ClassBuilder<T>& c) {
  c.Field("triggeredObjs", &T::triggeredObjs)
      .Field("nextObj", &T::nextObj)
      .Field("nextEvent", &T::nextEvent)
      .Field("completeCheckGO", &T::completeCheckGO);
  // The first handler the content names must exist on the receiver.
  c.Check([](const T& s, dk::LoadCheck& chk) {
    if (s.nextObj && !s.nextEvent.empty()) chk.Handler(s.nextObj, s.nextEvent, {}, "nextEvent");
  });
}
}  // namespace

DK_REGISTER_CLASS(CompleteCheck) {
  RegisterCheck(c);
}
DK_REGISTER_CLASS(CompleteCheck1) {
  RegisterCheck(c);
}

}  // namespace dk::game
