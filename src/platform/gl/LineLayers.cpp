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
  const View view{target.w, target.h, viewCenter, viewSize};
  keep_ = keep && !broken_ && (view == last_ || !haveView_);
  if (keep) {
    last_ = view;
    haveView_ = true;
  }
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
      broken_ = true;
      return false;
    }
    gl.BindFramebuffer(GL_FRAMEBUFFER, layer.picture->id());
    gl.Disable(GL_SCISSOR_TEST);
    gl.ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    gl.ClearColor(0, 0, 0, 0);
    gl.Clear(GL_COLOR_BUFFER_BIT);
    layer.kept.clear();
    layer.box = {};
    layer.cols = (target_.w + kCell - 1) / kCell;
    layer.rows = (target_.h + kCell - 1) / kCell;
    layer.cells.assign(size_t(layer.cols) * size_t(layer.rows), 0);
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
    s.line->mesh.ForEachRange(haveSome ? layer.kept[k].upTo : LineMesh::Mark{}, want[k].upTo,
                              [&](const Vertex* v, int nv, const uint16_t* idx, int ni) {
                                if (!began)
                                  baker_->Begin({layer.picture->id(), 0, 0, target_.w, target_.h},
                                                viewCenter_, viewSize_);
                                began = true;
                                baker_->Add(st, v, nv, idx, ni);
                                Reach(layer, map, v, idx, ni);
                              });
  }
  if (began) {
    baker_->Flush();
    bakeCalls_ += baker_->drawCalls();
    ++layer.version;
  }
  // The frame's own target again, whatever its drawing does next.
  gl.BindFramebuffer(GL_FRAMEBUFFER, target_.framebuffer);
  layer.kept = want;
  return true;
}

void LineLayers::Reach(Layer& layer, const PixelMap& map, const Vertex* v, const uint16_t* idx,
                       int ni) {
  PixelBox& box = layer.box;
  for (int i = 0; i + 2 < ni; i += 3) {
    const Vertex* t[3] = {&v[idx[i]], &v[idx[i + 1]], &v[idx[i + 2]]};
    PixelBox b{INFINITY, INFINITY, -INFINITY, -INFINITY};
    for (const Vertex* p : t) {
      const float x = p->x * map.sx + map.ox, y = p->y * map.sy + map.oy;
      b = {std::min(b.x0, x), std::min(b.y0, y), std::max(b.x1, x), std::max(b.y1, y)};
    }
    // Off the target (or not a number): nothing to show there.
    if (!(b.x1 >= 0 && b.y1 >= 0 && b.x0 <= float(layer.cols * kCell) &&
          b.y0 <= float(layer.rows * kCell)))
      continue;
    box = box.empty() ? b
                      : PixelBox{std::min(box.x0, b.x0), std::min(box.y0, b.y0),
                                 std::max(box.x1, b.x1), std::max(box.y1, b.y1)};
    auto cell = [](float p, int n) { return std::clamp(int(std::floor(p / kCell)), 0, n - 1); };
    const int cx0 = cell(b.x0, layer.cols), cx1 = cell(b.x1, layer.cols);
    const int cy0 = cell(b.y0, layer.rows), cy1 = cell(b.y1, layer.rows);
    for (int y = cy0; y <= cy1; ++y)
      std::fill_n(layer.cells.begin() + (ptrdiff_t(y) * layer.cols + cx0), cx1 - cx0 + 1, 1);
  }
}

void LineLayers::AddPicture(DrawList& list, const Layer& layer, const Stroke& first) {
  if (layer.box.empty()) return;
  const float w = float(target_.w), h = float(target_.h);
  const uint32_t white = PackColor({1, 1, 1, 1});
  quadVerts_.clear();
  quadIdx_.clear();
  // A quad per run of reached cells in a row, on whole pixels, so that each
  // pixel shows its own texel (nearest filtering).
  for (int r = 0; r < layer.rows; ++r)
    for (int c = 0; c < layer.cols;) {
      if (!layer.cells[size_t(r) * size_t(layer.cols) + size_t(c)]) {
        ++c;
        continue;
      }
      int end = c;
      while (end < layer.cols && layer.cells[size_t(r) * size_t(layer.cols) + size_t(end)]) ++end;
      const float x0 = float(c * kCell), x1 = std::min(float(end * kCell), w);
      const float y0 = float(r * kCell), y1 = std::min(float((r + 1) * kCell), h);
      const auto base = uint16_t(quadVerts_.size());
      for (auto [x, y] : {std::pair{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}})
        quadVerts_.push_back({x, y, x / w, y / h, white});
      for (int k : {0, 1, 2, 0, 2, 3}) quadIdx_.push_back(uint16_t(base + k));
      c = end;
    }
  if (quadVerts_.empty()) return;
  // The last vertex makes an empty triangle that draws nothing: it carries
  // the picture's version, so a window comparing frames sees new pixels.
  Vertex stamp = quadVerts_.front();
  stamp.u = float(layer.version);
  stamp.rgba = layer.version;
  const auto s = uint16_t(quadVerts_.size());
  quadVerts_.push_back(stamp);
  for (int k = 0; k < 3; ++k) quadIdx_.push_back(s);
  DrawState st;
  st.texture = layer.picture->texture();
  st.stencil = layer.bucket.stencil;
  st.projection = Projection::Pixels;
  list.Begin(st, first.order, first.z, first.seq);
  list.Mesh(quadVerts_.data(), int(quadVerts_.size()), quadIdx_.data(), int(quadIdx_.size()));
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
    const Bucket& bucket = groups[g].first;
    std::vector<const Stroke*>& strokes = groups[g].second;
    std::stable_sort(strokes.begin(), strokes.end(),
                     [](const Stroke* a, const Stroke* b) { return a->seq < b->seq; });
    // Kept: the settled part of each stroke, and the end of each one that
    // did not grow this frame and has another after it. The last one's
    // end stays a mesh (a few triangles), so a still scene keeps its picture
    // as it is and a pausing finger changes nothing. What follows a stroke
    // not kept whole is drawn after it, as meshes.
    want.clear();
    for (size_t k = 0; k < strokes.size(); ++k) {
      const Stroke& s = *strokes[k];
      if (!keep_ || shared[g] || !s.opaque || s.line->rebuilds > 1) break;
      const bool whole = !s.line->grew && k + 1 < strokes.size();
      const LineMesh::Mark upTo = whole ? s.line->mesh.Whole() : s.line->mesh.Settled();
      if (upTo == LineMesh::Mark{}) break;
      want.push_back({s.line, s.line->build, upTo, whole});
      if (!whole) break;
    }
    Layer* layer = nullptr;
    auto found = std::find_if(layers_.begin(), layers_.end(),
                              [&](const Layer& x) { return x.bucket == bucket; });
    if (found != layers_.end()) found->used = true;  // kept for when its strokes settle again
    if (!want.empty()) {
      if (found == layers_.end()) {
        layers_.push_back({});
        found = layers_.end() - 1;
        found->bucket = bucket;
        found->used = true;
      }
      layer = &*found;
      if (!Bake(*layer, strokes, want)) {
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
