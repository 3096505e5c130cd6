/*
 * Keeps the grown-ups' choices in the current settings with no copy here; reading turns a stored
 * number outside the known values into a default.
 */
#include "game/GrownUps.hpp"

#include <algorithm>

#include "platform/services/Settings.hpp"

namespace dk::game {

Consent ConsentAnswer() {
  int v = dk::Settings::Current().GetInt(kConsentKey);
  if (v == int(Consent::Yes)) return Consent::Yes;
  if (v == int(Consent::NoThanks)) return Consent::NoThanks;
  // A stored 7 ends here as well, so neither AdsAllowed nor AdsRefused holds.
  return Consent::NotAsked;
}

void SetConsentAnswer(Consent c) {
  dk::Settings::Current().SetInt(kConsentKey, int(c));
}

bool BannersOff() {
  return dk::Settings::Current().GetInt(kNoBannersKey) == 1;
}

void SetBannersOff(bool off) {
  dk::Settings::Current().SetInt(kNoBannersKey, off ? 1 : 0);
}

int BreakMinutes() {
  int v = dk::Settings::Current().GetInt(kBreakMinutesKey);
  bool known = std::find(kBreakChoices.begin(), kBreakChoices.end(), v) != kBreakChoices.end();
  return known ? v : 0;
}

void SetBreakMinutes(int minutes) {
  dk::Settings::Current().SetInt(kBreakMinutesKey, minutes);
}

int NextBreakChoice(int minutes) {
  auto it = std::find(kBreakChoices.begin(), kBreakChoices.end(), minutes);
  // `it` moves on only after a successful find: 15 gives 30, while 45 reaches the end and, like an
  // unlisted 20, gives 0.
  if (it == kBreakChoices.end() || ++it == kBreakChoices.end()) return kBreakChoices.front();
  return *it;
}

}  // namespace dk::game
