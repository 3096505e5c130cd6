/*
 * Compares a line's points with the copy stored under its key, then reuses, extends or rebuilds
 * the mesh. Update marks the entry used; EndFrame drops unmarked entries and clears the marks,
 * which lets the per-frame counters move again.
 */
#include "platform/gl/LineCache.hpp"

#include <cstddef>
#include <cstring>

namespace dk::gl {

const LineCache::Entry& LineCache::Update(const void* key, const std::vector<Vec2>& points,
                                          const LineStyle& style) {
  Line& line = lines_[key];
  // Plain floats: the same bits make the same mesh.
  const size_t had = line.points.size();
  // A new entry has build 0 and so is built whole; the size test keeps memcmp inside `points`.
  const bool sameStart = line.build != 0 && line.style == style && !points.empty() &&
                         had <= points.size() &&
                         std::memcmp(line.points.data(), points.data(), had * sizeof(Vec2)) == 0;
  // Counted once a frame, however often the line is drawn in it.
  const bool first = !line.used;
  bool built = false;
  if (!sameStart) {
    line.points = points;
    line.style = style;
    line.mesh.Build(points, style);
    built = true;
  } else if (had < points.size()) {
    line.points.insert(line.points.end(), points.begin() + ptrdiff_t(had), points.end());
    // With 5 points stored and 7 given, Extend gets 2; it refuses tapering lines and single dots.
    if (!line.mesh.Extend(points.data() + had, points.size() - had)) {
      line.mesh.Build(points, style);
      built = true;
    }
  }
  // Extending keeps the number, so marks LineLayers holds into this mesh still match.
  if (built) line.build = ++builds_;
  if (first) {
    line.rebuilds = built ? line.rebuilds + 1 : 0;
    line.still = had == points.size() && sameStart ? line.still + 1 : 0;
    line.grew = sameStart && had < points.size() && !built;
  }
  line.used = true;
  // Map nodes stay put when other lines are added, so the reference lasts until EndFrame erases
  // this one.
  return line;
}

void LineCache::Draw(const void* key, const std::vector<Vec2>& points, const LineStyle& style,
                     const Sink& sink) {
  Update(key, points, style).mesh.ForEachChunk(sink);
}

void LineCache::EndFrame() {
  for (auto it = lines_.begin(); it != lines_.end();) {
    if (!it->second.used) {
      it = lines_.erase(it);
    } else {
      it->second.used = false;
      ++it;
    }
  }
}

}  // namespace dk::gl
