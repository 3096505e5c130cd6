// Masking: the painting step of a decorated shape. Each pass brings the tool
// in with the chosen colour; the strokes it draws stay inside the shape's
// mask, and when the completion check closes the pass the painted layer
// switches from masked to whole drawing, the strokes go and the next pass
// is armed. Four shape variants (GameManager.ShapesInt); this scene runs 3.
// After painting come the decoration panels, the candy stage and eating.
#pragma once

#include <string>
#include <vector>

#include "game/Doors.hpp"
#include "platform/math/Vec.hpp"
#include "platform/object/ObjectRef.hpp"
#include "platform/script/Behaviour.hpp"
#include "platform/tween/Tween.hpp"

namespace dk::game {

class Masking : public dk::Behaviour, public PaintingPass {
 public:
  const std::vector<std::string>& CreamLooks() const override { return creams; }
  dk::ObjectRef PipingBag() const override { return PipingBeg; }
  void PipingDone() override { EnablePatternShape2(); }
  std::vector<dk::ObjectRef> ChangeSps;     // colour layers 0..8
  dk::ObjectRef Lineparent;                 // parent of the drawn strokes
  dk::ObjectRef ToolParent;                 // the painting tool; child 0 is its tip
  std::vector<dk::ObjectRef> Allcolliders;  // check groups 0..6
  std::vector<std::string> Coness;          // tip sprites; 7 is the pattern tip
  dk::ObjectRef ConePanel;
  std::vector<std::string> creams;  // variant 1 layer sprites
  dk::ObjectRef PipingBeg;          // variant 2 piping bag
  std::vector<dk::ObjectRef> RoundShape;
  std::vector<std::string> Lipstick;   // variant 3 second-pass sprites
  std::vector<std::string> NailPaint;  // variant 4 second-pass sprites
  std::vector<dk::ObjectRef> AllShapes;
  std::vector<dk::ObjectRef> outlines;
  std::vector<dk::ObjectRef> DecorationPanels;
  dk::ObjectRef LipstickSelection;
  std::vector<std::string> Tafian;  // candy sprites
  dk::ObjectRef NextBtn;            // starts the candy stage
  dk::ObjectRef CandiesPanel;
  std::vector<dk::ObjectRef> AllMasks;
  // Stroke tint per colour index, given to the tool's line template on a
  // colour choice so the strokes show the colour being painted.
  std::vector<dk::Color> strokeColors;
  // The shape variant this scene paints (stored in GameManager.ShapesInt).
  int variant = 3;

  // Stores the variant (3), arms its first pass and hides NextBtn.
  void Start() override;

  // Buttons.
  void SelectColors(int Select);
  void SelectionLipstick(int Select);
  void CrossBtn(int Select);
  void Candiesss(int Select);
  void Next();
  void NextEat();

  // Completion events and the routines they start.
  void Done1();
  void Done2();
  void Done3();
  dk::Routine Check1delay();
  dk::Routine Check2Delay();
  dk::Routine DoneShape2();
  void EnablePatternShape2();
  void Shape2Pattern();
  dk::Routine EnablePatternShape3();
  void Shape3Yellow();
  dk::Routine EnablePatternShape4();
  void Shape4Yellow();

 private:
  void ArmPass(int group, const char* event);
  void RearmPass(const char* event);
  dk::Routine SecondPass(int layer, const char* event);
  void ToolEntry(const std::string* tip);
  void MoveTool(float x, dk::Ease ease);
  void HoldTool(bool on);
  // The shared close of a pass: ends the drag, sends the tool away, draws
  // layer `layer` whole, clears the strokes, then praise on `hitLayer`.
  void PassClose(int layer, int hitLayer, void (*voice)());
  void EnableLayer(int layer);
  void ActivateEntry(std::vector<dk::ObjectRef>& list, int i, bool on, const char* what);
  void ShowNextBtn();
  void TintStrokes(int colour);

  dk::TweenHandle toolMove_;
};

}  // namespace dk::game
