// LineMesh: the cream line's geometry. A polyline becomes a thick strip with
// round joins and round caps, its width going from start to end width. Gentle
// bends share mitred vertices; sharp ones get a round wedge, so fast strokes
// have no notches or spikes. The texture runs across the strip (its top row
// on the left edge), so a profile sprite gives the line its piped look.
// A run of gentle bends whose edges stay within the style's tolerance of
// straight is one quad: a finger leaves a point a frame, far more than the
// pixels need, and every triangle costs the GL driver.
// Vertices come out in chunks that fit 16-bit indices.
// A line of one width all along grows by its newest points only (Extend):
// the joints before the last stay as they were, so appending costs what the
// new points cost and draws exactly as building the whole line would. What
// lies before the last joint never changes again (a Mark tells where it
// ends), so it can be drawn once and kept as pixels.
#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/gl/Batcher.hpp"
#include "platform/math/Vec.hpp"

namespace dk::gl {

struct LineStyle {
  float startWidth = 0.1f, endWidth = 0.1f;
  uint32_t rgba = 0xffffffff;
  float u = 0.5f, v0 = 0, v1 = 1;  // the texture column and the rows of the two edges
  float tolerance = 0;             // how far (world units) an edge may move to drop a vertex pair
  bool operator==(const LineStyle&) const = default;
};

class LineMesh {
 public:
  using Sink = std::function<void(const Vertex*, int, const uint16_t*, int)>;
  // Builds the mesh of `points` and hands it to `sink` one chunk at a time.
  // Fewer than two distinct points draw a round dot (or nothing without width).
  void Build(const std::vector<Vec2>& points, const LineStyle& style, const Sink& sink);
  // The same, keeping the mesh here (see chunks()).
  void Build(const std::vector<Vec2>& points, const LineStyle& style);
  // The mesh of the points last built plus `more` after them, in the same
  // style: only the last joint and the end are made again. False (and
  // nothing done) when it cannot be grown so: the width varies along the
  // line, or it had fewer than two distinct points; build it whole then.
  bool Extend(const Vec2* more, size_t count);
  // The mesh kept by the last Build or Extend, chunk by chunk.
  void ForEachChunk(const Sink& sink) const;

  // A place in the kept mesh's triangles: a chunk and an index in it.
  struct Mark {
    size_t chunk = 0, index = 0;
    auto operator<=>(const Mark&) const = default;
  };
  // Where the triangles end that no Extend will change (those before the
  // last joint); and where all of them end.
  Mark Settled() const;
  Mark Whole() const;
  // Hands `sink` the triangles from `from` to `to`, each chunk's with only
  // the vertices they use (indices counted from the first of those).
  void ForEachRange(Mark from, Mark to, const Sink& sink) const;

  static constexpr int kMaxChunkVertices = 60000;

 private:
  void Pair(Vec2 p, Vec2 n, float half);  // one strip vertex pair
  void Pair(Vec2 left, Vec2 right);
  void Connect();  // joins the last two pairs
  // A mitred pair inside a strip piece: held back while the piece's edges
  // stay straight enough to skip it.
  void GentlePair(Vec2 p, Vec2 n, float half);
  void EndRun();  // writes the held-back pair that ends the straight run

  // The directions from a written vertex along which a straight edge passes
  // within the tolerance of every skipped vertex.
  struct Cone {
    Vec2 lo, hi;       // clockwise and counter-clockwise bounds
    bool open = true;  // no bound yet
    float reach2 = 0;  // squared distance of the farthest skipped vertex
    void Narrow(Vec2 from, Vec2 q, float tol);
    bool Admits(Vec2 from, Vec2 q) const;
  };
  void Fan(Vec2 c, Vec2 from, float angle, float half, bool leftEdge);
  void FlushIfFull();
  // Joint i of pts_ (its incoming and outgoing pieces).
  void Joint(size_t i);
  // The last piece and the end cap, after the checkpoint.
  void End();
  float HalfAt(size_t i) const;

  struct Chunk {
    std::vector<Vertex> v;
    std::vector<uint16_t> idx;
  };
  // Where the mesh stood after its last joint, before the end was added.
  struct Checkpoint {
    bool valid = false;
    size_t vertices = 0, indices = 0;
    bool holding = false;
    Vec2 heldL, heldR;
    Cone coneL, coneR;
    int heldCount = 0, lastPair = -1, prevPair = -1;
  };
  void Save();
  void Restore();

  LineStyle st_;
  std::vector<Chunk> full_;  // chunks that filled up
  std::vector<Vertex> v_;    // the chunk being made
  std::vector<uint16_t> idx_;
  Checkpoint saved_;
  std::vector<Vec2> pts_;
  std::vector<float> along_;
  bool holding_ = false;  // a pair is held back
  Vec2 heldL_, heldR_;    // its left and right vertex
  Cone coneL_, coneR_;    // of the left and right edges from the last written pair
  int heldCount_ = 0;     // pairs one quad stands for so far
  int lastPair_ = -1, prevPair_ = -1;
};

}  // namespace dk::gl
