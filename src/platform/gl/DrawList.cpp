#include "platform/gl/DrawList.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>

namespace dk::gl {

void DrawList::Clear(const PixelMap& world) {
  world_ = world;
  items_.swap(lastItems_);
  verts_.swap(lastVerts_);
  indices_.swap(lastIndices_);
  order_.swap(lastOrder_);
  items_.clear();
  order_.clear();
  verts_.clear();
  indices_.clear();
}

void DrawList::Begin(const DrawState& s, int64_t key, float z, uint64_t seq, int phase) {
  DrawItem it;
  it.key = key;
  it.phase = phase;
  it.z = z;
  it.seq = seq;
  it.state = s;
  it.firstVertex = uint32_t(verts_.size());
  it.firstIndex = uint32_t(indices_.size());
  items_.push_back(it);
}

void DrawList::Quad(const Vertex (&v)[4]) {
  static const uint16_t kIdx[6] = {0, 1, 2, 0, 2, 3};
  Mesh(v, 4, kIdx, 6);
}

void DrawList::Mesh(const Vertex* v, int nv, const uint16_t* idx, int ni) {
  if (items_.empty() || nv <= 0) return;
  DrawItem& it = items_.back();
  auto base = uint16_t(it.vertexCount);
  verts_.insert(verts_.end(), v, v + nv);
  for (int i = 0; i < ni; ++i) indices_.push_back(uint16_t(base + idx[i]));
  const PixelBox b = VertexReach(v, nv, it.state.projection, world_);
  it.reach = {std::min(it.reach.x0, b.x0), std::min(it.reach.y0, b.y0), std::max(it.reach.x1, b.x1),
              std::max(it.reach.y1, b.y1)};
  it.vertexCount += uint32_t(nv);
  it.indexCount += uint32_t(ni);
}

void DrawList::SetCover(const PixelBox& reach, const PixelBox& opaque) {
  if (items_.empty()) return;
  DrawItem& it = items_.back();
  it.reach = reach;
  it.opaque = opaque;
}

void DrawList::SortAs(uint32_t texture) {
  if (!items_.empty()) items_.back().sortTexture = texture;
}

namespace {
// Float order as unsigned order (-0 and +0 alike).
uint32_t FloatOrder(float f) {
  f += 0.0f;
  uint32_t u;
  std::memcpy(&u, &f, sizeof u);
  return (u & 0x80000000u) ? ~u : (u | 0x80000000u);
}
}  // namespace

void DrawList::Sort(bool groupByState) {
  // Sorting packed keys beside the indices keeps the compares in one array.
  keys_.resize(items_.size());
  for (uint32_t i = 0; i < items_.size(); ++i) {
    const DrawItem& it = items_[i];
    SortKey& k = keys_[i];
    k.key = uint64_t(it.key) ^ (uint64_t(1) << 63);
    // phase, then farther first, then the state group
    k.place = uint64_t(uint32_t(it.phase + 0x8000)) << 48 | uint64_t(~FloatOrder(it.z)) << 16 |
              (groupByState ? uint64_t(it.state.stencil) : 0);
    k.texture = groupByState ? (it.sortTexture ? it.sortTexture : it.state.texture) : 0;
    k.seq = it.seq;
    k.index = i;
  }
  std::sort(keys_.begin(), keys_.end(), [](const SortKey& a, const SortKey& b) {
    if (a.key != b.key) return a.key < b.key;
    if (a.place != b.place) return a.place < b.place;
    if (a.texture != b.texture) return a.texture < b.texture;
    if (a.seq != b.seq) return a.seq < b.seq;
    return a.index < b.index;
  });
  order_.resize(items_.size());
  for (size_t i = 0; i < keys_.size(); ++i) order_[i] = keys_[i].index;
}

namespace {
constexpr int kGrid = 64;         // cells a side over the items' bounds
constexpr size_t kOpenRuns = 16;  // states remembered for joining
constexpr uint32_t kMaxItemVerts = 65532;
}  // namespace

void DrawList::MergeRuns() {
  size_t n = order_.size();
  if (n < 3) return;
  // Items are compared by where they may paint (target pixels).
  float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  for (uint32_t i : order_) {
    const PixelBox& r = items_[i].reach;
    if (items_[i].vertexCount == 0 || r.empty()) continue;
    x0 = std::min(x0, r.x0);
    y0 = std::min(y0, r.y0);
    x1 = std::max(x1, r.x1);
    y1 = std::max(y1, r.y1);
  }
  if (!(x1 >= x0 && y1 >= y0) || !std::isfinite(x1 - x0) || !std::isfinite(y1 - y0)) return;
  float sx = float(kGrid) / std::max(x1 - x0, 1e-6f), sy = float(kGrid) / std::max(y1 - y0, 1e-6f);
  auto cell = [](float v) { return std::clamp(int(v), 0, kGrid - 1); };
  cells_.assign(size_t(kGrid) * size_t(kGrid), -1);
  runOf_.resize(n);
  openRuns_.clear();
  uint32_t runs = 0;
  for (size_t k = 0; k < n; ++k) {
    const DrawItem& it = items_[order_[k]];
    if (it.vertexCount == 0) {  // draws nothing (Emit drops it): no constraint
      runOf_[k] = 0;
      continue;
    }
    const PixelBox& box = it.reach;
    // Geometry the batcher drops is compared with everything: it keeps its place.
    const bool everywhere = it.vertexCount > kMaxItemVerts;
    int cx0 = 0, cy0 = 0, cx1 = kGrid - 1, cy1 = kGrid - 1;
    if (!everywhere) {
      cx0 = cell((box.x0 - x0) * sx);
      cx1 = cell((box.x1 - x0) * sx);
      cy0 = cell((box.y0 - y0) * sy);
      cy1 = cell((box.y1 - y0) * sy);
    }
    // The earliest run it may join: the last one holding anything it overlaps.
    int32_t after = -1;
    for (int y = cy0; y <= cy1; ++y)
      for (int x = cx0; x <= cx1; ++x)
        after = std::max(after, cells_[size_t(y) * size_t(kGrid) + size_t(x)]);
    uint32_t run = runs;
    auto open = std::find_if(openRuns_.begin(), openRuns_.end(),
                             [&](const auto& r) { return r.first == it.state; });
    if (!everywhere && open != openRuns_.end() && int32_t(open->second) >= after) {
      run = open->second;
    } else {
      ++runs;
      if (open != openRuns_.end()) openRuns_.erase(open);
      if (openRuns_.size() == kOpenRuns) openRuns_.erase(openRuns_.begin());
      openRuns_.push_back({it.state, run});
    }
    runOf_[k] = run;
    for (int y = cy0; y <= cy1; ++y)
      for (int x = cx0; x <= cx1; ++x) {
        int32_t& c = cells_[size_t(y) * size_t(kGrid) + size_t(x)];
        c = std::max(c, int32_t(run));
      }
  }
  if (runs == 0) return;
  // Run by run, each in its items' sorted order.
  runStarts_.assign(size_t(runs) + 1, 0);
  for (size_t k = 0; k < n; ++k) ++runStarts_[runOf_[k] + 1];
  for (size_t r = 1; r < runStarts_.size(); ++r) runStarts_[r] += runStarts_[r - 1];
  merged_.resize(n);
  for (size_t k = 0; k < n; ++k) merged_[runStarts_[runOf_[k]]++] = order_[k];
  order_.swap(merged_);
}

bool DrawList::RepeatsLast() const {
  // Vertices are plain floats and bytes: compared as memory, bit for bit.
  return items_ == lastItems_ && indices_ == lastIndices_ && verts_.size() == lastVerts_.size() &&
         (verts_.empty() ||
          std::memcmp(verts_.data(), lastVerts_.data(), verts_.size() * sizeof(Vertex)) == 0);
}

int DrawList::Cull(CoverageMask& mask) {
  merged_.clear();
  for (size_t k = order_.size(); k-- > 0;) {
    const DrawItem& it = items_[order_[k]];
    // Emit drops what draws nothing or would overflow a batch: kept as it is.
    const bool emitted = it.vertexCount > 0 && it.vertexCount <= kMaxItemVerts;
    if (emitted && LeaveOut(mask, 0, 0, it.state, {it.reach, it.opaque})) continue;
    merged_.push_back(order_[k]);
  }
  int left = int(order_.size() - merged_.size());
  order_.assign(merged_.rbegin(), merged_.rend());
  return left;
}

void DrawList::Emit(Batcher& b) const {
  // Mask passes after the last drawable that tests the stencil change
  // nothing anyone sees (every frame clears the stencil first, and nothing
  // drawn after this list tests it), yet each would fill its whole sprite.
  auto tests = [](StencilMode m) { return m == StencilMode::Inside || m == StencilMode::Outside; };
  size_t end = order_.size();
  while (end > 0 && !tests(items_[order_[end - 1]].state.stencil)) --end;
  for (size_t k = 0; k < order_.size(); ++k) {
    const DrawItem& it = items_[order_[k]];
    if (k >= end && it.state.stencil != StencilMode::Off) continue;
    // An item larger than one batch would overflow the 16-bit indices.
    if (it.vertexCount == 0 || it.vertexCount > kMaxItemVerts) continue;
    const Cover cover{it.reach, it.opaque};
    b.Add(it.state, verts_.data() + it.firstVertex, int(it.vertexCount),
          indices_.data() + it.firstIndex, int(it.indexCount), &cover);
  }
}

}  // namespace dk::gl
