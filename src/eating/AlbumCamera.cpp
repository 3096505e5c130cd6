#include "eating/AlbumCamera.hpp"

#include "game/EndScreens.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/base/Time.hpp"
#include "platform/host/Host.hpp"
#include "platform/object/ClassInfo.hpp"
#include "platform/services/AlbumPhoto.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/ui/RightToLeft.hpp"

namespace dk::game {

namespace {
constexpr float kSlide = 0.6f;
constexpr float kFlashSeconds = 0.35f;
// Presses this soon after a photo are the same photo: a child tapping away
// must not push a whole album of older photos out.
constexpr float kCooldownSeconds = 1;
}  // namespace

AlbumCamera* FindAlbumCamera() {
  return dk::FindObjectOfType<AlbumCamera>();
}

void ShowAlbumCamera() {
  if (AlbumCamera* cam = FindAlbumCamera()) cam->Show();
}

void AlbumCamera::Start() {
  // Kept as a place of the left-to-right layout, as tweens take places.
  hiddenAt_ = gameObject().Position();
  hiddenAt_.x *= dk::MirrorSign(gameObject());
}

void AlbumCamera::Show() {
  if (shown_) return;
  shown_ = true;
  dk::Tween::Move(gameObject(), shownAt, kSlide);
}

void AlbumCamera::Hide() {
  if (!shown_) return;
  shown_ = false;
  dk::Tween::Move(gameObject(), hiddenAt_, kSlide);
}

void AlbumCamera::TakePhoto() {
  if (!shown_) return;  // on its way out: the dessert is bitten
  const double now = dk::GetTime().unscaledTime;
  if (photos_ > 0 && now - lastPhoto_ < kCooldownSeconds) return;
  lastPhoto_ = now;
  // The picture first: the flash and the button never get into it.
  std::string kept = dk::TakeAlbumPhoto(line, subjects);
  if (auto* shutter = gameObject().GetComponent<dk::AudioSource>()) shutter->Play();
  if (flash) {
    dk::Tween::Fade(flash, 1, 0);
    dk::Tween::Fade(flash, 0, kFlashSeconds).SetDelay(0.05f);
  }
  if (kept.empty()) return;
  ++photos_;
  dk::LogInfo("album: photo of " + line);
}

DK_REGISTER_CLASS(AlbumCamera) {
  c.Field("line", &AlbumCamera::line)
      .Field("subjects", &AlbumCamera::subjects)
      .Field("flash", &AlbumCamera::flash)
      .Field("shownAt", &AlbumCamera::shownAt)
      .Handler("TakePhoto", &AlbumCamera::TakePhoto);
}

}  // namespace dk::game
