#include "platform/gl/LineCache.hpp"

#include <cstring>

namespace dk::gl {

void LineCache::Draw(const void* key, const std::vector<Vec2>& points, const LineStyle& style,
                     const Sink& sink) {
  Line& line = lines_[key];
  // Plain floats: the same bits make the same mesh.
  const bool same =
      !line.chunks.empty() && line.style == style && line.points.size() == points.size() &&
      !points.empty() &&
      std::memcmp(line.points.data(), points.data(), points.size() * sizeof(Vec2)) == 0;
  if (!same) {
    line.points = points;
    line.style = style;
    line.vertices.clear();
    line.indices.clear();
    line.chunks.clear();
    mesh_.Build(points, style, [&](const Vertex* v, int nv, const uint16_t* idx, int ni) {
      line.chunks.push_back({uint32_t(line.vertices.size()), uint32_t(nv),
                             uint32_t(line.indices.size()), uint32_t(ni)});
      line.vertices.insert(line.vertices.end(), v, v + nv);
      line.indices.insert(line.indices.end(), idx, idx + ni);
    });
  }
  line.used = true;
  for (const Chunk& c : line.chunks)
    sink(line.vertices.data() + c.firstVertex, int(c.vertexCount),
         line.indices.data() + c.firstIndex, int(c.indexCount));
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
