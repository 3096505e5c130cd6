// The idle hint on every kitchen scene: a child who waits 15 s with no touch
// is shown something they can do right then, by one hand, which hides at the
// next touch and comes back after the next idle spell.
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "core/GameTestHost.hpp"
#include "platform/camera/Camera.hpp"
#include "platform/hint/IdleHints.hpp"
#include "platform/input/Picking.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/object/World.hpp"
#include "platform/render/PictureBox.hpp"
#include "platform/render/Sprites.hpp"
#include "platform/script/Behaviour.hpp"
#include "platform/services/Album.hpp"

namespace dk::test {
namespace {

constexpr const char* kPrefix = "idle hint: ";

void Collect(ObjectRef o, const std::string& name, std::vector<ObjectRef>& out) {
  SceneObject* so = o.Get();
  if (!so) return;
  if (so->name == name) out.push_back(o);
  for (ObjectRef c : so->children) Collect(c, name, out);
}

bool Related(const SceneObject* a, const SceneObject* b) {
  for (const SceneObject* p = a; p; p = p->parentObject())
    if (p == b) return true;
  for (const SceneObject* p = b; p; p = p->parentObject())
    if (p == a) return true;
  return false;
}

// Why a child could not press or drag `o` now (empty when they can): it
// must be active, answer a touch (a drag script, a script hearing the press,
// a live button) and a press at its picture's centre must land on it.
std::string WhyNotPressable(ObjectRef o, const SpriteBoxes& boxes) {
  SceneObject* so = o.Get();
  if (!so->ActiveInHierarchy()) return "inactive";
  uint8_t hooks = 0;
  for (const Behaviour* b : so->scripts())
    if (b->enabled) hooks |= b->hooks();
  auto* tk = o.GetComponent<ToolkitButton>();
  auto* ui = o.GetComponent<UIButton>();
  bool answers = (hooks & (kHookTouchDrag | kHookTouchDown)) || (tk && tk->enabled) ||
                 (ui && ui->enabled && ui->interactable);
  if (!answers) return "nothing on it answers a touch";
  auto touch = TouchBox(o);
  if (!touch) return "no live collider";
  Vec2 at = touch->center();
  if (auto pic = PictureBox(o, boxes); pic && touch->Contains(pic->center())) at = pic->center();
  Vec2 sp = Camera::Main()->WorldToScreen({at.x, at.y, o.Position().z});
  auto top = TopmostUnderPointer(sp);
  if (!top) return "nothing under its centre";
  if (!Related(top->object.Get(), so)) return "a press lands on " + top->object.Name();
  return {};
}

// Hint hands a child sees: drawn and on screen.
int VisibleHands(const SpriteBoxes& boxes) {
  int n = 0;
  auto view = ViewRect();
  auto count = [&](auto& s) {
    if (!s.enabled || s.color.a <= 0.05f || s.sprite != IdleHints::kHandSprite) return;
    auto pic = PictureBox(s.gameObject(), boxes);
    if (pic && view && Overlaps(*pic, *view)) ++n;
  };
  World::Current()->ForEachActive<SpriteRenderer>(count);
  World::Current()->ForEachActive<UIImage>(count);
  return n;
}

class IdleHintOnEveryKitchenScene : public ::testing::TestWithParam<int> {};

TEST_P(IdleHintOnEveryKitchenScene, ShowsSomethingPressableWithinFifteenSeconds) {
  GameRun run("", {}, "shipped");
  run.host.LoadSceneNow(run.host.buildOrder().at(size_t(GetParam())));
  SpriteBoxes boxes;
  boxes.Load(std::string(DK_SOURCE_DIR) + "/content");
  std::string line;
  ASSERT_TRUE(run.Until(
      [&] {
        for (const auto& e : run.host.log().Entries())
          if (e.text.rfind(kPrefix, 0) == 0) return line = e.text, true;
        return false;
      },
      15))
      << run.host.activeScene() << ": no idle hint in 15 s without a touch";
  std::string name = line.substr(std::string(kPrefix).size());
  std::vector<ObjectRef> named;
  for (ObjectRef r : run.host.world().Roots()) Collect(r, name, named);
  ASSERT_FALSE(named.empty()) << "no object \"" << name << "\"";
  std::string why;
  bool pressable = false;
  for (ObjectRef o : named) {
    why = WhyNotPressable(o, boxes);
    pressable = pressable || why.empty();
  }
  EXPECT_TRUE(pressable) << run.host.activeScene() << ": hinted \"" << name << "\": " << why;

  // One line for one showing, and never two hands on screen while it shows.
  for (int f = 0; f < 120; ++f) {
    ASSERT_LE(VisibleHands(boxes), 1) << run.host.activeScene() << " frame " << f;
    run.Frames(1);
  }
  EXPECT_EQ(run.LogCount(line), 1);
}

INSTANTIATE_TEST_SUITE_P(Kitchen, IdleHintOnEveryKitchenScene, ::testing::Range(3, 39),
                         [](const ::testing::TestParamInfo<int>& p) {
                           return "Index" + std::to_string(p.param);
                         });

// A tap's hand points at its button from beside it, never over it.
TEST(IdleHint, TapHandLeavesItsButtonUncovered) {
  GameRun run("Lipstick", {}, "shipped");
  SpriteBoxes boxes;
  boxes.Load(std::string(DK_SOURCE_DIR) + "/content");
  ASSERT_TRUE(run.Until([&] { return run.Logged("idle hint: Color0"); }, 15));
  for (int f = 0; f < 90; ++f) {
    run.Frames(1);
    auto hand = PictureBox(ObjectRef::Find(IdleHints::kHandName), boxes);
    auto pot = PictureBox(ObjectRef::Find("Color0"), boxes);
    ASSERT_TRUE(hand && pot);
    EXPECT_FALSE(hand->Contains(pot->center())) << "frame " << f << ": the hand covers the pot";
  }
}

// A drag's hand carries the ingredient to the bowl and stops at its rim,
// pointing at it without covering it.
TEST(IdleHint, DragHandStopsAtItsTargetWithoutCoveringIt) {
  GameRun run("0.Mixing", {}, "shipped");
  SpriteBoxes boxes;
  boxes.Load(std::string(DK_SOURCE_DIR) + "/content");
  ASSERT_TRUE(run.Until([&] { return run.Logged("idle hint: Floor"); }, 15));
  run.Seconds(1.6f);  // pressed, carried, now holding at the end of the move
  auto hand = PictureBox(ObjectRef::Find(IdleHints::kHandName), boxes);
  auto bowl = PictureBox(ObjectRef::Find("bowl"), boxes);
  ASSERT_TRUE(hand && bowl);
  EXPECT_FALSE(hand->Contains(bowl->center()));
  Rect2 near{{bowl->min.x - 0.1f, bowl->min.y - 0.1f}, {bowl->max.x + 0.1f, bowl->max.y + 0.1f}};
  EXPECT_TRUE(Overlaps(*hand, near))
      << "the hand " << Describe(*hand) << " is not at the bowl " << Describe(*bowl);
}

// The next touch hides the hand at once; it stays hidden while the child
// plays and comes back only after the next idle spell.
TEST(IdleHint, HidesAtTheNextTouchAndReturnsAfterTheNextIdleSpell) {
  GameRun run("0.Mixing", {}, "shipped");
  ASSERT_TRUE(run.Until([&] { return run.Logged("idle hint: Floor"); }, 15));
  ObjectRef hand = ObjectRef::Find(IdleHints::kHandName);
  ASSERT_TRUE(hand.ActiveInHierarchy());
  run.host.input().SetPointer(true, {300, 450});
  run.Frames(1);
  EXPECT_FALSE(hand.ActiveInHierarchy());
  run.host.input().SetPointer(false, {300, 450});
  run.Seconds(IdleHints::kIdleSeconds - 0.5f);
  EXPECT_FALSE(hand.ActiveInHierarchy());
  EXPECT_EQ(run.LogCount("idle hint: Floor"), 1);
  ASSERT_TRUE(run.Until([&] { return run.LogCount("idle hint: Floor") == 2; }, 2));
  EXPECT_TRUE(hand.ActiveInHierarchy());
}

// The album's arrows fade where the album cannot go; the hand never points a
// child at one of those, only at a way that goes somewhere.
TEST(IdleHint, TheAlbumsArrowsAreHintedOnlyWhereTheyGo) {
  GameRun run("MainMenu", {}, "shipped");
  run.host.album().Add("unicorn-cake", PlaceholderPhotoPng(), std::time(nullptr));
  run.host.LoadSceneNow("Album");
  run.Seconds(20);
  EXPECT_FALSE(run.Logged("idle hint: NextPhoto"));
  EXPECT_FALSE(run.Logged("idle hint: PrevPhoto"));
  run.host.album().Add("berry-cake", PlaceholderPhotoPng(), std::time(nullptr));
  run.host.LoadSceneNow("Album");
  EXPECT_TRUE(run.Until([&] { return run.Logged("idle hint: NextPhoto"); }, 15));
}

}  // namespace
}  // namespace dk::test
