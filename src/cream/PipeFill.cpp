/*
 * Advances a layer's opacity one step per call, and plays random fill sounds.
 */
#include "cream/PipeFill.hpp"

#include <algorithm>

#include "platform/audio/AudioSource.hpp"
#include "platform/base/Time.hpp"
#include "platform/render/Sprites.hpp"

namespace dk::game {

bool FillStep(dk::ObjectRef layer, const std::string* sprite) {
  dk::SpriteRenderer& r = layer.Get<dk::SpriteRenderer>();
  if (sprite) r.sprite = *sprite;
  float alpha = r.color.a;
  // Tested before the step, so the call that reaches 1 still returns false and the following one
  // reports full.
  if (alpha >= 1) return true;
  r.color = {1, 1, 1, std::min(1.0f, alpha + kFillStep)};
  return false;
}

void PlayRandomSound() {
  dk::ObjectRef::Find("Sounds").Child(dk::RandomRange(0, 6)).Get<dk::AudioSource>().Play();
}

}  // namespace dk::game
