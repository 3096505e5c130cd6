// Drawable components: sprite renderers, sprite masks, line renderers and
// particle emitters. They hold the state scripts read and write; the desktop
// backend draws them, the headless host only keeps the state.
#pragma once

#include <string>
#include <vector>

#include "platform/math/Vec.hpp"
#include "platform/object/Component.hpp"

namespace dk {

enum class MaskInteraction { None = 0, VisibleInsideMask = 1, VisibleOutsideMask = 2 };

class SpriteRenderer : public Component {
 public:
  std::string sprite;  // "collection/name", e.g. "kitchen/bowl"
  Color color;
  int sortingOrder = 0;
  MaskInteraction maskInteraction = MaskInteraction::None;
  bool flipX = false, flipY = false;
  Vec2 size{0, 0};  // world size; 0 uses the sprite's own size (100 px = 1 unit)
};

// Stencil mask: renderers with a mask interaction are clipped by the masks
// whose sorting range [backSortingOrder, frontSortingOrder] holds their order.
class SpriteMask : public Component {
 public:
  std::string sprite;
  Vec2 size{0, 0};
  bool customRange = false;
  int frontSortingOrder = 32767;
  int backSortingOrder = -32768;
  float alphaCutoff = 0.2f;
  // A mark that stays where it lands (a bite): the renderer may draw it and
  // the sprites on its children once into a layer of its parent instead of
  // every frame. Moving, hiding or destroying it (or a child) is seen; a
  // changed sprite, size or colour on it or its children is not.
  bool baked = false;
};

class LineRenderer : public Component {
 public:
  std::vector<Vec3> points;
  float startWidth = 0.1f, endWidth = 0.1f;
  Color color;
  int sortingOrder = 0;
  bool useWorldSpace = true;
  // Optional texture across the strip: its top row runs along the left edge.
  std::string sprite;
  // Clipped by sprite masks like a sprite renderer (painting inside a shape).
  MaskInteraction maskInteraction = MaskInteraction::None;
  int positionCount() const { return int(points.size()); }
  void SetPositionCount(int n) { points.resize(n < 0 ? 0 : size_t(n)); }
  void SetPosition(int i, Vec3 p);  // logged and skipped when out of range
};

// A simple spark emitter; `preset` picks how it looks ("burst", "stream",
// "confetti", "crumbs").
class ParticleEmitter : public Component {
 public:
  std::string preset = "burst";
  Color color{1, 0.9f, 0.4f, 1};
  float duration = 1.0f;
  bool loop = false;
  bool playOnAwake = false;
  int count = 24;
  float speed = 2.0f;
  float size = 0.12f;
  int sortingOrder = 50;

  void Play();
  void Stop();
  bool IsPlaying() const { return playing_; }
  int timesPlayed() const { return played_; }
  float elapsed() const { return elapsed_; }
  // What is shown: `count` and `duration`, thinned and shortened under
  // reduced motion.
  int ShownCount() const;
  float Seconds() const;
  void Advance(float dt);  // the particle system steps emitters each frame

 private:
  bool playing_ = false;
  int played_ = 0;
  float elapsed_ = 0;
};

}  // namespace dk
