// CreamingFamily: what the six creaming scripts share. A creaming scene covers
// a cake in passes; each completion check calls the member's handler for the
// pass (Done1, Done3, ...), and that handler runs one row of the member's pass
// table: wipe the lines, reveal the cream part with praise, point the next
// check, and swap, reload or put away the bag. Members add only their rows,
// their hand-over and the few steps no other member has (hooks on the row).
#pragma once

#include <span>
#include <string>
#include <vector>

#include "feedback/brindle.hpp"
#include "platform/math/Vec.hpp"
#include "platform/object/ClassInfo.hpp"
#include "platform/script/Behaviour.hpp"

namespace dk::game {

class CreamingFamily;
class CompleteCheck;

// One pass handler. Unset numbers (-1) and null names skip that step; steps run
// in the order of the fields.
struct CreamPass {
  const char* handler;
  int bag = 0;                 // the bag group that piped this pass
  int hideFirst = -1;          // ColliderAll entry deactivated before anything else
  bool flyOff = false;         // bag fly-off and reload of `bag`
  const char* cake = nullptr;  // cake jump of this object to `cakeTo`
  dk::Vec3 cakeTo{};
  bool wipe = true;            // destroy the lines of `bag`
  const char* next = nullptr;  // point the check at this handler...
  int group = 0;               // ...and ColliderAll[group] (-1: leave the group)
  int checkBag = -1;           // the bag whose tip pipes the next pass (-1: `bag`)
  int hit = -1, reveal = -1;
  void (*praise)() = nullptr;
  int swapTo = -1;      // put `bag` and the cream bowl away, bring this bag group in
  int showPart = -1;    // activate CreamSp[showPart]
  bool finish = false;  // put `bag` away
  void (*celebrate)() = nullptr;
  float nextX = 0;                           // 0: the Next button stays; else slides to this x...
  float nextDelay = 0;                       // ...after this delay
  void (*extra)(CreamingFamily&) = nullptr;  // the member's own last step
  const char* log = nullptr;                 // a debug-log line, last of all
};

// The pass most rows are: cake part `cake` jumps to `to`, cream part `part`
// is hit and revealed with praise, the check moves on to `next` over
// ColliderAll[group], and the member's own `extra` step runs, if any.
constexpr CreamPass CakeJump(const char* handler, const char* cake, dk::Vec3 to, const char* next,
                             int group, int part, void (*praise)(),
                             void (*extra)(CreamingFamily&) = nullptr) {
  return {.handler = handler,
          .cake = cake,
          .cakeTo = to,
          .next = next,
          .group = group,
          .hit = part,
          .reveal = part,
          .praise = praise,
          .extra = extra};
}

// The pass that hands over to the second bag: the first group goes, cream
// part 1 shows, the bags swap, and the next check is pointed on the second
// bag's tip over ColliderAll[1].
constexpr CreamPass HandOver(const char* handler, const char* next, void (*praise)()) {
  return {.handler = handler,
          .hideFirst = 0,
          .next = next,
          .group = 1,
          .checkBag = 1,
          .hit = 1,
          .reveal = 1,
          .praise = praise,
          .swapTo = 1,
          .showPart = 2};
}

// Pass `i` of the second bag: the last group goes, the bag reloads, cream
// part `i` shows and part i + 1 is brought in, the check moves to `next`.
constexpr CreamPass SecondBag(const char* handler, int i, const char* next, void (*praise)()) {
  return {.handler = handler,
          .bag = 1,
          .hideFirst = i - 1,
          .flyOff = true,
          .next = next,
          .group = i,
          .hit = i,
          .reveal = i,
          .praise = praise,
          .showPart = i + 1};
}

// The last pass of a scene: the lines stay, cream part `reveal` shows with
// praise, the bag goes, sparkles, and the Next button slides in.
constexpr CreamPass Closing(const char* handler, int bag, int hit, int reveal, void (*praise)(),
                            const char* log = nullptr) {
  return {.handler = handler,
          .bag = bag,
          .wipe = false,
          .hit = hit,
          .reveal = reveal,
          .praise = praise,
          .finish = true,
          .celebrate = &brindle_namespace::brindle::particles_1,
          .nextX = 2.2f,
          .nextDelay = 0.2f,
          .log = log};
}

// What a member says about itself beyond its passes.
struct CreamMember {
  bool resetsCount = false;  // GameManager.Count starts at 0 with the scene
  int nextCode = -1;         // Next goes to this destination; -1: by build order
};

class CreamingFamily : public dk::Behaviour {
 public:
  // Content. Single-bag members fill entry 0 from a single object.
  std::vector<dk::ObjectRef> Lineparent;
  std::vector<dk::ObjectRef> LineDraw;
  std::vector<dk::ObjectRef> ColliderAll;
  std::vector<dk::ObjectRef> CreamSp;
  dk::ObjectRef CreamBowl;
  std::vector<std::string> PipingBags;
  std::vector<dk::Color> CreamColors;  // the cream each reload's bag pipes, as PipingBags

  // The pass handlers the member's table names.
  void Done1() { Run("Done1"); }
  void Done2() { Run("Done2"); }
  void Done3() { Run("Done3"); }
  void Done4() { Run("Done4"); }
  void Done5() { Run("Done5"); }
  void Done6() { Run("Done6"); }
  void Done7() { Run("Done7"); }
  void Done8() { Run("Done8"); }
  void Done9() { Run("Done9"); }

  void Start() override;  // resets Count when the member says so
  void Next();            // the hand-over, by code or by build order

  // The bag reload of group `bag` (run when its fly-off ends).
  void Done(int bag);

  // Shared pieces the members' hooks use.
  dk::ObjectRef Entry(const std::vector<dk::ObjectRef>& list, int i, const char* what) const;
  dk::ObjectRef Holder(int bag) const;  // child 0 of LineDraw[bag]: collider + DragDrop2D
  // The completion check on `bag`'s tip (else the scene's one CompleteCheck).
  CompleteCheck* CheckOf(int bag) const;
  // The "superman" button: optional grow, a jump in local space, praise, Next in.
  dk::Routine SuperManRoutine(bool grow, dk::Vec3 jumpTo);

  virtual std::span<const CreamPass> Passes() const = 0;
  virtual CreamMember Member() const { return {}; }

 private:
  void Run(std::string_view handler);
  void Apply(const CreamPass& p);
};

// Registers what every member has: its pass handlers, Next, the names every
// member looks up, the lint of the names its table sends and the groups it
// points at.
template <class T>
void RegisterCreamingPasses(dk::ClassBuilder<T>& c);

// A field that is one object in some members and a list in others.
void ReadOneOrMany(std::vector<dk::ObjectRef>& out, const dk::ContentValue& v,
                   dk::LoadContext& ctx);

}  // namespace dk::game

#include "cream/CreamingFamily.inl"
