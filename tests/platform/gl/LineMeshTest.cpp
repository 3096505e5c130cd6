// The cream line's mesh drops vertex pairs along gentle bends only where the
// strip it draws stays within the tolerance of the exact one.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

#include "platform/gl/LineCache.hpp"
#include "platform/gl/LineMesh.hpp"

namespace dk::gl {
namespace {

struct Mesh {
  std::vector<Vertex> v;
  std::vector<std::array<Vec2, 3>> tris;
};

Mesh Build(const std::vector<Vec2>& points, float tolerance) {
  LineStyle st;
  st.startWidth = st.endWidth = 0.3f;
  st.tolerance = tolerance;
  Mesh m;
  LineMesh().Build(points, st, [&](const Vertex* v, int nv, const uint16_t* idx, int ni) {
    m.v.insert(m.v.end(), v, v + nv);
    for (int i = 0; i + 2 < ni; i += 3)
      m.tris.push_back({Vec2{v[idx[i]].x, v[idx[i]].y}, Vec2{v[idx[i + 1]].x, v[idx[i + 1]].y},
                        Vec2{v[idx[i + 2]].x, v[idx[i + 2]].y}});
  });
  return m;
}

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  Vec2 ab{b.x - a.x, b.y - a.y}, ap{p.x - a.x, p.y - a.y};
  float len2 = ab.x * ab.x + ab.y * ab.y;
  float t = len2 > 0 ? std::clamp((ap.x * ab.x + ap.y * ab.y) / len2, 0.0f, 1.0f) : 0;
  float dx = ap.x - ab.x * t, dy = ap.y - ab.y * t;
  return std::sqrt(dx * dx + dy * dy);
}

// Distance from p to the area the triangles cover (0 inside).
float CoverDistance(Vec2 p, const Mesh& m) {
  float best = 1e9f;
  for (const auto& t : m.tris) {
    auto side = [&](Vec2 a, Vec2 b) {
      return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    };
    float s0 = side(t[0], t[1]), s1 = side(t[1], t[2]), s2 = side(t[2], t[0]);
    if ((s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0)) return 0;
    best = std::min({best, SegmentDistance(p, t[0], t[1]), SegmentDistance(p, t[1], t[2]),
                     SegmentDistance(p, t[2], t[0])});
  }
  return best;
}

TEST(LineMesh, GentleBendsDropPairsButTheStripStaysWithinTheTolerance) {
  // A finger's slow arc: a point a frame, far denser than the pixels need.
  std::vector<Vec2> arc;
  for (int i = 0; i <= 600; ++i) {
    float a = 1.5f * float(i) / 600;
    arc.push_back({2 * std::cos(a), 2 * std::sin(a)});
  }
  const float tol = 0.001f;  // 0.1 px at 100 px a unit
  Mesh exact = Build(arc, 0), lean = Build(arc, tol);
  EXPECT_LT(lean.v.size() * 2, exact.v.size()) << "most mitred pairs of the arc are dropped";
  for (const Vertex& v : exact.v)
    ASSERT_LE(CoverDistance({v.x, v.y}, lean), tol + 1e-4f) << "at (" << v.x << ", " << v.y << ")";
}

TEST(LineMesh, SharpTurnsKeepTheirRoundJoinsAtAnyTolerance) {
  std::vector<Vec2> zigzag;
  for (int i = 0; i < 20; ++i) zigzag.push_back({0.2f * float(i), (i % 2) ? 0.5f : -0.5f});
  Mesh exact = Build(zigzag, 0), lean = Build(zigzag, 0.001f);
  EXPECT_EQ(lean.v.size(), exact.v.size()) << "no gentle run to shorten";
  for (const Vertex& v : exact.v) ASSERT_LE(CoverDistance({v.x, v.y}, lean), 1e-4f);
}

// Chunks as the sink saw them, to the bit.
struct Chunks {
  std::vector<std::vector<Vertex>> v;
  std::vector<std::vector<uint16_t>> idx;
  bool operator==(const Chunks& o) const {
    if (v.size() != o.v.size() || idx != o.idx) return false;
    for (size_t c = 0; c < v.size(); ++c)
      if (v[c].size() != o.v[c].size() ||
          std::memcmp(v[c].data(), o.v[c].data(), v[c].size() * sizeof(Vertex)) != 0)
        return false;
    return true;
  }
};
LineMesh::Sink Into(Chunks& c) {
  return [&c](const Vertex* v, int nv, const uint16_t* idx, int ni) {
    c.v.emplace_back(v, v + nv);
    c.idx.emplace_back(idx, idx + ni);
  };
}

// A stroke growing a point a frame is drawn from the cache as it grows: each
// frame's mesh must be the very mesh of the whole line, joints, merged runs,
// repeated points and chunk seams included; a tapering line is rebuilt.
TEST(LineMesh, AGrowingLineDrawsExactlyAsTheWholeLine) {
  struct Case {
    const char* name;
    int points;
    float tolerance, endWidth;
    std::function<Vec2(int)> at;
  };
  const Case cases[] = {
      {"gentle waves", 600, 0.001f, 0.3f,
       [](int i) {
         return Vec2{0.01f * float(i), 0.5f * std::sin(0.02f * float(i))};
       }},
      {"sharp zigzag past a chunk", 9000, 0.001f, 0.3f,
       [](int i) {
         return Vec2{0.05f * float(i), i % 2 ? 0.4f : 0.0f};
       }},
      {"a finger at rest", 300, 0.0f, 0.3f,
       [](int i) {
         return Vec2{0.02f * float(i / 3), 0.01f * float(i % 7 == 0)};
       }},
      {"tapering", 200, 0.001f, 0.05f,
       [](int i) {
         return Vec2{std::cos(0.05f * float(i)), std::sin(0.07f * float(i))};
       }},
  };
  for (const Case& c : cases) {
    LineStyle st;
    st.startWidth = 0.3f;
    st.endWidth = c.endWidth;
    st.tolerance = c.tolerance;
    LineCache cache;
    std::vector<Vec2> points;
    int key = 0;
    for (int i = 0; i < c.points; ++i) {
      points.push_back(c.at(i));
      Chunks grown, whole;
      cache.Draw(&key, points, st, Into(grown));
      if (i % 97 != 0 && i + 1 != c.points) continue;  // compared now and then: whole is O(n)
      LineMesh().Build(points, st, Into(whole));
      ASSERT_TRUE(grown == whole) << c.name << ", " << points.size() << " points";
    }
  }
}

// What a line holds settled (drawn once into a picture) is never made again
// as it grows: the same triangles, vertex for vertex, across chunk seams.
TEST(LineMesh, WhatIsSettledStaysAsTheLineGrows) {
  LineStyle st;
  st.startWidth = st.endWidth = 0.3f;
  st.tolerance = 0.001f;
  LineCache cache;
  std::vector<Vec2> points;
  int key = 0;
  // The settled triangles' vertices, in order, up to a mark.
  auto settled = [&](LineMesh::Mark upTo) {
    std::vector<Vertex> out;
    cache.Update(&key, points, st)
        .mesh.ForEachRange({}, upTo, [&](const Vertex* v, int, const uint16_t* idx, int ni) {
          for (int i = 0; i < ni; ++i) out.push_back(v[idx[i]]);
        });
    return out;
  };
  LineMesh::Mark mark;
  std::vector<Vertex> before;
  for (int i = 0; i < 9000; ++i) {
    // Gentle waves with a sharp zigzag now and then, long enough for two chunks.
    points.push_back(
        {0.02f * float(i), i % 40 < 20 ? 0.3f * std::sin(0.1f * float(i)) : (i % 2 ? 0.4f : 0.0f)});
    const LineCache::Entry& e = cache.Update(&key, points, st);
    ASSERT_LE(mark, e.mesh.Settled()) << points.size() << " points";
    if (i % 211 != 0) continue;  // compared now and then: it is O(n)
    std::vector<Vertex> now = settled(mark);
    ASSERT_EQ(now.size(), before.size());
    ASSERT_TRUE(now.empty() ||
                std::memcmp(now.data(), before.data(), now.size() * sizeof(Vertex)) == 0)
        << points.size() << " points";
    mark = e.mesh.Settled();
    before = settled(mark);
  }
  EXPECT_GT(mark.chunk, 0u) << "the line grew past a chunk";
}

}  // namespace
}  // namespace dk::gl
