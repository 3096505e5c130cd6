// Small scripts the bot's demo scenes are built from (tests/fixtures/bot),
// so that the demo walkthrough proves every step kind on the real binary
// before the game's own lines exist. The game's content never uses them;
// their names all start with "BotDemo".
#include <string>

#include "platform/camera/Camera.hpp"
#include "platform/host/Host.hpp"
#include "platform/input/Input.hpp"
#include "platform/object/ClassInfo.hpp"
#include "platform/physics/Colliders.hpp"
#include "platform/render/Sprites.hpp"
#include "platform/script/Behaviour.hpp"
#include "platform/toolkit/Toolkit.hpp"
#include "platform/ui/UI.hpp"

namespace dk {

namespace {
Vec3 TouchWorld() {
  Camera* cam = Camera::Main();
  Vec2 p = Input::Current().pointer().position;
  return cam ? cam->ScreenToWorld(p, 0) : Vec3{p.x, p.y, 0};
}
}  // namespace

// Pick-up and follow: keeps the grab offset and the object's depth.
class BotDemoFollow : public Behaviour {
 public:
  bool returnOnRelease = true;
  void OnTouchDown() override {
    home_ = gameObject().Position();
    offset_ = home_ - TouchWorld();
  }
  void OnTouchDrag() override { gameObject().SetPosition(TouchWorld() + offset_); }
  void OnTouchUp() override {
    if (returnOnRelease) gameObject().SetPosition(home_);
  }

 private:
  Vec3 home_, offset_;
};
DK_REGISTER_CLASS(BotDemoFollow) {
  c.Field("returnOnRelease", &BotDemoFollow::returnOnRelease);
}

// A receiver: names what enters it; with `take` it takes the thing out of
// the hand; with `fillSteps` it fills while something stays on it.
class BotDemoBowl : public Behaviour {
 public:
  std::string label;
  bool take = false;
  int fillSteps = 0;
  void OnTriggerEnter2D(Collider2D& other) override { Got(other.gameObject()); }
  void OnTriggerEnter(Collider3D& other) override { Got(other.gameObject()); }
  void OnTriggerStay2D(Collider2D&) override { Fill(); }
  void OnTriggerStay(Collider3D&) override { Fill(); }

 private:
  void Got(ObjectRef o) {
    LogInfo(label + " got " + o.Name());
    if (!take) return;
    o.RemoveComponent<BotDemoFollow>();
    o.SetActive(false);
  }
  void Fill() {
    if (fillSteps > 0 && ++filled_ == fillSteps) LogInfo(label + " full");
  }
  int filled_ = 0;
};
DK_REGISTER_CLASS(BotDemoBowl) {
  c.Field("label", &BotDemoBowl::label)
      .Field("take", &BotDemoBowl::take)
      .Field("fillSteps", &BotDemoBowl::fillSteps);
}

// A completion check on a tool's tip: counts the boxes it enters, once each.
class BotDemoCheck : public Behaviour {
 public:
  std::string label;
  int goal = 1;
  void OnTriggerEnter2D(Collider2D& other) override {
    other.enabled = false;
    if (++count_ == goal) LogInfo(label + " done");
  }

 private:
  int count_ = 0;
};
DK_REGISTER_CLASS(BotDemoCheck) {
  c.Field("label", &BotDemoCheck::label).Field("goal", &BotDemoCheck::goal);
}

// Button handlers: each does one visible thing.
class BotDemoActions : public Behaviour {
 public:
  std::string line, sprite, text;
  ObjectRef target;
  float delay = 0.5f;

  void Say() { LogInfo(line); }
  void Next() { LoadScene(ActiveSceneBuildIndex() + 1); }
  Routine Reveal() {
    co_await Wait(delay);
    target.SetActive(true);
    LogInfo(line);
  }
  void Skin() { target.Get<SpriteRenderer>().sprite = sprite; }
  void Write() { target.Get<UIText>().text = text; }
  void Lock() { target.Get<ToolkitButton>().enabled = false; }
  void Ads() { Host::Current().ads().Initialize(); }
  void Quit() { Host::Current().platform().Quit(); }
  // Looks up an object by the name in `line`: a missing one is logged.
  void Look() { ObjectRef::Find(line).SetActive(true); }
};
DK_REGISTER_CLASS(BotDemoActions) {
  c.Field("line", &BotDemoActions::line)
      .Field("sprite", &BotDemoActions::sprite)
      .Field("text", &BotDemoActions::text)
      .Field("target", &BotDemoActions::target)
      .Field("delay", &BotDemoActions::delay)
      .Handler("Say", &BotDemoActions::Say)
      .Handler("Next", &BotDemoActions::Next)
      .Handler("Reveal", &BotDemoActions::Reveal)
      .Handler("Skin", &BotDemoActions::Skin)
      .Handler("Write", &BotDemoActions::Write)
      .Handler("Lock", &BotDemoActions::Lock)
      .Handler("Ads", &BotDemoActions::Ads)
      .Handler("Quit", &BotDemoActions::Quit)
      .Handler("Look", &BotDemoActions::Look);
}

// Counts the runs of the game in the settings file.
class BotDemoRuns : public Behaviour {
 public:
  void Start() override {
    int n = Settings::Current().GetInt("demoRuns") + 1;
    Settings::Current().SetInt("demoRuns", n);
    LogInfo("run " + std::to_string(n));
  }
};
DK_REGISTER_CLASS(BotDemoRuns) {}

// The back key goes home.
class BotDemoBack : public Behaviour {
 public:
  void Update() override {
    if (!Input::Current().BackKeyDown()) return;
    LogInfo("back");
    LoadScene(0);
  }
};
DK_REGISTER_CLASS(BotDemoBack) {}

// Glides toward `to` at `speed` units per second.
class BotDemoGlide : public Behaviour {
 public:
  Vec3 to;
  float speed = 2;
  void Update() override {
    Vec3 p = gameObject().Position();
    Vec3 d = to - p;
    float step = speed * DeltaTime();
    gameObject().SetPosition(d.Length() <= step ? to : p + d * (step / d.Length()));
  }
};
DK_REGISTER_CLASS(BotDemoGlide) {
  c.Field("to", &BotDemoGlide::to).Field("speed", &BotDemoGlide::speed);
}

}  // namespace dk
