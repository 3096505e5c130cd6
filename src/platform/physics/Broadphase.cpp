#include "platform/physics/Broadphase.hpp"

#include <algorithm>

namespace dk {

BoxSpread SpreadOf(const std::vector<Bounds>& boxes) {
  BoxSpread s;
  if (boxes.empty()) return s;
  s.ox = boxes[0].min.x, s.oy = boxes[0].min.y, s.ex = boxes[0].max.x, s.ey = boxes[0].max.y;
  for (const Bounds& b : boxes) {
    s.ox = std::min<double>(s.ox, b.min.x);
    s.oy = std::min<double>(s.oy, b.min.y);
    s.ex = std::max<double>(s.ex, b.max.x);
    s.ey = std::max<double>(s.ey, b.max.y);
    s.meanSide += std::max(b.max.x - b.min.x, b.max.y - b.min.y);
  }
  s.meanSide /= double(boxes.size());
  return s;
}

namespace {

constexpr int kMaxCellsPerBox = 64;
constexpr size_t kSortedCell = 32;
// Up to this many boxes, testing every pair beats building the grid.
constexpr size_t kAllPairsUpTo = 32;
constexpr double kMaxCellsPerAxis = double(1 << 20);  // keys stay within 42 bits
constexpr uint32_t kStartsColumn = 1, kStartsRow = 2;

// Whether two bounds overlap (touching counts), without branches for the
// cell walk; with `planar` z is not compared.
template <bool planar>
bool Meets(const Bounds& a, const Bounds& b) {
  bool xy =
      (a.min.x <= b.max.x) & (a.max.x >= b.min.x) & (a.min.y <= b.max.y) & (a.max.y >= b.min.y);
  if constexpr (planar) return xy;
  return xy & (a.min.z <= b.max.z) & (a.max.z >= b.min.z);
}

bool Overlap(const Bounds& a, const Bounds& b, bool planar) {
  return planar ? Meets<true>(a, b) : Meets<false>(a, b);
}

// Without groups every box is a group of its own.
uint32_t GroupOf(const std::vector<uint32_t>* groups, uint32_t box) {
  return groups ? (*groups)[box] : box;
}

}  // namespace

bool Broadphase::FindPairs(const std::vector<Bounds>& boxes, bool planar,
                           std::vector<std::pair<uint32_t, uint32_t>>& out,
                           const std::vector<uint32_t>* groups, size_t limit) {
  out.clear();
  size_t n = boxes.size();
  if (n < 2) return true;
  auto group = [&](uint32_t box) { return GroupOf(groups, box); };
  auto emit = [&](uint32_t i, uint32_t j) { out.emplace_back(std::min(i, j), std::max(i, j)); };
  if (n <= kAllPairsUpTo) {
    for (uint32_t i = 0; i < n; ++i)
      for (uint32_t j = i + 1; j < n; ++j)
        if (group(i) != group(j) && Overlap(boxes[i], boxes[j], planar)) emit(i, j);
    if (out.size() < limit) return true;
    out.resize(limit);
    return false;
  }

  // Cell size: the mean of each box's larger side, so a box spans few cells.
  const BoxSpread spread = SpreadOf(boxes);
  const double ox = spread.ox, oy = spread.oy, ex = spread.ex, ey = spread.ey;
  double cell = spread.meanSide;
  double extent = std::max(ex - ox, ey - oy);
  cell = std::max({cell, extent / kMaxCellsPerAxis, 1e-6});
  // Every coordinate lies at or past the origin, so truncation is floor.
  double inv = 1 / cell;
  auto cellOf = [&](double v, double origin) { return int32_t((v - origin) * inv); };

  large_.clear();
  spans_.resize(n);
  for (uint32_t i = 0; i < n; ++i) {
    const Bounds& b = boxes[i];
    Span& s = spans_[i];
    s = {cellOf(b.min.x, ox), cellOf(b.min.y, oy), cellOf(b.max.x, ox), cellOf(b.max.y, oy)};
    if (int64_t(s.x1 - s.x0 + 1) * int64_t(s.y1 - s.y0 + 1) > kMaxCellsPerBox) {
      large_.push_back(i);
      s.x0 = -1;  // kept out of the cells
    }
  }

  int64_t nx = int64_t(cellOf(ex, ox)) + 1, ny = int64_t(cellOf(ey, oy)) + 1;
  // A dense grid (the usual case) is bucketed in linear time; a sparse one
  // (something far away) falls back to sorting its cell keys.
  bool dense = nx * ny <= int64_t(4 * n + 1024);
  const std::vector<uint32_t>* ends = &ends_;
  size_t cells = 0;
  if (dense) {
    cells = size_t(nx * ny);
    FillDense(boxes, groups, cells, ny);
    ends = &counts_;  // after filling, each cell's entry is where it ends
  } else {
    FillSparse(boxes, groups);
    cells = ends_.size();
  }

  bool complete = planar ? WalkCells<true>(ends->data(), cells, groups != nullptr, out, limit)
                         : WalkCells<false>(ends->data(), cells, groups != nullptr, out, limit);
  if (!complete) return false;

  for (size_t a = 0; a < large_.size(); ++a) {
    if (out.size() >= limit) {
      out.resize(limit);
      return false;
    }
    uint32_t l = large_[a];
    for (uint32_t i = 0; i < n; ++i) {
      if (i == l || group(i) == group(l)) continue;
      // Two large boxes meet once: from the earlier one in the list.
      bool otherLarge = std::binary_search(large_.begin(), large_.end(), i);
      if (otherLarge && i < l) continue;
      if (Overlap(boxes[l], boxes[i], planar)) emit(l, i);
    }
  }
  if (out.size() < limit) return true;
  out.resize(limit);
  return false;
}

template <bool planar>
bool Broadphase::WalkCells(const uint32_t* ends, size_t cells, bool grouped,
                           std::vector<std::pair<uint32_t, uint32_t>>& out, size_t limit) {
  // Every comparison stores its pair and only a hit moves the end on: at
  // thousands of boxes whether two meet is not predictable, a store is cheap.
  size_t count = out.size();
  auto room = [&](size_t more) {
    if (out.size() < count + more) out.resize(2 * (count + more));
  };
  for (size_t c = 0, s = 0; c < cells; ++c) {
    size_t e = ends[c];
    if (e - s < 2) {
      s = e;
      continue;
    }
    // A crowded cell is ordered by group, so a box skips the rest of its own
    // group at once; in a small one, same-group pairs are just passed over.
    bool crowded = grouped && e - s > kSortedCell;
    if (crowded)
      std::sort(slots_.begin() + ptrdiff_t(s), slots_.begin() + ptrdiff_t(e),
                [](const Slot& x, const Slot& y) {
                  return std::pair(x.group, x.box) < std::pair(y.group, y.box);
                });
    size_t otherGroup = s;  // when crowded: where the group after slot a's begins
    for (size_t a = s; a < e; ++a) {
      const Slot& p = slots_[a];
      if (crowded && a >= otherGroup) {
        otherGroup = a + 1;
        while (otherGroup < e && slots_[otherGroup].group == p.group) ++otherGroup;
      }
      size_t b = crowded ? otherGroup : a + 1;
      room(e - b);
      for (; b < e; ++b) {
        const Slot& q = slots_[b];
        // Only the cell where the overlap starts reports the pair: the cell
        // of the larger of the two minimum corners, so the column of one of
        // them and the row of one of them.
        bool hit = ((p.starts | q.starts) == (kStartsColumn | kStartsRow)) & (p.group != q.group) &
                   Meets<planar>(p.bounds, q.bounds);
        out[count] = {std::min(p.box, q.box), std::max(p.box, q.box)};
        count += hit;
      }
      // Checked per box, not per pair: the walk stays as fast, and the
      // overshoot (one cell's boxes) is cut off.
      if (count >= limit) {
        out.resize(limit);
        return false;
      }
    }
    s = e;
  }
  out.resize(count);
  return true;
}

void Broadphase::FillDense(const std::vector<Bounds>& boxes, const std::vector<uint32_t>* groups,
                           size_t cells, int64_t ny) {
  size_t n = boxes.size();
  auto key = [&](int64_t cx, int64_t cy) { return size_t(cx * ny + cy); };
  counts_.assign(cells + 1, 0);
  size_t total = 0;
  for (const Span& s : spans_) {
    if (s.x0 < 0) continue;
    for (int64_t x = s.x0; x <= s.x1; ++x)
      for (int64_t y = s.y0; y <= s.y1; ++y) ++counts_[key(x, y) + 1];
    total += size_t(s.x1 - s.x0 + 1) * size_t(s.y1 - s.y0 + 1);
  }
  for (size_t k = 1; k <= cells; ++k) counts_[k] += counts_[k - 1];

  slots_.resize(total);
  for (uint32_t i = 0; i < n; ++i) {
    const Span& s = spans_[i];
    if (s.x0 < 0) continue;
    Slot slot{boxes[i], i, GroupOf(groups, i), 0};
    for (int64_t x = s.x0; x <= s.x1; ++x)
      for (int64_t y = s.y0; y <= s.y1; ++y) {
        slot.starts = (x == s.x0 ? kStartsColumn : 0) | (y == s.y0 ? kStartsRow : 0);
        slots_[counts_[key(x, y)]++] = slot;
      }
  }
}

void Broadphase::FillSparse(const std::vector<Bounds>& boxes, const std::vector<uint32_t>* groups) {
  auto key = [](int64_t cx, int64_t cy) { return (uint64_t(cx) << 21) | uint64_t(cy); };
  sparse_.clear();
  for (uint32_t i = 0; i < boxes.size(); ++i) {
    const Span& s = spans_[i];
    if (s.x0 < 0) continue;
    for (int64_t x = s.x0; x <= s.x1; ++x)
      for (int64_t y = s.y0; y <= s.y1; ++y) sparse_.push_back({key(x, y), i});
  }
  std::sort(sparse_.begin(), sparse_.end());
  slots_.clear();
  ends_.clear();
  for (size_t k = 0; k < sparse_.size(); ++k) {
    uint32_t i = sparse_[k].box;
    const Span& s = spans_[i];
    auto x = int32_t(sparse_[k].cell >> 21), y = int32_t(sparse_[k].cell & ((1u << 21) - 1));
    uint32_t starts = (x == s.x0 ? kStartsColumn : 0) | (y == s.y0 ? kStartsRow : 0);
    slots_.push_back({boxes[i], i, GroupOf(groups, i), starts});
    if (k + 1 == sparse_.size() || sparse_[k + 1].cell != sparse_[k].cell)
      ends_.push_back(uint32_t(slots_.size()));
  }
}

}  // namespace dk
