// SpriteBoxes: where each sprite's picture is inside its image, read from
// content/sprites/opaque.json (written by tools/sprite_boxes from the same
// decoding the renderer does). The headless host has no renderer; the bot
// and the content lint read this table to know what a child sees.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/math/Vec.hpp"

namespace dk {

struct SpriteBox {
  Vec2 designSize;  // world units (100 px per unit)
  // The visible texels as fractions of the image, from its top-left corner.
  float x0 = 0, y0 = 0, x1 = 1, y1 = 1;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
};

class SpriteBoxes {
 public:
  // Reads <contentDir>/sprites/opaque.json. A missing file leaves the table
  // empty (every sprite then counts as wholly visible); a malformed one
  // throws ContentError naming the file.
  void Load(const std::string& contentDir);
  // Null for a sprite the table does not list.
  const SpriteBox* Find(std::string_view sprite) const;
  size_t size() const { return boxes_.size(); }

 private:
  std::unordered_map<std::string, SpriteBox> boxes_;
};

}  // namespace dk
