/*
 * Polls the platform for a pending gate request and walks the panel through hold, question and
 * code. Update opens and closes the panel from that polled state; the button handlers only record
 * input or pass an answer or a cancel to the platform. The hold time in held_ ties the steps
 * together: it unlocks the question and goes along with the code.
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
    // Start and Update test this flag, so a copy on its way out never touches the panel.
    duplicate_ = true;  // the menu was entered again; the first gate stays
    gameObject().Destroy();
  }
}

void ParentalGate::Start() {
  if (duplicate_) return;
  gameObject().DontDestroyOnLoad();
  Reset();
  panel.SetActive(false);
}

void ParentalGate::Reset() {
  holding_ = false;
  held_ = 0;
  holdFill->SetFillAmount(0);
  question.SetActive(false);
  entry_.clear();
  ShowEntry();
}

void ParentalGate::ShowEntry() {
  std::string shown;
  for (size_t i = 0; i < dk::ParentalGateQuestion::kDigits; ++i)
    shown += std::string(i ? " " : "") + (i < entry_.size() ? entry_[i] : '_');
  entryText->text = shown;
}

void ParentalGate::Update() {
  if (duplicate_) return;
  bool pending = Platform().GatePending();
  // Reset runs on opening and on closing, so no hold time or digits carry over to the next
  // request.
  if (panel.ActiveSelf() != pending) {
    panel.SetActive(pending);
    Reset();
  }
  if (!pending || !holding_) return;
  if (!input().pointer().held) {
    holding_ = false;
    // After a full hold, letting go keeps held_, so the question stays open and the answer still
    // reports the whole time.
    if (held_ < dk::PlatformServices::kGateHoldSeconds) Reset();  // let go too soon: start over
    return;
  }
  // Unscaled time lets the hold progress even when the game's time scale is zero.
  held_ += dk::GetTime().unscaledDeltaTime;
  holdFill->SetFillAmount(held_ / dk::PlatformServices::kGateHoldSeconds);
  // The test on question means the text is fetched once, not on every further frame of holding.
  if (held_ >= dk::PlatformServices::kGateHoldSeconds && !question.ActiveSelf()) {
    questionText->text = Platform().GateQuestion().Text();
    question.SetActive(true);
  }
}

void ParentalGate::HoldStart() {
  // Once the hold is complete, another press does nothing and held_ stays as it was.
  if (held_ < dk::PlatformServices::kGateHoldSeconds) holding_ = true;
}

void ParentalGate::Key(int digit) {
  if (digit < 0 || digit > 9) {
    dk::LogWarn("ParentalGate: key " + std::to_string(digit) + " is not a digit; ignored");
    return;
  }
  if (!question.ActiveSelf() || !Platform().GatePending()) return;
  entry_ += char('0' + digit);
  ShowEntry();
  if (entry_.size() < dk::ParentalGateQuestion::kDigits) return;
  // Key admits only 0 to 9, so the text always parses. Leading zeros drop out: "0725" becomes 725.
  int code = std::stoi(entry_);
  entry_.clear();
  // A wrong code closes the panel at the next Update; a right one opens the link.
  Platform().AnswerParentalGate(code, held_);
}

void ParentalGate::Cancel() {
  Platform().CancelParentalGate();
}

DK_REGISTER_CLASS(ParentalGate) {
  c.Field("panel", &ParentalGate::panel)
      .Field("question", &ParentalGate::question)
      .Field("holdFill", &ParentalGate::holdFill)
      .Field("questionText", &ParentalGate::questionText)
      .Field("entryText", &ParentalGate::entryText)
      .Handler("HoldStart", &ParentalGate::HoldStart)
      .Handler("Key", &ParentalGate::Key)
      .Handler("Cancel", &ParentalGate::Cancel);
}

}  // namespace dk::game
