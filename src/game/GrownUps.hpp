// GrownUps: what the grown-ups decide for the game, as named integers in the
// settings: the consent answer ("Con": 0 not asked yet, 1 friendly ads, 2 no
// thanks), banners off and the play-time reminder. (The volumes and reduced
// motion are the engine's: platform/services/Comfort.hpp.)
#pragma once

#include <array>
#include <string_view>

namespace dk::game {

inline constexpr std::string_view kConsentKey = "Con";
enum class Consent { NotAsked = 0, Yes = 1, NoThanks = 2 };
Consent ConsentAnswer();
void SetConsentAnswer(Consent c);
// With a yes the menu starts the ads; after a "no thanks" the game never
// talks to the ad service (before any answer the service itself shows
// nothing, as it is not initialised).
inline bool AdsAllowed() {
  return ConsentAnswer() == Consent::Yes;
}
inline bool AdsRefused() {
  return ConsentAnswer() == Consent::NoThanks;
}

inline constexpr std::string_view kNoBannersKey = "corner.noBanners";  // 0 or 1
bool BannersOff();
void SetBannersOff(bool off);

inline constexpr std::string_view kBreakMinutesKey = "corner.breakMinutes";
inline constexpr std::array<int, 4> kBreakChoices = {0, 15, 30, 45};  // 0: no reminder
// The reminder's minutes; a stored value that is not one of the choices
// counts as no reminder.
int BreakMinutes();
void SetBreakMinutes(int minutes);
// The choice after `minutes` (45 goes round to 0).
int NextBreakChoice(int minutes);

// The gate's purposes for the grown-up steps inside the game.
inline constexpr std::string_view kCornerPurpose = "corner";
inline constexpr std::string_view kBreakPurpose = "break";

}  // namespace dk::game
