/*
 * Rubs the red layer off a cookie piece while the knife touches it, then gives the scene back to
 * the icing tool. Each contact step keeps the sound and particles going and moves some alpha from
 * the piece to its first child; once the piece's alpha is used up, the next contact calls Finish,
 * which runs once.
 */
#include "cream/KnifeCol.hpp"

#include "cream/CookieCreaming.hpp"
#include "feedback/brindle.hpp"
#include "game/ContentList.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/base/Log.hpp"
#include "platform/host/Host.hpp"
#include "platform/object/ClassInfo.hpp"
#include "platform/physics/Colliders.hpp"
#include "platform/render/Sprites.hpp"
#include "platform/tween/Tween.hpp"

namespace dk::game {

using brindle_namespace::brindle;

namespace {
#include "cream/CookieKnife.inl"
// Writes white with the alpha moved by `delta` (the layers are tinted white).
void Shift(dk::ObjectRef o, float delta) {
  dk::SpriteRenderer& r = o.Get<dk::SpriteRenderer>();
  r.color = {1, 1, 1, r.color.a + delta};
}
}  // namespace

void KnifeCol::OnTriggerStay2D(dk::Collider2D& other) {
  if (finished_) return;
  dk::ObjectRef piece = other.gameObject();
  if (piece.Tag() != "B0") return;

  dk::ObjectRef part = dk::ObjectRef::Find("KnifePart");
  // Contact repeats every physics step, so the sound is started only when it is silent, and the
  // particles likewise.
  if (dk::AudioSource& sound = part.Get<dk::AudioSource>(); !sound.isPlaying()) sound.Play();
  if (dk::ParticleEmitter& sparks = part.Get<dk::ParticleEmitter>(); !sparks.IsPlaying())
    sparks.Play();

  // The piece's alpha alone decides the end; the other layers just follow. From 1, at 0.005 a
  // step, that is about 200 steps.
  if (piece.Get<dk::SpriteRenderer>().color.a > 0) {
    Shift(piece, -kStep);
    Shift(piece.Child(0), kStep);
    Shift(dk::ObjectRef::Find("Red"), -kStep);
    Shift(dk::ObjectRef::Find("Redin1"), -kStep);
    return;
  }
  Finish(piece);
}

void KnifeCol::Finish(dk::ObjectRef piece) {
  finished_ = true;
  dk::LogInfo("elseeeeeeeeeeee");
  dk::ObjectRef::Find("Red").Destroy();
  // Hidden rather than destroyed, because the hit effect below still takes the piece.
  piece.Get<dk::SpriteRenderer>().enabled = false;
  dk::Tween::LocalMoveX(dk::ObjectRef::Find("Spoon"), kSpoonRestX, 1)
      .SetEase(dk::Ease::Linear)
      .SetDelay(0.5f);
  dk::Tween::MoveX(dk::ObjectRef::Find("cream-bowl"), kCreamBowlX, 1).SetEase(dk::Ease::Linear);
  // A missing CookieCreaming skips only this step: the praise and the knife's removal still
  // follow.
  if (CookieCreaming* icing = dk::FindObjectOfType<CookieCreaming>()) {
    icing->Parent.Get<dk::BoxCollider2D>().enabled = true;
    if (const dk::ObjectRef* last = ContentAt(icing->ColliderAll, 4, "CookieCreaming.ColliderAll"))
      last->SetActive(true);
  } else {
    dk::LogWarn("KnifeCol: no CookieCreaming in the scene; the icing tool stays off");
  }
  brindle::hit(piece);
  brindle::fantastic();
  dk::ObjectRef::Find("knifeCookies").Destroy();
}

DK_REGISTER_CLASS(KnifeCol) {
  c.Looks({"KnifePart", "Red", "Redin1", "Spoon", "cream-bowl", "knifeCookies"})
      .Looks(brindle::LookupNames());
}

}  // namespace dk::game
