// The grown-ups' gate as it shows on screen: it appears with a waiting link,
// needs the bar held for two seconds, then shows the code in words over a
// keypad whose fourth key hands the code in; after a wrong code it stays shut
// for longer each time, however often it is closed and asked for again; one
// gate per run.
#include <gtest/gtest.h>

#include "ads/ParentalGate.hpp"
#include "core/GameTestHost.hpp"

namespace dk::test {
using namespace dk::game;
namespace {

struct GateRun : GameRun {
  GateRun() : GameRun("MainMenu") { Frames(2); }
  void Hold(float seconds) {
    host.input().SetPointer(true, {5, 5});
    Press("GateHold");
    Seconds(seconds);
    host.input().SetPointer(false, {5, 5});
    Frames(1);
  }
  void Key(int digit) {
    Press("GateKey" + std::to_string(digit));
    Frames(1);
  }
  void Enter(const std::array<int, 4>& digits) {
    for (int d : digits) Key(d);
  }
  std::array<int, 4> Code() { return host.platform().GateQuestion().digits; }
  std::string Entry() { return ObjectRef::Find("GateEntry").Get<UIText>().text; }
};

TEST(ParentalGateView, HoldThenTheRightCodeOpensTheLink) {
  GateRun run;
  ObjectRef panel = ObjectRef::Find("GatePanel"), question = ObjectRef::Find("GateQuestion");
  EXPECT_FALSE(panel.ActiveSelf());
  run.host.platform().RequestOpenUrl("https://example.org/privacy");
  run.Frames(1);
  EXPECT_TRUE(panel.ActiveSelf());
  EXPECT_FALSE(question.ActiveSelf());
  CallHandler(ObjectRef::Find("ParentalGate"), "Key", run.Code()[0]);
  EXPECT_EQ(run.Entry(), "_ _ _ _") << "no keys before the hold";

  run.Hold(1);
  EXPECT_FALSE(question.ActiveSelf());
  EXPECT_FLOAT_EQ(ObjectRef::Find("GateHoldFill").Get<UIImage>().fillAmount(), 0)
      << "let go too soon: start over";

  run.Hold(2.1f);
  ASSERT_TRUE(question.ActiveSelf());
  EXPECT_EQ(ObjectRef::Find("GateQuestionText").Get<UIText>().text,
            run.host.platform().GateQuestion().Text());
  for (int d = 0; d <= 9; ++d)
    EXPECT_EQ(ObjectRef::Find("GateKey" + std::to_string(d)).FindChild("Label").Get<UIText>().text,
              std::to_string(d));

  std::array<int, 4> code = run.Code();
  run.Key(code[0]);
  run.Key(code[1]);
  EXPECT_EQ(run.Entry(), std::to_string(code[0]) + " " + std::to_string(code[1]) + " _ _");
  EXPECT_TRUE(run.host.platform().openedUrls().empty());
  run.Key(code[2]);
  run.Key(code[3]);
  EXPECT_EQ(run.host.platform().openedUrls(),
            (std::vector<std::string>{"https://example.org/privacy"}));
  EXPECT_TRUE(run.host.log().Contains("link opened: https://example.org/privacy"));
  run.Frames(1);
  EXPECT_FALSE(panel.ActiveSelf());
}

TEST(ParentalGateView, WrongCodesLockItLongerEvenWhenClosedAndAskedAgain) {
  GateRun run;
  PlatformServices& p = run.host.platform();
  ObjectRef panel = ObjectRef::Find("GatePanel");
  for (int wrong = 1; wrong <= 2; ++wrong) {
    ASSERT_TRUE(p.RequestOpenUrl("https://example.org/more"));
    run.Frames(1);
    run.Hold(2.1f);
    std::array<int, 4> code = run.Code();
    code[3] = (code[3] + 1) % 10;
    run.Enter(code);
    run.Frames(1);
    EXPECT_FALSE(panel.ActiveSelf()) << "a wrong code closes the gate";
    EXPECT_EQ(run.Entry(), "_ _ _ _");
    double lock = PlatformServices::GateLockSeconds(wrong);
    EXPECT_EQ(lock, wrong == 1 ? 5 : 15);
    // Tapping the link again and again before the wait is over opens nothing.
    for (int again = 0; again < 3; ++again) {
      run.Seconds(float(lock / 4));
      EXPECT_FALSE(p.RequestOpenUrl("https://example.org/more"));
      run.Frames(1);
      EXPECT_FALSE(panel.ActiveSelf());
    }
    run.Seconds(float(lock / 4) + 0.1f);
  }
  // Closing is no wrong answer: the next wrong one still counts as the third.
  ASSERT_TRUE(p.RequestOpenUrl("https://example.org/more"));
  run.Frames(1);
  run.Hold(2.1f);
  run.Press("GateClose");
  run.Frames(1);
  EXPECT_FALSE(panel.ActiveSelf());
  EXPECT_EQ(p.GateWrongInARow(), 2);
  EXPECT_TRUE(p.openedUrls().empty());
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
