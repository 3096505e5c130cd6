// Scene files: the build order (content/build.json) and the loader that turns
// content/scenes/NAME.json into scene objects. Format: content/README.md.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/ContentError.hpp"
#include "platform/object/ObjectRef.hpp"

namespace dk {

class World;
class Behaviour;

class ContentStore {
 public:
  explicit ContentStore(std::string root = "content");
  ~ContentStore();
  ContentStore(const ContentStore&) = delete;
  ContentStore& operator=(const ContentStore&) = delete;

  // The running host's store (nullptr without a host): lower modules read
  // content through it without knowing the host.
  static const ContentStore* Current();
  // Tells stores apart even when a new one is made at an old one's address.
  uint64_t serial() const { return serial_; }

  const std::string& root() const { return root_; }
  // The ordered scene names of build.json. Throws ContentError.
  std::vector<std::string> LoadBuildOrder() const;
  std::string ScenePath(std::string_view scene) const;
  std::string PrefabPath(std::string_view prefab) const;
  bool SceneExists(std::string_view scene) const;
  // Every scene file under scenes/, by scene name.
  std::vector<std::string> AllSceneFiles() const;

 private:
  std::string root_;
  uint64_t serial_;
};

struct LoadedScene {
  std::string name;
  std::vector<ObjectRef> roots;
  std::vector<Behaviour*> scripts;  // in file order, for the created hook
};

constexpr int kSceneFormatVersion = 1;
// Objects (and the prefabs they include) nest at most this many levels deep.
constexpr int kMaxSceneNesting = 128;
// Objects one scene may build, each prefab entry counted as one too (the
// largest shipped scene builds under 200).
constexpr int kMaxSceneObjects = 20000;

// Builds the scene into `world`, reading each prefab file once. On any
// fault nothing of the scene is left behind and one ContentError names the
// file and the object path.
LoadedScene LoadSceneFile(World& world, const ContentStore& store, std::string_view scene);

}  // namespace dk
