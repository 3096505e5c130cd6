/*
 * Joins the boxes of everything drawn under the subjects into one world rectangle, widens it by
 * the margin and has the presenter render it to PNG bytes, which go to the host's album with the
 * current time. A missing or failing renderer only swaps in a placeholder; an empty rectangle ends
 * the call before the album is touched.
 */
#include "platform/services/AlbumPhoto.hpp"

#include <ctime>
#include <optional>

#include "platform/content/SpriteBoxes.hpp"
#include "platform/host/Host.hpp"
#include "platform/host/Presenter.hpp"
#include "platform/render/PictureBox.hpp"

namespace dk {

namespace {
// Every picture drawn under `o` (PictureBox stops at an object's own picture).
void AddPictures(ObjectRef o, const SpriteBoxes& boxes, std::optional<Rect2>& area) {
  if (!o || !o.ActiveInHierarchy()) return;
  if (auto pic = PictureBox(o, boxes)) {
    // The first box becomes the area itself; growing a zero rectangle instead would pull the world
    // origin into the photo.
    if (area)
      area->Add(*pic);
    else
      area = pic;
  }
  for (int i = 0, n = o.ChildCount(); i < n; ++i) AddPictures(o.Child(i), boxes, area);
}
}  // namespace

std::string TakeAlbumPhoto(std::string_view line, const std::vector<ObjectRef>& subjects) {
  Host& host = Host::Current();
  SpriteBoxes boxes;
  boxes.Load(host.config().contentDir);
  std::optional<Rect2> area;
  for (const ObjectRef& s : subjects) AddPictures(s, boxes, area);
  if (!area) {
    LogWarn("album: nothing of the dessert is drawn; no photo taken");
    return "";
  }
  area->min = area->min - Vec2{kPhotoMargin, kPhotoMargin};
  area->max = area->max + Vec2{kPhotoMargin, kPhotoMargin};
  std::string png, error = "no renderer";
  Presenter* p = GetPresenter();
  if (!p || !p->TakePicture(host, subjects, *area, png, error)) {
    LogInfo("album: no picture drawn (" + error + "); keeping a placeholder");
    png = PlaceholderPhotoPng();
  }
  return host.album().Add(line, png, std::time(nullptr));
}

}  // namespace dk
