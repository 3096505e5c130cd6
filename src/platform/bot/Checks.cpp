// The bot's waits and expectations. A wait plays frames until its condition
// holds (or fails at its timeout, 10 s by default); an expectation looks once,
// now, at what a child would see or what the game asked of its services.
#include <algorithm>
#include <cstdio>
#include <map>

#include "platform/bot/Conditions.hpp"
#include "platform/bot/Player.hpp"
#include "platform/render/Sprites.hpp"
#include "platform/toolkit/Toolkit.hpp"
#include "platform/ui/UI.hpp"

namespace dk {

namespace {

constexpr float kWaitTimeout = 10;

std::string Quote(const std::string& s) {
  return "\"" + s + "\"";
}

StepOutcome WaitFor(Player& p, const Step& s) {
  float timeout = s.timeout.value_or(kWaitTimeout);
  if (p.session().RunUntil([&] { return Holds(*s.condition); }, timeout)) return {};
  char b[48];
  std::snprintf(b, sizeof b, "waited %.1f s for ", timeout);
  return StepOutcome::Fail(b + Describe(*s.condition) + "; " + Explain(*s.condition));
}

StepOutcome Expect(Player&, const Step& s) {
  if (Holds(*s.condition)) return {};
  return StepOutcome::Fail("expected " + Describe(*s.condition) + "; " + Explain(*s.condition));
}

StepOutcome ExpectNoLog(Player&, const Step& s) {
  if (!Holds(*s.condition)) return {};
  return StepOutcome::Fail("expected no log line " + Quote(s.text) + "; " + Explain(*s.condition));
}

// The object named by the step, or why there is none.
ObjectRef Subject(const Step& s, StepOutcome& out) {
  ObjectRef o = FindObject(s.object);
  if (!o.IsValid()) out = StepOutcome::Fail("there is no object " + Quote(s.object));
  return o;
}

StepOutcome ExpectSprite(Player&, const Step& s) {
  StepOutcome out;
  ObjectRef o = Subject(s, out);
  if (!o.IsValid()) return out;
  // Whichever drawable the object has: sprite renderer, toolkit sprite, UI image.
  std::vector<std::string> shown;
  if (auto* r = o.GetComponent<SpriteRenderer>()) shown.push_back(r->sprite);
  if (auto* t = o.GetComponent<ToolkitSprite>()) {
    if (t->FullName() == s.sprite || t->spriteName == s.sprite) return {};
    shown.push_back(t->FullName());
  }
  if (auto* i = o.GetComponent<UIImage>()) shown.push_back(i->sprite);
  for (auto& n : shown)
    if (n == s.sprite) return {};
  if (shown.empty()) return StepOutcome::Fail(Quote(s.object) + " has no sprite");
  std::string list;
  for (auto& n : shown) list += (list.empty() ? "" : ", ") + Quote(n);
  return StepOutcome::Fail("expected " + Quote(s.object) + " to show " + Quote(s.sprite) +
                           "; it shows " + list);
}

StepOutcome ExpectText(Player&, const Step& s) {
  StepOutcome out;
  ObjectRef o = Subject(s, out);
  if (!o.IsValid()) return out;
  auto* t = o.GetComponent<UIText>();
  if (!t) return StepOutcome::Fail(Quote(s.object) + " has no text label");
  if (t->text == s.text) return {};
  return StepOutcome::Fail("expected " + Quote(s.object) + " to read " + Quote(s.text) +
                           "; it reads " + Quote(t->text));
}

StepOutcome ExpectEnabled(Player&, const Step& s) {
  StepOutcome out;
  ObjectRef o = Subject(s, out);
  if (!o.IsValid()) return out;
  for (auto& c : o.Get()->components) {
    if (c->IsBeingDestroyed() || !c->classInfo() || c->classInfo()->name != s.component) continue;
    if (c->enabled == s.enabled) return {};
    return StepOutcome::Fail("expected " + s.component + " of " + Quote(s.object) + " to be " +
                             (s.enabled ? "enabled" : "disabled") + "; it is " +
                             (c->enabled ? "enabled" : "disabled"));
  }
  return StepOutcome::Fail(Quote(s.object) + " has no " + s.component);
}

const std::vector<std::string>& ServiceCalls(Host& h, const std::string& service) {
  if (service == "ads") return h.ads().calls();
  if (service == "crossPromotion") return h.crossPromotion().calls();
  if (service == "ratePopup") return h.ratePopup().calls();
  return h.platform().openedUrls();
}

std::string CallList(const std::vector<std::string>& calls) {
  if (calls.empty()) return "none";
  std::string s;
  for (auto& c : calls) s += (s.empty() ? "" : ", ") + Quote(c);
  return s;
}

StepOutcome ExpectService(Player& p, const Step& s) {
  const auto& calls = ServiceCalls(p.session().host(), s.service);
  bool called = std::find(calls.begin(), calls.end(), s.call) != calls.end();
  bool want = s.kind == "expectService";
  if (called == want) return {};
  return StepOutcome::Fail(std::string(want ? "expected " : "did not expect ") + s.service +
                           " call " + Quote(s.call) + "; calls so far: " + CallList(calls));
}

StepOutcome ExpectQuit(Player& p, const Step&) {
  if (p.session().host().platform().QuitRequested()) return {};
  return StepOutcome::Fail("expected the game to quit; it did not ask to");
}

}  // namespace

StepFn FindCheckStep(const std::string& kind) {
  static const std::map<std::string, StepFn> table = {
      {"waitScene", WaitFor},
      {"waitLog", WaitFor},
      {"waitActive", WaitFor},
      {"waitAt", WaitFor},
      {"expectScene", Expect},
      {"expectLog", Expect},
      {"expectActive", Expect},
      {"expectNoLog", ExpectNoLog},
      {"expectSprite", ExpectSprite},
      {"expectText", ExpectText},
      {"expectEnabled", ExpectEnabled},
      {"expectService", ExpectService},
      {"expectNoService", ExpectService},
      {"expectQuit", ExpectQuit},
  };
  auto it = table.find(kind);
  return it == table.end() ? nullptr : it->second;
}

}  // namespace dk
