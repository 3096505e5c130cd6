// PhotoAlbum: the album screen behind the menu's shelf. One photo at a time,
// big, newest first; a swipe on it (or the arrows) goes through them, and a
// grown-up can delete the one shown once the parental gate is passed.
#pragma once

#include <string>
#include <vector>

#include "platform/object/ComponentRef.hpp"
#include "platform/routine/Routine.hpp"
#include "platform/script/Behaviour.hpp"
#include "platform/services/Album.hpp"
#include "platform/ui/UI.hpp"

namespace dk::game {

class PhotoAlbum : public dk::Behaviour {
 public:
  dk::ObjectRef photo;  // a sprite renderer: the photo shown (this object takes the swipes)
  dk::ComponentRef<dk::UIText> caption;  // "berry cake · 2027-01-02 00:51"
  dk::ComponentRef<dk::UIText> counter;  // "2 / 5"
  dk::ObjectRef empty;                   // shown while the album has no photo
  dk::ObjectRef browse;                  // the caption, counter and arrows: hidden while empty
  dk::ObjectRef deleteButton;
  dk::ObjectRef previousButton, nextButton;  // faded where there is no photo to go to
  dk::Vec2 frame{5, 5};                      // the largest the photo is drawn, in world units

  void Start() override;
  void Update() override;
  void OnTouchDown() override;
  void OnTouchUp() override;

  void Next();
  void Previous();
  // Asks a grown-up; once the gate is passed the photo shown is deleted.
  void Delete();
  dk::Routine Home();

  // Reads the album again and shows the photo at `index` (clamped).
  void Reload(int index);
  const std::vector<dk::AlbumPhoto>& photos() const { return photos_; }
  int shown() const { return shown_; }

  // A finger that moves this far sideways between press and release swipes.
  static constexpr float kSwipe = 0.8f;

 private:
  void Show(int index);
  std::vector<dk::AlbumPhoto> photos_;
  int shown_ = 0;
  // The photo a grown-up was asked about; deleted once the gate lets them in
  // while this screen still shows (a request left behind lapses with it).
  std::string asked_;
  int askedAt_ = -1;
  float downX_ = 0;
  bool down_ = false;
};

}  // namespace dk::game
