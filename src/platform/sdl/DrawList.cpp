/*
 * Collects a frame's geometry in shared vertex and index arrays, with one item per Begin marking
 * its slice. Mesh and Quad extend the last item, so Begin must come first. Sort orders only
 * indices into the items, and Emit follows that order, so items added after Sort are not drawn
 * until it runs again.
 */
#include "platform/sdl/DrawList.hpp"

#include <algorithm>
#include <numeric>
#include <tuple>

namespace dk::sdl {

void DrawList::Clear() {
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
  // Indices are rebased to the item, not the whole array: a second quad's 0, 1, 2 become 4, 5, 6.
  // Past 65535 vertices they wrap, but Emit skips such an item.
  auto base = uint16_t(it.vertexCount);
  verts_.insert(verts_.end(), v, v + nv);
  for (int i = 0; i < ni; ++i) indices_.push_back(uint16_t(base + idx[i]));
  it.vertexCount += uint32_t(nv);
  it.indexCount += uint32_t(ni);
}

void DrawList::Sort(bool groupByState) {
  order_.resize(items_.size());
  std::iota(order_.begin(), order_.end(), 0u);
  auto stateKey = [](const DrawState& s) { return std::tuple(int(s.stencil), s.texture); };
  std::sort(order_.begin(), order_.end(), [&](uint32_t a, uint32_t b) {
    const DrawItem& x = items_[a];
    const DrawItem& y = items_[b];
    if (x.key != y.key) return x.key < y.key;
    if (x.phase != y.phase) return x.phase < y.phase;
    // Larger z sorts first, so nearer items paint over farther ones.
    if (x.z != y.z) return x.z > y.z;
    if (groupByState && !(x.state == y.state)) return stateKey(x.state) < stateKey(y.state);
    return x.seq < y.seq;
  });
}

void DrawList::Emit(Batcher& b) const {
  for (uint32_t i : order_) {
    const DrawItem& it = items_[i];
    // An item larger than one batch would overflow the 16-bit indices.
    if (it.vertexCount == 0 || it.vertexCount > 65532) continue;
    b.Add(it.state, verts_.data() + it.firstVertex, int(it.vertexCount),
          indices_.data() + it.firstIndex, int(it.indexCount));
  }
}

}  // namespace dk::sdl
