/*
 * Counts the time without a touch and, once it is long enough, animates a hand along the path of a
 * HintPlan. Step is the one entry and runs once a frame: it drops state after a scene load, hides
 * on input, poses a plan that is showing or looks for a new one. Show and Hide keep plan_ and the
 * hand object in step, and Pose works out the whole picture from the seconds since Show, so
 * nothing accumulates between frames.
 */
#include "platform/hint/IdleHints.hpp"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSource.hpp"
#include "platform/base/Log.hpp"
#include "platform/content/ContentError.hpp"
#include "platform/host/Host.hpp"
#include "platform/render/Sprites.hpp"
#include "platform/ui/UI.hpp"

namespace dk {

namespace {

// The hand as drawn, and its fingertip (the sprite's hot spot at 50, 6 of
// 120 x 150 px) from its centre.
constexpr Vec2 kHandSize{0.8f, 1.0f};
// Works out to about (-0.07, 0.46): slightly left of the centre and near the top edge. Change it
// together with kHandSize, whose 0.8 and 1.0 are repeated here.
constexpr Vec2 kTip{(50.0f / 120 - 0.5f) * 0.8f, (0.5f - 6.0f / 150) * 1.0f};
constexpr int kHandCanvas = 500;  // over every scene canvas (popups are 120-125)
constexpr float kPress = 0.35f, kMove = 1.1f, kHold = 0.45f, kFade = 0.25f;
constexpr float kTapSeconds = 1.2f, kTraceSpeed = 1.6f;
constexpr float kRetrySeconds = 0.25f;

// Eases in and out: 0.25 gives 0.16 and 0.5 gives 0.5. The clamp lets Pose pass values beyond 1
// and stay at the end.
float Smooth(float u) {
  u = std::clamp(u, 0.0f, 1.0f);
  return u * u * (3 - 2 * u);
}

// Positive degrees turn counterclockwise: (0, 1) turned by 90 becomes (-1, 0).
Vec2 Turn(Vec2 v, float degrees) {
  float r = degrees * 3.14159265f / 180, c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

float PathLength(const std::vector<Vec2>& p) {
  float len = 0;
  for (size_t i = 1; i < p.size(); ++i) len += std::hypot(p[i].x - p[i - 1].x, p[i].y - p[i - 1].y);
  return len;
}

// The point at share u of the path's length, not of its point count. For (0,0), (3,0), (3,4) and u
// = 0.5, want is 3.5; the first segment takes 3, and 0.5 of the next 4 gives (3, 0.5). The path
// must not be empty.
Vec2 Along(const std::vector<Vec2>& p, float u) {
  float want = std::clamp(u, 0.0f, 1.0f) * PathLength(p);
  for (size_t i = 1; i < p.size(); ++i) {
    float seg = std::hypot(p[i].x - p[i - 1].x, p[i].y - p[i - 1].y);
    // A repeated point makes a segment of length 0, which must not be divided by.
    if (want <= seg && seg > 0) {
      float f = want / seg;
      return {p[i - 1].x + (p[i].x - p[i - 1].x) * f, p[i - 1].y + (p[i].y - p[i - 1].y) * f};
    }
    want -= seg;
  }
  // Reached by a path of one point, or when rounding leaves a little of want over.
  return p.back();
}

}  // namespace

const SpriteBoxes& IdleHints::Boxes(Host& host) {
  if (!boxesRead_) {
    // Set before the load, so a failed read is warned about once and not tried again at each
    // search.
    boxesRead_ = true;
    try {
      boxes_.Load(host.config().contentDir);
    } catch (const ContentError& e) {
      LogWarn(std::string("idle hint: sprite boxes unread, pictures count whole: ") + e.what());
    }
  }
  return boxes_;
}

void IdleHints::Step(Host& host, float realDt) {
  // sceneLoads_ starts at the largest value, so the first Step takes this branch too.
  if (host.sceneLoads() != sceneLoads_) {  // the load took the hand with it
    sceneLoads_ = host.sceneLoads();
    plan_.reset();
    hand_ = {};
    idle_ = 0;
  }
  const PointerState& p = host.input().pointer();
  bool touched = p.down || p.held || p.up || host.input().BackKeyDown();
  bool covered =
      host.loadPending() || host.ads().InterstitialShowing() || host.crossPromotion().Showing();
  // A pending load or an ad restarts the wait as a touch does: the full kIdleSeconds must pass
  // again afterwards.
  if (touched || covered) {
    Hide();
    idle_ = 0;
    return;
  }
  if (plan_) {
    shownFor_ += realDt;
    // A tap shows for 3 x 1.2 = 3.6 s, a drag for 3 x 2.15 = 6.45 s. An object that goes inactive
    // ends the hint early.
    if (shownFor_ >= kShowLoops * LoopSeconds() || !plan_->object.ActiveInHierarchy()) {
      Hide();
      idle_ = 0;
      return;
    }
    // Looked at a few times a second: the scan is over every sprite.
    if ((handCheck_ -= realDt) <= 0) {
      handCheck_ = kRetrySeconds;
      sceneHand_ = SceneHandShowing();
    }
    Pose(shownFor_);
    return;
  }
  idle_ += realDt;
  if (idle_ < kIdleSeconds) return;
  // After an empty search the next one waits kRetrySeconds, while idle_ stays past the limit.
  retry_ -= realDt;
  if (retry_ > 0) return;
  retry_ = kRetrySeconds;
  if (auto plan = NextHint(Boxes(host))) Show(host, std::move(*plan));
}

void IdleHints::Show(Host& host, HintPlan plan) {
  LogInfo("idle hint: " + plan.object.Name());
  plan_ = std::move(plan);
  shownFor_ = 0;
  if (!hand_) {  // one hand per scene, kept hidden between spells
    // Drawn as UI on a canvas of its own, so it shows over panels and popups.
    hand_ = host.world().Create(kHandName);
    hand_.Get()->mirror = 0;  // it points at things where they are, in any language
    host.world().AddComponent<UICanvas>(hand_).sortingOrder = kHandCanvas;
    auto& img = host.world().AddComponent<UIImage>(hand_);
    img.sprite = kHandSprite;
    img.size = kHandSize;
    img.raycastTarget = false;
    host.world().AddComponent<AudioSource>(hand_).clip = kSound;
  }
  hand_.SetActive(true);
  // Checked before the first Pose, so our hand does not flash up beside the scene's own.
  sceneHand_ = SceneHandShowing();
  handCheck_ = kRetrySeconds;
  if (auto* sound = hand_.GetComponent<AudioSource>()) sound->Play();
  Pose(0);
}

void IdleHints::Hide() {
  if (hand_ && hand_.ActiveSelf()) hand_.SetActive(false);
  plan_.reset();
}

// A trace keeps an even speed but never moves for less than kMove: 4 units take 2.5 s, 1 unit
// takes 1.1 s rather than 0.63. Pose subtracts the same parts to get the move time back, so a new
// part must go into both.
float IdleHints::LoopSeconds() const {
  if (!plan_ || plan_->kind == HintPlan::Kind::Tap) return kTapSeconds;
  float move = plan_->kind == HintPlan::Kind::Trace
                   ? std::max(kMove, PathLength(plan_->path) / kTraceSpeed)
                   : kMove;
  return kPress + move + kHold + kFade;
}

// Reads boxes_ directly, since Show is reached only after Step has called Boxes. Without a view or
// a picture box the hand counts as showing.
bool IdleHints::SceneHandShowing() const {
  auto view = ViewRect();
  bool seen = false;
  World::Current()->ForEachActive<SpriteRenderer>([&](SpriteRenderer& s) {
    if (seen || !s.enabled || s.color.a <= 0.05f || s.sprite != kHandSprite ||
        s.gameObject() == hand_)
      return;
    auto pic = PictureBox(s.gameObject(), boxes_);
    seen = !view || !pic || Overlaps(*pic, *view);  // a hand parked off screen shows nothing
  });
  return seen;
}

void IdleHints::Pose(float t) {
  auto* img = hand_.GetComponent<UIImage>();
  if (!img || !plan_) return;
  img->enabled = !sceneHand_;
  const HintPlan& p = *plan_;
  float loop = LoopSeconds(), u = std::fmod(t, loop);
  // Needs at least one point in the plan's path.
  Vec2 tip = p.path.front();
  float back = 0, scale = 1, alpha = 1;
  if (p.kind == HintPlan::Kind::Tap) {
    // Comes in along the finger, presses, draws back.
    float f = u / loop;
    // Of the 1.2 s, the hand comes in for 0.42, stays pressed until 0.66 and draws back for the
    // rest.
    back = f < 0.35f   ? kHintTapReach * (1 - Smooth(f / 0.35f))
           : f < 0.55f ? 0
                       : kHintTapReach * Smooth((f - 0.55f) / 0.45f);
    if (f >= 0.35f && f < 0.55f) scale = 0.92f;
  } else {
    if (u < kPress) {
      // Shrinks from 1 to 0.92 at the middle of the press and returns to 1.
      scale = 0.92f + 0.08f * std::fabs(u / kPress * 2 - 1);
    } else {
      float move = loop - kPress - kHold - kFade;
      // Past the move the share exceeds 1 and is clamped, so the tip rests at the path's end
      // during the hold and the fade.
      tip = Along(p.path, Smooth((u - kPress) / move));
      if (u > loop - kFade) alpha = (loop - u) / kFade;
    }
  }
  // Uses t, not u: the fade-in belongs to the first loop alone.
  if (t < 0.2f) alpha = std::min(alpha, t / 0.2f);
  Vec2 up = Turn({0, 1}, p.angle);
  tip = {tip.x - up.x * back, tip.y - up.y * back};
  // The object is placed by its centre, so the tip's offset is scaled and turned like the hand and
  // then subtracted. Unturned at scale 1, a tip at (2, 3) puts the centre near (2.07, 2.54).
  Vec2 off = Turn({kTip.x * scale, kTip.y * scale}, p.angle);
  hand_.SetPosition({tip.x - off.x, tip.y - off.y, -1});
  hand_.SetEulerAngles({0, 0, p.angle});
  hand_.SetLocalScale({scale, scale, 1});
  img->color.a = alpha;
}

}  // namespace dk
