/*
 * Polls the platform each frame: Update() opens or closes the panel when GatePending() changes.
 * HoldStart() begins the hold, Update() adds up its time and then fills in the question. Answer()
 * and Cancel() only tell the platform; the panel closes in a later Update(), once nothing is
 * pending.
 */
#include "ads/ParentalGate.hpp"

#include <string>

#include "platform/host/Host.hpp"
#include "platform/object/ClassInfo.hpp"

namespace dk::game {

namespace {
dk::PlatformServices& Platform() {
  return dk::Host::Current().platform();
}
}  // namespace

void ParentalGate::Awake() {
  ParentalGate* first = dk::FindObjectOfType<ParentalGate>();
  if (first && first != this) {
    // Start() and Update() return early on this flag, so a later copy leaves its panel alone even
    // if they still run.
    duplicate_ = true;  // the menu was entered again; the first gate stays
    gameObject().Destroy();
  }
}

void ParentalGate::Start() {
  if (duplicate_) return;
  gameObject().DontDestroyOnLoad();
  Reset();
  panel.SetActive(false);
  if (choiceLabels.size() != dk::ParentalGateQuestion::kChoices)
    dk::LogWarn("ParentalGate: " + std::to_string(choiceLabels.size()) + " choice labels for " +
                std::to_string(dk::ParentalGateQuestion::kChoices) +
                " choices; the answer may have no button");
}

void ParentalGate::Reset() {
  holding_ = false;
  held_ = 0;
  holdFill->SetFillAmount(0);
  question.SetActive(false);
}

void ParentalGate::Update() {
  if (duplicate_) return;
  bool pending = Platform().GatePending();
  // The panel's own visibility serves as the last seen state, so Reset() runs only on a change and
  // each request starts with an empty hold.
  if (panel.ActiveSelf() != pending) {
    panel.SetActive(pending);
    Reset();
  }
  if (!pending || !holding_) return;
  if (!dk::Input::Current().pointer().held) {
    holding_ = false;
    // Letting go after the full time keeps held_, so the question stays up and Answer() can pass
    // the time on.
    if (held_ < dk::PlatformServices::kGateHoldSeconds) Reset();  // let go too soon: start over
    return;
  }
  held_ += dk::GetTime().unscaledDeltaTime;
  holdFill->SetFillAmount(held_ / dk::PlatformServices::kGateHoldSeconds);
  // The question's visibility makes this run once, even if the pointer stays down.
  if (held_ >= dk::PlatformServices::kGateHoldSeconds && !question.ActiveSelf()) {
    const dk::ParentalGateQuestion& q = Platform().GateQuestion();
    questionText->text = q.Text();
    for (size_t i = 0; i < choiceLabels.size() && i < q.choices.size(); ++i)
      choiceLabels[i]->text = std::to_string(q.choices[i]);
    question.SetActive(true);
  }
}

void ParentalGate::HoldStart() {
  // After a full hold, another press changes nothing.
  if (held_ < dk::PlatformServices::kGateHoldSeconds) holding_ = true;
}

void ParentalGate::Answer(int choice) {
  const auto& choices = Platform().GateQuestion().choices;
  if (choice < 0 || size_t(choice) >= choices.size()) return;
  Platform().AnswerParentalGate(choices[size_t(choice)], held_);
}

void ParentalGate::Cancel() {
  Platform().CancelParentalGate();
}

DK_REGISTER_CLASS(ParentalGate) {
  c.Field("panel", &ParentalGate::panel)
      .Field("question", &ParentalGate::question)
      .Field("holdFill", &ParentalGate::holdFill)
      .Field("questionText", &ParentalGate::questionText)
      .Field("choiceLabels", &ParentalGate::choiceLabels)
      .Handler("HoldStart", &ParentalGate::HoldStart)
      .Handler("Answer", &ParentalGate::Answer)
      .Handler("Cancel", &ParentalGate::Cancel);
}

}  // namespace dk::game
