// LineLayers: the lines that draw together (one sorting order, depth, mask
// interaction and texture, nothing else among them) kept as the pixels they
// paint. A stroke's settled part is drawn once into its layer's offscreen
// picture; a frame then draws that picture as one quad plus what is still
// changing (the newest joint of a stroke being piped). So a cake with many
// strokes, or one very long stroke, costs what its newest point costs.
// The picture is drawn with the layer's mask test, so masks still cut it,
// and only over the cells of it that strokes reached.
// Only opaque-coloured lines are kept: premultiplied blending of a picture
// of overlapping translucent triangles rounds differently from blending
// them one by one, and those stay drawn as meshes.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/gl/Batcher.hpp"
#include "platform/gl/DrawList.hpp"
#include "platform/gl/Framebuffer.hpp"
#include "platform/gl/LineCache.hpp"

namespace dk::gl {

class LineLayers {
 public:
  // A line to draw this frame, as the scene pass places it.
  struct Stroke {
    const LineCache::Entry* line = nullptr;
    DrawState state;
    int order = 0;  // sorting order
    float z = 0;
    uint64_t seq = 0;
    bool opaque = false;  // its colour's alpha is 1
  };
  // Starts a frame on `target` seen through the view; `keep` false draws
  // every line as its mesh (a photo of part of the scene), and so does a
  // frame whose view differs from the last kept one's (a moving camera
  // would make every picture anew each frame). Pictures are drawn through
  // `baker` before the frame is.
  void Begin(Batcher& baker, const RenderTarget& target, Vec2 viewCenter, Vec2 viewSize, bool keep);
  void Add(const Stroke& s) { strokes_.push_back(s); }
  // Adds the frame's strokes to `list` (which already holds every other
  // drawable of the scene): kept parts as their layer's quad, the rest as
  // meshes. Layers without strokes this frame are freed.
  void Emit(DrawList& list);
  // Frees every picture (a new scene: atlas pages may be made again).
  void Clear() { layers_.clear(); }
  // Draw calls spent this frame drawing into pictures.
  int bakeCalls() const { return bakeCalls_; }
  // Pictures drawn this frame.
  int pictures() const { return pictures_; }

 private:
  // What a layer's strokes share: the place they sort to.
  struct Bucket {
    int order = 0;
    float z = 0;
    StencilMode stencil = StencilMode::Off;
    uint32_t texture = 0;
    bool operator==(const Bucket&) const = default;
  };
  // A stroke drawn into a picture, up to `upTo` of its mesh.
  struct Kept {
    const void* line = nullptr;
    uint64_t build = 0;
    LineMesh::Mark upTo;
    bool whole = false;
    bool operator==(const Kept&) const = default;
  };
  struct Layer {
    Bucket bucket;
    RenderTarget target;
    Vec2 viewCenter, viewSize;
    std::unique_ptr<Framebuffer> picture;
    std::vector<Kept> kept;
    PixelBox box;                // target pixels the picture holds anything in
    std::vector<uint8_t> cells;  // kCell-pixel squares, row by row: 1 where strokes reached
    int cols = 0, rows = 0;
    uint32_t version = 0;
    bool used = false;
  };
  static constexpr int kCell = 32;
  // Marks the cells under the triangles (world units mapped by `map`).
  static void Reach(Layer& layer, const PixelMap& map, const Vertex* v, const uint16_t* idx,
                    int ni);
  static Bucket BucketOf(const Stroke& s) {
    return {s.order, s.z, s.state.stencil, s.state.texture};
  }
  void AddMesh(DrawList& list, const Stroke& s, LineMesh::Mark from) const;
  // Draws what `want` holds beyond the layer's picture into it (all of it
  // after a clear when the picture no longer leads to `want`); false when
  // no picture can be made.
  bool Bake(Layer& layer, const std::vector<const Stroke*>& strokes, const std::vector<Kept>& want);
  void AddPicture(DrawList& list, const Layer& layer, const Stroke& first);

  struct View {
    int w = 0, h = 0;
    Vec2 center, size;
    bool operator==(const View&) const = default;
  };
  View last_;
  bool haveView_ = false;
  bool broken_ = false;  // the driver made no picture: meshes from then on
  Batcher* baker_ = nullptr;
  RenderTarget target_;
  Vec2 viewCenter_, viewSize_;
  bool keep_ = false;
  int bakeCalls_ = 0;
  int pictures_ = 0;
  std::vector<Stroke> strokes_;
  std::vector<Layer> layers_;
  std::vector<Vertex> quadVerts_;  // AddPicture's scratch
  std::vector<uint16_t> quadIdx_;
};

}  // namespace dk::gl
