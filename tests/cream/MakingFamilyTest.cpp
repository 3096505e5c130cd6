// The making scenes on the headless host: each member's chain of passes,
// run as the completion check runs it (the handler it names next), driven by
// GameManager.Count; the reload order; the ear and horn; the mould.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameTestHost.hpp"
#include "cream/CaptainMaking.hpp"
#include "cream/CompleteCheck.hpp"
#include "cream/DragDrop2D.hpp"
#include "cream/MakingFamily.hpp"
#include "game/GameManager.hpp"
#include "platform/render/Sprites.hpp"
#include "platform/script/HandlerBinding.hpp"

namespace dk::test {
namespace {

struct MakingRun : GameRun {
  explicit MakingRun(const std::string& scene) : GameRun(scene, {}, "shipped") { Frames(2); }
  MakingFamily& Making() { return *ObjectRef::Find("Making").GetComponent<MakingFamily>(); }
  CompleteCheck& Check() { return *ObjectRef::Find("Tip").GetComponent<CompleteCheck>(); }
  // What a finished guide does: the check calls the handler it was pointed at.
  std::string Complete() {
    std::string h = Check().nextEvent;
    CallHandler(ObjectRef::Find("Making"), h);
    Seconds(2.3f);  // the fly-off, the reload and the bag's way back
    return h;
  }
  ObjectRef Bag() { return ObjectRef::Find("Picture"); }
  DragDrop2D& Drag() { return ObjectRef::Find("LineDraw").Child(0).Get<DragDrop2D>(); }
  bool ObjectActive(const char* name) { return ObjectRef::Find(name).ActiveSelf(); }
};

TEST(Making, EachMembersPassesFollowCount) {
  struct Case {
    const char* scene;
    std::vector<std::string> chain;
    int firstBag;  // the PipingBags entry the first reload shows
    const char* lastNext;
    bool nextIn;  // the last pass brings the next button (the unicorn's horn does)
  } cases[] = {
      {"3.Making", {"Done1", "Done2", "Done3", "Done4"}, 0, "Done4", false},
      {"3.FMaking", {"Done1", "Done2", "Done3", "Done4"}, 0, "FinalDone", true},
      {"3.CaptainMaking", {"Done1", "Done2", "Done3", "Done4", "Done5"}, 1, "Done5", true},
      {"5.BFFinal", {"Done1", "Done2", "Done4"}, 0, "Done4", true},
  };
  for (const Case& c : cases) {
    MakingRun run(c.scene);
    MakingFamily& m = run.Making();
    if (auto* captain = dynamic_cast<CaptainMaking*>(&m)) captain->One();  // the mould has gone
    run.Frames(1);
    EXPECT_EQ(GameManager::Instance().Count, 0);
    ASSERT_EQ(m.CreamColors.size(), m.PipingBags.size()) << c.scene << ": a cream for every bag";
    EXPECT_EQ(run.Drag().color, ObjectRef::Find("Line").Get<LineRenderer>().color)
        << c.scene << ": the first bag pipes its own colour";
    EXPECT_TRUE(run.Drag().startOnGuide) << c.scene;
    std::vector<std::string> heard;
    for (size_t k = 0; k < c.chain.size() && run.ObjectActive("LineDraw"); ++k) {
      heard.push_back(run.Complete());
      int count = GameManager::Instance().Count;
      if (!run.ObjectActive("LineDraw")) break;
      // After pass k the next part is out, in the next bag, with its guide.
      EXPECT_EQ(count, int(k) + 1) << c.scene;
      EXPECT_TRUE(m.CreamSp[count].ActiveSelf()) << c.scene << " part " << count;
      EXPECT_EQ(m.CreamSp[k].Get<SpriteRenderer>().maskInteraction, MaskInteraction::None);
      int bag = int(k) + c.firstBag;
      EXPECT_EQ(run.Bag().Get<SpriteRenderer>().sprite, m.PipingBags[bag]) << c.scene;
      EXPECT_EQ(run.Drag().color, m.CreamColors[bag]) << c.scene << ": the cream follows the bag";
      EXPECT_NEAR(run.Bag().LocalPosition().x, 0.68f, 1e-3f) << c.scene;
      EXPECT_EQ(run.Check().completeCheckGO, m.ColliderAll[k]) << c.scene;
      if (m.member().countFirst)
        EXPECT_FALSE(m.CreamSp[k].Child(0).ActiveSelf()) << "the revealed part's guide goes";
      else
        EXPECT_TRUE(m.ColliderAll[k].ActiveSelf()) << c.scene;
    }
    EXPECT_EQ(heard, c.chain) << c.scene;
    EXPECT_FALSE(run.ObjectActive("LineDraw")) << c.scene << ": the last pass hides the bag";
    EXPECT_EQ(run.Check().nextEvent, c.lastNext) << c.scene;
    run.Seconds(2.5f);
    EXPECT_NEAR(ObjectRef::Find("Next").Position().x, c.nextIn ? 2.4f : 10.0f, 1e-3f) << c.scene;
    EXPECT_FALSE(run.MissingObjectLogged()) << c.scene;
  }
}

TEST(Making, TheUnicornsEarThenHornGoOnTheHead) {
  MakingRun run("3.Making");
  for (int k = 0; k < 4; ++k) run.Complete();
  MakingFamily& m = run.Making();
  ObjectRef ear = m.Parts[0], horn = m.Parts[1];
  EXPECT_NEAR(ear.LocalPosition().x, 1.24f, 1e-3f) << "the ear jumps into view after the last part";
  float hornX = horn.Position().x;
  run.Press("Ears");
  run.Press("Ears");  // the button is off at once: one routine
  EXPECT_FALSE(run.ButtonOn("Ears"));
  run.Seconds(0.9f);
  EXPECT_NEAR(horn.Position().x, hornX, 1e-3f) << "the horn waits for the ear";
  run.Seconds(1.2f);
  EXPECT_NEAR(ear.LocalPosition().y, 1.6f, 1e-3f);
  EXPECT_NEAR(horn.Position().x, 2, 1e-3f);
  run.Press("Horn");
  run.Seconds(3.2f);
  EXPECT_NEAR(horn.LocalPosition().y, 1.6f, 1e-3f);
  EXPECT_NEAR(ObjectRef::Find("Next").Position().x, 2.4f, 1e-3f);
  run.Press("Next");
  run.Press("Next");
  EXPECT_TRUE(run.UntilScene("LoadingScene", 1));
}

}  // namespace
}  // namespace dk::test
