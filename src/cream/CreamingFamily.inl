// Registration template of CreamingFamily (included by its header).
#pragma once

#include <string>

#include "feedback/brindle.hpp"

namespace dk::game {

namespace creaming_detail {
struct HandlerSlot {
  const char* name;
  void (CreamingFamily::*fn)();
};
inline constexpr HandlerSlot kHandlers[] = {
    {"Done1", &CreamingFamily::Done1}, {"Done2", &CreamingFamily::Done2},
    {"Done3", &CreamingFamily::Done3}, {"Done4", &CreamingFamily::Done4},
    {"Done5", &CreamingFamily::Done5}, {"Done6", &CreamingFamily::Done6},
    {"Done7", &CreamingFamily::Done7}, {"Done8", &CreamingFamily::Done8},
    {"Done9", &CreamingFamily::Done9},
};
void CheckPasses(const CreamingFamily& s, dk::LoadCheck& chk);
}  // namespace creaming_detail

template <class T>
void RegisterCreamingPasses(dk::ClassBuilder<T>& c) {
  T probe;
  for (const CreamPass& p : probe.Passes())
    for (const auto& h : creaming_detail::kHandlers)
      if (std::string_view(h.name) == p.handler)
        c.Handler(h.name, static_cast<void (T::*)()>(h.fn));
  c.Custom("Lineparent", [](T& s, const dk::ContentValue& v, dk::LoadContext& ctx) {
    ReadOneOrMany(s.Lineparent, v, ctx);
  });
  c.Custom("LineDraw", [](T& s, const dk::ContentValue& v, dk::LoadContext& ctx) {
    ReadOneOrMany(s.LineDraw, v, ctx);
  });
  c.Custom("ColliderAll", [](T& s, const dk::ContentValue& v, dk::LoadContext& ctx) {
    ReadOneOrMany(s.ColliderAll, v, ctx);
  });
  c.Handler("Next", static_cast<void (T::*)()>(&CreamingFamily::Next));
  c.Looks({"Cake2", "cream_s", "Next"}).Looks(brindle_namespace::brindle::LookupNames());
  c.Field("CreamSp", &T::CreamSp).Field("CreamBowl", &T::CreamBowl);
  c.Field("PipingBags", &T::PipingBags).Field("CreamColors", &T::CreamColors);
  c.Check([](const T& s, dk::LoadCheck& chk) { creaming_detail::CheckPasses(s, chk); });
}

}  // namespace dk::game
