#include "ads/RateUSDailouge.hpp"

#include "game/Links.hpp"
#include "platform/object/ClassInfo.hpp"
#include "platform/services/Settings.hpp"

namespace dk::game {

namespace {
constexpr const char* kRateCount = "ratecount";
}

void RateUSDailouge::Awake() {
  CallOut.SetActive(false);
}

void RateUSDailouge::ShowCallOut() {
  // Added to the count on disk, so copies of the game running at once each count.
  if (settings().AddInt(kRateCount, 1) % 2 == 0) {
    CallOut.SetActive(true);
    aSrc->Play();
  }
}

void RateUSDailouge::CloseCallOut() {
  CallOut.SetActive(false);
}

void RateUSDailouge::RateUs() {
  dk::game::OpenStorePage();
}

DK_REGISTER_CLASS(RateUSDailouge) {
  c.Field("CallOut", &RateUSDailouge::CallOut)
      .Field("aSrc", &RateUSDailouge::aSrc)
      .Handler("ShowCallOut", &RateUSDailouge::ShowCallOut)
      .Handler("CloseCallOut", &RateUSDailouge::CloseCallOut)
      .Handler("RateUs", &RateUSDailouge::RateUs);
}

}  // namespace dk::game
