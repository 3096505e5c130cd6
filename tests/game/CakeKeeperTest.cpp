// The child's cake carried from scene to scene on the shipped content: what a
// creaming (or making) scene ends with is what the next scene of its line
// shows — its shape, how many layers went on, the colours its cream came out in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/GameTestHost.hpp"
#include "game/CakeKeeper.hpp"
#include "game/GameManager.hpp"
#include "platform/render/Sprites.hpp"

namespace dk::test {
namespace {

using game::CakeKeeper;
using game::GameManager;
using Kind = game::KeptPiece::Kind;

// Each hand-over of a dessert from one scene to the next, in every line.
struct HandOver {
  const char* from;
  const char* to;
};
constexpr HandOver kHandOvers[] = {
    {"2.Creaming", "3.Making"},                  // unicorn
    {"3.Making", "4.Topping"},                   //
    {"2.FCreaming", "3.FMaking"},                // frozen
    {"3.FMaking", "4.FTopping"},                 //
    {"2.SCreaming", "2.SuperMAnCreaming"},       // superhero
    {"2.SuperMAnCreaming", "4.STopping"},        //
    {"2.CaptainCreaming 1", "3.CaptainMaking"},  // captain
    {"3.CaptainMaking", "4.CTopping"},           //
    {"3.BFCreamMixing", "5.BFFinal"},            // berry
};

CakeKeeper& Keeper() {
  return ObjectRef::Find("CakeKeeper").Get<CakeKeeper>();
}

SpriteRenderer* Shown(ObjectRef o) {
  if (!o) return nullptr;  // a scene without a base of its own
  auto* sr = o.GetComponent<SpriteRenderer>();
  return o.ActiveInHierarchy() && sr && sr->enabled && sr->color.a > 0.05f ? sr : nullptr;
}

// What the child sees of the cake the keeper looks after: its base and every
// piece it shows, bottom to top.
std::vector<SpriteRenderer*> CakeOnScreen() {
  CakeKeeper& k = Keeper();
  std::vector<SpriteRenderer*> out;
  for (ObjectRef o : {k.Base})
    if (auto* sr = Shown(o)) out.push_back(sr);
  for (ObjectRef o : k.Slots)
    if (auto* sr = Shown(o)) out.push_back(sr);
  for (ObjectRef o : k.Layers)
    if (auto* sr = Shown(o)) out.push_back(sr);
  for (ObjectRef o : k.Creams)
    if (auto* sr = Shown(o)) out.push_back(sr);
  return out;
}

// The cream pieces of the scene's cake: its cream parts, revealed, or the
// slots that stand for cream.
std::vector<ObjectRef> CreamPieces() {
  CakeKeeper& k = Keeper();
  std::vector<ObjectRef> out;
  for (ObjectRef o : k.Creams) {
    o.SetActive(true);
    if (auto* sr = o.GetComponent<SpriteRenderer>()) {
      sr->maskInteraction = MaskInteraction::None;
      sr->color.a = 1;
    }
    if (o.LossyScale().x < 0.1f) o.SetLocalScale({1, 1, 1});
    // The hero waits beside the cake until he is sent onto it.
    Vec3 at = o.Position(), base = k.Base.Position();
    if (std::abs(at.x - base.x) > 2) o.SetPosition({base.x, base.y + 1, at.z});
    out.push_back(o);
  }
  for (size_t i = 0; i < k.Slots.size(); ++i)
    if (k.Slots[i].ActiveInHierarchy() && k.SlotKind(i) == Kind::Cream) out.push_back(k.Slots[i]);
  return out;
}

// Plays the first scene for a moment, lets `change` leave the cake as a
// child might, then goes on to the next scene.
template <class F>
void HandOverAfter(GameRun& run, const HandOver& h, F change) {
  run.host.LoadSceneNow(h.from);
  run.Frames(3);
  change();
  run.Frames(2);
  run.host.LoadSceneNow(h.to);
  run.Frames(3);
}

TEST(CakeKeeper, TheNextSceneShowsTheShapeTheCakeEndedWith) {
  for (const HandOver& h : kHandOvers) {
    GameRun run{"", {}, "shipped"};
    std::string shape;
    HandOverAfter(run, h, [&] {
      shape = Keeper().Read().Shape();
      ASSERT_FALSE(shape.empty()) << h.from;
      // A base of another shape: the next scene must follow it, not its own.
      for (SpriteRenderer* sr : CakeOnScreen())
        if (sr->sprite == shape) sr->sprite = "kitchen/bowl";
    });
    EXPECT_EQ(GameManager::Instance().cake.Shape(), "kitchen/bowl") << h.to;
    std::vector<SpriteRenderer*> seen = CakeOnScreen();
    ASSERT_FALSE(seen.empty()) << h.to;
    EXPECT_EQ(seen.front()->sprite, "kitchen/bowl") << h.from << " -> " << h.to;
    for (SpriteRenderer* sr : seen) EXPECT_NE(sr->sprite, shape) << h.to << ": the old base";
    EXPECT_FALSE(run.MissingObjectLogged()) << h.from << " -> " << h.to;
  }
}

TEST(CakeKeeper, TheNextSceneShowsTheLayersThatWentOnAndNoOthers) {
  struct Case {
    HandOver h;
    int jumped;  // layers put on the cake
  } cases[] = {{{"2.Creaming", "3.Making"}, 0},
               {{"2.Creaming", "3.Making"}, 1},
               {{"2.FCreaming", "3.FMaking"}, 2},
               {{"2.FCreaming", "3.FMaking"}, 4},
               {{"2.SuperMAnCreaming", "4.STopping"}, 1},
               {{"3.BFCreamMixing", "5.BFFinal"}, 1},
               {{"2.CaptainCreaming 1", "3.CaptainMaking"}, 0}};
  for (const Case& c : cases) {
    GameRun run{"", {}, "shipped"};
    int before = 0;
    HandOverAfter(run, c.h, [&] {
      CakeKeeper& k = Keeper();
      before = k.Read().Layers();  // layers an earlier scene left on
      ASSERT_GE(int(k.Layers.size()), c.jumped) << c.h.from;
      Vec3 base = k.Base.Position();
      for (int i = 0; i < c.jumped; ++i)
        k.Layers[i].SetPosition({base.x, base.y + 0.6f * float(i + 1), 0});
    });
    int layers = 0;
    for (SpriteRenderer* sr : CakeOnScreen()) layers += sr->sprite == "kitchen/cake_layer";
    EXPECT_EQ(layers, before + c.jumped) << c.h.from << " -> " << c.h.to;
    EXPECT_EQ(GameManager::Instance().cake.Layers(), before + c.jumped) << c.h.to;
  }
}

TEST(CakeKeeper, TheNextSceneShowsTheCreamInTheColoursItCameOutIn) {
  for (const HandOver& h : kHandOvers) {
    GameRun run{"", {}, "shipped"};
    std::vector<Color> tints;
    HandOverAfter(run, h, [&] {
      std::vector<ObjectRef> creams = CreamPieces();
      ASSERT_FALSE(creams.empty()) << h.from;
      for (size_t i = 0; i < creams.size(); ++i) {
        Color c{0.3f + 0.04f * float(i), 0.6f, 0.2f, 1};
        creams[i].Get<SpriteRenderer>().color = c;
        tints.push_back(c);
      }
    });
    std::vector<Color> seen;
    for (SpriteRenderer* sr : CakeOnScreen()) seen.push_back(sr->color);
    for (const Color& c : tints)
      EXPECT_NE(std::find(seen.begin(), seen.end(), c), seen.end())
          << h.from << " -> " << h.to << ": cream tinted r=" << c.r << " is gone";
  }
}

TEST(CakeKeeper, ACakeOfAnotherLineIsLeftAloneAndTooManyPiecesAreCut) {
  GameRun run{"", {}, "shipped"};
  run.host.LoadSceneNow("2.Creaming");  // unicorn
  run.Frames(2);
  run.host.LoadSceneNow("3.FMaking");  // a frozen scene: the unicorn cake is not its own
  run.Frames(2);
  std::vector<std::string> sprites;
  for (SpriteRenderer* sr : CakeOnScreen()) sprites.push_back(sr->sprite);
  EXPECT_EQ(sprites.front(), "cream/cup") << "its own default look stays";

  CakeKeeper& k = Keeper();
  game::KeptCake big;
  big.line = k.line;
  big.pieces.resize(k.Slots.size() + 3, {Kind::Cream, "cream/band_pink", {}, {}, {1, 1}, 0});
  k.Dress(big);
  int shown = 0;
  for (ObjectRef o : k.Slots) shown += o.ActiveInHierarchy();
  EXPECT_EQ(shown, int(k.Slots.size()));
  EXPECT_TRUE(run.host.log().ContainsSubstring("slots; the top ones are left out"));
}

}  // namespace
}  // namespace dk::test
