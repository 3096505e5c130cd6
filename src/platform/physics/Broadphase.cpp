#include "platform/physics/Broadphase.hpp"

#include <algorithm>

namespace dk {

namespace {

constexpr int kMaxCellsPerBox = 64;
constexpr size_t kSortedCell = 32;
// Up to this many boxes, testing every pair beats building the grid.
constexpr size_t kAllPairsUpTo = 32;
constexpr double kMaxCellsPerAxis = double(1 << 20);  // keys stay within 42 bits

bool Overlap(const Bounds& a, const Bounds& b, bool planar) {
  return a.min.x <= b.max.x && a.max.x >= b.min.x && a.min.y <= b.max.y && a.max.y >= b.min.y &&
         (planar || (a.min.z <= b.max.z && a.max.z >= b.min.z));
}

}  // namespace

void Broadphase::FindPairs(const std::vector<Bounds>& boxes, bool planar,
                           std::vector<std::pair<uint32_t, uint32_t>>& out,
                           const std::vector<uint32_t>* groups) {
  out.clear();
  size_t n = boxes.size();
  if (n < 2) return;
  auto group = [&](uint32_t box) { return groups ? (*groups)[box] : box; };
  auto emit = [&](uint32_t i, uint32_t j) { out.emplace_back(std::min(i, j), std::max(i, j)); };
  if (n <= kAllPairsUpTo) {
    for (uint32_t i = 0; i < n; ++i)
      for (uint32_t j = i + 1; j < n; ++j)
        if (group(i) != group(j) && Overlap(boxes[i], boxes[j], planar)) emit(i, j);
    return;
  }

  // Cell size: the mean of each box's larger side, so a box spans few cells.
  double ox = boxes[0].min.x, oy = boxes[0].min.y, ex = boxes[0].max.x, ey = boxes[0].max.y;
  double side = 0;
  for (const Bounds& b : boxes) {
    ox = std::min<double>(ox, b.min.x);
    oy = std::min<double>(oy, b.min.y);
    ex = std::max<double>(ex, b.max.x);
    ey = std::max<double>(ey, b.max.y);
    side += std::max(b.max.x - b.min.x, b.max.y - b.min.y);
  }
  double cell = side / double(n);
  double extent = std::max(ex - ox, ey - oy);
  cell = std::max({cell, extent / kMaxCellsPerAxis, 1e-6});
  // Every coordinate lies at or past the origin, so truncation is floor.
  double inv = 1 / cell;
  auto cellOf = [&](double v, double origin) { return int64_t((v - origin) * inv); };

  int64_t nx = cellOf(ex, ox) + 1, ny = cellOf(ey, oy) + 1;
  // A dense grid (the usual case) is bucketed in linear time; a sparse one
  // (something far away) falls back to sorting its cell keys.
  bool dense = nx * ny <= int64_t(4 * n + 1024);
  auto key = [&](int64_t cx, int64_t cy) {
    return dense ? uint64_t(cx * ny + cy) : (uint64_t(cx) << 21) | uint64_t(cy);
  };

  unsorted_.clear();
  large_.clear();
  first_.resize(n);
  for (uint32_t i = 0; i < n; ++i) {
    const Bounds& b = boxes[i];
    int64_t x0 = cellOf(b.min.x, ox), x1 = cellOf(b.max.x, ox);
    int64_t y0 = cellOf(b.min.y, oy), y1 = cellOf(b.max.y, oy);
    first_[i] = {x0, y0};
    if ((x1 - x0 + 1) * (y1 - y0 + 1) > kMaxCellsPerBox) {
      large_.push_back(i);
      continue;
    }
    for (int64_t x = x0; x <= x1; ++x)
      for (int64_t y = y0; y <= y1; ++y) unsorted_.push_back({key(x, y), i});
  }
  if (dense) {
    counts_.assign(size_t(nx * ny) + 1, 0);
    for (const CellEntry& c : unsorted_) ++counts_[c.cell + 1];
    for (size_t k = 1; k < counts_.size(); ++k) counts_[k] += counts_[k - 1];
    cells_.resize(unsorted_.size());
    for (const CellEntry& c : unsorted_) cells_[counts_[c.cell]++] = c;
  } else {
    cells_ = unsorted_;
    std::sort(cells_.begin(), cells_.end());
  }

  for (size_t s = 0; s < cells_.size();) {
    size_t e = s;
    while (e < cells_.size() && cells_[e].cell == cells_[s].cell) ++e;
    // A crowded cell is ordered by group, so a box skips the rest of its own
    // group at once; in a small one, same-group pairs are just passed over.
    bool grouped = groups && e - s > kSortedCell;
    if (grouped)
      std::sort(cells_.begin() + ptrdiff_t(s), cells_.begin() + ptrdiff_t(e),
                [&](const CellEntry& x, const CellEntry& y) {
                  return std::pair(group(x.box), x.box) < std::pair(group(y.box), y.box);
                });
    size_t otherGroup = s;  // with `grouped`: where the group after box a's begins
    for (size_t a = s; a < e; ++a) {
      uint32_t i = cells_[a].box;
      if (grouped && a >= otherGroup) {
        otherGroup = a + 1;
        while (otherGroup < e && group(cells_[otherGroup].box) == group(i)) ++otherGroup;
      }
      for (size_t b = grouped ? otherGroup : a + 1; b < e; ++b) {
        uint32_t j = cells_[b].box;
        const Bounds& bi = boxes[i];
        const Bounds& bj = boxes[j];
        if (group(i) == group(j) || !Overlap(bi, bj, planar)) continue;
        // Only the cell where the overlap starts reports the pair: the cell
        // of the larger of the two minimum corners.
        int64_t cx = std::max(first_[i].first, first_[j].first);
        int64_t cy = std::max(first_[i].second, first_[j].second);
        if (key(cx, cy) == cells_[s].cell) emit(i, j);
      }
    }
    s = e;
  }

  for (size_t a = 0; a < large_.size(); ++a) {
    uint32_t l = large_[a];
    for (uint32_t i = 0; i < n; ++i) {
      if (i == l || group(i) == group(l)) continue;
      // Two large boxes meet once: from the earlier one in the list.
      bool otherLarge = std::binary_search(large_.begin(), large_.end(), i);
      if (otherLarge && i < l) continue;
      if (Overlap(boxes[l], boxes[i], planar)) emit(l, i);
    }
  }
}

}  // namespace dk
