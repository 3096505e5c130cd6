#include "ingredients/BowlState.hpp"

#include <set>
#include <string>

#include "platform/audio/AudioSource.hpp"
#include "platform/base/Log.hpp"
#include "platform/base/Time.hpp"
#include "platform/host/Host.hpp"

namespace dk::game {

namespace {
constexpr int kSoundChoices = 6;
}

void BowlState::PlayRandomSound() const {
  dk::ObjectRef child = Sounds.Child(dk::RandomRange(0, kSoundChoices));
  if (auto* a = child.GetComponent<dk::AudioSource>()) a->Play();
}

void WarnShortArray(std::string_view owner, std::string_view field, size_t i) {
  // Once per scene visit: a short array hit every frame must not flood the log.
  static uint64_t visitKey = 0;
  static std::set<std::string> warned;
  dk::Host* host = dk::Host::CurrentOrNull();
  uint64_t key = host ? (host->serial() << 20) ^ host->sceneHistory().size() : 0;
  if (key != visitKey) {
    visitKey = key;
    warned.clear();
  }
  std::string text = std::string(owner) + "." + std::string(field) + " has no entry " +
                     std::to_string(i) + ": step skipped";
  if (warned.insert(text).second) dk::LogWarn(text);
}

}  // namespace dk::game
