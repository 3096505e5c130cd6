// The bot's waits and expectations. A wait plays frames until its condition
// holds (or fails at its timeout, 10 s by default); an expectation looks once,
// now, at what a child would see or what the game asked of its services.
// Every expectation also says what held, for the same step with "not": true,
// and one that cannot look (no such object) fails with or without "not".
#include <algorithm>
#include <cstdio>
#include <map>

#include "platform/bot/Conditions.hpp"
#include "platform/bot/Player.hpp"
#include "platform/render/Sprites.hpp"
#include "platform/services/Settings.hpp"
#include "platform/toolkit/Toolkit.hpp"
#include "platform/ui/UI.hpp"

namespace dk {

namespace {

constexpr float kWaitTimeout = 10;

std::string Quote(const std::string& s) {
  return "\"" + s + "\"";
}

// Plays frames until the condition holds; the step must carry one. On a timeout the message is
// built after the last frame, so Explain tells the state the wait ended in, not the one it began
// with.
StepOutcome WaitFor(Player& p, const Step& s) {
  float timeout = s.timeout.value_or(kWaitTimeout);
  if (p.session().RunUntil([&] { return Holds(*s.condition); }, timeout)) return {};
  char b[48];
  std::snprintf(b, sizeof b, "waited %.1f s for ", timeout);
  return StepOutcome::Fail(b + Describe(*s.condition) + "; " + Explain(*s.condition));
}

StepOutcome Expect(Player&, const Step& s) {
  const Condition& c = *s.condition;
  // Holds is false for an object that does not exist, which with "not" would let a misspelt name
  // pass. So conditions about an object look for it first; scene and log conditions have none to
  // look for.
  bool aboutObject = c.kind == Condition::Kind::Active || c.kind == Condition::Kind::At;
  if (aboutObject && !FindObject(c.object).IsValid())
    return StepOutcome::CannotLook("there is no object " + Quote(c.object));
  if (Holds(c)) return StepOutcome::Held("did not expect " + Describe(c) + "; " + Explain(c));
  return StepOutcome::Fail("expected " + Describe(c) + "; " + Explain(c));
}

// The condition asks for the line to be there, so the outcomes are the reverse of Expect's:
// finding it is the failure, and its absence is what held.
StepOutcome ExpectNoLog(Player&, const Step& s) {
  if (!Holds(*s.condition))
    return StepOutcome::Held("expected " + Describe(*s.condition) + "; " + Explain(*s.condition));
  return StepOutcome::Fail("expected no log line " + Quote(s.text) + "; " + Explain(*s.condition));
}

// The object named by the step, or why there is none.
ObjectRef Subject(const Step& s, StepOutcome& out) {
  // When this is invalid, `out` holds the outcome the caller must return; otherwise `out` is left
  // as it was.
  ObjectRef o = FindObject(s.object);
  if (!o.IsValid()) out = StepOutcome::CannotLook("there is no object " + Quote(s.object));
  return o;
}

StepOutcome ExpectSprite(Player&, const Step& s) {
  StepOutcome out;
  ObjectRef o = Subject(s, out);
  if (!o.IsValid()) return out;
  // Whichever drawable the object has: sprite renderer, toolkit sprite, UI image.
  StepOutcome held = StepOutcome::Held("did not expect " + Quote(s.object) + " to show " +
                                       Quote(s.sprite) + "; it does");
  // An object may have more than one of these; a match on any is enough, and a failure lists every
  // name found.
  std::vector<std::string> shown;
  if (auto* r = o.GetComponent<SpriteRenderer>()) shown.push_back(r->sprite);
  if (auto* t = o.GetComponent<ToolkitSprite>()) {
    // A toolkit sprite may be named in full or by its bare sprite name; the failure list gives the
    // full name only.
    if (t->FullName() == s.sprite || t->spriteName == s.sprite) return held;
    shown.push_back(t->FullName());
  }
  if (auto* i = o.GetComponent<UIImage>()) shown.push_back(i->sprite);
  for (auto& n : shown)
    if (n == s.sprite) return held;
  if (shown.empty()) return StepOutcome::CannotLook(Quote(s.object) + " has no sprite");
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
  if (!t) return StepOutcome::CannotLook(Quote(s.object) + " has no text label");
  // The whole label must match exactly, case, spaces and line breaks included.
  if (t->text == s.text)
    return StepOutcome::Held("did not expect " + Quote(s.object) + " to read " + Quote(s.text) +
                             "; it does");
  return StepOutcome::Fail("expected " + Quote(s.object) + " to read " + Quote(s.text) +
                           "; it reads " + Quote(t->text));
}

StepOutcome ExpectEnabled(Player&, const Step& s) {
  StepOutcome out;
  ObjectRef o = Subject(s, out);
  if (!o.IsValid()) return out;
  for (auto& c : o.Get()->components) {
    // Components being destroyed and those without class info are passed over. The first one left
    // with the class name decides, so a second component of the same class is never looked at.
    if (c->IsBeingDestroyed() || !c->classInfo() || c->classInfo()->name != s.component) continue;
    // This is the component's own flag; whether its object is active plays no part.
    if (c->enabled == s.enabled)
      return StepOutcome::Held("did not expect " + s.component + " of " + Quote(s.object) +
                               " to be " + (s.enabled ? "enabled" : "disabled") + "; it is");
    return StepOutcome::Fail("expected " + s.component + " of " + Quote(s.object) + " to be " +
                             (s.enabled ? "enabled" : "disabled") + "; it is " +
                             (c->enabled ? "enabled" : "disabled"));
  }
  return StepOutcome::CannotLook(Quote(s.object) + " has no " + s.component);
}

const std::vector<std::string>& ServiceCalls(Host& h, const std::string& service) {
  if (service == "ads") return h.ads().calls();
  if (service == "crossPromotion") return h.crossPromotion().calls();
  if (service == "ratePopup") return h.ratePopup().calls();
  // Every other name gets the opened URLs, so a new service needs a line of its own above this
  // one.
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
  if (s.call.empty()) {  // expectNoService with no call: nothing at all was asked of it
    std::string said = s.service + " calls: " + CallList(calls);
    if (calls.empty()) return StepOutcome::Held("expected some " + said);
    return StepOutcome::Fail("expected no " + said);
  }
  bool called = std::find(calls.begin(), calls.end(), s.call) != calls.end();
  // Both expectService and expectNoService come here, and the kind decides what is wanted. With
  // calls "a" and "b", expectNoService for "b" has `called` true and `want` false, so it fails and
  // lists both calls.
  bool want = s.kind == "expectService";
  std::string said = s.service + " call " + Quote(s.call) + "; calls so far: " + CallList(calls);
  // What held is worded the opposite way to a failure, because its text is for a step whose "not"
  // makes holding the wrong result.
  if (called == want) return StepOutcome::Held((want ? "did not expect " : "expected ") + said);
  return StepOutcome::Fail((want ? "expected " : "did not expect ") + said);
}

// The named integer as the settings hold it now (after a restart, as the
// new run read it from the file).
StepOutcome ExpectSetting(Player&, const Step& s) {
  Settings& st = Settings::Current();
  std::string now = st.HasKey(s.name) ? std::to_string(st.GetInt(s.name)) : "not set";
  std::string said = "setting " + Quote(s.name) + " to be " + std::to_string(s.value);
  // An unset key never matches, not even a wanted 0: the step fails and the message says "not
  // set".
  if (st.HasKey(s.name) && st.GetInt(s.name) == s.value)
    return StepOutcome::Held("did not expect " + said + "; it is");
  return StepOutcome::Fail("expected " + said + "; it is " + now);
}

StepOutcome ExpectQuit(Player& p, const Step&) {
  if (p.session().host().platform().QuitRequested())
    return StepOutcome::Held("did not expect the game to quit; it asked to");
  return StepOutcome::Fail("expected the game to quit; it did not ask to");
}

}  // namespace

// The step function for a kind, or null when the kind is not a check. Kinds that differ only in
// their condition share one function; ExpectService tells its two apart by the step's kind, so
// that spelling must stay the same here and there.
StepFn FindCheckStep(const std::string& kind) {
  static const std::map<std::string, StepFn> table = {
      {"waitScene", WaitFor},           {"waitLog", WaitFor},
      {"waitActive", WaitFor},          {"waitAt", WaitFor},
      {"expectScene", Expect},          {"expectLog", Expect},
      {"expectActive", Expect},         {"expectAt", Expect},
      {"expectNoLog", ExpectNoLog},     {"expectSprite", ExpectSprite},
      {"expectText", ExpectText},       {"expectEnabled", ExpectEnabled},
      {"expectService", ExpectService}, {"expectNoService", ExpectService},
      {"expectQuit", ExpectQuit},       {"expectSetting", ExpectSetting},
  };
  auto it = table.find(kind);
  return it == table.end() ? nullptr : it->second;
}

}  // namespace dk
