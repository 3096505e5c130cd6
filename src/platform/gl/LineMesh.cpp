#include "platform/gl/LineMesh.hpp"

#include <algorithm>
#include <cmath>

namespace dk::gl {

namespace {
constexpr float kPi = 3.14159265f;
constexpr float kMiterLimit = 0.35f;  // radians of turn that still share a mitre
constexpr float kSliceAngle = 0.35f;  // radians per slice of a round piece
constexpr float kSame = 1e-5f;        // points closer than this are one

float Len(Vec2 a) {
  return std::sqrt(a.x * a.x + a.y * a.y);
}
Vec2 Left(Vec2 d) {
  return {-d.y, d.x};
}
Vec2 Rotate(Vec2 a, float r) {
  float c = std::cos(r), s = std::sin(r);
  return {a.x * c - a.y * s, a.x * s + a.y * c};
}
}  // namespace

void LineMesh::Pair(Vec2 p, Vec2 n, float half) {
  Pair(Vec2{p.x + n.x * half, p.y + n.y * half}, Vec2{p.x - n.x * half, p.y - n.y * half});
}

void LineMesh::Pair(Vec2 left, Vec2 right) {
  v_.push_back({left.x, left.y, st_.u, st_.v0, st_.rgba});
  v_.push_back({right.x, right.y, st_.u, st_.v1, st_.rgba});
  prevPair_ = lastPair_;
  lastPair_ = int(v_.size()) - 2;
}

namespace {
constexpr int kMaxHeld = 64;  // pairs one quad may stand for
float Cross(Vec2 a, Vec2 b) {
  return a.x * b.y - a.y * b.x;
}
}  // namespace

// A vertex q at distance d is within `tol` of the edges from `from` whose
// direction is within asin(tol / d) of q's; the cone keeps the intersection.
void LineMesh::Cone::Narrow(Vec2 from, Vec2 q, float tol) {
  Vec2 d = q - from;
  float d2 = d.x * d.x + d.y * d.y;
  reach2 = std::max(reach2, d2);
  if (d2 <= tol * tol) return;  // near the written vertex: any edge passes
  float len = std::sqrt(d2), s = tol / len, c = std::sqrt(1 - s * s);
  Vec2 u = d * (1 / len);
  Vec2 qlo{u.x * c + u.y * s, -u.x * s + u.y * c}, qhi{u.x * c - u.y * s, u.x * s + u.y * c};
  if (open) {
    lo = qlo;
    hi = qhi;
    open = false;
    return;
  }
  if (Cross(lo, qlo) > 0) lo = qlo;
  if (Cross(hi, qhi) < 0) hi = qhi;
}

// An edge from `from` to q passes every skipped vertex closely: q is at
// least as far as each, and its direction lies inside the cone.
bool LineMesh::Cone::Admits(Vec2 from, Vec2 q) const {
  Vec2 d = q - from;
  if (d.x * d.x + d.y * d.y < reach2) return false;
  if (open) return true;
  return Cross(lo, d) >= 0 && Cross(d, hi) >= 0 && Cross(lo, hi) >= 0 &&
         d.x * (lo.x + hi.x) + d.y * (lo.y + hi.y) > 0;
}

void LineMesh::GentlePair(Vec2 p, Vec2 n, float half) {
  Vec2 left{p.x + n.x * half, p.y + n.y * half}, right{p.x - n.x * half, p.y - n.y * half};
  if (st_.tolerance <= 0 || lastPair_ < 0) {
    Pair(left, right);
    return Connect();
  }
  if (holding_) {
    // The held pair is skipped if this one can end the quad instead.
    const Vertex& a = v_[size_t(lastPair_)];
    const Vertex& b = v_[size_t(lastPair_) + 1];
    Vec2 al{a.x, a.y}, ar{b.x, b.y};
    Cone l = coneL_, r = coneR_;
    l.Narrow(al, heldL_, st_.tolerance);
    r.Narrow(ar, heldR_, st_.tolerance);
    if (heldCount_ < kMaxHeld && l.Admits(al, left) && r.Admits(ar, right)) {
      coneL_ = l;
      coneR_ = r;
      ++heldCount_;
    } else {
      EndRun();
    }
  }
  holding_ = true;
  heldL_ = left;
  heldR_ = right;
}

void LineMesh::EndRun() {
  if (!holding_) return;
  Pair(heldL_, heldR_);
  Connect();
  holding_ = false;
  coneL_ = coneR_ = Cone{};
  heldCount_ = 0;
}

void LineMesh::Connect() {
  if (prevPair_ < 0) return;
  auto a = uint16_t(prevPair_), b = uint16_t(lastPair_);
  for (uint16_t i : {a, uint16_t(a + 1), uint16_t(b + 1), a, uint16_t(b + 1), b}) idx_.push_back(i);
}

// A round piece at `c`: the arc from direction `from` turning by `angle`
// (positive: counter-clockwise). `leftEdge` says which texture row the rim takes
// when the piece is a join; caps shade their rim from one edge to the other.
void LineMesh::Fan(Vec2 c, Vec2 from, float angle, float half, bool leftEdge) {
  int slices = std::max(1, int(std::ceil(std::fabs(angle) / kSliceAngle)));
  float vm = 0.5f * (st_.v0 + st_.v1);
  auto centre = uint16_t(v_.size());
  v_.push_back({c.x, c.y, st_.u, vm, st_.rgba});
  bool cap = std::fabs(std::fabs(angle) - kPi) < 1e-3f;
  for (int i = 0; i <= slices; ++i) {
    float t = float(i) / float(slices);
    Vec2 d = Rotate(from, angle * t);
    // A cap goes from one edge to the other: its rim row follows the side.
    float v = cap ? (st_.v0 + (st_.v1 - st_.v0) * t) : (leftEdge ? st_.v0 : st_.v1);
    v_.push_back({c.x + d.x * half, c.y + d.y * half, st_.u, v, st_.rgba});
    if (i > 0)
      for (uint16_t k : {centre, uint16_t(v_.size() - 2), uint16_t(v_.size() - 1)})
        idx_.push_back(k);
  }
}

void LineMesh::FlushIfFull() {
  if (int(v_.size()) < kMaxChunkVertices) return;
  EndRun();
  // Carry the open end of the strip over into the next chunk.
  Vertex a = v_[size_t(lastPair_)], b = v_[size_t(lastPair_) + 1];
  if (!idx_.empty()) full_.push_back({v_, idx_});
  v_.clear();
  idx_.clear();
  v_.push_back(a);
  v_.push_back(b);
  prevPair_ = -1;
  lastPair_ = 0;
}

float LineMesh::HalfAt(size_t i) const {
  float total = along_.back();
  float t = total > 0 ? along_[i] / total : 0;
  return 0.5f * (st_.startWidth + (st_.endWidth - st_.startWidth) * t);
}

void LineMesh::Joint(size_t i) {
  auto dirOf = [&](size_t k) {  // of segment k → k + 1
    Vec2 d = pts_[k + 1] - pts_[k];
    return d * (1 / Len(d));
  };
  Vec2 in = dirOf(i - 1), out = dirOf(i);
  float cross = in.x * out.y - in.y * out.x, dot = in.x * out.x + in.y * out.y;
  float turn = std::atan2(cross, dot);
  float half = HalfAt(i);
  if (std::fabs(turn) <= kMiterLimit) {
    Vec2 t = in + out;
    t = t * (1 / Len(t));
    GentlePair(pts_[i], Left(t), half / std::cos(0.5f * turn));
  } else {
    // Sharp bend: finish the incoming piece, round the outer side, start afresh.
    EndRun();
    Pair(pts_[i], Left(in), half);
    Connect();
    bool leftOuter = turn < 0;  // turning right opens the left side
    Vec2 from = leftOuter ? Left(in) : Left(in) * -1.0f;
    Fan(pts_[i], from, turn, half, leftOuter);
    lastPair_ = prevPair_ = -1;
    Pair(pts_[i], Left(out), half);
  }
  FlushIfFull();
}

void LineMesh::End() {
  size_t n = pts_.size();
  Vec2 d = pts_[n - 1] - pts_[n - 2];
  Vec2 dn = d * (1 / Len(d));
  EndRun();
  Pair(pts_[n - 1], Left(dn), HalfAt(n - 1));
  Connect();
  Fan(pts_[n - 1], Left(dn), -kPi, HalfAt(n - 1), true);  // end cap, round the front
}

void LineMesh::Save() {
  saved_ = {true,   v_.size(), idx_.size(), holding_,  heldL_,   heldR_,
            coneL_, coneR_,    heldCount_,  lastPair_, prevPair_};
}

void LineMesh::Restore() {
  v_.resize(saved_.vertices);
  idx_.resize(saved_.indices);
  holding_ = saved_.holding;
  heldL_ = saved_.heldL;
  heldR_ = saved_.heldR;
  coneL_ = saved_.coneL;
  coneR_ = saved_.coneR;
  heldCount_ = saved_.heldCount;
  lastPair_ = saved_.lastPair;
  prevPair_ = saved_.prevPair;
}

void LineMesh::Build(const std::vector<Vec2>& points, const LineStyle& style, const Sink& sink) {
  Build(points, style);
  ForEachChunk(sink);
}

void LineMesh::ForEachChunk(const Sink& sink) const {
  for (const Chunk& c : full_) sink(c.v.data(), int(c.v.size()), c.idx.data(), int(c.idx.size()));
  if (!idx_.empty()) sink(v_.data(), int(v_.size()), idx_.data(), int(idx_.size()));
}

LineMesh::Mark LineMesh::Settled() const {
  return {full_.size(), saved_.valid ? saved_.indices : 0};
}

LineMesh::Mark LineMesh::Whole() const {
  return {full_.size(), idx_.size()};
}

void LineMesh::ForEachRange(Mark from, Mark to, const Sink& sink) const {
  static thread_local std::vector<uint16_t> rebased;
  for (size_t c = from.chunk; c <= to.chunk && c <= full_.size(); ++c) {
    const bool current = c == full_.size();
    const std::vector<Vertex>& v = current ? v_ : full_[c].v;
    const std::vector<uint16_t>& idx = current ? idx_ : full_[c].idx;
    const size_t i0 = c == from.chunk ? from.index : 0;
    const size_t i1 = std::min(c == to.chunk ? to.index : idx.size(), idx.size());
    if (i1 <= i0) continue;
    uint16_t lo = 0xffff, hi = 0;
    for (size_t i = i0; i < i1; ++i) {
      lo = std::min(lo, idx[i]);
      hi = std::max(hi, idx[i]);
    }
    rebased.resize(i1 - i0);
    for (size_t i = i0; i < i1; ++i) rebased[i - i0] = uint16_t(idx[i] - lo);
    sink(v.data() + lo, int(hi - lo) + 1, rebased.data(), int(rebased.size()));
  }
}

void LineMesh::Build(const std::vector<Vec2>& points, const LineStyle& style) {
  st_ = style;
  full_.clear();
  v_.clear();
  idx_.clear();
  saved_ = {};
  lastPair_ = prevPair_ = -1;
  holding_ = false;
  coneL_ = coneR_ = Cone{};
  heldCount_ = 0;
  pts_.clear();
  for (Vec2 p : points)
    if (pts_.empty() || Len(p - pts_.back()) > kSame) pts_.push_back(p);
  size_t n = pts_.size();
  if (n == 0) return;
  float maxHalf = 0.5f * std::max(style.startWidth, style.endWidth);
  if (n == 1) {
    if (maxHalf > 0) Fan(pts_[0], {0, 1}, 2 * kPi, 0.5f * style.startWidth, true);
    return;
  }
  along_.assign(n, 0);
  for (size_t i = 1; i < n; ++i) along_[i] = along_[i - 1] + Len(pts_[i] - pts_[i - 1]);

  Vec2 d0 = pts_[1] - pts_[0];
  d0 = d0 * (1 / Len(d0));
  Fan(pts_[0], Left(d0), kPi, HalfAt(0), true);  // start cap, round the back
  lastPair_ = prevPair_ = -1;
  Pair(pts_[0], Left(d0), HalfAt(0));
  for (size_t i = 1; i + 1 < n; ++i) Joint(i);
  Save();
  End();
}

bool LineMesh::Extend(const Vec2* more, size_t count) {
  // A tapering line's widths follow its whole length: every vertex moves.
  if (!saved_.valid || !(st_.startWidth == st_.endWidth)) return false;
  size_t n = pts_.size();
  for (size_t k = 0; k < count; ++k)
    if (Len(more[k] - pts_.back()) > kSame) pts_.push_back(more[k]);
  if (pts_.size() == n) return true;  // nothing new to draw
  // One width all along: the distance along the line only has to be there.
  along_.resize(pts_.size(), 0);
  Restore();
  for (size_t i = n - 1; i + 1 < pts_.size(); ++i) Joint(i);
  Save();
  End();
  return true;
}

}  // namespace dk::gl
