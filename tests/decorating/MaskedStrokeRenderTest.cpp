// A painted stroke is clipped by the shape's sprite mask, so painting never
// spills past the shape; the same stroke unmasked draws its whole length.
#ifdef DK_HAVE_SDL

#include "platform/render/Sprites.hpp"
#include "platform/sdl/RenderFixture.hpp"

namespace dk::test {

TEST_F(RenderTest, MaskedStrokeDrawsOnlyInsideTheMask) {
  TestHost t("Empty", "render");
  ObjectRef mask = t.host.world().Create("ShapeMask");
  mask.AddComponent<SpriteMask>().sprite = "shapes/circle";  // 2 units across
  ObjectRef stroke = t.host.world().Create("Stroke");
  auto& line = stroke.AddComponent<LineRenderer>();
  line.points = {{-2.5f, 0, 0}, {2.5f, 0, 0}};
  line.startWidth = line.endWidth = 0.3f;
  line.color = {1, 0, 0, 1};
  line.maskInteraction = MaskInteraction::VisibleInsideMask;
  ObjectRef whole = t.host.world().Create("WholeStroke");
  auto& line2 = whole.AddComponent<LineRenderer>();
  line2.points = {{-2.5f, 2, 0}, {2.5f, 2, 0}};
  line2.startWidth = line2.endWidth = 0.3f;
  line2.color = {0, 0, 1, 1};
  t.Frames(1);
  gl::Image img = Render(t.host);
  ExpectPixels(img, {
                        {"stroke inside the mask", 0, 0, kRed},
                        {"stroke near the mask's edge", 0.9f, 0, kRed},
                        {"stroke past the mask", 1.2f, 0, kWhite},
                        {"stroke far past the mask", -2.2f, 0, kWhite},
                        {"an unmasked stroke draws everywhere", -2.2f, 2, kBlue},
                    });
}

}  // namespace dk::test

#endif  // DK_HAVE_SDL
