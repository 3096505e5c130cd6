/*
 * Chooses the menu music and starts the ads on entry, then serves the buttons. Each button handler
 * is a routine that clicks, waits half a second and only then changes the scene or opens a link.
 */
#include "core/MainMenu.hpp"

#include "ads/BrindleAds.hpp"
#include "feedback/brindle.hpp"
#include "game/GrownUps.hpp"
#include "game/Links.hpp"
#include "game/SceneFlow.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/host/Host.hpp"
#include "platform/object/ClassInfo.hpp"

namespace dk::game {

using brindle_namespace::brindle;

namespace {
constexpr float kClickPause = 0.5f;

// Starts `on` at full volume and stops `off`.
void SwitchMusic(dk::AudioSource& on, dk::AudioSource& off) {
  on.Play();
  // The selection screen lowers the playing source to 0.3, so full volume is set again here.
  on.SetVolume(1);
  off.Stop();
}
}  // namespace

void MainMenu::Start() {
  dk::AudioSource& one = dk::ObjectRef::Find("BGSound1").Get<dk::AudioSource>();
  dk::AudioSource& two = dk::ObjectRef::Find("BGSound2").Get<dk::AudioSource>();
  // With track one silent, it starts and track two stops; if one still plays on the next entry,
  // two takes over. With both playing, neither branch runs.
  if (!one.isPlaying())
    SwitchMusic(one, two);
  else if (!two.isPlaying())
    SwitchMusic(two, one);

  if (AdsAllowed()) {
    // Initialised before the banner is asked for; when ads are not allowed, neither happens.
    host().ads().Initialize();
    BrindleAds::ShowBanner(BrindleAds::BannerPositionX::BottomSmart);
  }
}

dk::Routine MainMenu::Next() {
  brindle::click();
  co_await dk::Wait(kClickPause);
  dk::game::AdvanceByBuildOrder();
}

dk::Routine MainMenu::Privacy() {
  brindle::click();
  co_await dk::Wait(kClickPause);
  dk::game::OpenLink(dk::game::kLinkPrivacy);
}

dk::Routine MainMenu::More() {
  brindle::click();
  co_await dk::Wait(kClickPause);
  dk::game::OpenLink(dk::game::kLinkPublisher);
}

dk::Routine MainMenu::Album() {
  brindle::click();
  co_await dk::Wait(kClickPause);
  dk::LoadScene("Album");
}

DK_REGISTER_CLASS(MainMenu) {
  c.Looks({"BGSound1", "BGSound2"}).Looks(brindle::LookupNames());
  c.Handler("Next", &MainMenu::Next)
      .Handler("Privacy", &MainMenu::Privacy)
      .Handler("More", &MainMenu::More)
      .Handler("Album", &MainMenu::Album);
}

}  // namespace dk::game
