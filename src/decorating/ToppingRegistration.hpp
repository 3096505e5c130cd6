// The registration both topping members share: fields in their declared
// order, the names they look up, the panel, slot and end-screen handlers.
#pragma once

#include "decorating/ToppingFamily.hpp"
#include "feedback/brindle.hpp"
#include "platform/object/ClassInfo.hpp"

namespace dk::game {

// T is the concrete member class; the fields and methods named here all belong to the shared base,
// so one list serves each member.
template <class T>
void RegisterToppingFamily(dk::ClassBuilder<T>& c) {
  using F = ToppingFamily;
  // Converts a pointer to a base method into a pointer to a method of T before handing it to the
  // builder. The language allows this because T derives from ToppingFamily.
  auto h = [&c](const char* name, auto fn) {
    using Fn = decltype(fn);
    // Methods callable with an int take the first branch, so Shape1Deco becomes void (T::*)(int).
    // For the rest the return type is deduced: Next1 becomes dk::Routine (T::*)() and Select a
    // void one.
    if constexpr (std::is_invocable_v<Fn, F&, int>)
      c.Handler(name, static_cast<void (T::*)(int)>(fn));
    else
      c.Handler(name, static_cast<std::invoke_result_t<Fn, F&> (T::*)()>(fn));
  };
  // A name newly passed to Find in the family belongs in this list too. A member whose dessertPart
  // is not listed here has to add it in its own registration.
  c.Looks({"Panel (1)",
           "ToppingParent",
           "ButtonNext",
           "Next",
           "Cake2",
           "cake-base",
           "Canvas",
           "eyes-icon",
           "eyes-icon (1)",
           "eyes-icon (2)",
           "eyes-icon (3)",
           "rateus",
           "hoome",
           "text",
           "bg",
           "eatagain",
           "ToppingParentEat",
           "click-8",
           "particles22",
           "particles23",
           "P2",
           "Pattern",
           "Pattern1",
           "Pattern2",
           "Pattern3"})
      .Looks(brindle_namespace::brindle::LookupNames());
  // The events, endStarted_ and the member row are not registered; the row comes from the
  // constructor.
  c.Field("screenPoint", &F::screenPoint)
      .Field("offset", &F::offset)
      .Field("topping1", &F::topping1)
      .Field("topping2", &F::topping2)
      .Field("topping3", &F::topping3)
      .Field("topping4", &F::topping4)
      .Field("TemplateMain", &F::TemplateMain)
      .Field("Shape1", &F::Shape1)
      .Field("Shape2", &F::Shape2)
      .Field("Shape3", &F::Shape3)
      .Field("Shape3B", &F::Shape3B)
      .Field("Shape4", &F::Shape4)
      .Field("Pannels", &F::Pannels)
      .Field("A", &F::A)
      .Field("B", &F::B)
      .Field("C", &F::C)
      .Field("D", &F::D)
      .Field("E", &F::E)
      .Field("top1", &F::top1)
      .Field("topint", &F::topint)
      .Field("topint1", &F::topint1)
      .Field("top2", &F::top2)
      .Field("topint2", &F::topint2)
      .Field("top3", &F::top3)
      .Field("topint3", &F::topint3)
      .Field("top4", &F::top4)
      .Field("topint4", &F::topint4)
      .Field("top5", &F::top5)
      .Field("topint5", &F::topint5)
      .Field("top6", &F::top6);
  // The strings are separate from the method names, so renaming a method does not change the name
  // it is registered under.
  h("Select", &F::Select);
  h("Select1", &F::Select1);
  h("Select2", &F::Select2);
  h("Select3", &F::Select3);
  h("Shape1Deco", &F::Shape1Deco);
  h("Shape2Deco", &F::Shape2Deco);
  h("Shape3Deco", &F::Shape3Deco);
  h("Shape3DecoB", &F::Shape3DecoB);
  h("Shape4Deco", &F::Shape4Deco);
  // Place calls Land directly when a jump ends; these names reach the same landing from outside.
  h("Del", &F::Del);
  h("Del1", &F::Del1);
  h("Del2", &F::Del2);
  h("Del3", &F::Del3);
  h("Del4", &F::Del4);
  h("Sound", &F::Sound);
  h("crea", &F::crea);
  // The routines go through the same helper as the void methods, since it keeps their return type.
  h("Next1", &F::Next1);
  h("EatAgain", &F::EatAgain);
  h("home", &F::home);
  h("replay", &F::replay);
  h("rate", &F::rate);
}

}  // namespace dk::game
