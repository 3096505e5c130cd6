#include "core/PhotoAlbum.hpp"

#include <algorithm>

#include "feedback/brindle.hpp"
#include "game/TouchPoint.hpp"
#include "platform/host/Host.hpp"
#include "platform/object/ClassInfo.hpp"
#include "platform/physics/Colliders.hpp"
#include "platform/render/Sprites.hpp"

namespace dk::game {

using brindle_namespace::brindle;

namespace {
constexpr float kClickPause = 0.3f;
constexpr std::string_view kDeletePurpose = "delete a photo";
constexpr float kFaded = 0.35f;

// A way the album cannot go shows faded and takes no press, so the idle hint
// never points a child at it.
void Fade(dk::ObjectRef button, bool usable) {
  if (auto* img = button.GetComponent<dk::UIImage>()) img->color.a = usable ? 1 : kFaded;
  if (auto* box = button.GetComponent<dk::BoxCollider2D>()) box->enabled = usable;
}

// "berry-cake" as a parent reads it in their language ("album.line.berry-cake");
// a line the catalogues do not name (a photo from another version) as "berry cake".
std::string Spoken(const dk::Language& lang, std::string line) {
  const std::string key = "album.line." + line;
  if (const std::string* t = lang.Find(lang.code(), key)) return *t;
  if (const std::string* t = lang.Find("en", key)) return *t;
  std::replace(line.begin(), line.end(), '-', ' ');
  return line;
}
}  // namespace

void PhotoAlbum::Start() {
  Reload(0);
}

void PhotoAlbum::Reload(int index) {
  photos_ = host().album().Photos();
  Show(index);
}

void PhotoAlbum::Show(int index) {
  const int n = int(photos_.size());
  shown_ = n ? std::clamp(index, 0, n - 1) : 0;
  empty.SetActive(n == 0);
  photo.SetActive(n > 0);
  deleteButton.SetActive(n > 0);
  browse.SetActive(n > 0);
  counter->text = n ? std::to_string(shown_ + 1) + " / " + std::to_string(n) : "";
  if (!n) {
    caption->text = "";
    return;
  }
  Fade(previousButton, shown_ > 0);
  Fade(nextButton, shown_ + 1 < n);
  const dk::AlbumPhoto& p = photos_[size_t(shown_)];
  caption->text = Spoken(host().language(), p.line) + "  " + p.when;
  if (auto* r = photo.GetComponent<dk::SpriteRenderer>()) {
    r->sprite = "album:" + p.name;
    // As big as the frame allows, keeping the picture's shape.
    float k = std::min(frame.x / float(p.width), frame.y / float(p.height));
    r->size = {float(p.width) * k, float(p.height) * k};
  }
}

void PhotoAlbum::OnTouchDown() {
  if (auto at = TouchWorldPoint(input(), 0)) {
    downX_ = at->x;
    down_ = true;
  }
}

void PhotoAlbum::OnTouchUp() {
  if (!down_) return;
  down_ = false;
  auto at = TouchWorldPoint(input(), 0);
  if (!at) return;
  float dx = at->x - downX_;
  // The next photo comes in from the side a line of text goes on to: the
  // right, or the left in a language written right to left.
  if (host().language().RightToLeft()) dx = -dx;
  if (dx <= -kSwipe) Next();
  if (dx >= kSwipe) Previous();
}

void PhotoAlbum::Next() {
  if (shown_ + 1 >= int(photos_.size())) return;
  brindle::click();
  Show(shown_ + 1);
}

void PhotoAlbum::Previous() {
  if (shown_ <= 0) return;
  brindle::click();
  Show(shown_ - 1);
}

void PhotoAlbum::Delete() {
  if (photos_.empty()) return;
  brindle::click();
  if (!host().platform().RequestGrownUp(kDeletePurpose)) return;
  asked_ = photos_[size_t(shown_)].name;
  askedAt_ = shown_;
}

void PhotoAlbum::Update() {
  if (asked_.empty() || !host().platform().TakeGrownUpPass(kDeletePurpose)) return;
  std::string name = std::move(asked_);
  asked_.clear();
  for (const dk::AlbumPhoto& p : photos_)
    if (p.name == name && host().album().Remove(name))
      dk::LogInfo("album: deleted a photo of " + p.line);
  Reload(askedAt_);
}

dk::Routine PhotoAlbum::Home() {
  brindle::click();
  co_await dk::Wait(kClickPause);
  dk::LoadScene(0);
}

DK_REGISTER_CLASS(PhotoAlbum) {
  c.Field("photo", &PhotoAlbum::photo)
      .Field("caption", &PhotoAlbum::caption)
      .Field("counter", &PhotoAlbum::counter)
      .Field("empty", &PhotoAlbum::empty)
      .Field("browse", &PhotoAlbum::browse)
      .Field("deleteButton", &PhotoAlbum::deleteButton)
      .Field("previousButton", &PhotoAlbum::previousButton)
      .Field("nextButton", &PhotoAlbum::nextButton)
      .Field("frame", &PhotoAlbum::frame)
      .Handler("Next", &PhotoAlbum::Next)
      .Handler("Previous", &PhotoAlbum::Previous)
      .Handler("Delete", &PhotoAlbum::Delete)
      .Handler("Home", &PhotoAlbum::Home);
  c.Looks(brindle::LookupNames());
}

}  // namespace dk::game
