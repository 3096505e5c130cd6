// TriggerGrid: the colliders of one trigger world filed into a uniform grid
// in the xy plane that lasts from step to step, so a step re-files only the
// colliders that moved and asks only them for new neighbours. The grid is
// laid over the boxes as they were when it was built; a box that has since
// left that area is filed into the border cells (still found, only slower),
// and the owner builds the grid again once too many have. Boxes covering
// very many cells (a full-screen background) stay out of the cells and are
// listed apart.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/physics/Colliders.hpp"

namespace dk {

class TriggerGrid {
 public:
  // The cells a box is filed in, inclusive; `large` boxes are in no cell.
  struct Span {
    int32_t x0 = 0, y0 = 0, x1 = -1, y1 = -1;
    bool large = false;
    bool outside = false;  // clamped to the border: the box left the grid's area
    bool operator==(const Span&) const = default;
  };

  // Lays an empty grid over `boxes`, its cells about the size of a typical box.
  void Reset(const std::vector<Bounds>& boxes);
  Span SpanOf(const Bounds& b) const;
  // What a filed box carries besides its bounds in x and y, so that a
  // visit can pass over the boxes it does not meet, and pair with the rest,
  // without looking them up.
  struct Info {
    uint32_t group;     // boxes of one group never pair
    uint32_t collider;  // the owner's lasting id of the box
    bool aligned;       // the box is its bounds
  };
  // A box as filed in one cell.
  struct Filed {
    uint32_t id;
    int16_t cx, cy;  // the first cell of its span
    float x0, y0, x1, y1;
    uint32_t group, collider;
    uint32_t stamp;  // the owner's count of the step that filed or refreshed it
    bool aligned;
  };
  // Files / unfiles `id` (the owner's handle of a box) under its span.
  void File(uint32_t id, const Span& s, const Bounds& b, const Info& info, uint32_t stamp);
  void Unfile(uint32_t id, const Span& s);
  // A filed box that moved within its cells: what it carries follows.
  void Refresh(uint32_t id, const Span& s, const Bounds& b, bool aligned, uint32_t stamp);
  // Asks for the cells of `s` ahead of a visit: the first line of each,
  // which holds its count and first boxes (more would crowd out the
  // requests still on their way).
  void Prefetch(const Span& s) const {
    if (s.large) return;
    for (int32_t x = s.x0; x <= s.x1; ++x) {
      const Cell* column = &cells_[size_t(x) * size_t(ny_)];
      for (int32_t y = s.y0; y <= s.y1; ++y) __builtin_prefetch(&column[y]);
    }
  }
  // Calls fn(filed) for each box filed in the cells of `s` whose xy bounds meet
  // `b` and whose group is not `group`, once: in the cell where its span and
  // `s` begin to overlap.
  template <class Fn>
  void Visit(const Span& s, const Bounds& b, uint32_t group, Fn&& fn) const {
    for (int32_t x = s.x0; x <= s.x1; ++x)
      for (int32_t y = s.y0; y <= s.y1; ++y) {
        const Cell& c = cells_[size_t(x) * size_t(ny_) + size_t(y)];
        auto one = [&](const Filed& f) {
          bool meets = (f.x0 <= b.max.x) & (f.x1 >= b.min.x) & (f.y0 <= b.max.y) &
                       (f.y1 >= b.min.y) & (f.group != group);
          if (meets && x == std::max(s.x0, int32_t(f.cx)) && y == std::max(s.y0, int32_t(f.cy)))
            fn(f);
        };
        for (uint32_t k = 0, n = std::min(c.count, kInline); k < n; ++k) one(c.slots[k]);
        if (c.count > kInline)
          for (const Filed& f : spills_[c.spill]) one(f);
      }
  }
  const std::vector<uint32_t>& large() const { return large_; }
  // Boxes filed outside the area the grid was laid over.
  size_t outside() const { return outside_; }

 private:
  // A cell is four cache lines side by side: its first boxes in place, the
  // rest (a crowd) in a list of its own.
  static constexpr uint32_t kInline = 6;
  struct alignas(64) Cell {
    uint32_t count = 0;
    uint32_t spill = 0;  // its list in spills_, once it has more than kInline
    Filed slots[kInline];
  };
  Filed* Find(Cell& c, uint32_t id);
  void Add(Cell& c, Filed f);
  void Take(Cell& c, uint32_t id);
  double ox_ = 0, oy_ = 0, inv_ = 1;
  int32_t nx_ = 1, ny_ = 1;
  std::vector<Cell> cells_;
  std::vector<std::vector<Filed>> spills_;  // spills_[0] unused
  std::vector<uint32_t> large_;
  size_t outside_ = 0;
};

}  // namespace dk
