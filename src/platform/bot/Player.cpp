/*
 * Runs a walkthrough's steps in order against a session and turns the first one that does not
 * complete into a failure record. Play starts the run, finds a function for each step kind,
 * applies "not" to its outcome and stops at the first bad one. The record's last part comes from
 * Saw, which reads the live host, so it is built before any further frame is played. The free
 * functions resolve names to objects and objects to world and screen points, and Saw uses them
 * too.
 */
#include "platform/bot/Player.hpp"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "platform/camera/Camera.hpp"
#include "platform/content/ContentError.hpp"
#include "platform/host/Presenter.hpp"
#include "platform/input/Picking.hpp"
#include "platform/physics/Colliders.hpp"
#include "platform/render/PictureBox.hpp"

namespace dk {

namespace fs = std::filesystem;

// Only the first slash splits the path: "A/B/C" finds A and then asks it for the child "B/C". A
// missing root comes back as the invalid reference, so callers test IsValid once for both cases.
ObjectRef FindObject(const std::string& nameOrPath) {
  size_t slash = nameOrPath.find('/');
  if (slash == std::string::npos) return ObjectRef::Find(nameOrPath);
  ObjectRef root = ObjectRef::Find(nameOrPath.substr(0, slash));
  if (!root.IsValid()) return root;
  return root.FindChild(nameOrPath.substr(slash + 1));
}

// A collider that is not live is passed over, and a live 2D one wins over a 3D one.
Vec3 PressPoint(ObjectRef o) {
  if (auto* c = o.GetComponent<BoxCollider2D>(); c && ColliderLive(*c)) return c->worldBox().center;
  if (auto* c = o.GetComponent<BoxCollider3D>(); c && ColliderLive(*c)) return c->worldBox().center;
  return o.Position();
}

// The picture gives x and y while z stays that of the press point, because the picture box is
// flat. `why` is written only on a mismatch and otherwise keeps what the caller had in it; the
// picture's centre is returned either way.
Vec3 GestureStart(ObjectRef o, const SpriteBoxes& boxes, bool atCollider, std::string& why) {
  Vec3 press = PressPoint(o);
  if (atCollider) return press;
  auto picture = PictureBox(o, boxes);
  if (!picture) return press;
  Vec2 c = picture->center();
  if (auto touch = TouchBox(o); touch && !touch->Contains(c))
    why = "the picture of \"" + o.Name() + "\" " + Describe(*picture) +
          " has its centre off its collider " + Describe(*touch) +
          "; a child pressing it gets no answer";
  return {c.x, c.y, press.z};
}

std::optional<Vec2> ToScreen(Vec3 world) {
  Camera* cam = Camera::Main();
  if (!cam) return std::nullopt;
  return cam->WorldToScreen(world);
}

std::string Describe(Vec3 v) {
  char b[96];
  std::snprintf(b, sizeof b, "(%.2f, %.2f, %.2f)", v.x, v.y, v.z);
  return b;
}

// A failed check becomes a plain success without a reason. A held one fails with the text given to
// Held, so that text must read as a failure.
StepOutcome StepOutcome::Negated() const {
  if (undecided) return *this;  // a check that could not look fails either way
  if (!ok) return {};
  return Fail(reason.empty() ? "the check held, and the step says \"not\"" : reason);
}

bool Player::Play() {
  try {
    session_.NewRun(walkthrough_.scene);
  } catch (const std::exception& e) {
    // Saw is not called here: NewRun may have thrown before a host existed, and Saw needs one.
    failure_ = {0, "start", 0, e.what(), {}};
    return false;
  }
  for (const Step& s : walkthrough_.steps) {
    StepFn fn = FindActionStep(s.kind);
    if (!fn) fn = FindCheckStep(s.kind);
    StepOutcome out;
    try {
      // An unknown kind or an exception becomes CannotLook, which Negated leaves alone, so "not"
      // cannot turn an error into a pass.
      out = fn ? fn(*this, s) : StepOutcome::CannotLook("no such step kind");
    } catch (const ContentError& e) {
      out = StepOutcome::CannotLook(std::string("bad content: ") + e.what());
    } catch (const std::exception& e) {
      out = StepOutcome::CannotLook(std::string("error: ") + e.what());
    }
    if (s.negate) out = out.Negated();
    if (!out.ok) {
      failure_ = {s.index, s.kind, session_.host().time().frameCount, out.reason, Saw(s)};
      return false;
    }
  }
  // The closing picture counts as part of the walkthrough: failing to write it fails the play,
  // under the number of the last step.
  if (!Screenshot(walkthrough_.name)) {
    failure_ = {int(walkthrough_.steps.size()),
                "end",
                session_.host().time().frameCount,
                "could not write the closing screenshot",
                {}};
    return false;
  }
  return true;
}

bool Player::Screenshot(const std::string& name) {
  const std::string& dir = session_.options().screenshotDir;
  Presenter* p = GetPresenter();
  if (dir.empty() || !p) return true;
  std::error_code ec;
  // The error code is not looked at; whether the save worked decides the result.
  fs::create_directories(dir, ec);
  return p->SaveScreenshot(session_.host(), (fs::path(dir) / (name + ".png")).string());
}

std::string Player::Saw(const Step& s) {
  std::string out = "scene \"" + session_.host().activeScene() + "\"";
  std::vector<std::string> names;
  // Collects the names the step mentions, each once and in this order, skipping empty ones.
  for (const std::string* n : {&s.object, &s.via, &s.target, &s.to, &s.group,
                               s.condition ? &s.condition->object : nullptr})
    if (n && !n->empty() && std::find(names.begin(), names.end(), *n) == names.end())
      names.push_back(*n);
  for (const std::string& name : names) {
    ObjectRef o = FindObject(name);
    if (!o.IsValid()) {
      out += "; no object \"" + name + "\"";
      continue;
    }
    out += "; \"" + name + "\" at " + Describe(o.Position());
    // Without a main camera the screen point is left out.
    if (auto sp = ToScreen(PressPoint(o))) {
      char b[64];
      std::snprintf(b, sizeof b, " screen (%.0f, %.0f)", sp->x, sp->y);
      out += b;
    }
    out += std::string(", active ") + (o.ActiveSelf() ? "true" : "false");
    if (o.ActiveSelf() && !o.ActiveInHierarchy()) out += " (under an inactive parent)";
  }
  Vec2 ptr = session_.pointer();
  char b[64];
  std::snprintf(b, sizeof b, "; under the pointer (%.0f, %.0f): ", ptr.x, ptr.y);
  out += b;
  auto under = TargetsUnderPointer(ptr);
  if (under.empty()) out += "nothing";
  for (size_t i = 0; i < under.size(); ++i)
    out += (i ? ", " : "") + under[i].object.Name() + " [" + under[i].kind + "]";
  return out;
}

}  // namespace dk
