// KeptCake: the dessert as the child left it when a scene of its line ended,
// so the next scene shows the same cake (its shape, its stacked layers and its
// cream in the colours it came out in). Kept in GameManager; never saved.
#pragma once

#include <string>
#include <vector>

#include "platform/math/Vec.hpp"

namespace dk::game {

struct KeptPiece {
  enum class Kind { Base, Layer, Cream };
  Kind kind = Kind::Cream;
  std::string sprite;
  Color color;
  Vec2 offset;     // from the base's centre, in the cake's own units
  Vec2 size;       // world size at the cake's own scale; 0 = the sprite's size
  float turn = 0;  // degrees about z, relative to the cake
};

struct KeptCake {
  std::string line;               // the line that wrote it; empty while nothing is kept
  std::vector<KeptPiece> pieces;  // bottom to top, as drawn

  bool Empty() const { return pieces.empty(); }
  // The base's sprite: the cake's shape (round sponge, cup, ...); empty if none.
  std::string Shape() const;
  int Layers() const;
  std::vector<Color> CreamColours() const;
};

}  // namespace dk::game
