/*
 * Opens a settings panel after a grown-up check and keeps its rows in step with the stored
 * settings. Open only asks for the check; Update polls for the pass and shows the panel when it
 * comes. No setting is cached here: Toggle changes the stored value, then Show reads all the rows
 * again.
 */
#include "core/GrownUpsCorner.hpp"

#include <algorithm>
#include <string>

#include "ads/BrindleAds.hpp"
#include "core/CornerSlider.hpp"
#include "feedback/brindle.hpp"
#include "game/GrownUps.hpp"
#include "game/Links.hpp"
#include "platform/host/Host.hpp"
#include "platform/object/ClassInfo.hpp"
#include "platform/object/World.hpp"
#include "platform/services/Comfort.hpp"
#include "platform/text/Language.hpp"

namespace dk::game {

using brindle_namespace::brindle;

namespace {

// ---- Texts the corner sets from code (the row titles are in the scene's
// "Corner" object). One place, for the language catalogue.
struct CornerTexts {
  // These are catalogue keys, not words. They are looked up each time a row is drawn, so a new
  // language appears with the next Show.
  const char* on = "corner.on";
  const char* off = "corner.off";
  const char* noReminder = "corner.off";
  const char* minutes = "corner.minutes";  // "{0} min"
  const char* adsYes = "corner.ads_yes";
  const char* adsNo = "corner.ads_no";
};
constexpr CornerTexts kTexts;
// ----

std::string OnOff(bool on) {
  return dk::Tr(on ? kTexts.on : kTexts.off);
}

// Zero or less reads as off; 15 fills the {0} of the minutes text.
std::string BreakLabel(int minutes) {
  if (minutes <= 0) return dk::Tr(kTexts.noReminder);
  return dk::Trf(kTexts.minutes, {std::to_string(minutes)});
}

}  // namespace

void GrownUpsCorner::Start() {
  panel.SetActive(false);
}

void GrownUpsCorner::Update() {
  if (!host().platform().TakeGrownUpPass(kCornerPurpose)) return;
  panel.SetActive(true);
  Show();
}

void GrownUpsCorner::Open() {
  brindle::click();
  host().platform().RequestGrownUp(kCornerPurpose);
}

void GrownUpsCorner::Close() {
  brindle::click();
  panel.SetActive(false);
}

void GrownUpsCorner::Show() {
  // The setting says banners are off while the row says whether they are on, hence the negation.
  bannersText->text = OnOff(!BannersOff());
  motionText->text = OnOff(dk::comfort::ReducedMotion());
  breakText->text = BreakLabel(BreakMinutes());
  adsText->text = dk::Tr(AdsAllowed() ? kTexts.adsYes : kTexts.adsNo);
  languageText->text = dk::Tr("language.name");
  // Reaches only active sliders, so the panel has to be switched on before Show, as Update does.
  // Their percent texts also follow a language change this way.
  world().ForEachActive<CornerSlider>([](CornerSlider& s) { s.Show(); });
}

// A known row ends with a click and a full redraw. An unknown one returns early, with a warning
// and no click.
void GrownUpsCorner::Toggle(int row) {
  switch (row) {
    case 1:
      SetBannersOff(!BannersOff());
      // Rows 1 and 4 both bear on the ads, so the ad side is told at once and not at the next
      // start.
      BrindleAds::ApplyGrownUpChoices();
      break;
    case 2:
      dk::comfort::SetReducedMotion(!dk::comfort::ReducedMotion());
      break;
    case 3:
      SetBreakMinutes(NextBreakChoice(BreakMinutes()));
      break;
    case 4:
      SetConsentAnswer(AdsAllowed() ? Consent::NoThanks : Consent::Yes);
      BrindleAds::ApplyGrownUpChoices();
      break;
    case 5: {
      const auto& codes = host().language().Codes();
      auto at = std::find(codes.begin(), codes.end(), host().language().code());
      // Steps to the next code and wraps round: with en, de, fr, de gives fr and fr gives en. A
      // current code missing from the list also gives the first. The test for end comes before at
      // + 1, which would not be valid there, and an empty list changes nothing.
      if (!codes.empty())
        host().SetLanguage(at == codes.end() || at + 1 == codes.end() ? codes.front() : *(at + 1));
      break;
    }
    default:
      dk::LogWarn("GrownUpsCorner: no row " + std::to_string(row) + "; ignored");
      return;
  }
  brindle::click();
  Show();
}

void GrownUpsCorner::Privacy() {
  brindle::click();
  OpenLink(kLinkPrivacy);
}

DK_REGISTER_CLASS(GrownUpsCorner) {
  c.Looks(brindle::LookupNames());
  c.Field("panel", &GrownUpsCorner::panel)
      .Field("bannersText", &GrownUpsCorner::bannersText)
      .Field("motionText", &GrownUpsCorner::motionText)
      .Field("breakText", &GrownUpsCorner::breakText)
      .Field("adsText", &GrownUpsCorner::adsText)
      .Field("languageText", &GrownUpsCorner::languageText)
      .Handler("Open", &GrownUpsCorner::Open)
      .Handler("Close", &GrownUpsCorner::Close)
      .Handler("Toggle", &GrownUpsCorner::Toggle)
      .Handler("Privacy", &GrownUpsCorner::Privacy);
}

}  // namespace dk::game
