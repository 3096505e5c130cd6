#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>

#include "platform/physics/Broadphase.hpp"

namespace dk {
namespace {

using Pairs = std::vector<std::pair<uint32_t, uint32_t>>;

Pairs BruteForce(const std::vector<Bounds>& boxes, bool planar,
                 const std::vector<uint32_t>* groups = nullptr) {
  Pairs out;
  for (uint32_t i = 0; i < boxes.size(); ++i)
    for (uint32_t j = i + 1; j < boxes.size(); ++j) {
      if (groups && (*groups)[i] == (*groups)[j]) continue;
      const Bounds &a = boxes[i], &b = boxes[j];
      bool xy =
          a.min.x <= b.max.x && a.max.x >= b.min.x && a.min.y <= b.max.y && a.max.y >= b.min.y;
      if (xy && (planar || (a.min.z <= b.max.z && a.max.z >= b.min.z))) out.emplace_back(i, j);
    }
  return out;
}

TEST(Broadphase, FindsExactlyTheOverlappingPairsOnce) {
  std::mt19937 rng(5);
  std::uniform_real_distribution<float> at(-20, 20), size(0, 2), depth(-1, 1);
  for (int round = 0; round < 20; ++round) {
    std::vector<Bounds> boxes;
    for (int i = 0; i < 300; ++i) {
      Vec3 c{at(rng), at(rng), depth(rng)};
      Vec3 h{size(rng), size(rng), size(rng) * 0.5f};
      boxes.push_back({c - h, c + h});
    }
    // The awkward ones: a screen-sized background, points, exact edge contacts,
    // a far-away box and stacks on one spot.
    boxes.push_back({{-30, -30, 0}, {30, 30, 0}});
    boxes.push_back({{1, 1, 0}, {1, 1, 0}});
    boxes.push_back({{3, 0, 0}, {4, 1, 0}});
    boxes.push_back({{4, 1, 0}, {5, 2, 0}});
    boxes.push_back({{9000, 9000, 0}, {9001, 9001, 0}});
    for (int k = 0; k < 5; ++k) boxes.push_back({{-2, -2, 0}, {-1.5f, -1.5f, 0}});
    std::shuffle(boxes.begin(), boxes.end(), rng);
    for (bool planar : {true, false}) {
      Broadphase bp;
      Pairs got;
      bp.FindPairs(boxes, planar, got);
      std::sort(got.begin(), got.end());
      EXPECT_EQ(got, BruteForce(boxes, planar)) << "round " << round << (planar ? " 2D" : " 3D");
    }
  }
}

// Boxes of one group (one object's colliders) are never listed together, even
// when thousands of them stack on one spot; other pairs are found as before.
TEST(Broadphase, BoxesOfOneGroupNeverPair) {
  std::mt19937 rng(9);
  std::uniform_real_distribution<float> at(-10, 10), size(0, 2);
  for (int round = 0; round < 10; ++round) {
    std::vector<Bounds> boxes;
    std::vector<uint32_t> groups;
    for (int i = 0; i < 400; ++i) {
      Vec3 c{at(rng), at(rng), 0};
      Vec3 h{size(rng), size(rng), 0.5f};
      boxes.push_back({c - h, c + h});
      // Some big groups, many single boxes, groups spread over the list.
      groups.push_back(i % 3 == 0 ? uint32_t(rng() % 4) : uint32_t(100 + i));
    }
    boxes.push_back({{-30, -30, 0}, {30, 30, 0}});  // large: compared with everything
    groups.push_back(2);
    boxes.push_back({{-25, -25, 0}, {25, 25, 0}});
    groups.push_back(2);
    Broadphase bp;
    Pairs got;
    bp.FindPairs(boxes, true, got, &groups);
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, BruteForce(boxes, true, &groups)) << "round " << round;
  }

  std::vector<Bounds> crowd(20000, Bounds{{-1, -1, 0}, {1, 1, 0}});
  std::vector<uint32_t> one(crowd.size(), 7);
  crowd.push_back({{0, 0, 0}, {0.5f, 0.5f, 0}});  // a visitor meets every one of them
  one.push_back(8);
  Broadphase bp;
  Pairs got;
  bp.FindPairs(crowd, true, got, &one);
  EXPECT_EQ(got.size(), 20000u);
  for (auto [i, j] : got) EXPECT_EQ(j, 20000u);
}

// One broadphase kept across steps, as the trigger world keeps it, while the
// scene grows, shrinks and spreads: nothing left from an earlier call leaks
// into a later one (dense grids of other shapes, a sparse one, the small list).
TEST(Broadphase, ReusedAcrossCallsOfOtherShapes) {
  std::mt19937 rng(11);
  Broadphase bp;
  for (int round = 0; round < 12; ++round) {
    int count = std::array{400, 40, 3000, 20, 900, 33}[size_t(round % 6)];
    float spread = round % 4 == 3 ? 50000.0f : float(count) * 0.2f;
    std::uniform_real_distribution<float> at(0, spread), size(0, 1.5f);
    std::vector<Bounds> boxes;
    std::vector<uint32_t> groups;
    for (int i = 0; i < count; ++i) {
      Vec3 c{at(rng), at(rng), 0};
      Vec3 h{size(rng), size(rng), 0};
      boxes.push_back({c - h, c + h});
      groups.push_back(uint32_t(rng() % uint32_t(count)));
    }
    Pairs got;
    bp.FindPairs(boxes, true, got, &groups);
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, BruteForce(boxes, true, &groups)) << "round " << round;
  }
}

// With a limit, the search stops at it with the same pairs each time, all
// of them real; under it, every pair is found as before. Crowds small enough
// for the plain pair loop, a grid, and boxes too large for the grid.
TEST(Broadphase, StopsAtItsLimitWithRealPairsTheSameEachTime) {
  std::mt19937 rng(17);
  for (int count : {20, 300, 1200}) {
    std::uniform_real_distribution<float> at(0, 3), size(0.5f, 2);
    std::vector<Bounds> boxes;
    for (int i = 0; i < count; ++i) {
      Vec3 c{at(rng), at(rng), 0};
      float h = i % 50 == 0 ? 40 : size(rng);  // a few far larger than the rest
      boxes.push_back({c - Vec3{h, h, 0}, c + Vec3{h, h, 0}});
    }
    Pairs all = BruteForce(boxes, true);
    Broadphase bp;
    Pairs got;
    EXPECT_TRUE(bp.FindPairs(boxes, true, got, nullptr, all.size() + 1)) << count;
    EXPECT_EQ(got.size(), all.size()) << count;
    const size_t limit = all.size() / 3;
    EXPECT_FALSE(bp.FindPairs(boxes, true, got, nullptr, limit)) << count;
    ASSERT_EQ(got.size(), limit) << count;
    Pairs again;
    bp.FindPairs(boxes, true, again, nullptr, limit);
    EXPECT_EQ(again, got) << count;
    std::sort(got.begin(), got.end());
    EXPECT_TRUE(std::includes(all.begin(), all.end(), got.begin(), got.end())) << count;
    EXPECT_EQ(std::unique(got.begin(), got.end()), got.end()) << count;
  }
}

}  // namespace
}  // namespace dk
