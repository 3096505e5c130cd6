// The recipe page as shipped: its lines name what the bowl takes, type in
// as their covers slide off, and tick off what the child has poured.
#include <gtest/gtest.h>

#include <set>

#include "core/GameTestHost.hpp"
#include "ingredients/Drag.hpp"
#include "ingredients/RecipeRow.hpp"
#include "platform/object/World.hpp"
#include "platform/render/Sprites.hpp"
#include "platform/text/Language.hpp"
#include "platform/ui/UI.hpp"

namespace dk::test {
namespace {

// Rows come in the child order of "Text", and children without a RecipeRow are passed over. The
// list counts from 0, while the line objects count from 1. The pointers belong to the loaded
// scene, so use them only while its GameRun lives.
std::vector<RecipeRow*> Rows() {
  std::vector<RecipeRow*> rows;
  ObjectRef text = ObjectRef::Find("RecipePage").FindChild("Text");
  for (int i = 0, n = text.ChildCount(); i < n; ++i)
    if (auto* r = text.Child(i).GetComponent<RecipeRow>()) rows.push_back(r);
  return rows;
}

std::string LabelOf(int line) {
  ObjectRef l =
      ObjectRef::Find("RecipePage").FindChild("Text/Line" + std::to_string(line) + "/Label");
  return l.Get<UIText>().text;
}

// A tick counts only when all its parents are active too, so this is false while the page is
// closed. Read ticks with the page open.
bool Ticked(int line) {
  return ObjectRef::Find("RecipePage")
      .FindChild("Text/Line" + std::to_string(line) + "/Box/Tick")
      .ActiveInHierarchy();
}

TEST(RecipeRow, EveryMixingSceneListsWhatItsBowlTakesAndStartsUnticked) {
  for (const char* scene :
       {"0.Mixing", "0.FMixing", "0.BFMixing", "0.BFMixing1", "2.BFMixing", "Cookies1"}) {
    SCOPED_TRACE(scene);
    GameRun run(scene, {}, "shipped");
    run.Frames(2);
    auto rows = Rows();
    // The minimum is asserted first, since the loop below would pass without checking anything on
    // an empty list.
    ASSERT_GE(rows.size(), 4u);
    for (RecipeRow* r : rows) {
      SCOPED_TRACE(r->Name);
      EXPECT_FALSE(r->Name.empty());
      ASSERT_FALSE(r->Items.empty());
      for (ObjectRef item : r->Items) EXPECT_TRUE(item.IsValid());
      EXPECT_FALSE(r->Added()) << "nothing is in the bowl yet";
    }
    EXPECT_FALSE(run.MissingObjectLogged());
  }
}

TEST(RecipeRow, APouredIngredientIsTickedAndTheNamesTypeIn) {
  GameRun run("0.Mixing", {}, "shipped");
  run.Frames(2);
  ObjectRef cross = ObjectRef::Find("Cross");
  run.Press("RecipeBtn");
  // Half way through the typing the first line is written, the last not yet.
  ASSERT_TRUE(run.Until([&] { return LabelOf(1) == "Flour"; }, 12));
  EXPECT_EQ(LabelOf(8), "");
  ASSERT_TRUE(run.Until([&] { return cross.ActiveSelf(); }, 14));
  run.Seconds(1.5f);
  EXPECT_EQ(LabelOf(3), "Baking powder");
  EXPECT_EQ(LabelOf(8), "Salt");
  EXPECT_FALSE(Ticked(1));
  run.Press("Cross");
  run.Seconds(6);

  ObjectRef floor = ObjectRef::Find("Floor");
  floor.SetPosition(ObjectRef::Find("bowl").Position());
  run.Seconds(6);
  ASSERT_GT(floor.Position().x, 7) << "poured and flown off";

  run.Press("RecipeBtn");
  ASSERT_TRUE(run.Until([&] { return cross.ActiveSelf(); }, 14));
  EXPECT_TRUE(Ticked(1)) << "the flour is in the bowl";
  // The other seven lines must stay unticked, so a page that ticks everything after one pour fails
  // here.
  for (int line = 2; line <= 8; ++line) EXPECT_FALSE(Ticked(line)) << line;
}

TEST(RecipeRow, TheEggLineWaitsForBothEggs) {
  GameRun run("0.Mixing", {}, "shipped");
  run.Frames(2);
  RecipeRow* eggs = Rows().at(4);
  // Guards the fixed index above: if the recipe's order changes, the test stops here instead of
  // checking the wrong row.
  ASSERT_EQ(dk::Tr(eggs->Name), "2 eggs");
  // Losing its Drag is what makes an egg count as added, so the component is removed directly and
  // no pour is played.
  ObjectRef::Find("egg0").RemoveComponent<Drag>();
  run.Frames(2);
  EXPECT_FALSE(eggs->Added());
  ObjectRef::Find("egg1").RemoveComponent<Drag>();
  run.Frames(2);
  EXPECT_TRUE(eggs->Added());
}

// Names in other languages type in letter by letter: however far the cover
// has slid, the label holds whole characters only.
TEST(RecipeRow, ANameTypesInByWholeCharacters) {
  GameRun run("0.Mixing", {}, "shipped");
  run.Frames(2);
  RecipeRow* row = Rows().at(0);
  row->Name = "Crème 砂糖 ü";  // 10 characters in 15 bytes
  // Walks the text by UTF-8 lead bytes, which give each character's length. For "è" (C3 A8), C3
  // means two bytes and A8 passes as a continuation byte. A continuation byte in lead position
  // gives length 0 and fails, as does a character cut short at the end.
  auto valid = [](const std::string& s) {
    for (size_t i = 0; i < s.size();) {
      auto c = static_cast<unsigned char>(s[i]);
      size_t len = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 0;
      if (len == 0 || i + len > s.size()) return false;
      for (size_t k = 1; k < len; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
      i += len;
    }
    return true;
  };
  // The cover's left edge at the label's start: nothing typed yet.
  const float start = row->Label.Position().x + row->Cover.Get<SpriteRenderer>().size.x * 0.5f;
  // Collects each distinct result, because the checks in the loop would also hold if the name
  // stayed empty or appeared in one jump.
  std::set<std::string> seen;
  // Tries 101 cover positions, from 0 to the full Span in hundredths. No frames run in between, so
  // Typed() has to work from the cover's position at the moment of the call.
  for (int step = 0; step <= 100; ++step) {
    Vec3 p = row->Cover.Position();
    row->Cover.SetPosition({start + row->Span * float(step) / 100, p.y, p.z});
    std::string typed = row->Typed();
    EXPECT_TRUE(valid(typed)) << step;
    // Finding the text at position 0 means it is a prefix of the name. An empty string passes as
    // well.
    EXPECT_EQ(row->Name.rfind(typed, 0), 0u) << typed;
    seen.insert(typed);
  }
  EXPECT_TRUE(seen.count("")) << "nothing typed before the cover moves";
  EXPECT_TRUE(seen.count("Crème 砂")) << "a prefix of whole characters";
  EXPECT_TRUE(seen.count(row->Name)) << "all typed once the cover is past";
}

}  // namespace
}  // namespace dk::test
