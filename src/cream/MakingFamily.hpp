// MakingFamily: a making scene finishes a character cake part by part with
// one piping bag. Every pass runs one body driven by GameManager.Count (the
// current part): wipe the lines, send the bag off and back in the next
// colour, point the check at the next guide, reveal the part. The members
// (UnicornMaking, FrozenMaking, BFMaking, CaptainMaking) are rows of steps.
#pragma once

#include <string>
#include <vector>

#include "platform/math/Vec.hpp"
#include "platform/script/Behaviour.hpp"

namespace dk::game {

using Praise = void (*)();

// One handler of a member: a pass (when `next` is set), then the steps that
// end the piping, in this order.
struct MakingStep {
  const char* handler;
  const char* next = nullptr;  // the handler the check calls after this pass
  Praise praise = nullptr;     // said while the finished part is revealed
  const char* log = nullptr;   // written after the pass
  bool ends = false;           // hides the bag group
  Praise reveal = nullptr;     // reveals CreamSp[Count] with this praise
  std::vector<Praise> cheers = {};
  bool nextIn = false;  // the next button slides in
  bool earIn = false;   // the ear jumps into view
};

struct MakingMember {
  const char* name;
  std::vector<MakingStep> steps;
  bool countFirst;     // the reload raises Count before it re-skins the bag
  bool hidePartChild;  // a pass hides child 0 of the part it reveals
};

class MakingFamily : public dk::Behaviour {
 public:
  dk::ObjectRef Lineparent;
  dk::ObjectRef LineDraw;
  std::vector<dk::ObjectRef> ColliderAll;
  std::vector<dk::ObjectRef> CreamSp;
  std::vector<std::string> PipingBags;
  std::vector<dk::Color> CreamColors;  // the cream each reload's bag pipes, as PipingBags
  std::vector<dk::ObjectRef> Parts;
  int Levelnumber = 0;

  void Start() override;

  // The pass handlers the check calls by name (a member answers its own).
  void Done1() { Run(1); }
  void Done2() { Run(2); }
  void Done3() { Run(3); }
  void Done4() { Run(4); }
  void Done5() { Run(5); }
  void FinalDone();
  // The bag reload, when a fly-off ends.
  void Done();
  dk::Routine Ear();
  dk::Routine Horn();
  dk::Routine Next();

  const MakingMember& member() const { return *member_; }

 protected:
  explicit MakingFamily(const MakingMember& member) : member_(&member) {}

 private:
  void Run(int n);
  void Pass(const MakingStep& s);
  void Reveal(int part, Praise praise);
  // The strokes of the pass that just closed: off its guide they fade; on it
  // they go at once when `wipe`, else they stay under the revealed part.
  void Settle(bool wipe);
  // The decoration's first steps; false (logged) when it is missing.
  bool Pick(int part);
  // Entry i of `list`, or empty (logged) past its end.
  dk::ObjectRef At(const std::vector<dk::ObjectRef>& list, int i, const char* what) const;
  const MakingMember* member_;
  bool leaving_ = false;
};

}  // namespace dk::game

// RegisterMaking: the registration every member shares.
#include "cream/MakingRegistration.inl"
