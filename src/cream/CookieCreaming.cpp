#include "cream/CookieCreaming.hpp"

#include "cream/CompleteCheck.hpp"
#include "feedback/brindle.hpp"
#include "game/ContentList.hpp"
#include "game/EndScreens.hpp"
#include "game/GameManager.hpp"
#include "game/SceneFlow.hpp"
#include "platform/host/Host.hpp"
#include "platform/object/ClassInfo.hpp"
#include "platform/physics/Colliders.hpp"
#include "platform/render/Sprites.hpp"
#include "platform/toolkit/Toolkit.hpp"
#include "platform/tween/Tween.hpp"

namespace dk::game {

#include "game/EndRow.inl"

using brindle_namespace::brindle;

// One icing pass: what its handler does once the check has counted the part.
struct CookiePass {
  bool toolOff;      // the spoon cannot be touched until it is ready again
  int piece;         // INObjs entry that hops onto the tower (-1: none)
  dk::Vec3 to;       // where it lands
  const char* next;  // handler of the next pass (nullptr: none)
  int group;         // ColliderAll entry the check counts next
  int activate;      // ColliderAll entry switched on (-1: none)
  int hit, reveal;   // CreamSp entries: the feedback spot and the part shown
  void (*praise)();
};

namespace {
using P = CookieCreaming;
// The pieces hop onto the tower column; -0.8400002 is a float of its own.
const CookiePass kDone1{false, 0, {-0.84f, -1.1f, 0}, "Done2", 0, 0, 0, 0, &brindle::good_job};
const CookiePass kDone2{true, 1, {-0.8400002f, -0.71f, 0}, "Done3", 1, 0,
                        1,    1, &brindle::fantastic};
const CookiePass kDone3{false, 2, {-0.8400002f, -0.12f, 0}, "Done4", 2, 0, 1, 2, &brindle::amazing};
const CookiePass kDone4{true, 3, {-0.805f, 0.94f, 0}, "Done5", 3, 0, 1, 3, &brindle::amazing_u};
const CookiePass kDone5{true, 4, {-0.835f, 1.7f, 0}, "Done6", 4, -1, 1, 4, &brindle::splendid};
const CookiePass kDone6{true, -1, {}, nullptr, -1, -1, 1, 5, &brindle::nice};

constexpr float kAway = 6;  // off the right edge
constexpr float kColourWait = 1;

void SendToolAway() {
  dk::Tween::MoveX(dk::ObjectRef::Find("Spoon"), kAway, 1).SetEase(dk::Ease::Linear);
  dk::Tween::MoveX(dk::ObjectRef::Find("cream-bowl"), kAway, 1).SetEase(dk::Ease::Linear);
}
}  // namespace

void CookieCreaming::Ice(const CookiePass& p) {
  if (p.toolOff) Parent.Get<dk::BoxCollider2D>().enabled = false;
  // Ends the drag in progress: the spoon goes back to where it was picked up.
  GameManager::Instance().checkdrag1 = true;
  if (p.piece >= 0)
    dk::Tween::Jump(ContentRef(INObjs, p.piece, "CookieCreaming.INObjs"), p.to, 1, 1, 1)
        .SetEase(dk::Ease::OutBack)
        .SetDelay(0.5f);
  Lineparent.DestroyChildren();
  if (p.next) {
    if (CompleteCheck* check = dk::FindObjectOfType<CompleteCheck>()) {
      check->Point(p.next, ContentRef(ColliderAll, p.group, "CookieCreaming.ColliderAll"));
    } else {
      dk::LogWarn("CookieCreaming: no CompleteCheck in the scene; the icing cannot go on");
    }
  }
  if (p.activate >= 0)
    ContentRef(ColliderAll, p.activate, "CookieCreaming.ColliderAll").SetActive(true);
  brindle::hit(ContentRef(CreamSp, p.hit, "CookieCreaming.CreamSp"));
  p.praise();
  ContentRef(CreamSp, p.reveal, "CookieCreaming.CreamSp")
      .Get<dk::SpriteRenderer>()
      .maskInteraction = dk::MaskInteraction::None;
}

namespace {
// The next colour: spoon and bowl re-skinned, and the spoon can be taken again.
void ChangeColour(dk::ObjectRef tool, const std::vector<std::string>& bowls, int spoon, int bowl) {
  dk::ObjectRef cream = dk::ObjectRef::Find("cream-bowl");
  brindle::hit(cream);
  tool.Get<dk::BoxCollider2D>().enabled = true;
  if (const std::string* s = ContentAt(bowls, spoon, "CookieCreaming.ChangeBowls"))
    dk::ObjectRef::Find("Spoon").Get<dk::SpriteRenderer>().sprite = *s;
  if (const std::string* s = ContentAt(bowls, bowl, "CookieCreaming.ChangeBowls"))
    cream.Get<dk::SpriteRenderer>().sprite = *s;
}
}  // namespace

void CookieCreaming::Done1() {
  Ice(kDone1);
}

dk::Routine CookieCreaming::Done2() {
  Ice(kDone2);
  co_await dk::Wait(kColourWait);
  ChangeColour(Parent, ChangeBowls, 1, 0);
}

void CookieCreaming::Done3() {
  Ice(kDone3);
}

dk::Routine CookieCreaming::Done4() {
  Ice(kDone4);
  co_await dk::Wait(kColourWait);
  ChangeColour(Parent, ChangeBowls, 3, 2);
}

void CookieCreaming::Done5() {
  dk::Tween::MoveX(dk::ObjectRef::Find("knifeCookies"), 2.36f, 1).SetEase(dk::Ease::Linear);
  Ice(kDone5);
  SendToolAway();
}

void CookieCreaming::Done6() {
  Ice(kDone6);
  SendToolAway();
  brindle::particles_1();
  dk::ObjectRef base = dk::ObjectRef::Find("cake-base");
  for (int i : {0, 1, 2}) ContentRef(INObjs, i, "CookieCreaming.INObjs").SetParent(base);
  dk::ObjectRef::Find("cake").Destroy();
  ContentRef(INObjs, 4, "CookieCreaming.INObjs").SetParent(base);
  dk::Tween::MoveX(base, 0, 1).SetEase(dk::Ease::InBack).SetDelay(0.5f);
  BtnPanel.SetActive(true);
}

void CookieCreaming::Decorate(bool& flag, const char* object,
                              const std::vector<std::string>& sprites, int Select,
                              const char* list) {
  flag = true;
  dk::ObjectRef deco = dk::ObjectRef::Find(object);
  brindle::click();
  brindle::hit(deco);
  dk::SpriteRenderer& r = deco.Get<dk::SpriteRenderer>();
  r.enabled = true;
  if (const std::string* s = ContentAt(sprites, Select, list)) r.sprite = *s;
}

void CookieCreaming::Blackmethod(int Select) {
  Decorate(A, "BlackDecoObj", BlackDeco, Select, "CookieCreaming.BlackDeco");
}
void CookieCreaming::whitemethod(int Select) {
  Decorate(B, "white-cake", WhiteDeco, Select, "CookieCreaming.WhiteDeco");
}
void CookieCreaming::Redmethod(int Select) {
  Decorate(C, "RedChange", redDeco, Select, "CookieCreaming.redDeco");
}

void CookieCreaming::EnablePanels(int Select) {
  for (const dk::ObjectRef& p : AllPanels) p.SetActive(false);
  if (const dk::ObjectRef* p = ContentAt(AllPanels, Select, "CookieCreaming.AllPanels"))
    p->SetActive(true);
}

void CookieCreaming::Update() {
  if (!(A && B && C)) return;
  dk::Tween::MoveX(dk::ObjectRef::Find("btn_NEXT"), 2.56f, 1).SetEase(dk::Ease::OutBack);
  A = B = C = false;
}

void CookieCreaming::EatingMethod() {
  dk::ObjectRef next = dk::ObjectRef::Find("btn_NEXT");
  next.Get<dk::ToolkitButton>().enabled = false;
  // Pressed, it leaves the way it came rather than lingering beside the end row.
  dk::Tween::MoveX(next, 4.6f, 0.4f).SetEase(dk::Ease::InBack);
  next.Destroy(1);
  dk::ObjectRef::Find("Canvas").Destroy();
  brindle::particles_1();
  brindle::amazing_u();
  // Bites are holes through every cookie, its icing and decorations; the
  // board sits below the bites' range and stays whole.
  MakeEatable(dk::ObjectRef::Find("cake"));
  MakeEatable(dk::ObjectRef::Find("cake-base"));
  Eat.SetActive(true);
  ShowAlbumCamera();
  // The cookies are done: the line ends like every other, with eat again,
  // home, replay and rate.
  dk::Tween::Move(dk::ObjectRef::Find("eatagain"), kEatAgainAt, 1).SetDelay(10);
}

void CookieCreaming::EatAgain() {
  dk::game::EatAgain();
  // The cookie's bites sit under "ContainerB", which the shared eat-again
  // leaves alone; without this the button would not make the cookie whole.
  dk::ObjectRef::Find("ContainerB").DestroyChildren();
}

dk::Routine CookieCreaming::home() {
  return HomeRoutine(brindle::click);
}
dk::Routine CookieCreaming::replay() {
  return ReplayRoutine(brindle::click);
}
dk::Routine CookieCreaming::rate() {
  return RateRoutine(brindle::click);
}

DK_REGISTER_CLASS(CookieCreaming) {
  c.Looks({"Spoon", "cream-bowl", "knifeCookies", "cake", "cake-base", "BlackDecoObj", "white-cake",
           "RedChange", "btn_NEXT", "Canvas", "eatagain", "ContainerB", "ToppingParentEat"})
      .Looks(brindle::LookupNames());
  c.Field("Parent", &P::Parent)
      .Field("Lineparent", &P::Lineparent)
      .Field("ColliderAll", &P::ColliderAll)
      .Field("CreamSp", &P::CreamSp)
      .Field("INObjs", &P::INObjs)
      .Field("ChangeBowls", &P::ChangeBowls)
      .Field("BlackDeco", &P::BlackDeco)
      .Field("WhiteDeco", &P::WhiteDeco)
      .Field("redDeco", &P::redDeco)
      .Field("AllPanels", &P::AllPanels)
      .Field("BtnPanel", &P::BtnPanel)
      .Field("Eat", &P::Eat);
  c.Handler("Done1", &P::Done1)
      .Handler("Done2", &P::Done2)
      .Handler("Done3", &P::Done3)
      .Handler("Done4", &P::Done4)
      .Handler("Done5", &P::Done5)
      .Handler("Done6", &P::Done6)
      .Handler("Blackmethod", &P::Blackmethod)
      .Handler("whitemethod", &P::whitemethod)
      .Handler("Redmethod", &P::Redmethod)
      .Handler("EnablePanels", &P::EnablePanels)
      .Handler("EatingMethod", &P::EatingMethod)
      .Handler("EatAgain", &P::EatAgain)
      .Handler("home", &P::home)
      .Handler("replay", &P::replay)
      .Handler("rate", &P::rate);
}

}  // namespace dk::game
