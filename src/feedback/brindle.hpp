// brindle: the feedback vocabulary every step shares (clicks, sparks, praise,
// celebrations). Stateless; each operation finds its sound or effect objects
// by exact name in the loaded scene at the moment of the call, so every scene
// that uses it includes the "Feedback" prefab.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/object/ObjectRef.hpp"

namespace dk::game::brindle_namespace {

class brindle {
 public:
  brindle() = delete;

  // Plays one of the 18 click sounds, drawn uniformly.
  static void click();
  // Moves "Hit_03" to the object's world position (z included) and plays it.
  static void hit(dk::ObjectRef target);

  static void amazing();
  static void amazing_u();
  static void fantastic();
  static void good_job();
  static void nice();
  static void very_good();
  static void outstanding();
  static void splendid();

  // A colour pot (or paint, polish, cream colour) was picked.
  static void colour_pick();
  // A house interstitial or the cross-promotion was closed.
  static void ad_close();

  // Celebrations: a sound, then their emitters.
  static void particles_1();
  static void particles_2();
  static void particles_3();

  // The click object for a draw of 1..18.
  static const char* ClickName(int draw);
  static const std::array<const char*, 18>& ClickNames();
  // Every object the feedback calls find by name; a script that gives
  // feedback adds these to its looked-up names (`c.Looks(brindle::LookupNames())`).
  static const std::vector<std::string>& LookupNames();
};

}  // namespace dk::game::brindle_namespace
