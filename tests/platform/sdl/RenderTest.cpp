/*
 * Draws small scenes with the offscreen presenter of RenderTest and judges the pixels read back. A
 * test loads a scene or builds one in a host, runs at least one frame, and calls Render, which
 * draws the state as it stands; changes made to components after that show in the next Render
 * without another frame. Looks are checked by probing world points, at 100 px to the unit. Caching
 * and batching are checked by comparing whole images, by FrameStats or by counting log entries.
 * The sprite library and the SVG size reader are also called directly.
 */
#ifdef DK_HAVE_SDL

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/gl/SpriteLibrary.hpp"
#include "platform/render/Sprites.hpp"
#include "platform/sdl/RenderFixture.hpp"
#include "platform/toolkit/Toolkit.hpp"
#include "platform/ui/UI.hpp"

namespace dk::test {
namespace {

// Inside and outside sprites are probed at matching points around their masks, so that what one
// shows the other must hide. The order 5 and 6 probes pin the upper end of a mask's sorting range
// as inclusive.
TEST_F(RenderTest, MasksShowInsideAndOutsideAsTheirRangeSays) {
  TestHost t("Masks", "render");
  t.Frames(1);
  gl::Image img = Render(t.host);
  // The probes turn world units into pixels by the image's size, so a wrong size would make the
  // failures below misleading.
  ASSERT_EQ(img.w, 600);
  ExpectPixels(img, {
                        {"inside sprite within the circle", 0, 2, kRed},
                        {"inside sprite beyond the circle", 1.3f, 2, kWhite},
                        {"inside sprite near its corner", -1.4f, 3.4f, kWhite},
                        {"unmasked sprite over the mask", 0.7f, 2, kGreen},
                        {"outside sprite within the circle", 0, -2, kWhite},
                        {"outside sprite beyond the circle", 1.3f, -2, kBlue},
                        {"outside sprite near its corner", -1.4f, -3.4f, kBlue},
                        {"order 5 is inside the range [0, 5]", -1.8f, -0.2f, kRed},
                        {"... and clipped by that mask", -2.5f, 0.5f, kWhite},
                        {"order 6 is beyond the range: unclipped", 1.8f, -0.2f, kBlue},
                        {"an inactive mask clips nothing", -2, 3.6f, kBlue},
                    });
}

// Everything here changes after the frame has run, so the render must read the live components.
// The bottom sprite's results are the reverse of those in the test above.
TEST_F(RenderTest, MaskFollowsItsObjectAndInteractionChanges) {
  TestHost t("Masks", "render");
  t.Frames(1);
  ObjectRef::Find("TopMask").SetPosition({0.6f, 2, 0});
  ObjectRef::Find("Inside").Get<SpriteRenderer>().maskInteraction = MaskInteraction::None;
  ObjectRef::Find("Outside").Get<SpriteRenderer>().maskInteraction =
      MaskInteraction::VisibleInsideMask;
  gl::Image img = Render(t.host);
  ExpectPixels(img, {
                        {"no interaction: the whole square", 1.3f, 2, kRed},
                        {"no interaction: the whole square", -1.4f, 3.4f, kRed},
                        {"now inside: the circle shows", 0, -2, kBlue},
                        {"now inside: beyond the circle hides", 1.3f, -2, kWhite},
                    });
}

// The circle has radius 1 and the square reaches 2 units each way, so (1.6, 0) lies outside the
// bite but still on the candy.
TEST_F(RenderTest, ToolkitSpritesCanBeCutByAMask) {
  TestHost t("Empty", "render");
  ObjectRef bite = t.host.world().Create("Bite");
  auto& mask = bite.AddComponent<SpriteMask>();
  mask.sprite = "shapes/circle";
  mask.size = {2, 2};
  ObjectRef candy = t.host.world().Create("Candy");
  auto& tk = candy.AddComponent<ToolkitSprite>();
  tk.collection = "shapes";
  tk.spriteName = "square";
  tk.size = {4, 4};
  tk.color = {1, 1, 0, 1};
  tk.maskInteraction = MaskInteraction::VisibleOutsideMask;
  t.Frames(1);
  gl::Image img = Render(t.host);
  ExpectPixels(img,
               {{"the bite takes the middle", 0, 0, kWhite}, {"the rest stays", 1.6f, 0, kYellow}});
}

// The probes come in pairs: one where two sprites overlap, which shows who wins, and one where the
// loser is alone, which shows that it was drawn at all. Blue at half opacity over white leaves 255
// * 0.5, about 128, in red and green.
TEST_F(RenderTest, SortingOrderThenDepthTintAndTransforms) {
  TestHost t("Layers", "render");
  t.Frames(1);
  gl::Image img = Render(t.host);
  ExpectPixels(
      img, {
               {"higher order on top, though farther in file and nearer in z", -0.5f, 2.5f, kGreen},
               {"lower order where it is alone", -1.5f, 2.5f, kRed},
               {"same order: nearer on top though listed first", -0.5f, -0.5f, kYellow},
               {"same order: the farther where alone", 0.5f, -0.5f, kBlue},
               {"half-transparent blue over white", 2, -3, {128, 128, 255}},
               {"inactive object draws nothing", -2, -3, kWhite},
               {"disabled renderer draws nothing", 0, -3, kWhite},
               {"toolkit sprite", -2, 4, kGreen},
               {"child placed and scaled by its parent", 2.8f, 1.9f, {255, 128, 0}},
               {"beside the child", 1.9f, 1.5f, kWhite},
           });
}

TEST_F(RenderTest, MissingSpriteWarnsOnceAndDrawsAPlaceholder) {
  TestHost t("Layers", "render");
  t.Frames(1);
  // The extra render gives a repeated warning the chance to appear; the count below must still be
  // one.
  Render(t.host);
  gl::Image img = Render(t.host);
  // The placeholder's checks are pink and white inside a dark frame.
  ExpectPixels(img, {{"placeholder's corner check", 1.72f, 4.28f, {255, 105, 180}},
                     {"placeholder's corner check", 1.72f, 3.28f, {255, 105, 180}}});
  int warnings = 0;
  for (const LogEntry& e : t.host.log().Entries())
    if (e.text.find("missing sprite \"shapes/nothing-here\"") != std::string::npos) ++warnings;
  EXPECT_EQ(warnings, 1);
}

// Sprite names stay inside sprites/ (a sprite waits where the escaping names
// point), and a huge design is rasterised at a capped size, same world size.
TEST_F(RenderTest, SpriteNamesStayInsideAndHugeDesignsAreCapped) {
  // The library is used on its own here, and its warnings are read from this host's log.
  TestHost t;
  t.host.log().echo = false;
  namespace fs = std::filesystem;
  fs::path root = fs::temp_directory_path() / ("dk-sprites-" + std::to_string(::getpid()));
  const char* small =
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40"><rect width="40" height="40" fill="#f00"/></svg>)";
  // A real file waits at the places the escaping names lead to: two steps up from sprites/ is
  // root/a, three steps up is root. A refusal therefore cannot come from the file merely being
  // absent.
  for (const fs::path& dir :
       {root / "outside", root / "a" / "outside", root / "a" / "content" / "sprites" / "ok"}) {
    fs::create_directories(dir);
    std::ofstream(dir / "evil.svg") << small;
  }
  std::ofstream(root / "a" / "content" / "sprites" / "ok" / "huge.svg")
      << R"(<svg xmlns="http://www.w3.org/2000/svg" width="30000" height="30000"><rect width="30000" height="30000" fill="#0f0"/></svg>)";
  gl::SpriteLibrary lib;
  lib.SetContentDir((root / "a" / "content").string());
  // The plain name loads, so the odd spellings of it below fail because of their form.
  EXPECT_FALSE(lib.Get("ok/evil").placeholder);
  for (const char* name :
       {"../../outside/evil", "../../../outside/evil", "ok/../../../outside/evil", "/ok/evil",
        "ok//evil", "ok/./evil", "ok\\evil"}) {
    EXPECT_TRUE(lib.Get(name).placeholder) << name;
    EXPECT_TRUE(t.host.log().ContainsSubstring("is not a name inside sprites/")) << name;
  }
  const gl::SpriteInfo& huge = lib.Get("ok/huge");
  EXPECT_FALSE(huge.placeholder);
  EXPECT_LE(std::max(huge.region.w, huge.region.h), gl::kMaxSpritePixels);
  // World size follows the design, not the capped raster: 30000 px at 100 px to the unit is 300
  // units.
  EXPECT_FLOAT_EQ(huge.worldSize.x, 300);
  EXPECT_TRUE(t.host.log().ContainsSubstring("\"ok/huge\" would be 30000 x 30000 px"));

  // PNG sprites: a real one loads; one whose header claims a huge image is
  // refused before decoding; anything else under a .png name is not read.
  fs::path ok = root / "a" / "content" / "sprites" / "ok";
  // A small real image, 8 x 4 px, to show that the refusals below do not hit PNG files as such.
  SDL_Surface* px = SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(px, nullptr);
  ASSERT_EQ(IMG_SavePNG(px, (ok / "real.png").string().c_str()), 0);
  SDL_FreeSurface(px);
  // A valid IHDR chunk claiming 30000 x 30000 RGBA, and no pixels.
  const unsigned char bomb[] = {0x89, 'P',  'N',  'G',  '\r', '\n', 0x1a, '\n',  // signature
                                0,    0,    0,    13,   'I',  'H',  'D',  'R',   // IHDR
                                0,    0,    0x75, 0x30, 0,    0,    0x75, 0x30,  // 30000 x 30000
                                8,    6,    0,    0,    0,                       // 8-bit RGBA
                                0x66, 0x27, 0xf8, 0xba};                         // its CRC
  // The stream is a temporary that closes at the end of the statement, so the bytes are in the
  // file before the library opens it.
  std::ofstream(ok / "bomb.png", std::ios::binary)
      .write(reinterpret_cast<const char*>(bomb), sizeof bomb);
  std::ofstream(ok / "fake.png", std::ios::binary) << "BM not a png at all";
  const gl::SpriteInfo& real = lib.Get("ok/real");
  EXPECT_FALSE(real.placeholder);
  // 8 px at 100 px to the unit.
  EXPECT_FLOAT_EQ(real.worldSize.x, 0.08f);
  EXPECT_TRUE(lib.Get("ok/bomb").placeholder);
  EXPECT_TRUE(t.host.log().ContainsSubstring("\"ok/bomb\" is 30000 x 30000 px"));
  EXPECT_TRUE(lib.Get("ok/fake").placeholder);
  EXPECT_TRUE(t.host.log().ContainsSubstring("fake.png is not a PNG image"));
  fs::remove_all(root);
}

TEST_F(RenderTest, LinesAreStripsThatTaperFromStartToEndWidth) {
  TestHost t("Empty", "render");
  ObjectRef o = t.host.world().Create("Line");
  auto& line = o.AddComponent<LineRenderer>();
  line.points = {{-2, 0, 0}, {2, 0, 0}};
  line.startWidth = 0.4f;
  line.endWidth = 0.04f;
  line.color = {1, 0, 0, 1};
  ObjectRef local = t.host.world().Create("Local");
  local.SetPosition({0, 2, 0});
  auto& l2 = local.AddComponent<LineRenderer>();
  // With useWorldSpace off the points are relative to the object, so this line is drawn at y = 2.
  l2.useWorldSpace = false;
  l2.points = {{-1, 0, 0}, {1, 0, 0}};
  l2.color = {0, 0, 1, 1};
  t.Frames(1);
  gl::Image img = Render(t.host);
  ExpectPixels(img, {
                        {"on the line", 0, 0, kRed},
                        {"wide at the start", -1.9f, 0.15f, kRed},
                        {"narrow at the end", 1.9f, 0.15f, kWhite},
                        {"beyond the end", 2.2f, 0, kWhite},
                        {"local points follow their object", 0, 2, kBlue},
                        {"local points are not world points", 0, 0.3f, kWhite},
                    });
}

// A line keeps its mesh between frames only while nothing about it changes.
TEST_F(RenderTest, ALineThatGrowsMovesOrChangesIsDrawnAnew) {
  TestHost t("Empty", "render");
  ObjectRef o = t.host.world().Create("Line");
  auto& line = o.AddComponent<LineRenderer>();
  line.useWorldSpace = false;
  line.points = {{-2, 0, 0}, {0, 0, 0}};
  line.startWidth = line.endWidth = 0.3f;
  line.color = {1, 0, 0, 1};
  t.Frames(1);
  Render(t.host);
  Render(t.host);  // the same line again, from the cache
  // A point is added in place, with no call that tells the renderer: it has to notice the growth
  // by itself.
  line.points.push_back({0, 2, 0});
  ExpectPixels(Render(t.host), {{"the first part", -1, 0, kRed}, {"the new part", 0, 1, kRed}});
  // The points stay the same and the object moves, so the upright part goes from x = 0 to x = 1.
  o.SetPosition({1, 0, 0});
  ExpectPixels(Render(t.host),
               {{"moved with its object", 1, 1, kRed}, {"not left behind", 0, 1, kWhite}});
  line.color = {0, 0, 1, 1};
  // The end width alone grows, to 1.2. The probe at (1.4, 1.8) is 0.4 from the line's middle,
  // beyond the old reach of 0.15 and within the new one of about 0.58.
  line.endWidth = 1.2f;
  ExpectPixels(Render(t.host),
               {{"a new colour", -0.5f, 0, kBlue}, {"a new width", 1.4f, 1.8f, kBlue}});
}

// A stroke piped a point a frame is drawn, frame by frame, from the end it
// grew by: its last frame must be pixel for pixel the whole line drawn anew.
TEST_F(RenderTest, AGrowingLineDrawsExactlyAsTheWholeLine) {
  TestHost t("Empty", "render");
  auto& line = t.host.world().Create("Line").AddComponent<LineRenderer>();
  line.startWidth = line.endWidth = 0.4f;
  // At 0.8 opacity a piece drawn twice or left out would change the colour, which an opaque line
  // could hide.
  line.color = {0.9f, 0.3f, 0.5f, 0.8f};
  t.Frames(1);
  for (int i = 0; i < 400; ++i) {
    float a = float(i) * 0.05f;
    // Gentle waves with a sharp turn now and then.
    line.points.push_back(
        {2.5f * std::sin(a * 0.7f), 3.5f * std::cos(a * 0.3f) + (i % 50 == 25 ? 0.5f : 0), 0});
    // Rendering after each point makes the mesh grow in 400 small steps instead of being built in
    // one go.
    Render(t.host);
  }
  gl::Image grown = Render(t.host);
  line.color = {0, 0, 1, 1};  // another style: the mesh is made whole again
  // This render is needed: without it the colour would be back before the renderer ever saw it
  // differ, and the grown mesh could be compared with itself.
  Render(t.host);
  line.color = {0.9f, 0.3f, 0.5f, 0.8f};
  gl::Image whole = Render(t.host);
  EXPECT_EQ(Differ(grown, whole), 0u);
  // Two blank images would also be equal, so the line's pixels are counted. Its green channel over
  // white is about 112, well below the 200 used as the limit.
  size_t painted = 0;
  for (int y = 0; y < whole.h; ++y)
    for (int x = 0; x < whole.w; ++x) painted += whole.At(x, y)[1] < 200;
  EXPECT_GT(painted, 20000u) << "the line is drawn";
}

// The cream line: round caps and joins at any turn, no spikes, and clipped to
// a mask when it asks to be.
TEST_F(RenderTest, LinesHaveRoundCapsAndJoinsAndCanStayInsideAMask) {
  // The strokes are 0.4 wide, so caps and joins have radius 0.2. The point (-2.17, 3.17) is 0.24
  // from the line's start: a square cap would cover it, a round one does not. The zig-zag probes
  // sit 0.15 above its corners, inside that radius.
  TestHost t("Empty", "render");
  auto make = [&](const char* name, std::vector<Vec3> pts, Color col) -> LineRenderer& {
    auto& l = t.host.world().Create(name).AddComponent<LineRenderer>();
    l.points = std::move(pts);
    l.startWidth = l.endWidth = 0.4f;
    l.color = col;
    return l;
  };
  // A hairpin: right, then sharply back down-left.
  make("Hairpin", {{-2, 3, 0}, {0, 3, 0}, {-2, 2.4f, 0}}, {1, 0, 0, 1});
  // A gentle zig-zag sampled like a fast finger (few, far points).
  make("Zigzag", {{-2, 1, 0}, {-1, 1.3f, 0}, {0, 1, 0}, {1, 1.3f, 0}, {2, 1, 0}}, {0, 0, 1, 1});
  // Inside a 2 x 2 mask at (0, -2) only.
  auto& masked = make("Masked", {{-2.5f, -2, 0}, {2.5f, -2, 0}}, {0, 1, 0, 1});
  masked.maskInteraction = MaskInteraction::VisibleInsideMask;
  ObjectRef maskObj = t.host.world().Create("Mask");
  maskObj.SetPosition({0, -2, 0});
  // The mask spans x from -1 to 1, so the probes at -1.6 and 1.6 are on the line but outside the
  // mask.
  maskObj.AddComponent<SpriteMask>().size = {2, 2};
  t.Frames(1);
  gl::Image img = Render(t.host);
  ExpectPixels(img, {
                        {"round start cap", -2.15f, 3, kRed},
                        {"cap is round, not square", -2.17f, 3.17f, kWhite},
                        {"outer side of the hairpin is round", 0.17f, 3, kRed},
                        {"no spike past the hairpin", 0.35f, 2.9f, kWhite},
                        {"zig-zag corner filled", -1, 1.45f, kBlue},
                        {"zig-zag inner corner", 0, 1.15f, kBlue},
                        {"inside the mask", 0, -2, kGreen},
                        {"outside the mask", -1.6f, -2, kWhite},
                        {"outside the mask, other end", 1.6f, -2, kWhite},
                    });
}

// Counts pixels that are not the white background.
int Inked(const gl::Image& img) {
  // The limit of 240 lets nearly white pixels count as background.
  int n = 0;
  for (size_t i = 0; i < img.rgba.size(); i += 4)
    if (img.rgba[i] < 240 || img.rgba[i + 1] < 240 || img.rgba[i + 2] < 240) ++n;
  return n;
}

// An unknown preset name is in the list on purpose: it must show sparks and stop just as the named
// ones do.
TEST_F(RenderTest, EveryParticlePresetShowsWhilePlayingAndNotAfter) {
  for (const char* preset : {"burst", "stream", "confetti", "crumbs", "no-such-preset"}) {
    SCOPED_TRACE(preset);
    TestHost t("Empty", "render");
    ObjectRef o = t.host.world().Create("Sparks");
    auto& e = o.AddComponent<ParticleEmitter>();
    e.preset = preset;
    e.color = {1, 0, 0, 1};
    e.duration = 0.5f;
    e.Play();
    t.Frames(12);  // 0.2 s: every preset has sparks in flight
    gl::Image during = Render(t.host);
    // Red sparks on white are found by their low green and blue. Asking for more than 20 pixels
    // keeps the distance check below from passing on an empty picture.
    EXPECT_GT(Inked(during), 20);
    // Sparks fly from the emitter, not from anywhere else.
    for (int y = 0; y < during.h; y += 3)
      for (int x = 0; x < during.w; x += 3) {
        const uint8_t* p = during.At(x, y);
        bool ink = p[0] < 240 || p[1] < 240 || p[2] < 240;
        // Back from pixels to world units: the emitter sits at the image's centre, pixel (300,
        // 450), with y turned over.
        float dx = float(x - 300) / 100, dy = float(450 - y) / 100;
        if (ink) {
          ASSERT_LT(dx * dx + dy * dy, 1.5f * 1.5f) << "spark at pixel " << x << "," << y;
        }
      }
    // 12 + 120 frames are 2.2 s, past the 0.5 + 1 = 1.5 s at which the emitter has ended.
    t.Frames(120);  // past duration + 1 s the emitter has stopped
    EXPECT_FALSE(e.IsPlaying());
    EXPECT_EQ(Inked(Render(t.host)), 0);
  }
}

// The Showcase scene is checked three times: as loaded, with the title's text and room changed,
// and with the list scrolled and the bar emptied. Clipped items are tested for not having the item
// colour, whatever is behind them.
TEST_F(RenderTest, UiFillTextAndScrollClipping) {
  TestHost t("Showcase", "render");
  t.Frames(1);
  gl::Image img = Render(t.host);
  Rgb green{0x7a, 0xd6, 0x7a}, ink{0x3b, 0x2a, 0x3a}, item{0x6a, 0x5a, 0xcd};
  ExpectPixels(img, {
                        {"filled part of the bar", -1.5f, -4.1f, green},
                        {"unfilled part shows the bar behind", 1.2f, -4.1f, ink},
                        {"first list item inside the view", 1.8f, -2.6f, item},
                    });
  EXPECT_FALSE(PixelAt(img, 1.8f, -3.45f).Near(item)) << "the second item is clipped";
  EXPECT_FALSE(PixelAt(img, 1.8f, -4.25f).Near(item)) << "the third item is clipped";
  // The title's glyphs are dark ink on the light background.
  int dark = 0;
  // Steps of one pixel across and two down. The wide tolerance of 40 takes in glyph edges that
  // blend a little into the background.
  for (float x = -2; x <= 2; x += 0.01f)
    for (float y = 3.8f; y <= 4.2f; y += 0.02f)
      if (PixelAt(img, x, y).Near(ink, 40)) ++dark;
  EXPECT_GT(dark, 200);

  // A title too long for its room is drawn smaller, inside it (a longer language).
  auto inkSpan = [&](const gl::Image& frame) {
    // The start values are crossed over, so a frame without ink gives a span of -18 and fails the
    // lower limits below instead of passing as narrow.
    float left = 9, right = -9;
    for (float x = -3; x < 3; x += 0.01f)
      for (float y = 3.7f; y <= 4.3f; y += 0.02f)
        if (PixelAt(frame, x, y).Near(ink, 40))
          left = std::min(left, x), right = std::max(right, x);
    return right - left;
  };
  auto& title = ObjectRef::Find("Title").Get<UIText>();
  title.text = "Dessert Kitchen Dessert Kitchen";
  EXPECT_GT(inkSpan(Render(t.host)), 4.5f) << "unbounded, the long title runs wide";
  title.maxWidth = 3;
  // Both limits matter: at most 3 shows that the title fits, more than 2.5 that it was not shrunk
  // further than needed.
  const float fitted = inkSpan(Render(t.host));
  EXPECT_LE(fitted, 3.0f);
  EXPECT_GT(fitted, 2.5f) << "it shrinks only as far as it must";
  title.text = "Dessert Kitchen";
  title.maxWidth = 0;

  // Scrolling is the content's move (the game's scroll script does it).
  ObjectRef::Find("Items").SetLocalPosition({0, 1.6f, 0});
  // The image is drawn again after the move; the items change places while the clipping view stays
  // where it was.
  img = Render(t.host);
  ExpectPixels(img, {{"the third item scrolled into view", 1.3f, -2.6f, item}});
  EXPECT_FALSE(PixelAt(img, 1.8f, -1.8f).Near(item)) << "the first item is clipped above";

  ObjectRef::Find("BarFill").Get<UIImage>().SetFillAmount(0);
  img = Render(t.host);
  // With the fill gone, the bar behind it shows at the point that was green before.
  ExpectPixels(img, {{"empty fill draws nothing", -1.5f, -4.1f, ink}});
}

// The label font is the content's own: content without one draws no text
// (warned once) rather than borrowing a font from the system.
TEST_F(RenderTest, LabelsUseOnlyTheContentsFont) {
  namespace fs = std::filesystem;
  fs::path root = fs::temp_directory_path() / ("dk-nofont-" + std::to_string(::getpid()));
  fs::create_directories(root);
  for (const char* part : {"build.json", "scenes", "sprites"})  // all but fonts/
    fs::copy(fs::path(Fixture("render")) / part, root / part, fs::copy_options::recursive);
  HostConfig config;
  config.contentDir = root.string();
  // A host of its own, since the content folder is the copy made above; it needs its build order
  // and scene loaded by hand.
  Host host(config);
  host.log().echo = false;
  host.LoadBuildOrder();
  host.LoadSceneNow("Showcase");
  host.RunFrames(1, 1.0f / 60);
  // Drawn once before the checked image, so that a warning given per frame would be counted twice.
  Render(host);
  gl::Image img = Render(host);
  Rgb ink{0x3b, 0x2a, 0x3a};
  int dark = 0;
  for (float x = -2; x <= 2; x += 0.01f)
    for (float y = 3.8f; y <= 4.2f; y += 0.02f)
      if (PixelAt(img, x, y).Near(ink, 40)) ++dark;
  // The same probes find more than 200 dark points when the font is present, so zero here means
  // that no title was drawn.
  EXPECT_EQ(dark, 0) << "the title was drawn with a font from outside the content";
  int warnings = 0;
  // The warning must name the path inside this content folder, which shows where the font was
  // looked for.
  for (const LogEntry& e : host.log().Entries())
    warnings += e.text.find("the content has no label font (" + root.string() +
                            "/fonts/label.ttf)") != std::string::npos;
  EXPECT_EQ(warnings, 1);
  fs::remove_all(root);
}

// The sprites form a 20 x 20 grid with gaps, one depth and one sorting order. Nothing overlaps, so
// they can be drawn in two groups without changing the picture.
TEST_F(RenderTest, SpritesOfOneAtlasBatchAndMasksOnlyAddTheirPasses) {
  TestHost t("Empty", "render");
  for (int i = 0; i < 400; ++i) {
    ObjectRef o = t.host.world().Create("sprite");
    o.SetPosition({float(i % 20) * 0.3f - 3, float(i / 20) * 0.4f - 4, 0});
    auto& r = o.AddComponent<SpriteRenderer>();
    r.sprite = "shapes/square";
    r.size = {0.2f, 0.2f};
    // Every other sprite is masked: equal places group by mask state.
    if (i % 2) r.maskInteraction = MaskInteraction::VisibleInsideMask;
  }
  ObjectRef m = t.host.world().Create("Mask");
  m.AddComponent<SpriteMask>().sprite = "shapes/circle";
  t.Frames(1);
  gl::FrameStats stats;
  Render(t.host, &stats);
  // The 400 sprites plus two for the mask, which is put in place and taken out again.
  EXPECT_EQ(stats.items, 402);
  EXPECT_LE(stats.drawCalls, 4) << "mask in, plain sprites, masked sprites, mask out";
}

TEST_F(RenderTest, ScreenshotIsThePngOfTheFrame) {
  TestHost t("Masks", "render");
  t.Frames(1);
  auto dir = std::filesystem::temp_directory_path() / ("dk-shot-" + std::to_string(getpid()));
  // Neither folder exists yet, so saving has to create both.
  std::string path = (dir / "nested" / "masks.png").string();
  ASSERT_TRUE(presenter().SaveScreenshot(t.host, path));
  SDL_Surface* s = IMG_Load(path.c_str());
  ASSERT_NE(s, nullptr) << IMG_GetError();
  // The PNG may load in another pixel format; RGBA32 gives the byte order that gl::Image and the
  // probes use.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  ASSERT_NE(rgba, nullptr);
  EXPECT_EQ(rgba->w, 600);
  EXPECT_EQ(rgba->h, 900);
  gl::Image img;
  img.w = rgba->w;
  img.h = rgba->h;
  for (int y = 0; y < img.h; ++y) {
    // Rows are found by pitch, which can be larger than four bytes a pixel, and copied without any
    // padding.
    auto* row = static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch;
    img.rgba.insert(img.rgba.end(), row, row + img.w * 4);
  }
  SDL_FreeSurface(rgba);
  // Points above and below the middle show that the saved image is not upside down.
  ExpectPixels(img, {{"top of the image is the top of the world", 0, 2, kRed},
                     {"and the bottom the bottom", 1.3f, -2, kBlue}});
  std::filesystem::remove_all(dir);
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "drawing offscreen never opens an audio device";
}

// Width and height on the root element win over the viewBox, as in 300 x 200 against 30 x 20.
// Percentages are no size of their own, so the viewBox is used instead. A stroke-width must not be
// read as the width, nor an inner rect's size as the root's.
TEST(SvgDesignSize, ReadsTheRootElement) {
  struct Case {
    const char* svg;
    bool ok;
    float w, h;
  } cases[] = {
      {R"(<svg xmlns="x" width="300" height="200" viewBox="0 0 30 20">)", true, 300, 200},
      {R"(<svg width='64px' height='32px'>)", true, 64, 32},
      {R"(<?xml version="1.0"?><svg viewBox="0 0 120 80"><rect width="5" height="5"/>)", true, 120,
       80},
      {R"(<svg width="100%" height="100%" viewBox="0,0,50,40">)", true, 50, 40},
      {R"(<svg stroke-width="3" width="10" height="20">)", true, 10, 20},
      {R"(<svg><rect width="5" height="5"/></svg>)", false, 0, 0},
      {"not an svg", false, 0, 0},
  };
  for (const Case& c : cases) {
    float w = 0, h = 0;
    EXPECT_EQ(gl::SvgDesignSize(c.svg, w, h), c.ok) << c.svg;
    // The sizes are compared only on success; a failed read promises nothing about them.
    if (c.ok) {
      EXPECT_FLOAT_EQ(w, c.w) << c.svg;
      EXPECT_FLOAT_EQ(h, c.h) << c.svg;
    }
  }
}

}  // namespace
}  // namespace dk::test

#endif  // DK_HAVE_SDL
