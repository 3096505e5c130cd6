// The album's photo as the renderer takes it: only the subjects and what is
// under them, cut to their pictures' rectangle at twice the design size, over
// the camera's background; what overlaps them but is not theirs stays out.
#ifdef DK_HAVE_SDL

#include "platform/host/Presenter.hpp"
#include "platform/render/Sprites.hpp"
#include "platform/sdl/RenderFixture.hpp"
#include "platform/services/AlbumPhoto.hpp"

namespace dk::test {
namespace {

TEST_F(RenderTest, AnAlbumPhotoShowsOnlyItsSubjectsCutToTheirPictures) {
  TestHost t("Layers", "render");
  t.Frames(1);
  // Near: yellow, 2 × 2 at (-1, -0.5); Far (blue, behind it) covers x 0..1 too.
  ObjectRef near = ObjectRef::Find("Near");
  Presenter* before = GetPresenter();
  SetPresenter(&presenter());
  std::string name = TakeAlbumPhoto("layers", {near});
  SetPresenter(before);
  ASSERT_FALSE(name.empty());

  std::string png;
  ASSERT_TRUE(t.host.album().Read(name, png));
  gl::Image img;
  ASSERT_TRUE(gl::GetDecoders().Png(png, img));
  const int side = int((2 + 2 * kPhotoMargin) * 200 + 0.5f);  // 200 px a unit
  EXPECT_NEAR(img.w, side, 2);
  EXPECT_NEAR(img.h, side, 2);
  auto at = [&](float fx, float fy) {
    const uint8_t* p = img.At(int(fx * float(img.w - 1)), int(fy * float(img.h - 1)));
    return Rgb{p[0], p[1], p[2]};
  };
  EXPECT_TRUE(at(0.5f, 0.5f).Near({255, 255, 0})) << "the subject fills the middle";
  EXPECT_TRUE(at(0.2f, 0.8f).Near({255, 255, 0}));
  // The margin beside it, where Far is drawn on screen: the background only.
  EXPECT_TRUE(at(0.99f, 0.5f).Near(kWhite)) << at(0.99f, 0.5f);
  EXPECT_TRUE(at(0.01f, 0.01f).Near(kWhite)) << at(0.01f, 0.01f);
  EXPECT_FALSE(t.host.log().ContainsSubstring("keeping a placeholder"));

  // The next frame draws everything again.
  gl::Image frame = Render(t.host);
  ExpectPixels(frame, {{"Far is drawn on screen", 0.5f, -0.5f, kBlue}});
}

}  // namespace
}  // namespace dk::test

#endif  // DK_HAVE_SDL
