// Strokes kept as pictures look exactly like their meshes drawn anew: settled
// strokes that cross each other and themselves under a mask, a stroke piped a
// point a frame, a window that redraws only what changed, and the lines that
// must stay meshes (something else sorts among them, or they are see-through).
#ifdef DK_HAVE_SDL

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/GameTestHost.hpp"
#include "platform/camera/Camera.hpp"
#include "platform/render/Sprites.hpp"
#include "platform/sdl/RenderFixture.hpp"

namespace dk::test {
namespace {

// The largest difference of any channel between two images of one size.
int MaxDifference(const gl::Image& a, const gl::Image& b) {
  int most = 0;
  for (size_t i = 0; i < a.rgba.size(); ++i)
    most = std::max(most, std::abs(int(a.rgba[i]) - int(b.rgba[i])));
  return most;
}

class LinePictureTest : public RenderTest {
 protected:
  void TearDown() override {
    if (presenter_) presenter().renderer().SetLinePictures(true);
  }
  // The frame drawn with every line as its mesh.
  gl::Image AsMeshes(Host& host) {
    presenter().renderer().SetLinePictures(false);
    gl::Image img = Render(host);
    presenter().renderer().SetLinePictures(true);
    return img;
  }
};

LineRenderer& Stroke(Host& host, const char* name, int n, float phase, Color color,
                     const char* sprite = "shapes/circle") {
  auto& l = host.world().Create(name).AddComponent<LineRenderer>();
  for (int i = 0; i < n; ++i) {
    float t = float(i) * 0.03f + phase;
    // Loops that cross themselves and the other strokes.
    l.points.push_back({2.4f * std::sin(t * 1.3f), 1.5f * std::sin(t * 2.1f) + phase - 1, 0});
  }
  l.startWidth = l.endWidth = 0.35f;
  l.color = color;
  l.sprite = sprite;  // soft edges: partly transparent where strokes overlap
  l.sortingOrder = 5;
  l.maskInteraction = MaskInteraction::VisibleInsideMask;
  return l;
}

TEST_F(LinePictureTest, SettledStrokesUnderAMaskDrawAsTheirMeshes) {
  TestHost t("Empty", "render");
  auto& cake = t.host.world().Create("Cake").AddComponent<SpriteRenderer>();
  cake.sprite = "shapes/cupcake";
  cake.size = {5, 5};
  Stroke(t.host, "A", 300, 0, {1, 0.6f, 0.8f, 1});
  Stroke(t.host, "B", 300, 0.7f, {0.5f, 0.8f, 1, 1}, "shapes/stripes");
  Stroke(t.host, "C", 200, 1.4f, {1, 0.9f, 0.4f, 1});
  ObjectRef mask = t.host.world().Create("Mask");
  mask.AddComponent<SpriteMask>().size = {4, 3.5f};
  t.Frames(1);
  gl::FrameStats stats;
  for (int i = 0; i < 30; ++i) Render(t.host, &stats);  // still frames: the picture as it was
  gl::Image kept = Render(t.host, &stats);
  EXPECT_GE(stats.linePictures, 1);
  gl::Image meshes = AsMeshes(t.host);
  EXPECT_EQ(MaxDifference(kept, meshes), 0) << Differ(kept, meshes) << " pixels differ";
  // The mask cuts the picture where it is now, not where it was.
  mask.SetPosition({0.8f, -0.6f, 0});
  gl::Image moved = Render(t.host, &stats);
  EXPECT_EQ(stats.linePictures, 1);
  EXPECT_EQ(MaxDifference(moved, AsMeshes(t.host)), 0);
  EXPECT_GT(Differ(moved, kept), 1000u) << "the mask moved";
  // A camera on the move: meshes while it moves, a picture again once it stops.
  ObjectRef cam = Camera::Main()->gameObject();
  cam.SetPosition(cam.Position() + Vec3{0.3f, 0.2f, 0});
  gl::Image panned = Render(t.host, &stats);
  EXPECT_EQ(stats.linePictures, 0);
  EXPECT_EQ(MaxDifference(panned, AsMeshes(t.host)), 0);
  gl::Image stopped = Render(t.host, &stats);
  EXPECT_GE(stats.linePictures, 1);
  EXPECT_EQ(MaxDifference(stopped, AsMeshes(t.host)), 0);
}

TEST_F(LinePictureTest, AStrokeBeingPipedDrawsAsItsMeshEveryFrame) {
  TestHost t("Empty", "render");
  // Drawn before the piped stroke, and after it (so not in its picture).
  Stroke(t.host, "Earlier", 250, 0.9f, {0.5f, 0.8f, 1, 1});
  auto& line = Stroke(t.host, "Piped", 2, 0, {1, 0.6f, 0.8f, 1});
  Stroke(t.host, "Later", 150, 1.6f, {1, 0.9f, 0.4f, 1});
  ObjectRef mask = t.host.world().Create("Mask");
  mask.AddComponent<SpriteMask>().size = {4.5f, 3.5f};
  t.Frames(1);
  gl::FrameStats stats;
  int compared = 0;
  for (int i = 2; i < 360; ++i) {
    float a = float(i) * 0.03f;
    // A sharp turn now and then, as a child's finger makes.
    line.points.push_back(
        {2.4f * std::sin(a * 1.3f) + (i % 70 == 35 ? 0.4f : 0), 1.5f * std::sin(a * 2.1f) - 1, 0});
    gl::Image grown = Render(t.host, &stats);
    if (i % 50 != 0) continue;
    ASSERT_EQ(stats.linePictures, 1) << i << " points";
    gl::Image meshes = AsMeshes(t.host);
    ASSERT_EQ(MaxDifference(grown, meshes), 0)
        << i << " points: " << Differ(grown, meshes) << " pixels differ";
    ++compared;
  }
  EXPECT_EQ(compared, 7);
}

// The window redraws only where the frame changed: a picture that took in
// more of the stroke must count as a change.
TEST_F(LinePictureTest, AWindowThatRedrawsOnlyChangesShowsTheGrownPicture) {
  TestHost t("Empty", "render");
  auto& line = Stroke(t.host, "Piped", 2, 0, {1, 0.6f, 0.8f, 1});
  line.maskInteraction = MaskInteraction::None;
  t.Frames(1);
  KeptTarget window(presenter());
  for (int i = 2; i < 200; ++i) {
    float a = float(i) * 0.05f;
    line.points.push_back({2.4f * std::sin(a * 1.3f), 1.5f * std::sin(a * 2.1f), 0});
    window.Draw(t.host);
  }
  for (int i = 0; i < 30; ++i) window.Draw(t.host);  // still frames repeat the last
  gl::Image shown = window.Read();
  EXPECT_EQ(MaxDifference(shown, AsMeshes(t.host)), 0);
}

TEST_F(LinePictureTest, LinesStayMeshesWhereAPictureWouldDrawDifferently) {
  struct Case {
    const char* name;
    bool spriteAmongThem;
    float alpha;
  };
  for (const Case& c : {Case{"a sprite sorts between two strokes", true, 1},
                        Case{"see-through strokes", false, 0.7f}}) {
    SCOPED_TRACE(c.name);
    TestHost t("Empty", "render");
    Stroke(t.host, "A", 300, 0, {1, 0.6f, 0.8f, c.alpha});
    if (c.spriteAmongThem) {
      auto& s = t.host.world().Create("Between").AddComponent<SpriteRenderer>();
      s.sprite = "shapes/square";
      s.sortingOrder = 5;
      s.maskInteraction = MaskInteraction::VisibleInsideMask;
    }
    Stroke(t.host, "B", 300, 0.7f, {0.5f, 0.8f, 1, c.alpha});
    t.host.world().Create("Mask").AddComponent<SpriteMask>().size = {4, 3.5f};
    t.Frames(1);
    gl::FrameStats stats;
    for (int i = 0; i < 25; ++i) Render(t.host, &stats);
    gl::Image drawn = Render(t.host, &stats);
    EXPECT_EQ(stats.linePictures, 0);
    EXPECT_EQ(MaxDifference(drawn, AsMeshes(t.host)), 0);
  }
}

// The shipped piping scene, drawn every frame as the window does while a
// finger pipes two strokes across the cake and lifts between them.
TEST_F(LinePictureTest, APipedCakeLooksAsItsMeshes) {
  GameRun run("2.SCreaming", {}, "shipped");
  run.Frames(5);
  Camera* cam = Camera::Main();
  // Held by its picture, moved so that its tip goes where the cream should.
  const Vec3 grab = ObjectRef::Find("PipingBagPicture").Position();
  const Vec3 tipToGrab = grab - ObjectRef::Find("Tip").Position();
  gl::FrameStats stats;
  auto frame = [&](bool down, Vec3 tip) {
    run.host.input().SetPointer(down, cam->WorldToScreen(tip + tipToGrab));
    run.Frames(1);
    Render(run.host, &stats);
  };
  for (float y : {-1.45f, -1.2f}) {
    frame(true, ObjectRef::Find("Tip").Position());
    for (int i = 0; i <= 150; ++i) {
      float t = float(i) / 150;
      frame(true, {-1.0f + 1.8f * (t < 0.5f ? 2 * t : 2 - 2 * t), y + 0.08f * std::sin(t * 30), 0});
    }
    for (int i = 0; i < 30; ++i) frame(false, {0.2f, y, 0});
  }
  ObjectRef lines = ObjectRef::Find("Lines");
  ASSERT_TRUE(lines);
  EXPECT_GE(lines.ChildCount(), 2) << "two strokes piped";
  gl::Image kept = Render(run.host, &stats);
  EXPECT_GE(stats.linePictures, 1);
  gl::Image meshes = AsMeshes(run.host);
  EXPECT_EQ(MaxDifference(kept, meshes), 0) << Differ(kept, meshes) << " pixels differ";
}

}  // namespace
}  // namespace dk::test

#endif  // DK_HAVE_SDL
