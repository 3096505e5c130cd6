/*
 * Forwards show and close requests to the host's cross-promotion service and copies its showing
 * state onto the panel. Update polls that state; the show and close calls also run it directly, so
 * the panel follows at once instead of at the next frame.
 */
#include "ads/CrossPromoInterstitial.hpp"

#include "feedback/brindle.hpp"
#include "platform/host/Host.hpp"
#include "platform/object/ClassInfo.hpp"

namespace dk::game {

namespace {
dk::CrossPromotion& Service() {
  return dk::Host::Current().crossPromotion();
}
}  // namespace

void CrossPromoInterstitial::SetRootCanvas(dk::ObjectRef canvas) {
  Service().SetRootCanvas(canvas);
}

void CrossPromoInterstitial::SetRewarded(bool rewarded) {
  Service().SetRewarded(rewarded);
}

void CrossPromoInterstitial::ShowInterstitial(bool ignoreCooldown) {
  Service().Show(ignoreCooldown, dk::GetTime().unscaledTime);
  Update();
}

void CrossPromoInterstitial::Close() {
  Service().Close();
  Update();
}

void CrossPromoInterstitial::Start() {
  Update();
}

void CrossPromoInterstitial::Update() {
  bool showing = Service().Showing();
  // A close is seen as a change from showing to not showing between two polls, so this must run
  // before shown_ is overwritten.
  if (shown_ && !showing) brindle_namespace::brindle::ad_close();  // however it was closed
  shown_ = showing;
  if (panel && panel.ActiveSelf() != showing) panel.SetActive(showing);
}

void CrossPromoInterstitial::OnDestroy() {
  // The host can be gone by the time objects are destroyed, hence the lookup that may give null.
  if (dk::Host* h = dk::Host::CurrentOrNull()) h->crossPromotion().Close();
}

DK_REGISTER_CLASS(CrossPromoInterstitial) {
  c.Looks({"AdClose"});
  c.Field("panel", &CrossPromoInterstitial::panel).Handler("Close", &CrossPromoInterstitial::Close);
}

}  // namespace dk::game
