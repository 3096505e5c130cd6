// RecipeRow: one line of the recipe page. Its name types itself in as the
// line's cover strip slides off it, and the line is ticked once every
// container it names has gone into the bowl (the bowl takes a container by
// removing its drag script, as UnicornMixing reads it too).
#pragma once

#include <string>
#include <vector>

#include "platform/script/Behaviour.hpp"

namespace dk::game {

class RecipeRow : public dk::Behaviour {
 public:
  std::vector<dk::ObjectRef> Items;  // the containers this line asks for
  dk::ObjectRef Tick;                // shown once all of them are in the bowl
  dk::ObjectRef Label;               // a UIText; its text is written here
  std::string Name;                  // a catalogue key: what the label says when fully typed
  dk::ObjectRef Cover;               // the strip whose left edge types the name (may be empty)
  float Span = 2;  // how far past the label's start the edge goes to show all of Name

  void Update() override;

  // True once every entry of Items has been taken by the bowl.
  bool Added() const;
  // The part of Name the cover has uncovered so far.
  std::string Typed() const;

 private:
  bool ticked_ = false;
};

}  // namespace dk::game
