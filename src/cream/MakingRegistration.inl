// The making family's registration (included by MakingFamily.hpp).
#pragma once

#include <cstring>

#include "feedback/brindle.hpp"
#include "platform/object/ClassInfo.hpp"

namespace dk::game {

template <class T>
void RegisterMaking(dk::ClassBuilder<T>& c, const MakingMember& m) {
  using F = MakingFamily;
  c.Looks({"cream_s", "Next"}).Looks(brindle_namespace::brindle::LookupNames());
  c.Field("Lineparent", &F::Lineparent)
      .Field("LineDraw", &F::LineDraw)
      .Field("ColliderAll", &F::ColliderAll)
      .Field("CreamSp", &F::CreamSp)
      .Field("PipingBags", &F::PipingBags)
      .Field("CreamColors", &F::CreamColors)
      .Field("Parts", &F::Parts)
      .Field("Levelnumber", &F::Levelnumber);
  void (F::*dones[])() = {&F::Done1, &F::Done2, &F::Done3, &F::Done4, &F::Done5};
  const char* names[] = {"Done1", "Done2", "Done3", "Done4", "Done5"};
  for (const MakingStep& s : m.steps)
    for (int i = 0; i < 5; ++i)
      if (std::strcmp(s.handler, names[i]) == 0)
        c.Handler(names[i], static_cast<void (T::*)()>(dones[i]));
  c.Handler("FinalDone", static_cast<void (T::*)()>(&F::FinalDone))
      .Handler("Ear", static_cast<dk::Routine (T::*)()>(&F::Ear))
      .Handler("Horn", static_cast<dk::Routine (T::*)()>(&F::Horn))
      .Handler("Next", static_cast<dk::Routine (T::*)()>(&F::Next));
}

}  // namespace dk::game
