// SpriteLibrary: turns sprite names ("collection/name") into atlas regions.
// SVGs under <content>/sprites are rasterised once, at the target's pixel
// density, on first use; a missing or refused sprite file, or a name that
// would leave sprites/, warns once and draws a placeholder.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/gl/Atlas.hpp"
#include "platform/math/Vec.hpp"

namespace dk::gl {

struct SpriteInfo {
  AtlasRegion region;
  Vec2 worldSize{1, 1};  // the design size at 100 px per unit
  bool placeholder = false;
};

// The design size of an SVG from its root element (width/height, else viewBox).
// False when the text has neither.
bool SvgDesignSize(std::string_view svg, float& w, float& h);

// The largest side a sprite is rasterised at (64 MB of pixels); a larger
// design keeps its world size and is rasterised smaller, with a warning.
inline constexpr int kMaxSpritePixels = 4096;

// Decodes <contentDir>/sprites/NAME (.svg rasterised at `density` pixels
// per unit, else .png) exactly as the library draws it; null (warned where
// the file is refused) when it cannot be read; a file that is there but
// refused (platform/content/SpriteFile.hpp) says why in `refused`. Sets
// `worldSize` to the design size.
bool DecodeSprite(const std::string& contentDir, const std::string& name, float density,
                  Vec2& worldSize, Image& image, std::string& refused);

// "album:NAME" names the album's photo NAME (platform/services/Album.hpp),
// read through the running host's album.
inline constexpr std::string_view kPhotoPrefix = "album:";

class SpriteLibrary {
 public:
  SpriteLibrary();
  // Where sprites are read from (a host's content folder).
  void SetContentDir(const std::string& dir);
  // Pixels per world unit of the target; a real change re-rasterises lazily.
  void SetDensity(float pixelsPerUnit);
  float density() const { return density_; }

  // The sprite, or the placeholder when it cannot be read (warned once).
  const SpriteInfo& Get(std::string_view name);
  const SpriteInfo& White();  // a plain white block for untextured shapes
  const SpriteInfo& Spark();  // a soft round dot for particles
  const SpriteInfo& Placeholder();
  Atlas& atlas() { return *atlas_; }
  void Clear();
  // A new scene is drawn: drops the atlas if it has spread over pages or
  // holds album photos.
  void NewScene();
  // Missing sprites warn again (and are looked for again).
  void ForgetWarnings();

 private:
  void MakeBuiltins();
  // False when the sprite cannot be drawn; when a file is there but refused
  // (platform/content/SpriteFile.hpp), `refused` says why, to follow the
  // quoted name in the warning.
  bool Load(const std::string& name, SpriteInfo& out, std::string& refused);
  bool LoadPhoto(const std::string& name, SpriteInfo& out);
  std::unique_ptr<Atlas> atlas_;
  std::string contentDir_ = "content";
  float density_ = 100;
  SpriteInfo white_, spark_, placeholder_;
  bool builtins_ = false;
  bool havePhotos_ = false;  // an album photo is in the atlas
  // Looked up by string_view each draw: no key copy per sprite.
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, SpriteInfo, NameHash, std::equal_to<>> sprites_;
  std::unordered_map<std::string, bool> warned_;
};

}  // namespace dk::gl
