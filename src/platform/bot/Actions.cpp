// The bot's gestures: tap, drag, trace, hold, back, restart, setLanguage, wait, screenshot,
// tapping the numbers a label spells out in words, and (for tests) answering
// the grown-ups' gate.
// A gesture first waits (up to its timeout) until its object can be pressed
// the way a child would: it exists, is active, is on screen and is what the
// pointer would hit first. The finger then goes down at the centre of the
// object's picture (or, with "at": "collider", at its press point), moves over frames so that the
// object (or its "via" part, such as a piping bag's tip) passes through the path, and lifts.
#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>

#include "platform/bot/Conditions.hpp"
#include "platform/bot/Player.hpp"
#include "platform/camera/Camera.hpp"
#include "platform/input/Input.hpp"
#include "platform/input/Picking.hpp"
#include "platform/services/Platform.hpp"
#include "platform/text/Language.hpp"
#include "platform/ui/UI.hpp"

namespace dk {

namespace {

constexpr float kPressTimeout = 5;
constexpr float kHoldTimeout = 10;

bool Related(const SceneObject* a, const SceneObject* b) {
  for (const SceneObject* p = a; p; p = p->parent.Get())
    if (p == b) return true;
  for (const SceneObject* p = b; p; p = p->parent.Get())
    if (p == a) return true;
  return false;
}

// Why `name` cannot be pressed right now (a press there must land on it, or
// on `landsOn` when given); empty when it can.
std::string NotPressable(Player& p, const std::string& name, const Step& s, Vec2& screen) {
  const std::string& landsOn = s.landsOn;
  ObjectRef o = FindObject(name);
  if (!o.IsValid()) return "there is no object \"" + name + "\"";
  std::string mismatch;
  auto sp = ToScreen(GestureStart(o, p.session().spriteBoxes(), s.atCollider, mismatch));
  if (!sp) return "there is no main camera";
  screen = *sp;
  if (!o.ActiveInHierarchy()) return "\"" + name + "\" is not active";
  if (!mismatch.empty()) return mismatch;
  Vec2 size = Input::Current().screenSize;
  if (!(sp->x >= 0 && sp->y >= 0 && sp->x <= size.x && sp->y <= size.y)) {
    char b[96];
    std::snprintf(b, sizeof b, " is off screen at (%.0f, %.0f)", sp->x, sp->y);
    return "\"" + name + "\"" + b;
  }
  auto top = TopmostUnderPointer(*sp);
  if (!top) return "nothing can be pressed at \"" + name + "\" (no collider under it)";
  ObjectRef meant = landsOn.empty() ? o : FindObject(landsOn);
  if (!meant.IsValid()) return "there is no object \"" + landsOn + "\" to land on";
  if (!Related(top->object.Get(), meant.Get()))
    return "a press on \"" + name + "\" would land on \"" + top->object.Name() + "\"";
  return {};
}

StepOutcome WaitPressable(Player& p, const std::string& name, const Step& s, Vec2& screen) {
  float timeout = s.timeout.value_or(kPressTimeout);
  std::string why;
  p.session().RunUntil(
      [&] {
        why = NotPressable(p, name, s, screen);
        return why.empty();
      },
      timeout);
  if (why.empty()) return {};
  p.session().Hover(screen);
  char b[48];
  std::snprintf(b, sizeof b, " (waited %.1f s)", timeout);
  return StepOutcome::Fail(why + b);
}

// A polyline walked at even speed.
Vec3 PathAt(const std::vector<Vec3>& pts, float t) {
  if (pts.size() == 1) return pts[0];
  std::vector<float> len{0};
  for (size_t i = 1; i < pts.size(); ++i) len.push_back(len.back() + Distance(pts[i - 1], pts[i]));
  if (len.back() <= 0) return pts.back();
  float want = t * len.back();
  for (size_t i = 1; i < pts.size(); ++i)
    if (want <= len[i] || i + 1 == pts.size()) {
      float seg = len[i] - len[i - 1];
      float u = seg > 0 ? (want - len[i - 1]) / seg : 1;
      return Lerp(pts[i - 1], pts[i], u < 0 ? 0 : (u > 1 ? 1 : u));
    }
  return pts.back();
}

int FramesFor(Player& p, float seconds) {
  return std::max(1, int(std::lround(seconds / p.session().dt())));
}

// Press `s.object`, move so that `s.via` (or the object) runs through `path`
// (world points) over `seconds`, hold while `holding` says so, release.
StepOutcome Stroke(Player& p, const Step& s, const std::vector<Vec3>& path, float seconds,
                   const std::function<StepOutcome()>& hold = {}) {
  Vec2 start;
  if (auto w = WaitPressable(p, s.object, s, start); !w.ok) return w;
  ObjectRef via = FindObject(s.via.empty() ? s.object : s.via);
  if (!via.IsValid()) return StepOutcome::Fail("there is no object \"" + s.via + "\" (via)");
  Camera* cam = Camera::Main();
  Vec3 grab = cam->ScreenToWorld(start, 0);
  Vec3 viaStart = PressPoint(via);
  // The pointer keeps the grab offset: it runs the path shifted by it.
  std::vector<Vec3> pointerPath{grab};
  for (Vec3 q : path)
    pointerPath.push_back({q.x + grab.x - viaStart.x, q.y + grab.y - viaStart.y, grab.z});

  Session& ses = p.session();
  ses.Press(start);
  ses.Frame();
  int n = path.empty() ? 0 : FramesFor(p, seconds);
  for (int k = 1; k <= n; ++k) {
    Camera* c = Camera::Main();
    if (!c) break;
    Vec3 w = PathAt(pointerPath, float(k) / float(n));
    ses.Move(c->WorldToScreen(w));
    ses.Frame();
  }
  StepOutcome held = hold ? hold() : StepOutcome{};
  ses.Release();
  ses.Frame();
  return held;
}

StepOutcome DoTap(Player& p, const Step& s) {
  return Stroke(p, s, {}, 0);
}

StepOutcome DoDrag(Player& p, const Step& s) {
  std::vector<Vec3> path = s.points;
  if (!s.to.empty()) {
    ObjectRef to = FindObject(s.to);
    if (!to.IsValid()) return StepOutcome::Fail("there is no object \"" + s.to + "\" to drag to");
    path = {PressPoint(to)};
  }
  return Stroke(p, s, path, s.seconds.value_or(0.6f));
}

StepOutcome DoTrace(Player& p, const Step& s) {
  ObjectRef group = FindObject(s.group);
  if (!group.IsValid()) return StepOutcome::Fail("there is no check group \"" + s.group + "\"");
  std::vector<Vec3> path;
  for (ObjectRef c : group.Get()->children)
    if (c.ActiveInHierarchy()) path.push_back(PressPoint(c));
  if (path.empty())
    return StepOutcome::Fail("check group \"" + s.group + "\" has no active children");
  return Stroke(p, s, path, s.seconds.value_or(2.0f));
}

StepOutcome DoHold(Player& p, const Step& s) {
  std::vector<Vec3> path;
  if (!s.target.empty()) {
    ObjectRef t = FindObject(s.target);
    if (!t.IsValid())
      return StepOutcome::Fail("there is no object \"" + s.target + "\" to hold on");
    path = {PressPoint(t)};
  }
  auto hold = [&]() -> StepOutcome {
    if (!s.condition) {
      p.session().RunFor(*s.seconds);
      return {};
    }
    float timeout = s.timeout.value_or(kHoldTimeout);
    if (p.session().RunUntil([&] { return Holds(*s.condition); }, timeout)) return {};
    char b[48];
    std::snprintf(b, sizeof b, "held %.1f s but ", timeout);
    return StepOutcome::Fail(b + Describe(*s.condition) + " did not happen; " +
                             Explain(*s.condition));
  };
  return Stroke(p, s, path, s.moveSeconds.value_or(0.5f), hold);
}

// The digits a label spells out in words ("seven, two, ..." in the game's
// language: the words after the question's first line, between its separators).
std::vector<int> DigitsInWords(const std::string& text) {
  const std::string comma = Tr("gate.separator");
  std::string list = text.substr(text.find('\n') == std::string::npos ? 0 : text.find('\n') + 1);
  auto trim = [](std::string w) {
    while (!w.empty() && (w.back() == ' ' || w.back() == '.')) w.pop_back();
    while (!w.empty() && w.front() == ' ') w.erase(0, 1);
    return w;
  };
  std::vector<int> digits;
  size_t start = 0;
  while (start <= list.size()) {
    size_t end = comma.empty() ? std::string::npos : list.find(comma, start);
    std::string w = trim(list.substr(start, end == std::string::npos ? end : end - start));
    for (int d = 0; d <= 9; ++d)
      if (w == trim(ParentalGateQuestion::Word(d))) digits.push_back(d);
    if (end == std::string::npos) break;
    start = end + comma.size();
  }
  return digits;
}

// Taps, for each digit, the child of `s.group` whose label reads it.
StepOutcome TapDigits(Player& p, const Step& s, const std::vector<int>& digits) {
  ObjectRef group = FindObject(s.group);
  if (!group.IsValid()) return StepOutcome::Fail("there is no key group \"" + s.group + "\"");
  auto keyFor = [&](int d) -> std::string {
    for (ObjectRef key : group.Get()->children) {
      ObjectRef l = key.FindChild("Label");
      const UIText* t = l.IsValid() ? l.GetComponent<UIText>() : key.GetComponent<UIText>();
      if (t && t->text == std::to_string(d)) return key.Name();
    }
    return {};
  };
  for (int d : digits) {
    Step tap = s;
    tap.object = keyFor(d);
    if (tap.object.empty())
      return StepOutcome::Fail("no key of \"" + s.group + "\" reads " + std::to_string(d));
    if (StepOutcome out = DoTap(p, tap); !out.ok) return out;
  }
  return {};
}

// What `s.object`'s label spells out, or why it cannot be read.
StepOutcome ReadDigits(const Step& s, std::vector<int>& digits) {
  ObjectRef label = FindObject(s.object);
  if (!label.IsValid() || !label.GetComponent<UIText>())
    return StepOutcome::Fail("there is no text label \"" + s.object + "\"");
  digits = DigitsInWords(label.GetComponent<UIText>()->text);
  if (digits.empty()) return StepOutcome::Fail("\"" + s.object + "\" names no number in words");
  return {};
}

// Reads `object`'s label as a grown-up would, and for each number word in
// it taps the child of `group` whose label reads that digit.
StepOutcome DoTapNumbers(Player& p, const Step& s) {
  std::vector<int> digits;
  if (StepOutcome r = ReadDigits(s, digits); !r.ok) return r;
  return TapDigits(p, s, digits);
}

// A test's way through the grown-ups' gate (no child has it): waits for the
// gate, holds its bar, reads the question the game shows and taps its
// answer, or with "wrong": true an answer that differs in its last digit.
StepOutcome DoAnswerGate(Player& p, const Step& s) {
  Step gate = s;
  if (gate.object.empty()) gate.object = "GateQuestionText";
  if (gate.group.empty()) gate.group = "GateKeys";
  Session& ses = p.session();
  float timeout = s.timeout.value_or(kPressTimeout);
  if (!ses.RunUntil([] { return FindObject("GatePanel").ActiveInHierarchy(); }, timeout))
    return StepOutcome::Fail("the grown-ups' gate (\"GatePanel\") did not open");
  if (!FindObject("GateQuestion").ActiveInHierarchy()) {
    Step hold = s;
    hold.object = "GateHold";
    hold.seconds = PlatformServices::kGateHoldSeconds + 0.3f;
    if (StepOutcome out = DoHold(p, hold); !out.ok) return out;
  }
  std::vector<int> digits;
  if (StepOutcome r = ReadDigits(gate, digits); !r.ok) return r;
  if (s.wrong) digits.back() = (digits.back() + 1) % 10;
  return TapDigits(p, gate, digits);
}

StepOutcome DoBack(Player& p, const Step&) {
  p.session().SetBackKey(true);
  p.session().Frame();
  p.session().SetBackKey(false);
  p.session().Frame();
  return {};
}

// The child taps the ad's close box as soon as it shows (the interstitial's
// appears after a moment; the cross-promotion's is there at once).
StepOutcome DoCloseAd(Player& p, const Step& s) {
  AdMediation& ads = p.session().host().ads();
  CrossPromotion& promo = p.session().host().crossPromotion();
  if (!ads.InterstitialShowing() && promo.Showing()) {
    promo.Close();
    p.session().Frame();
    return {};
  }
  if (!ads.InterstitialShowing()) {
    if (s.ifShowing) return {};
    return StepOutcome::Fail("no interstitial is showing");
  }
  float timeout = s.timeout.value_or(AdMediation::kMaxSecondsBeforeClose + 1);
  if (!p.session().RunUntil([&] { return ads.CanCloseInterstitial(); }, timeout))
    return StepOutcome::Fail("the interstitial's close box did not appear");
  ads.CloseInterstitial();
  p.session().Frame();
  return {};
}

StepOutcome DoRestart(Player& p, const Step& s) {
  p.session().NewRun(s.scene);
  return {};
}

// The language a grown-up would pick in the corner (saved, so a restart keeps it).
StepOutcome DoSetLanguage(Player& p, const Step& s) {
  Host& host = p.session().host();
  if (!host.language().Ships(s.name))
    return StepOutcome::Fail("no shipped language \"" + s.name + "\"");
  host.SetLanguage(s.name);
  p.session().Frame();
  return {};
}

StepOutcome DoWait(Player& p, const Step& s) {
  p.session().RunFor(*s.seconds);
  return {};
}

StepOutcome DoScreenshot(Player& p, const Step& s) {
  if (p.Screenshot(s.name)) return {};
  return StepOutcome::Fail("could not write screenshot \"" + s.name + "\"");
}

}  // namespace

StepFn FindActionStep(const std::string& kind) {
  static const std::map<std::string, StepFn> table = {
      {"tap", DoTap},
      {"drag", DoDrag},
      {"trace", DoTrace},
      {"hold", DoHold},
      {"back", DoBack},
      {"closeAd", DoCloseAd},
      {"restart", DoRestart},
      {"wait", DoWait},
      {"screenshot", DoScreenshot},
      {"setLanguage", DoSetLanguage},
  };
  if (kind == "tapNumbers") return DoTapNumbers;
  if (kind == "answerGate") return DoAnswerGate;
  auto it = table.find(kind);
  return it == table.end() ? nullptr : it->second;
}

}  // namespace dk
