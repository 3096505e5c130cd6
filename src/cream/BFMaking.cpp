#include "cream/BFMaking.hpp"

#include "feedback/brindle.hpp"
#include "game/EndScreens.hpp"
#include "game/SceneFlow.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/physics/Colliders.hpp"
#include "platform/tween/Tween.hpp"

namespace dk::game {

using brindle_namespace::brindle;

namespace {
const MakingMember kBerry{
    "BFMaking",
    {
        {.handler = "Done1", .next = "Done2", .praise = brindle::good_job, .log = "Here"},
        {.handler = "Done2", .next = "Done4", .praise = brindle::good_job, .log = "Here1"},
        {.handler = "Done3", .next = "Done4", .praise = brindle::fantastic},
        {.handler = "Done4",
         .ends = true,
         .reveal = brindle::amazing_u,
         .cheers = {brindle::particles_1},
         .nextIn = true},
    },
    false,
    false,
};

// Removes the script of class `name` from `o` (the bowl reaction lives with
// the cream bowls, so it is reached by its registered name).
void RemoveScript(dk::ObjectRef o, std::string_view name) {
  dk::SceneObject* so = o.Get();
  if (!so) return;
  for (auto& c : so->components)
    if (c->classInfo() && c->classInfo()->name == name && !c->IsBeingDestroyed()) {
      o.RemoveComponentPtr(c.get());
      return;
    }
}
}  // namespace

BFMaking::BFMaking() : MakingFamily(kBerry) {}

dk::Routine BFMaking::Next2() {
  if (endStarted_) co_return;  // a second tap would make every bite twice
  endStarted_ = true;
  brindle::amazing();
  brindle::particles_1();
  dk::ObjectRef base = dk::ObjectRef::Find("cake-base");
  dk::ObjectRef cake = dk::ObjectRef::Find("Cake1");
  cake.SetParent(base);
  // The last pass's cream lines stay where they were drawn; the cake is
  // about to move, so they go now.
  Lineparent.DestroyChildren();
  co_await dk::Wait(0.5f);
  dk::Tween::Move(base, {0.2f, -1.69f, 0}, 0.4f);
  dk::Tween::Scale(base, {0.9f, 0.9f, 0}, 0.4f);
  RemoveScript(cake, "BFCol1");
  cake.RemoveComponent<dk::BoxCollider3D>();
  dk::ObjectRef::Find("bar").Destroy();
  // The revealed cream ignores masks; on the end screen it must be eaten too.
  MakeEatable(base);
  BringEndButtons("Next");
  AttachEating();
  BringEatAgain();
}

void BFMaking::EatAgain() {
  dk::game::EatAgain();
}
dk::Routine BFMaking::home() {
  return HomeRoutine(brindle::click);
}
dk::Routine BFMaking::replay() {
  return ReplayRoutine(brindle::click);
}
dk::Routine BFMaking::rate() {
  return RateRoutine(brindle::click);
}

DK_REGISTER_CLASS(BFMaking) {
  RegisterMaking(c, kBerry);
  c.Looks({"cake-base", "Cake1", "bar", "rateus", "hoome", "text", "bg", "eatagain",
           "ToppingParentEat"});
  c.Handler("Next2", &BFMaking::Next2)
      .Handler("EatAgain", &BFMaking::EatAgain)
      .Handler("home", &BFMaking::home)
      .Handler("replay", &BFMaking::replay)
      .Handler("rate", &BFMaking::rate);
}

}  // namespace dk::game
