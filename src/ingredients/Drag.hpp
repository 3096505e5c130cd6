// Drag and BFDrag: the ingredient, mixer, rolling-pin, piping-bag and
// lipstick drag scripts. One implementation (DragBehaviour) follows the
// finger, snaps back on release and runs the reactions of particular objects;
// the two classes differ only in the rows of their DragVariant table.
// A bowl takes an ingredient by removing its drag script mid-drag, so the
// release (the snap back) never runs for it.
#pragma once

#include <string>
#include <vector>

#include "ingredients/FancyDragBase.hpp"
#include "platform/object/ComponentRef.hpp"
#include "platform/render/Sprites.hpp"

namespace dk::game {

class BowlState;

// What sets Drag and BFDrag apart.
struct DragVariant {
  const char* className;
  bool mixerScaleOnPress;      // "Mixer-1" press scales mix3 in (while `one` is false)
  bool sugar1Reactions;        // "Sugar1" shows its child 0 while held
  float rollingFadeSeconds;    // mix3's fade in the rolling feedback
  bool fadeMix3OnMixerDrag;    // each "Mixer-1" drag frame fades mix3 in
  bool paramByBuildIndex;      // "Bf" / "Bf1" / "B2" by scene, else "unicornmixing"
  bool mix3RendererEachFrame;  // the mixing feedback shows mix3's renderer every frame
  size_t bowlLayersHidden;     // BowlInItems 0..n-1 hidden at the mixing start
  BowlState* (*bowl)();        // the scene's bowl record it hides layers of
};

class DragBehaviour : public FancyDragBase {
 public:
  dk::ObjectRef mix3;
  dk::ObjectRef Bar;
  dk::ComponentRef<dk::ParticleEmitter> Part;
  std::vector<std::string> MixerSp;

  void OnTouchDown() override;
  void OnTouchDrag() override;
  void OnTouchUp() override;

  // The mixing parameter this variant switches on in the active scene ("" for none).
  std::string MixingParameter() const;

 protected:
  explicit DragBehaviour(const DragVariant& v) : variant_(&v) {}
  bool one = false;  // never set: the "Mixer-1" scale-in runs on every press

 private:
  void ReactToPress();
  void ApplyTagTargets(dk::Vec3 target);
  // The bar shows and the tool's sound and sparks run (each drag frame).
  void ToolRunning();
  void RollingFeedback();
  void MixingFeedback();
  void MixingStart();
  void ReactToRelease();
  void SetOwnSprite(size_t entry);

  const DragVariant* variant_;
  dk::Vec3 PST;
};

class Drag final : public DragBehaviour {
 public:
  static const DragVariant kVariant;
  Drag() : DragBehaviour(kVariant) {}
};

class BFDrag final : public DragBehaviour {
 public:
  static const DragVariant kVariant;
  BFDrag() : DragBehaviour(kVariant) {}
};

// Removes whichever drag script the object carries (both, if it has two).
void RemoveDragScripts(dk::ObjectRef o);
bool HasDragScript(dk::ObjectRef o);

}  // namespace dk::game
