// Private to the content loader: JSON access for field codecs and the
// per-load context that defers object-path references until the whole
// scene exists.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/content/FieldCodec.hpp"
#include "platform/object/ObjectRef.hpp"

namespace dk {

class World;

inline const nlohmann::json& Json(const ContentValue& v) {
  return *static_cast<const nlohmann::json*>(v.node());
}
inline ContentValue Wrap(const nlohmann::json& j) {
  return ContentValue(&j);
}

class LoadContext {
 public:
  explicit LoadContext(World& w) : world(w) {}
  World& world;
  struct Fixup {
    ObjectRef* slot;
    std::string path;
    std::string file, where;  // file and object path of the field's owner, for errors
  };
  std::vector<Fixup> fixups;
  std::string currentFile, currentObject;
};

}  // namespace dk
