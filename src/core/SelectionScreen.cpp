/*
 * Sets up the arrival in one pass, then only reacts to button presses, handing each code on to
 * GoToDestination. The panel and the first music track are optional: a scene without them skips
 * that step.
 */
#include "core/SelectionScreen.hpp"

#include <string>

#include "feedback/brindle.hpp"
#include "game/AutoScroll.hpp"
#include "game/GameManager.hpp"
#include "game/SceneFlow.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/host/Host.hpp"
#include "platform/object/ClassInfo.hpp"

namespace dk::game {

namespace {
constexpr const char* kPanel = "Panel (1)";
constexpr float kMenuMusicVolume = 0.3f;
// For ScrollPanel, 1 is the content's authored spot; 0.1 stops a tenth of the range short of the
// end.
constexpr float kScrollFrom = 1, kScrollTo = 0.1f, kScrollSeconds = 2;

}  // namespace

void SelectionScreen::Start() {
  dk::RatePopup& rate = host().ratePopup();
  // Sent before the check below, so this arrival is already reported when the popup decides.
  rate.CustomEvent("selection_screen");
  rate.ShowIfConditionsMet();

  // A new line begins: the cookie line's flag must not steer the next line's mixing.
  GameManager::Instance().cookiesmould = false;

  if (dk::ObjectRef one = dk::ObjectRef::Find("BGSound1")) {
    dk::AudioSource& a = one.Get<dk::AudioSource>();
    if (a.isPlaying()) {
      a.SetVolume(kMenuMusicVolume);
    } else {
      // Track two matters only when track one is silent, as the menu starts one and stops the
      // other.
      dk::AudioSource& b = dk::ObjectRef::Find("BGSound2").Get<dk::AudioSource>();
      if (b.isPlaying()) b.SetVolume(kMenuMusicVolume);
    }
  }

  if (dk::ObjectRef panel = dk::ObjectRef::Find(kPanel))
    StartRoutine(AutoScroll(panel, kScrollFrom, kScrollTo, kScrollSeconds));
}

void SelectionScreen::Selection(int code) {
  dk::LogInfo(std::to_string(code));
  brindle_namespace::brindle::click();
  dk::game::GoToDestination(code);
}

DK_REGISTER_CLASS(SelectionScreen) {
  c.Looks(brindle_namespace::brindle::LookupNames())
      .LooksIfPresent({"BGSound1", "BGSound2", kPanel});
  c.Handler("Selection", &SelectionScreen::Selection);
}

}  // namespace dk::game
