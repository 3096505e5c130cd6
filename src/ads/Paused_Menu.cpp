/*
 * Pausing and resuming scale "P_Bg" up or down to zero and swap which of the two buttons is
 * enabled, so the next press can only be the opposite action. Leaving and link actions are
 * routines that wait before they act. Objects are looked up by name on each call, so the class
 * keeps no state.
 */
#include "ads/Paused_Menu.hpp"

#include "game/Links.hpp"
#include "platform/host/Host.hpp"
#include "platform/object/ClassInfo.hpp"
#include "platform/toolkit/Toolkit.hpp"
#include "platform/tween/HashTween.hpp"

namespace dk::game {

namespace {

constexpr float kPanelSeconds = 0.5f, kPanelDelay = 0.5f;
constexpr float kLeaveDelay = 1, kLinkDelay = 0.5f;

void SetButton(const char* name, bool on) {
  dk::ObjectRef::Find(name).Get<dk::ToolkitButton>().enabled = on;
}

void ScalePanel(dk::Vec3 to, const char* ease) {
  // The scaling starts after the delay, so the panel is done 1 s after the press, while the
  // buttons swap immediately.
  dk::HashTween::ScaleTo(dk::ObjectRef::Find("P_Bg"), to, kPanelSeconds, ease,
                         dk::HashTween::LoopType::None, kPanelDelay);
}

dk::Routine OpenLinkLater(const char* key) {
  // Only the pointer is kept across the wait, so the text behind key must outlive it; the callers
  // pass the shared link constants.
  co_await dk::Wait(kLinkDelay);
  dk::game::OpenLink(key);
}

}  // namespace

void Paused_Menu::Paused_Fun() {
  dk::LogInfo("Paused Fun Activate");
  ScalePanel({1, 1, 1}, "easeOutBack");
  SetButton("Paused_Menu", false);
  SetButton("P_Resume_X", true);
}

void Paused_Menu::Resume_Fun() {
  dk::LogInfo("Resume Fun Activate");
  ScalePanel({0, 0, 0}, "easeInBack");
  SetButton("Paused_Menu", true);
  SetButton("P_Resume_X", false);
}

dk::Routine Paused_Menu::Home_Fun() {
  dk::LogInfo("Go to the Home Screen (MainMenu)");
  co_await dk::Wait(kLeaveDelay);
  dk::LoadScene("MainMenu");
}

dk::Routine Paused_Menu::Back_Fun() {
  dk::LogInfo("Go to the Previous Page ");
  co_await dk::Wait(kLeaveDelay);
  // The index is read after the wait, from the scene active then: scene 4 leads to scene 3.
  dk::LoadScene(dk::ActiveSceneBuildIndex() - 1);
}

dk::Routine Paused_Menu::Restart_Fun() {
  dk::LogInfo("Reload the Current Scene ");
  co_await dk::Wait(kLeaveDelay);
  dk::LoadScene(dk::ActiveSceneBuildIndex());
}

void Paused_Menu::Social_Buttons(int which) {
  switch (which) {
    case 1:
      dk::LogInfo("Go To The Facebook Page");
      // This handler returns nothing, so it hands the routine to StartRoutine() itself.
      StartRoutine(Facebook_Page());
      break;
    case 2:
      dk::LogInfo("Go To The G+ Page");
      StartRoutine(G_Plus_Page());
      break;
    case 3:
      dk::LogInfo("Go To The More Games Link");
      StartRoutine(More_Page());
      break;
    default:
      break;
  }
}

dk::Routine Paused_Menu::Facebook_Page() {
  // Not a coroutine itself; it passes on the routine that does the waiting.
  return OpenLinkLater(dk::game::kLinkSocial1);
}
dk::Routine Paused_Menu::G_Plus_Page() {
  return OpenLinkLater(dk::game::kLinkSocial2);
}
dk::Routine Paused_Menu::More_Page() {
  return OpenLinkLater(dk::game::kLinkPublisher);
}

DK_REGISTER_CLASS(Paused_Menu) {
  c.Looks({"P_Bg", "Paused_Menu", "P_Resume_X"});
  c.Handler("Paused_Fun", &Paused_Menu::Paused_Fun)
      .Handler("Resume_Fun", &Paused_Menu::Resume_Fun)
      .Handler("Home_Fun", &Paused_Menu::Home_Fun)
      .Handler("Back_Fun", &Paused_Menu::Back_Fun)
      .Handler("Restart_Fun", &Paused_Menu::Restart_Fun)
      .Handler("Social_Buttons", &Paused_Menu::Social_Buttons)
      .Handler("Facebook_Page", &Paused_Menu::Facebook_Page)
      .Handler("G_Plus_Page", &Paused_Menu::G_Plus_Page)
      .Handler("More_Page", &Paused_Menu::More_Page);
}

}  // namespace dk::game
