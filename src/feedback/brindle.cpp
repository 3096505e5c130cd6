/*
 * Plays shared sounds and particle effects by looking up scene objects by name. The public calls
 * are thin wrappers over two helpers, one for audio sources and one for emitters, and hold no
 * state between calls. LookupNames gathers the same names so that scripts can declare them in
 * advance.
 */
#include "feedback/brindle.hpp"

#include "platform/audio/AudioSource.hpp"
#include "platform/base/Time.hpp"
#include "platform/object/World.hpp"
#include "platform/render/Sprites.hpp"

namespace dk::game::brindle_namespace {

namespace {

// The content names, letter for letter: the capital C of "Click-12" and the
// underscore names after it are how the sound set was delivered.
constexpr std::array<const char*, 18> kClicks = {
    "click-1", "click-2", "click-3", "click-4",  "click-5",  "click-6",
    "click-7", "click-8", "click-9", "click-10", "click-11", "Click-12",
    "click_1", "click_2", "click_3", "click_4",  "click_5",  "click_6"};

void PlaySound(const char* name) {
  dk::ObjectRef::Find(name).Get<dk::AudioSource>().Play();
}
void PlayEmitter(const char* name) {
  dk::ObjectRef::Find(name).Get<dk::ParticleEmitter>().Play();
}

}  // namespace

const std::vector<std::string>& brindle::LookupNames() {
  // Built on the first call and kept for the whole run, so the returned reference stays valid.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n(kClicks.begin(), kClicks.end());
    // The clicks are copied from the array, but these names are written by hand: one used by a new
    // feedback call must be added here too.
    for (const char* e :
         {"Hit_03", "Amazing", "Amazing you did it", "Fantastic", "Great job", "Nice work",
          "Very good", "Outstanding", "Splendid", "particle_1", "particles_3", "particles_set_1",
          "particles_set_2", "last_2 (1)", "ColourPick", "AdClose"})
      n.emplace_back(e);
    return n;
  }();
  return names;
}

const std::array<const char*, 18>& brindle::ClickNames() {
  return kClicks;
}

const char* brindle::ClickName(int draw) {
  // Draws count from 1 and the array from 0, so 12 gives "Click-12" and 13 gives "click_1".
  // Anything outside 1 to 18 gives null.
  if (draw < 1 || draw > 18) return nullptr;
  return kClicks[size_t(draw - 1)];
}

void brindle::click() {
  // Relies on RandomRange leaving out its upper bound, since 19 would yield a null name.
  PlaySound(ClickName(dk::RandomRange(1, 19)));
}

void brindle::hit(dk::ObjectRef target) {
  dk::ObjectRef effect = dk::ObjectRef::Find("Hit_03");
  // Moved before playing, so the burst starts at the target. There is one shared effect object, so
  // a second hit moves it away from the first.
  effect.SetPosition(target.Position());
  dk::ObjectRef::Find("Hit_03").Get<dk::ParticleEmitter>().Play();
}

void brindle::amazing() {
  PlaySound("Amazing");
}
void brindle::amazing_u() {
  PlaySound("Amazing you did it");
}
void brindle::fantastic() {
  PlaySound("Fantastic");
}
void brindle::good_job() {
  PlaySound("Great job");
}
void brindle::nice() {
  PlaySound("Nice work");
}
void brindle::very_good() {
  PlaySound("Very good");
}
void brindle::outstanding() {
  PlaySound("Outstanding");
}
void brindle::splendid() {
  PlaySound("Splendid");
}

void brindle::colour_pick() {
  PlaySound("ColourPick");
}
void brindle::ad_close() {
  PlaySound("AdClose");
}

void brindle::particles_1() {
  PlaySound("particle_1");
  PlayEmitter("particles_set_1");
  PlayEmitter("last_2 (1)");
}

// Uses the same sound as particles_3 and differs from it only by the extra "particles_set_2"
// emitter.
void brindle::particles_2() {
  PlaySound("particles_3");
  PlayEmitter("particles_set_2");
  PlayEmitter("last_2 (1)");
}

void brindle::particles_3() {
  PlaySound("particles_3");
  PlayEmitter("last_2 (1)");
}

}  // namespace dk::game::brindle_namespace
