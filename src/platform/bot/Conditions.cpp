#include "platform/bot/Conditions.hpp"

#include <cmath>
#include <cstdio>

#include "platform/bot/Player.hpp"
#include "platform/host/Host.hpp"

namespace dk {

namespace {

// Tallied by the log as lines arrive, so a wait checked every frame is cheap.
int LogCount(const std::string& text) {
  return Host::Current().log().Count(text);
}

bool ActiveAs(const Condition& c, ObjectRef o) {
  return (c.self ? o.ActiveSelf() : o.ActiveInHierarchy()) == c.active;
}

bool AtPlace(const Condition& c, ObjectRef o) {
  Vec3 p = o.Position();
  float dx = p.x - c.position[0], dy = p.y - c.position[1];
  float dz = c.position.size() > 2 ? p.z - c.position[2] : 0;
  return std::sqrt(dx * dx + dy * dy + dz * dz) <= c.tolerance;
}

std::string Quote(const std::string& s) {
  return "\"" + s + "\"";
}

// The last few lines of the game's own log, for context.
std::string RecentLines() {
  const auto& e = Host::Current().log().Entries();
  std::string out;
  int shown = 0;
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
      return LogCount(c.text) >= c.count;
    case K::Active: {
      ObjectRef o = FindObject(c.object);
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
      Vec3 want{c.position[0], c.position[1], c.position.size() > 2 ? c.position[2] : 0};
      char b[32];
      std::snprintf(b, sizeof b, " to be within %.3g of ", c.tolerance);
      return Quote(c.object) + b + Describe(want) + (c.position.size() > 2 ? "" : " (x, y)");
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
