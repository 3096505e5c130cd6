/*
 * Runs a scene from one PlainStep row: Start picks the hint tween from it, and NextRoutine takes
 * its sound, music and destination. The row is held by pointer and must outlive the scene, which
 * is why the scenes pass namespace-scope constants.
 */
#include "core/PlainChainScene.hpp"

#include "ads/BrindleAds.hpp"
#include "game/SceneFlow.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/tween/Tween.hpp"

namespace dk::game {

namespace {
constexpr float kClickPause = 0.5f;
constexpr float kQuietMusic = 0.5f;
}  // namespace

void PlainChainScene::Start() {
  BrindleAds::ShowBanner(BrindleAds::BannerPositionX::BottomSmart);
  dk::ObjectRef hand = dk::ObjectRef::Find("hand");
  const PlainStep& s = *step_;
  dk::TweenHandle t;
  switch (s.hint) {
    case PlainStep::Hint::MoveX:
      t = dk::Tween::MoveX(hand, s.hintTo.x, s.hintSeconds);
      break;
    case PlainStep::Hint::MoveY:
      // MoveY also reads its target from x: {0.83f, 0, 0} sends the hand to y 0.83.
      t = dk::Tween::MoveY(hand, s.hintTo.x, s.hintSeconds);
      break;
    case PlainStep::Hint::Rotate:
      t = dk::Tween::Rotate(hand, s.hintTo, s.hintSeconds, dk::RotateMode::Fast);
      break;
  }
  // A finite count that outlasts a visit: 5,000,000 passes of 0.5 s take about 29 days.
  t.SetLoops(kHintLoops, dk::LoopType::Restart);
}

dk::Routine PlainChainScene::NextRoutine() {
  const PlainStep& s = *step_;
  dk::ObjectRef::Find(s.nextSound).Get<dk::AudioSource>().Play();
  if (s.quietMusic) {
    // The music survives from the main menu; a scene started on its own has none.
    for (const char* music : {"BGSound1", "BGSound2"})
      if (auto* a = dk::ObjectRef::Find(music).GetComponent<dk::AudioSource>())
        a->SetVolume(kQuietMusic);
  }
  co_await dk::Wait(kClickPause);
  if (s.destination < 0)
    AdvanceByBuildOrder();
  else
    GoToDestination(s.destination);
}

}  // namespace dk::game
