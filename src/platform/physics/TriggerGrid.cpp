/*
 * Keeps boxes in a uniform xy grid that can be updated one box at a time. Reset sizes the cells
 * from the spread of the boxes and empties the grid; SpanOf then turns bounds into a cell range,
 * and File, Refresh and Unfile walk that range. Each cell holds its own copy of the box's data, so
 * the caller must keep the span it filed with and pass the same one to refresh or remove it. Spans
 * from before a Reset no longer apply.
 */
#include "platform/physics/TriggerGrid.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/physics/Broadphase.hpp"

namespace dk {

namespace {
constexpr int64_t kMaxCellsPerBox = 64;
constexpr double kMaxCellsPerAxis = double(1 << 12);  // cell numbers fit 16 bits

// Takes `id` out of an unordered list.
template <class T, class Id>
void Remove(std::vector<T>& list, uint32_t id, Id&& idOf) {
  auto it = std::find_if(list.begin(), list.end(), [&](const T& t) { return idOf(t) == id; });
  assert(it != list.end() && "unfiled a box that was not filed");
  if (it == list.end()) return;
  *it = list.back();
  list.pop_back();
}
}  // namespace

void TriggerGrid::Reset(const std::vector<Bounds>& boxes) {
  large_.clear();
  outside_ = 0;
  const BoxSpread spread = SpreadOf(boxes);
  double ox = spread.ox, oy = spread.oy, ex = spread.ex, ey = spread.ey, side = spread.meanSide;
  // Room for things to wander a little before they leave the area.
  double margin = std::max(side, 0.05 * std::max(ex - ox, ey - oy));
  ox -= margin, oy -= margin, ex += margin, ey += margin;
  double extent = std::max(ex - ox, ey - oy);
  // A box spans two cells or so each way (fewer visits beat fewer boxes per
  // cell), and there are no more cells than about four per box.
  double cell = std::max({1.5 * side, extent / kMaxCellsPerAxis, 1e-6,
                          std::sqrt((ex - ox) * (ey - oy) / double(4 * boxes.size() + 64))});
  inv_ = 1 / cell;
  ox_ = ox, oy_ = oy;
  // The floor plus one covers the far edge: an extent of 100 with cells of 3 gives 33 + 1 = 34.
  // The per-axis limit keeps this near 4096, so Filed can hold cell numbers as int16_t.
  nx_ = int32_t((ex - ox) * inv_) + 1;
  ny_ = int32_t((ey - oy) * inv_) + 1;
  cells_.assign(size_t(nx_) * size_t(ny_), Cell{});
  // Entry 0 stays an empty placeholder, because a cell's spill of 0 means it has no list yet.
  spills_.resize(1);
}

TriggerGrid::Span TriggerGrid::SpanOf(const Bounds& b) const {
  Span s;
  auto at = [&](double v, double origin, int32_t n, bool& clamped) {
    // Clamped while still a double, so a far-off coordinate cannot overflow the integer. With
    // origin 10 and inv_ 0.5, v = 17 gives cell 3, while v = 4 gives -3, filed in cell 0 and
    // marked outside.
    double c = std::floor((v - origin) * inv_);
    if (c < 0 || c > n - 1) clamped = true;
    return int32_t(std::clamp(c, 0.0, double(n - 1)));
  };
  s.x0 = at(b.min.x, ox_, nx_, s.outside);
  s.y0 = at(b.min.y, oy_, ny_, s.outside);
  s.x1 = at(b.max.x, ox_, nx_, s.outside);
  s.y1 = at(b.max.y, oy_, ny_, s.outside);
  // A span of 8 by 8 cells is still filed; 8 by 9, or 72, is large.
  s.large = int64_t(s.x1 - s.x0 + 1) * int64_t(s.y1 - s.y0 + 1) > kMaxCellsPerBox;
  return s;
}

void TriggerGrid::File(uint32_t id, const Span& s, const Bounds& b, const Info& info,
                       uint32_t stamp) {
  // Counted before the large case returns, as Unfile does, so the two stay in balance.
  outside_ += s.outside;
  if (s.large) {
    large_.push_back(id);
    return;
  }
  const Filed f{id,      int16_t(s.x0), int16_t(s.y0), b.min.x, b.min.y,     b.max.x,
                b.max.y, info.group,    info.collider, stamp,   info.aligned};
  for (int32_t x = s.x0; x <= s.x1; ++x)
    for (int32_t y = s.y0; y <= s.y1; ++y) Add(cells_[size_t(x) * size_t(ny_) + size_t(y)], f);
}

void TriggerGrid::Refresh(uint32_t id, const Span& s, const Bounds& b, bool aligned,
                          uint32_t stamp) {
  if (s.large) return;
  for (int32_t x = s.x0; x <= s.x1; ++x)
    for (int32_t y = s.y0; y <= s.y1; ++y) {
      Filed* f = Find(cells_[size_t(x) * size_t(ny_) + size_t(y)], id);
      assert(f && "refreshed a box that was not filed");
      if (!f) continue;
      f->x0 = b.min.x, f->y0 = b.min.y, f->x1 = b.max.x, f->y1 = b.max.y;
      f->aligned = aligned;
      f->stamp = stamp;
    }
}

TriggerGrid::Filed* TriggerGrid::Find(Cell& c, uint32_t id) {
  for (uint32_t k = 0; k < std::min(c.count, kInline); ++k)
    if (c.slots[k].id == id) return &c.slots[k];
  // Spilled boxes exist only while all inline slots are full.
  if (c.count > kInline)
    for (Filed& f : spills_[c.spill])
      if (f.id == id) return &f;
  return nullptr;
}

void TriggerGrid::Unfile(uint32_t id, const Span& s) {
  outside_ -= s.outside;
  if (s.large) {
    Remove(large_, id, [](uint32_t l) { return l; });
    return;
  }
  for (int32_t x = s.x0; x <= s.x1; ++x)
    for (int32_t y = s.y0; y <= s.y1; ++y) Take(cells_[size_t(x) * size_t(ny_) + size_t(y)], id);
}

void TriggerGrid::Add(Cell& c, Filed f) {
  if (c.count < kInline) {
    c.slots[c.count++] = f;
    return;
  }
  // A cell keeps its list after shrinking and uses it again when it next overflows.
  if (c.spill == 0) {
    c.spill = uint32_t(spills_.size());
    spills_.emplace_back();
  }
  spills_[c.spill].push_back(f);
  ++c.count;
}

void TriggerGrid::Take(Cell& c, uint32_t id) {
  // The last box fills the gap.
  Filed last = c.count > kInline ? spills_[c.spill].back() : c.slots[c.count - 1];
  if (c.count > kInline) spills_[c.spill].pop_back();
  // Lowered before Find, so the search sees only the boxes that remain. With 7 boxes, taking one
  // from slot 2 moves the single spilled box there and leaves 6 inline.
  --c.count;
  if (last.id == id) return;
  if (Filed* f = Find(c, id)) {
    *f = last;
    return;
  }
  assert(false && "unfiled a box that was not filed");
}

}  // namespace dk
