#include "platform/physics/Broadphase.hpp"

#include <algorithm>

namespace dk {

namespace {
float Axis(const Vec3& v, int a) {
  return a == 0 ? v.x : (a == 1 ? v.y : v.z);
}
}  // namespace

void Broadphase::FindPairs(const std::vector<Bounds>& boxes, bool planar,
                           std::vector<std::pair<uint32_t, uint32_t>>& out) {
  out.clear();
  size_t n = boxes.size();
  if (n < 2) return;
  // Sweep along x or y, whichever spreads the centres more, so that a row or
  // a column of boxes (a piping guide) does not collapse onto one interval.
  double sum[2] = {0, 0}, sq[2] = {0, 0};
  for (const Bounds& b : boxes)
    for (int a = 0; a < 2; ++a) {
      double c = 0.5 * (double(Axis(b.min, a)) + Axis(b.max, a));
      sum[a] += c;
      sq[a] += c * c;
    }
  double var[2];
  for (int a = 0; a < 2; ++a)
    var[a] = sq[a] / double(n) - (sum[a] / double(n)) * (sum[a] / double(n));
  int axis = var[1] > var[0] ? 1 : 0;
  int o1 = 1 - axis;

  order_.resize(n);
  for (size_t i = 0; i < n; ++i) order_[i] = {Axis(boxes[i].min, axis), uint32_t(i)};
  std::sort(order_.begin(), order_.end());
  for (size_t s = 0; s < n; ++s) {
    const Bounds& a = boxes[order_[s].second];
    float end = Axis(a.max, axis);
    for (size_t t = s + 1; t < n && order_[t].first <= end; ++t) {
      const Bounds& b = boxes[order_[t].second];
      if (Axis(a.min, o1) > Axis(b.max, o1) || Axis(a.max, o1) < Axis(b.min, o1)) continue;
      if (!planar && (a.min.z > b.max.z || a.max.z < b.min.z)) continue;
      uint32_t i = order_[s].second, j = order_[t].second;
      out.emplace_back(std::min(i, j), std::max(i, j));
    }
  }
}

}  // namespace dk
