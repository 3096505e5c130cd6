/*
 * Plays one random pour sound out of six; a chosen child without an audio source simply stays
 * silent.
 */
#include "ingredients/BowlState.hpp"

#include "platform/audio/AudioSource.hpp"
#include "platform/base/Time.hpp"

namespace dk::game {

namespace {
constexpr int kSoundChoices = 6;
}

void BowlState::PlayRandomSound() const {
  dk::ObjectRef child = Sounds.Child(dk::RandomRange(0, kSoundChoices));
  if (auto* a = child.GetComponent<dk::AudioSource>()) a->Play();
}

}  // namespace dk::game
