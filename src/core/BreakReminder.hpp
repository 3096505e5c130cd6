// BreakReminder: the play-time reminder of the grown-ups' corner. After the
// chosen minutes of play (off, 15, 30 or 45) a calm "time for a break"
// screen covers the game (and its banner) and the game's time stands still;
// only a grown-up, through the parental gate, sends it away, and the count
// starts again. A new choice in the corner also starts the count again. One reminder lives
// for the whole run (it survives loads; later copies remove themselves).
#pragma once

#include "platform/script/Behaviour.hpp"

namespace dk::game {

class BreakReminder : public dk::Behaviour {
 public:
  dk::ObjectRef panel;  // the break screen

  void Awake() override;
  void Start() override;
  void Update() override;

  void GrownUp();  // the break screen's button: asks the gate
  double played() const { return played_; }
  bool showing() const { return showing_; }
  static constexpr const char* kBreakLine = "time for a break";
  static constexpr const char* kBreakOverLine = "break over";

 private:
  void Begin();
  void End();
  bool duplicate_ = false, showing_ = false;
  bool hidBanner_ = false, bannerTop_ = false;  // the banner the break screen put away
  double played_ = 0;                           // seconds of play since the count last started
  int minutes_ = 0;                             // the choice the count was started for
  float timeScale_ = 1;
};

}  // namespace dk::game
