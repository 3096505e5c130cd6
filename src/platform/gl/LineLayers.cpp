#include "platform/gl/LineLayers.hpp"

#include <algorithm>
#include <cmath>

#include "platform/gl/GlApi.hpp"

namespace dk::gl {

void LineLayers::Begin(Batcher& baker, const RenderTarget& target, Vec2 viewCenter, Vec2 viewSize,
                       bool keep) {
  baker_ = &baker;
  target_ = target;
  viewCenter_ = viewCenter;
  viewSize_ = viewSize;
  keep_ = keep;
  bakeCalls_ = pictures_ = 0;
  strokes_.clear();
  for (Layer& l : layers_) l.used = false;
}

void LineLayers::AddMesh(DrawList& list, const Stroke& s, LineMesh::Mark from) const {
  auto sink = [&](const Vertex* v, int nv, const uint16_t* idx, int ni) {
    list.Begin(s.state, s.order, s.z, s.seq);
    list.Mesh(v, nv, idx, ni);
  };
  if (from == LineMesh::Mark{})
    s.line->mesh.ForEachChunk(sink);
  else
    s.line->mesh.ForEachRange(from, s.line->mesh.Whole(), sink);
}

bool LineLayers::Bake(Layer& layer, const std::vector<const Stroke*>& strokes,
                      const std::vector<Kept>& want) {
  // The picture leads to `want` when all it holds is a start of it: the
  // same strokes, and the last one kept only up to a mark it still has.
  const std::vector<Kept>& had = layer.kept;
  bool leads = !had.empty() && had.size() <= want.size();
  for (size_t k = 0; leads && k < had.size(); ++k) {
    const Kept &h = had[k], &w = want[k];
    if (k + 1 < had.size() || h.whole)
      leads = h == w;
    else
      leads = h.line == w.line && h.build == w.build && h.upTo <= w.upTo;
  }
  const bool sameView = layer.target.w == target_.w && layer.target.h == target_.h &&
                        layer.viewCenter == viewCenter_ && layer.viewSize == viewSize_;
  if (!leads || !sameView || !layer.picture) {
    if (!layer.picture) layer.picture = std::make_unique<Framebuffer>();
    std::string error;
    if (!layer.picture->Ensure(target_.w, target_.h, error)) {
      layer.picture.reset();
      return false;
    }
    gl.BindFramebuffer(GL_FRAMEBUFFER, layer.picture->id());
    gl.Disable(GL_SCISSOR_TEST);
    gl.ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    gl.ClearColor(0, 0, 0, 0);
    gl.Clear(GL_COLOR_BUFFER_BIT);
    layer.kept.clear();
    layer.box = {};
    layer.target = target_;
    layer.viewCenter = viewCenter_;
    layer.viewSize = viewSize_;
    ++layer.version;
  }
  // Drawn as the frame would draw them, less the mask test (the quad that
  // shows the picture takes it).
  const PixelMap map = WorldToPixels(target_, viewCenter_, viewSize_);
  bool began = false;
  for (size_t k = 0; k < want.size(); ++k) {
    const bool haveSome = k < layer.kept.size();
    if (haveSome && layer.kept[k] == want[k]) continue;
    const Stroke& s = *strokes[k];
    DrawState st = s.state;
    st.stencil = StencilMode::Off;
    s.line->mesh.ForEachRange(
        haveSome ? layer.kept[k].upTo : LineMesh::Mark{}, want[k].upTo,
        [&](const Vertex* v, int nv, const uint16_t* idx, int ni) {
          if (!began)
            baker_->Begin({layer.picture->id(), 0, 0, target_.w, target_.h}, viewCenter_,
                          viewSize_);
          began = true;
          baker_->Add(st, v, nv, idx, ni);
          const PixelBox b = VertexReach(v, nv, Projection::World, map);
          PixelBox& box = layer.box;
          box = box.empty() ? b
                            : PixelBox{std::min(box.x0, b.x0), std::min(box.y0, b.y0),
                                       std::max(box.x1, b.x1), std::max(box.y1, b.y1)};
        });
  }
  if (began) {
    baker_->Flush();
    bakeCalls_ += baker_->drawCalls();
    ++layer.version;
  }
  layer.kept = want;
  return true;
}

void LineLayers::AddPicture(DrawList& list, const Layer& layer, const Stroke& first) {
  if (layer.box.empty()) return;
  const float w = float(target_.w), h = float(target_.h);
  // Whole pixels, so that each one shows its own texel (nearest filtering).
  const float x0 = std::clamp(std::floor(layer.box.x0), 0.0f, w),
              x1 = std::clamp(std::ceil(layer.box.x1), 0.0f, w),
              y0 = std::clamp(std::floor(layer.box.y0), 0.0f, h),
              y1 = std::clamp(std::ceil(layer.box.y1), 0.0f, h);
  if (!(x1 > x0 && y1 > y0)) return;
  const uint32_t white = PackColor({1, 1, 1, 1});
  // The fifth vertex makes an empty triangle that draws nothing: it carries
  // the picture's version, so a window comparing frames sees new pixels.
  const Vertex v[5] = {{x0, y0, x0 / w, y0 / h, white},
                       {x1, y0, x1 / w, y0 / h, white},
                       {x1, y1, x1 / w, y1 / h, white},
                       {x0, y1, x0 / w, y1 / h, white},
                       {x0, y0, float(layer.version), 0, layer.version}};
  static const uint16_t kIdx[9] = {0, 1, 2, 0, 2, 3, 4, 4, 4};
  DrawState st;
  st.texture = layer.picture->texture();
  st.stencil = layer.bucket.stencil;
  st.projection = Projection::Pixels;
  list.Begin(st, first.order, first.z, first.seq);
  list.Mesh(v, 5, kIdx, 9);
  list.SortAs(layer.bucket.texture);  // where its strokes sort, before their live parts
  ++pictures_;
}

void LineLayers::Emit(DrawList& list) {
  // The strokes of each bucket in the order the sort will draw them.
  std::vector<std::pair<Bucket, std::vector<const Stroke*>>> groups;
  for (const Stroke& s : strokes_) {
    const Bucket b = BucketOf(s);
    auto g =
        std::find_if(groups.begin(), groups.end(), [&](const auto& x) { return x.first == b; });
    if (g == groups.end()) {
      groups.push_back({b, {}});
      g = groups.end() - 1;
    }
    g->second.push_back(&s);
  }
  std::vector<bool> shared(groups.size(), false);
  if (keep_)
    for (const DrawItem& it : list.items()) {
      if (it.phase != 0) continue;
      for (size_t g = 0; g < groups.size(); ++g) {
        const Bucket& b = groups[g].first;
        // Another drawable that sorts among the strokes: they are not one layer.
        if (it.key == b.order && it.z == b.z && it.state.stencil == b.stencil &&
            it.state.texture == b.texture)
          shared[g] = true;
      }
    }
  std::vector<Kept> want;
  for (size_t g = 0; g < groups.size(); ++g) {
    auto& [bucket, strokes] = groups[g];
    std::stable_sort(strokes.begin(), strokes.end(),
                     [](const Stroke* a, const Stroke* b) { return a->seq < b->seq; });
    // Kept: each stroke that has stopped changing, then the settled part of
    // the first one still changing; what follows that is drawn after it.
    want.clear();
    for (const Stroke* s : strokes) {
      if (!keep_ || shared[g] || !s->opaque || s->line->builtNow) break;
      const bool whole = s->line->still >= kSettleFrames;
      const LineMesh::Mark upTo = whole ? s->line->mesh.Whole() : s->line->mesh.Settled();
      if (upTo == LineMesh::Mark{}) break;
      want.push_back({s->line, s->line->build, upTo, whole});
      if (!whole) break;
    }
    Layer* layer = nullptr;
    if (!want.empty()) {
      auto l = std::find_if(layers_.begin(), layers_.end(),
                            [&](const Layer& x) { return x.bucket == bucket; });
      if (l == layers_.end()) {
        layers_.push_back({});
        l = layers_.end() - 1;
        l->bucket = bucket;
      }
      layer = &*l;
      if (Bake(*layer, strokes, want)) {
        layer->used = true;
      } else {
        layer = nullptr;
        want.clear();
      }
    }
    if (layer) AddPicture(list, *layer, *strokes.front());
    for (size_t k = 0; k < strokes.size(); ++k) {
      if (k < want.size() && want[k].whole) continue;
      AddMesh(list, *strokes[k], k < want.size() ? want[k].upTo : LineMesh::Mark{});
    }
  }
  // A frame that keeps nothing (a photo of part of the scene) leaves the
  // pictures for the next whole frame.
  if (keep_) std::erase_if(layers_, [](const Layer& l) { return !l.used; });
}

}  // namespace dk::gl
