/*
 * Checks the easing curves against fixed values, at their two ends, and through the names that
 * select them. Evaluate turns a curve and a time from 0 to 1 into progress, which can leave that
 * range for the Back and Elastic curves. ParseEase turns a name into the curve to pass to it.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/tween/Tween.hpp"

namespace dk {
namespace {

struct EaseCase {
  Ease ease;
  float t, expected;
};

// Values worked out by hand from the Penner formulas (Back s = 1.70158,
// Elastic period 0.3 / 0.45 with amplitude 1).
TEST(Ease, MatchesThePennerCurvesAtChosenPoints) {
  // InBack at 0.5 is 0.25 * (2.70158 * 0.5 - 1.70158) = -0.0876975, and the Out form mirrors it as
  // 1 minus that. The flash curves are expected to return t itself.
  const EaseCase cases[] = {
      {Ease::Linear, 0.25f, 0.25f},
      {Ease::InSine, 0.5f, 0.29289322f},
      {Ease::OutSine, 0.5f, 0.70710678f},
      {Ease::InOutSine, 0.25f, 0.14644661f},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.25f, 0.0625f},
      {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::OutQuart, 0.5f, 0.9375f},
      {Ease::InOutQuart, 0.75f, 0.96875f},
      {Ease::InQuint, 0.5f, 0.03125f},
      {Ease::OutQuint, 0.5f, 0.96875f},
      {Ease::InOutQuint, 0.25f, 0.015625f},
      {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::OutExpo, 0.5f, 0.96875f},
      {Ease::InOutExpo, 0.25f, 0.015625f},
      {Ease::InCirc, 0.5f, 0.13397460f},
      {Ease::OutCirc, 0.5f, 0.86602540f},
      {Ease::InOutCirc, 0.25f, 0.06698730f},
      {Ease::InBack, 0.5f, -0.0876975f},
      {Ease::OutBack, 0.5f, 1.0876975f},
      {Ease::InOutBack, 0.25f, -0.0996818f},
      {Ease::InBounce, 0.5f, 0.234375f},
      {Ease::OutBounce, 0.2f, 0.3025f},
      {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::InOutBounce, 0.25f, 0.1171875f},
      {Ease::InElastic, 0.5f, -0.015625f},
      {Ease::OutElastic, 0.5f, 1.015625f},
      {Ease::Flash, 0.3f, 0.3f},
      {Ease::InFlash, 0.3f, 0.3f},
      {Ease::OutFlash, 0.7f, 0.7f},
      {Ease::InOutFlash, 0.5f, 0.5f},
  };
  for (const EaseCase& c : cases)
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 2e-6)
        << "ease #" << int(c.ease) << " at t = " << c.t;
}

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
  // Walks the enum by number, so it covers only curves declared from Linear to InOutFlash.
  for (int e = int(Ease::Linear); e <= int(Ease::InOutFlash); ++e) {
    // The exponential formula alone gives 2^-10, about 0.001, at t = 0, far over this tolerance,
    // so the end points need exact values.
    EXPECT_NEAR(Evaluate(Ease(e), 0), 0, 1e-6) << "ease #" << e;
    EXPECT_NEAR(Evaluate(Ease(e), 1), 1, 1e-6) << "ease #" << e;
  }
}

TEST(Ease, ParsesContentAndHashArgumentNames) {
  const std::pair<std::string, Ease> names[] = {
      {"OutBack", Ease::OutBack},         {"InOutSine", Ease::InOutSine},
      {"linear", Ease::Linear},           {"easeInOutSine", Ease::InOutSine},
      {"easeOutBounce", Ease::OutBounce}, {"Flash", Ease::Flash},
  };
  for (auto& [name, want] : names) {
    Ease got = Ease::Linear;
    EXPECT_TRUE(ParseEase(name, got)) << name;
    EXPECT_EQ(got, want) << name;
  }
  // A failed parse must leave the caller's value as it was, so a default set beforehand survives.
  Ease untouched = Ease::InQuad;
  EXPECT_FALSE(ParseEase("Wobble", untouched));
  EXPECT_FALSE(ParseEase("", untouched));
  EXPECT_EQ(untouched, Ease::InQuad);
}

}  // namespace
}  // namespace dk
