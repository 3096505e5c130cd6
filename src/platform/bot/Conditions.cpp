/*
 * Decides whether a condition holds, and words what it asks for and what is there instead, for the
 * steps' messages. Holds, Describe and Explain each switch on the kind, so a new kind needs a case
 * in all three. They read the running host as it is at the call and play no frames; waiting is up
 * to the caller.
 */
#include "platform/bot/Conditions.hpp"

#include <cmath>
#include <cstdio>

#include "platform/bot/Player.hpp"
#include "platform/host/Host.hpp"
#include "platform/ui/RightToLeft.hpp"

namespace dk {

namespace {

// Tallied by the log as lines arrive, so a wait checked every frame is cheap.
int LogCount(const std::string& text) {
  return Host::Current().log().Count(text);
}

// An object whose own flag is on under an inactive parent counts as active with `self` and as
// inactive without.
bool ActiveAs(const Condition& c, ObjectRef o) {
  return (c.self ? o.ActiveSelf() : o.ActiveInHierarchy()) == c.active;
}

// Distance over the axes the condition names; the others do not count.
bool AtPlace(const Condition& c, ObjectRef o) {
  Vec3 p = o.Position();
  // Places are written for the left-to-right layout; a mirrored one reads them mirrored.
  p.x *= MirrorSign(o);
  // With x 2 and y 1 named and a tolerance of 0.6, an object at (2.3, 1.4, 9) is about 0.5 away
  // and counts as there; its z is left out.
  float dx = c.x ? p.x - *c.x : 0, dy = c.y ? p.y - *c.y : 0, dz = c.z ? p.z - *c.z : 0;
  return std::sqrt(dx * dx + dy * dy + dz * dz) <= c.tolerance;
}

// The coordinates a condition names: `x 2.25` or `x 2.25, y -1.00`.
std::string Wanted(const Condition& c) {
  std::string out;
  const std::pair<const char*, std::optional<float>> axes[] = {{"x", c.x}, {"y", c.y}, {"z", c.z}};
  for (const auto& [name, v] : axes) {
    if (!v) continue;
    char b[32];
    std::snprintf(b, sizeof b, "%s %.2f", name, *v);
    if (!out.empty()) out.append(", ");
    out.append(b);
  }
  return out;
}

std::string Quote(const std::string& s) {
  return "\"" + s + "\"";
}

// The last few lines of the game's own log, for context.
std::string RecentLines() {
  const auto& e = Host::Current().log().Entries();
  std::string out;
  int shown = 0;
  // Walks back from the newest line and puts each one in front, so the three read oldest first:
  // after A, B, C, D it gives B, C, D. Debug lines are skipped and do not use up the three.
  for (size_t i = e.size(); i-- > 0 && shown < 3;) {
    if (e[i].level == LogLevel::Debug) continue;
    out = Quote(e[i].text) + (shown ? ", " : "") + out;
    ++shown;
  }
  return shown ? "last lines: " + out : "nothing logged in this run";
}

}  // namespace

bool Holds(const Condition& c) {
  using K = Condition::Kind;
  switch (c.kind) {
    case K::Scene:
      return Host::Current().activeScene() == c.scene;
    case K::Log:
      // At least this many, so a wait still ends when several such lines come in one frame.
      return LogCount(c.text) >= c.count;
    case K::Active: {
      ObjectRef o = FindObject(c.object);
      // A missing object never holds, not even when the condition wants it inactive.
      return o.IsValid() && ActiveAs(c, o);
    }
    case K::At: {
      ObjectRef o = FindObject(c.object);
      return o.IsValid() && AtPlace(c, o);
    }
  }
  return false;
}

std::string Describe(const Condition& c) {
  using K = Condition::Kind;
  switch (c.kind) {
    case K::Scene:
      return "scene " + Quote(c.scene) + " to be active";
    case K::Log: {
      std::string d = "log line " + Quote(c.text);
      if (c.count > 1) d.append(" ").append(std::to_string(c.count)).append(" times");
      return d;
    }
    case K::Active:
      return Quote(c.object) + " to be " + (c.active ? "active" : "inactive") +
             (c.self ? " (own flag)" : "");
    case K::At: {
      char b[32];
      std::snprintf(b, sizeof b, " to be within %.3g of ", c.tolerance);
      return Quote(c.object) + b + Wanted(c);
    }
  }
  return {};
}

std::string Explain(const Condition& c) {
  using K = Condition::Kind;
  Host& h = Host::Current();
  switch (c.kind) {
    case K::Scene:
      return "the active scene is " + Quote(h.activeScene());
    case K::Log: {
      int n = LogCount(c.text);
      return (n ? "it was logged " + std::to_string(n) + " times; " : "") + RecentLines();
    }
    case K::Active:
    case K::At: {
      ObjectRef o = FindObject(c.object);
      if (!o.IsValid()) return "there is no object " + Quote(c.object);
      bool underInactive = o.ActiveSelf() && !o.ActiveInHierarchy();
      return Quote(c.object) + " is at " + Describe(o.Position()) + ", active " +
             (o.ActiveSelf() ? "true" : "false") +
             (underInactive ? " (under an inactive parent)" : "");
    }
  }
  return {};
}

}  // namespace dk
