// The grown-ups' gate as it shows on screen: it appears with a waiting link,
// needs the bar held for two seconds, then the right sum among four buttons;
// after a wrong one it shows again only after a wait; one gate per run.
#include <gtest/gtest.h>

#include "ads/ParentalGate.hpp"
#include "core/GameTestHost.hpp"

namespace dk::test {
using namespace dk::game;
namespace {

struct GateRun : GameRun {
  GateRun() : GameRun("MainMenu") { Frames(2); }
  // The pointer goes down before the button is pressed and stays down for the whole time. The
  // frame after the release lets the view notice that the bar was let go.
  void Hold(float seconds) {
    host.input().SetPointer(true, {5, 5});
    Press("GateHold");
    Seconds(seconds);
    host.input().SetPointer(false, {5, 5});
    Frames(1);
  }
  // Returns the index from 0 of the choice that equals the sum, or -1 when none does. The index
  // can go straight to the gate's Answer handler.
  int RightChoice() {
    const ParentalGateQuestion& q = host.platform().GateQuestion();
    for (int i = 0; i < int(q.choices.size()); ++i)
      if (q.choices[size_t(i)] == q.answer()) return i;
    return -1;
  }
};

TEST(ParentalGateView, HoldThenTheRightSumOpensTheLink) {
  GateRun run;
  ObjectRef panel = ObjectRef::Find("GatePanel"), question = ObjectRef::Find("GateQuestion");
  EXPECT_FALSE(panel.ActiveSelf());
  run.host.platform().RequestOpenUrl("https://example.org/privacy");
  run.Frames(1);
  EXPECT_TRUE(panel.ActiveSelf());
  EXPECT_FALSE(question.ActiveSelf());

  run.Hold(1);
  EXPECT_FALSE(question.ActiveSelf());
  EXPECT_FLOAT_EQ(ObjectRef::Find("GateHoldFill").Get<UIImage>().fillAmount(), 0)
      << "let go too soon: start over";

  // The earlier second does not count towards this hold, as the fill went back to 0. 2.1 seconds
  // is just over the two needed.
  run.Hold(2.1f);
  ASSERT_TRUE(question.ActiveSelf());
  const ParentalGateQuestion& q = run.host.platform().GateQuestion();
  EXPECT_EQ(ObjectRef::Find("GateQuestionText").Get<UIText>().text, q.Text());
  int right = run.RightChoice();
  ASSERT_GE(right, 0);
  // The button objects are numbered from 1 but Answer counts from 0, so choices[0] is the label of
  // GateChoice1.
  for (size_t i = 0; i < q.choices.size(); ++i) {
    ObjectRef label = ObjectRef::Find("GateChoice" + std::to_string(i + 1)).FindChild("Label");
    EXPECT_EQ(label.Get<UIText>().text, std::to_string(q.choices[i])) << "button " << i + 1;
  }

  CallHandler(ObjectRef::Find("ParentalGate"), "Answer", right);
  EXPECT_EQ(run.host.platform().openedUrls(),
            (std::vector<std::string>{"https://example.org/privacy"}));
  run.Frames(1);
  EXPECT_FALSE(panel.ActiveSelf());
}

TEST(ParentalGateView, WrongAnswerOrCloseLeavesTheLinkUnopened) {
  GateRun run;
  for (bool close : {false, true}) {
    ASSERT_TRUE(run.host.platform().RequestOpenUrl("https://example.org/more"));
    run.Frames(1);
    run.Hold(2.1f);
    // The wrong answer is the choice after the right one, wrapping round: right 1 gives 2, and
    // right 3 gives 0.
    if (close)
      run.Press("GateClose");
    else
      CallHandler(ObjectRef::Find("ParentalGate"), "Answer", (run.RightChoice() + 1) % 4);
    run.Frames(1);
    EXPECT_FALSE(ObjectRef::Find("GatePanel").ActiveSelf());
    if (!close) {
      // A second try at once finds the gate shut; after the wait it asks again.
      EXPECT_FALSE(run.host.platform().RequestOpenUrl("https://example.org/more"));
      run.Frames(1);
      EXPECT_FALSE(ObjectRef::Find("GatePanel").ActiveSelf());
      // Without this wait the next pass would fail at its first assertion, because the gate still
      // refuses requests.
      run.Seconds(float(PlatformServices::kGateRetrySeconds));
    }
  }
  EXPECT_TRUE(run.host.platform().openedUrls().empty());
}

TEST(ParentalGateView, OneGatePerRunAcrossMenuVisits) {
  GateRun run;
  ObjectRef gate = ObjectRef::Find("ParentalGate");
  LoadScene("SelectionScreen");
  run.Frames(2);
  EXPECT_TRUE(gate.IsValid()) << "it survives loads";
  LoadScene("MainMenu");
  run.Frames(3);
  EXPECT_TRUE(gate.IsValid());
  // A valid handle only shows that the first gate lives on, so a second one from the new menu
  // visit is looked for by counting. Empty entries and gates already being destroyed are left out.
  int gates = 0;
  for (Component* c : run.host.world().ComponentsOf(TypeOf<ParentalGate>()))
    if (c && !c->IsBeingDestroyed()) ++gates;
  EXPECT_EQ(gates, 1);
}

}  // namespace
}  // namespace dk::test
