// AlbumCamera: the end screen's camera button. It comes in with eating and
// takes a picture of the finished dessert (its `subjects`: the dessert and
// its plate, nothing else) for the album, with a shutter sound and a white
// flash; the first bite sends it away, making the dessert whole again
// brings it back.
#pragma once

#include <string>
#include <vector>

#include "platform/math/Vec.hpp"
#include "platform/script/Behaviour.hpp"

namespace dk::game {

class AlbumCamera : public dk::Behaviour {
 public:
  std::string line;                     // the album's name for this dessert: "berry-cake"
  std::vector<dk::ObjectRef> subjects;  // what the picture shows
  dk::ObjectRef flash;                  // a white picture over the screen, clear until a photo
  dk::Vec3 shownAt;                     // where the button waits for a photo

  void Start() override;
  // The button's press: one picture, then the flash; presses within a second
  // of the last photo are ignored.
  void TakePhoto();
  void Show();  // slides in (eating began, or the dessert is whole again)
  void Hide();  // slides back out (the first bite)

  int photos() const { return photos_; }

 private:
  dk::Vec3 hiddenAt_;
  bool shown_ = false;
  int photos_ = 0;
  double lastPhoto_ = 0;  // unscaled time of the last photo
};

// The scene's camera button, or nullptr on a screen without one.
AlbumCamera* FindAlbumCamera();

}  // namespace dk::game
