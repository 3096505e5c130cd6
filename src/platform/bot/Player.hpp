// The walkthrough player: plays the steps of one walkthrough on a session
// and, at the first step that cannot complete, keeps why and what the bot
// saw (the object, its flags and screen point, what lay under the pointer).
// Step kinds live in two tables: gestures (Actions.cpp) and waits and
// expectations (Checks.cpp).
#pragma once

#include <optional>
#include <string>

#include "platform/bot/Session.hpp"
#include "platform/bot/Walkthrough.hpp"
#include "platform/content/SpriteBoxes.hpp"

namespace dk {

struct StepOutcome {
  bool ok = true;
  // Why it failed; for a check that held, what a "not" step reports instead.
  std::string reason;
  bool undecided = false;  // a check that could not look (no such object or component)
  static StepOutcome Fail(std::string why) { return {false, std::move(why)}; }
  static StepOutcome Held(std::string ifNegated) { return {true, std::move(ifNegated)}; }
  static StepOutcome CannotLook(std::string why) { return {false, std::move(why), true}; }
  // The outcome of the same check with "not": true.
  StepOutcome Negated() const;
};

class Player;
using StepFn = StepOutcome (*)(Player&, const Step&);
StepFn FindActionStep(const std::string& kind);  // nullptr for other kinds
StepFn FindCheckStep(const std::string& kind);

struct Failure {
  int step = 0;  // 1-based; 0 while starting the first run
  std::string kind;
  int64_t frame = 0;
  std::string reason;
  std::string saw;  // what the bot saw, one line
};

class Player {
 public:
  Player(Session& session, const Walkthrough& walkthrough)
      : session_(session), walkthrough_(walkthrough) {}
  // Starts the first run and plays every step; false at the first failure.
  bool Play();
  const Failure& failure() const { return failure_; }

  Session& session() { return session_; }
  const Walkthrough& walkthrough() const { return walkthrough_; }
  // Saves a screenshot as DIR/name.png when --screenshot and a presenter
  // are set; false only when saving failed.
  bool Screenshot(const std::string& name);

 private:
  std::string Saw(const Step& s);

  Session& session_;
  const Walkthrough& walkthrough_;
  Failure failure_;
};

// ---- lookups shared by the step kinds ----

// By exact name (the first match) or by path "A/B" (a child named B of A).
ObjectRef FindObject(const std::string& nameOrPath);
// Where the bot presses an object: the centre of its own collider, else its position.
Vec3 PressPoint(ObjectRef o);
// Where a gesture on `o` starts: the centre of its picture (PictureBox), or
// its press point with `atCollider` or when nothing of it is drawn. Sets
// `why` when that centre is not over the object's own collider (both boxes
// named), which no child's press would reach.
Vec3 GestureStart(ObjectRef o, const SpriteBoxes& boxes, bool atCollider, std::string& why);
// The screen point of a world point through the main camera; nothing without one.
std::optional<Vec2> ToScreen(Vec3 world);
std::string Describe(Vec3 v);

}  // namespace dk
