// The kitchen lint: the berry mixing scenes stay at the build indices their
// scripts test (25, 26, 27, 28), and in every shipped scene each content
// array is at least as long as the entries its scripts index, and every
// object a pour looks up exists. (Animation events naming a handler their
// object lacks already stop the load, which ContentLint covers.)
#include <gtest/gtest.h>

#include "baking/Baking.hpp"
#include "content/ShippedHost.hpp"
#include "feedback/StopAni.hpp"
#include "ingredients/BFCol.hpp"
#include "ingredients/Drag.hpp"
#include "ingredients/UnicornCol.hpp"
#include "ingredients/UnicornMixing.hpp"

namespace dk::test {
namespace {
using namespace dk::game;

TEST(KitchenLint, TheBerryMixingScenesKeepTheirBuildIndices) {
  ContentStore store(ShippedContent());
  auto order = store.LoadBuildOrder();
  ASSERT_GE(order.size(), 29u);
  EXPECT_EQ(order[25], "0.BFMixing");
  EXPECT_EQ(order[26], "0.BFMixing1");
  EXPECT_EQ(order[27], "1.BFBaking");
  EXPECT_EQ(order[28], "2.BFMixing");
}

// What one bowl script needs from its scene: for every body its rows name
// that the scene holds, the entries and objects the row uses.
void CheckBowl(const std::string& scene, const char* cls, const BowlState& bowl,
               std::span<const PourRow> rows) {
  EXPECT_GE(bowl.Sounds.ChildCount(), 6) << scene << ": " << cls << ".Sounds";
  bool hasBatterBowl = ObjectRef::Find("BowlBaking").IsValid();
  for (const PourRow& row : rows) {
    std::string name = row.name;
    bool present = ObjectRef::Find(name).IsValid() || (name == "BowlBaking1" && hasBatterBowl);
    if (!present) continue;
    RowIndexUse use = IndexUse(row);
    EXPECT_GT(int(bowl.BowlInItems.size()), use.bowlInItems)
        << scene << ": " << cls << ".BowlInItems for \"" << name << "\"";
    EXPECT_GT(int(bowl.Items.size()), use.items)
        << scene << ": " << cls << ".Items for \"" << name << "\"";
    for (const std::string& n : NamesLookedUp(row))
      EXPECT_TRUE(ObjectRef::Find(n).IsValid())
          << scene << ": the pour of \"" << name << "\" looks up \"" << n << "\"";
  }
}

TEST(KitchenLint, EveryArrayIsAsLongAsItsScriptsIndex) {
  ContentStore store(ShippedContent());
  for (const std::string& scene : store.AllSceneFiles()) {
    auto shipped = ShippedHost();
    Host& host = *shipped;
    host.LoadSceneNow(scene);
    World& w = host.world();
    for (Component* c : w.ComponentsOf(TypeOf<BFCol>()))
      if (c) CheckBowl(scene, "BFCol", *static_cast<BFCol*>(c), BFCol::Rows());
    for (Component* c : w.ComponentsOf(TypeOf<UnicornCol>()))
      if (c) CheckBowl(scene, "UnicornCol", *static_cast<UnicornCol*>(c), UnicornCol::Rows());

    // The mixer hides the first eight (Drag) or nine (BFDrag) layers.
    ObjectRef mixer = ObjectRef::Find("Mixer-1");
    auto* unicorn = w.FindObjectOfType<UnicornCol>();
    auto* bf = w.FindObjectOfType<BFCol>();
    if (mixer.GetComponent<Drag>() && unicorn) {
      EXPECT_GE(unicorn->BowlInItems.size(), 8u) << scene << ": UnicornCol.BowlInItems";
    }
    if (mixer.GetComponent<BFDrag>() && bf) {
      EXPECT_GE(bf->BowlInItems.size(), 9u) << scene << ": BFCol.BowlInItems";
    }
    // Eggs whose crack the animation reports (the plain cake's eggs are plain ingredients).
    if (w.FindObjectOfType<StopAni>() && (ObjectRef::Find("egg0") || ObjectRef::Find("egg1"))) {
      BowlState* b = StopAni::EggBowl();
      ASSERT_NE(b, nullptr) << scene << ": eggs without a bowl";
      EXPECT_GE(b->BowlInItems.size(), 4u) << scene << ": the eggs show BowlInItems 2 and 3";
    }
    if (auto* m = w.FindObjectOfType<UnicornMixing>()) {
      EXPECT_GE(m->Movingbj.size(), 2u) << scene;
      EXPECT_GE(m->PSTS.size(), 2u) << scene;
      EXPECT_GE(m->Mixer.size(), 2u) << scene;
      EXPECT_GE(m->MixerSounds.size(), 2u) << scene;
    }
    if (auto* b = w.FindObjectOfType<Baking>()) {
      EXPECT_GE(b->Hands.size(), 3u) << scene;
      EXPECT_GE(b->OvenBtns.size(), 3u) << scene;
      EXPECT_GE(b->Effects.size(), b->POTOBJ1 ? 3u : 2u) << scene;
      EXPECT_GE(b->DoorObj.ChildCount(), 3) << scene << ": door panel and glow";
    }
  }
}

}  // namespace
}  // namespace dk::test
