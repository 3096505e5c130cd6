// CompleteCheck: the completion check on a piping bag's tip. It counts the
// trigger boxes of the current check group (its children; any other box the
// tip meets is ignored) that the tip enters (each once)
// and, when all of them but two are passed, hides the group and calls the
// step script's handler named `nextEvent` on `nextObj`. CompleteCheck1 is the
// same check under a second name, for a scene's second bag.
#pragma once

#include <string>

#include "game/Doors.hpp"
#include "platform/hint/HintGuide.hpp"
#include "platform/script/Behaviour.hpp"

namespace dk::game {

class CompleteCheck : public dk::Behaviour, public dk::HintGuide, public PassCheck {
 public:
  int triggeredObjs = 0;
  dk::ObjectRef nextObj;          // the object carrying the step script
  std::string nextEvent;          // the handler to call at the next completion
  dk::ObjectRef completeCheckGO;  // the current check group

  void OnTriggerEnter2D(dk::Collider2D& other) override;

  // Points the check at the next pass: its handler and its group. The group's
  // boxes are armed again, so boxes touched before their pass still count.
  void Point(std::string handler, dk::ObjectRef group) override;
  const std::string& NextHandler() const override { return nextEvent; }
  dk::ObjectRef Group() const override { return completeCheckGO; }

  // The idle hint traces the current group.
  dk::ObjectRef HintGuideGroup() const override { return completeCheckGO; }
};

class CompleteCheck1 : public CompleteCheck {};

}  // namespace dk::game
