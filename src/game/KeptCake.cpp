/*
 * Answers questions about a kept cake by scanning its pieces on each call, so no separate totals
 * can go stale.
 */
#include "game/KeptCake.hpp"

namespace dk::game {

std::string KeptCake::Shape() const {
  for (const KeptPiece& p : pieces)
    if (p.kind == KeptPiece::Kind::Base) return p.sprite;
  return {};
}

int KeptCake::Layers() const {
  int n = 0;
  for (const KeptPiece& p : pieces) n += p.kind == KeptPiece::Kind::Layer;
  return n;
}

// Colours come out bottom to top, repeats included.
std::vector<Color> KeptCake::CreamColours() const {
  std::vector<Color> out;
  for (const KeptPiece& p : pieces)
    if (p.kind == KeptPiece::Kind::Cream) out.push_back(p.color);
  return out;
}

}  // namespace dk::game
