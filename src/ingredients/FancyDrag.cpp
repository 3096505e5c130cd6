#include "ingredients/FancyDrag.hpp"

#include <array>
#include <string>

#include "game/GameManager.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/base/Log.hpp"
#include "platform/object/ClassInfo.hpp"
#include "platform/object/SceneObject.hpp"
#include "platform/toolkit/Toolkit.hpp"
#include "platform/tween/Tween.hpp"

namespace dk::game {

#include "ingredients/PlainSpots.inl"

namespace {

struct Ingredient {
  const char* sound;  // audio source played when it lands
  const char* layer;  // its layer inside the bowl
  dk::Vec3 layerScale;
};
// By tag "1".."9".
constexpr std::array<Ingredient, FancyDrag::kIngredients> kPantry{{
    {"Put", "choco", {1, 1, 1}},
    {"e", "egg", {1, 1, 1}},
    {"Put", "salt", {1, 1, 1}},
    {"Put", "water", {1.1f, 1.1f, 1}},
    {"Put", "flour", {1, 1, 1}},
    {"Put", "milk", {1, 1, 1}},
    {"Put", "sugar", {1, 1, 1}},
    {"e", "egg2", {1, 1, 1}},
    {"e", "egg1", {1, 1, 1}},
}};

// Strictly inside: -1 < x < 0.6, -2.5 < y < -0.5.
bool InBowl(dk::Vec3 p) {
  return drag::Inside(p.x, -1, 0.6f) && drag::Inside(p.y, -2.5f, -0.5f);
}

// Where the mixer tools may go.
struct ToolBox {
  float xLo, xHi, yLo, yHi;
};
constexpr ToolBox kBeaterBox{1.48f, 2.08f, -1.041f, 0.4f};
constexpr ToolBox kSpatulaBox{-2.17f, 0.71f, kSpatulaY, kSpatulaY};  // y pinned: sideways only

constexpr float kToolAway = 17, kToolGone = 22.25f, kToolIn = 2.37f, kBowlIn = -0.75f;
constexpr float kButtonIn = 2.25f;
constexpr const char* kMixDone = "7";  // the last frame of "Mix"

// A beater target of (3, 0) is held at (2.08, 0) and a spatula target of (1, 0) at (0.71, -2.84);
// z passes through.
dk::Vec3 Clamp(dk::Vec3 p, const ToolBox& b) {
  return {drag::Clamp(p.x, b.xLo, b.xHi), drag::Clamp(p.y, b.yLo, b.yHi), p.z};
}

// 0 stands for "no ingredient", so the result works as a condition: "7" gives 7, while "0", "12"
// and an empty tag give 0.
int IngredientTag(const std::string& tag) {
  if (tag.size() != 1 || tag[0] < '1' || tag[0] > '9') return 0;
  return tag[0] - '0';
}

}  // namespace

void FancyDrag::OnTouchDown() {
  drag::SetColor(dk::ObjectRef::Find("hand"), {1, 1, 1, 1});
  TakeOffset();
  drag::SetCursorVisible(input(), true);
  ActionDownEvent.Invoke();
  defpost = gameObject().Position();
}

bool FancyDrag::MixWith(const char* otherTool, const char* sound, dk::Vec3 at) {
  dk::Tween::MoveX(dk::ObjectRef::Find(otherTool), kToolAway, 1);
  dk::AudioSource& run = dk::ObjectRef::Find(sound).Get<dk::AudioSource>();
  if (!run.isPlaying()) run.Play();
  gameObject().SetPosition(at);

  dk::ObjectRef mix = dk::ObjectRef::Find("Mix");
  dk::Tween::Scale(mix, dk::Vec3{1, 1, 1}, 0);
  dk::ToolkitSpriteAnimator& anim = mix.Get<dk::ToolkitSpriteAnimator>();
  // Restarting every drag frame would never reach the last frame: carry on a
  // paused clip, start one only when none runs and mixing is not done yet.
  bool done = mix.Get<dk::ToolkitSprite>().spriteName == kMixDone;
  // Resume picks up the clip that OnTouchUp paused, so letting go of the tool keeps the mixing
  // progress.
  if (!done) {
    anim.Resume();
    if (!anim.IsPlaying()) anim.Play();
  }
  if (!done) return false;

  drag::SetAlpha(dk::ObjectRef::Find("hand"), 0);
  run.Stop();
  anim.Stop();
  gameObject().RemoveComponentPtr(this);
  dk::Tween::MoveX(gameObject(), kToolGone, 1).SetEase(dk::Ease::Linear);
  GameManager::Instance().particle += 1;
  return true;
}

void FancyDrag::LandIngredient(int tag) {
  // Tags start at 1 and the table at 0: tag 4 takes row 3, whose "water" layer grows to 1.1 within
  // 0.2 s.
  const Ingredient& in = kPantry[size_t(tag - 1)];
  dk::ObjectRef self = gameObject();
  self.RemoveComponentPtr(this);
  drag::RemoveWobble(self);
  drag::SetAlpha(dk::ObjectRef::Find("hand"), 0);
  drag::PlayAudio(in.sound);
  self.Destroy();
  dk::Tween::Scale(dk::ObjectRef::Find(in.layer), in.layerScale, 0.2f);
  drag::PlayParticles("P1");
  GameManager::Instance().particle += 1;
  check();
}

void FancyDrag::OnTouchDrag() {
  dk::Vec3 target = Target();
  dk::ObjectRef self = gameObject();
  const std::string& name = self.Get()->name;
  // The tools only work once every ingredient is in the bowl; before that a
  // finished mix would skip the counts that bring the next button.
  bool toolsReady = GameManager::Instance().particle >= kIngredients;
  if (name == "B") {
    if (toolsReady && MixWith("S", "el", Clamp(target, kBeaterBox))) check1();
  } else if (name == "S") {
    if (toolsReady) {
      self.Get<dk::Animator>().enabled = true;
      if (MixWith("B", "sp", Clamp(target, kSpatulaBox))) {
        dk::LogInfo("Hello1");
        check1();
      }
    }
  } else {
    self.SetPosition(target);
  }

  if (int tag = IngredientTag(self.Tag()); tag != 0) {
    self.Get<dk::ToolkitSprite>().sortingOrder = 11;
    // Tests where the object now is, not where the finger is; the two differ by the grab offset.
    if (InBowl(self.Position())) LandIngredient(tag);
  }
  ActionMoveEvent.Invoke();
}

void FancyDrag::check() {
  // An equality test, because this runs after every landing: only the ninth passes, and the tools
  // start to slide in one second later.
  if (GameManager::Instance().particle != kIngredients) return;
  drag::PlayAudio("Comp");
  drag::PlayParticles("P");
  for (const char* tool : {"B", "S"})
    dk::Tween::MoveX(dk::ObjectRef::Find(tool), kToolIn, 1).SetDelay(1).SetEase(dk::Ease::Linear);
  dk::Tween::MoveX(dk::ObjectRef::Find("Bowl"), kBowlIn, 1).SetDelay(1).SetEase(dk::Ease::Linear);
}

void FancyDrag::check1() {
  // A second tool that finished would make the count 11 and fail this test, so "Button" is sent in
  // once.
  if (GameManager::Instance().particle != kIngredients + 1) return;
  drag::PlayAudio("Comp");
  drag::PlayParticles("P");
  dk::Tween::MoveX(dk::ObjectRef::Find("Button"), kButtonIn, 1).SetEase(dk::Ease::Linear);
}

void FancyDrag::OnTouchUp() {
  drag::SetAlpha(dk::ObjectRef::Find("hand"), 0);
  dk::ObjectRef::Find("el").Get<dk::AudioSource>().Pause();
  dk::ObjectRef::Find("sp").Get<dk::AudioSource>().Pause();
  dk::ObjectRef::Find("Mix").Get<dk::ToolkitSpriteAnimator>().Pause();
  gameObject().SetPosition(defpost);
  if (gameObject().Get()->name == "S") gameObject().Get<dk::Animator>().enabled = false;
  drag::SetCursorVisible(input(), true);
  ActionUpEvent.Invoke();
}

DK_REGISTER_CLASS(FancyDrag) {
  // Holds the names this code passes to Find, including the sounds and layers in kPantry; a new
  // pantry row's names belong here too.
  c.Looks({"hand",  "S",     "B",    "el",    "sp",   "Mix",   "Bowl", "Button",
           "Comp",  "P",     "P1",   "Put",   "e",    "choco", "egg",  "salt",
           "water", "flour", "milk", "sugar", "egg2", "egg1"});
  c.Handler("check", &FancyDrag::check).Handler("check1", &FancyDrag::check1);
}

}  // namespace dk::game
