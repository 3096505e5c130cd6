// DragDrop2D: the piping bag. It follows the finger, and while the bag is
// inside the drawing area (children "BL" and "TR" of `lineDrawArea`) it pipes
// a cream line behind its tip and plays the cream sound. Each stay inside the
// area is one line copy under `lineParent`; the pass handlers wipe them.
// A piping bag (`startOnGuide`) starts each line only once its tip is on the
// guide its completion check is pointed at, so carrying it there pipes nothing.
#pragma once

#include <vector>

#include "cream/CreamLine.hpp"
#include "game/Doors.hpp"

namespace dk::game {

class DragDrop2D : public CreamLine, public HeldDrag {
 public:
  // Content (and the line's, from CreamLine).
  dk::ObjectRef startingPoint;  // the bag's tip
  dk::ObjectRef lineDrawArea;
  bool startOnGuide = false;
  // Internal.
  dk::Vec3 offset;
  dk::Vec3 BL, TR;
  bool initLine = false;
  bool create_line = false;

  void Start() override;
  void OnTouchDown() override;
  void OnTouchDrag() override;
  void OnTouchUp() override;
  // A bag switched off mid-drag (a pass handler sends it away) still lets go.
  void OnTouchCancel() override;
  void OnDestroy() override;

  // Ends the drag: closes the line, puts the bag back where the drag began and
  // stops the cream sound. Also called by other steps to end a drag.
  void Release() override;
  void SetDragging(bool on) override { enabled = on; }
  void TintLine(const dk::Color& tint) override;
  void SetCream(const dk::Color& cream) override { color = cream; }

  // Samples the tip: a point further than `threshold` from the last one joins the line.
  void DrawLine();
  void InitLine();

 private:
  dk::Vec3 TouchWorld() const;
  // Whether a line may start here: always, unless it must start on the guide.
  bool MayStart() const;
  bool pressed_ = false;
};

}  // namespace dk::game
