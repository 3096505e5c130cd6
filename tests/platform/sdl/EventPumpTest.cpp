/*
 * Feeds hand-built SDL events to sdl::EventPump and checks where they end up: in the host's Input,
 * in the flags of a DesktopActions, or in an open ad. No window is opened; the drawable's size
 * comes from SetDrawable or is left as the pump starts with it. The tests read the pointer after
 * Input::BeginFrame, once the events handled so far have become that frame's down, held and up
 * states. Positions go in with y running down and come out with y running up.
 */
#ifdef DK_HAVE_SDL

#include <gtest/gtest.h>

#include "platform/gl/Overlays.hpp"
#include "platform/sdl/EventPump.hpp"
#include "support/TestHost.hpp"

namespace dk::test {
namespace {

// SDL_Event is a union, so motion and button events must fill different members. `which` names the
// device: SDL_TOUCH_MOUSEID there marks a mouse event that SDL made up from a touch.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
  } else {
    e.button.x = x;
    e.button.y = y;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = which;
  }
  return e;
}

// SDL gives finger positions as fractions of the window, 0 to 1, where the mouse has pixels.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode k, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = k;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

// The wanted areas are the largest 2:3 rectangles that fit. In 1000 x 900 the height limits: the
// width is 900 * 2 / 3 = 600, which leaves (1000 - 600) / 2 = 200 at each side. In 600 x 1200 the
// width limits, with 150 left above and below. A window without width gives an empty area.
TEST(Letterbox, KeepsTwoByThreeCentred) {
  struct Case {
    int w, h;
    sdl::Letterbox want;
  } cases[] = {
      {600, 900, {0, 0, 600, 900}},    {1000, 900, {200, 0, 600, 900}},
      {600, 1200, {0, 150, 600, 900}}, {1200, 1800, {0, 0, 1200, 1800}},
      {0, 900, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    sdl::Letterbox b = sdl::FitPortrait(c.w, c.h);
    EXPECT_EQ(b.x, c.want.x) << c.w << "x" << c.h;
    EXPECT_EQ(b.y, c.want.y) << c.w << "x" << c.h;
    EXPECT_EQ(b.w, c.want.w) << c.w << "x" << c.h;
    EXPECT_EQ(b.h, c.want.h) << c.w << "x" << c.h;
  }
}

TEST(EventPump, MouseBecomesThePointerInGameAreaPixelsFromTheBottomLeft) {
  TestHost t("Empty", "render");
  sdl::EventPump pump;
  pump.SetDrawable(1000, 900, 1);  // bars of 200 px left and right
  sdl::DesktopActions act;
  pump.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 500, 100), t.host, act);
  t.host.input().BeginFrame();
  EXPECT_TRUE(t.host.input().pointer().down);
  // The left bar comes off x (500 - 200 = 300) and y is turned over (900 - 100 = 800).
  EXPECT_EQ(t.host.input().pointer().position, (Vec2{300, 800}));
  EXPECT_EQ(t.host.input().screenSize, (Vec2{600, 900}));
  pump.Handle(Mouse(SDL_MOUSEMOTION, 260, 850), t.host, act);
  pump.Handle(Mouse(SDL_MOUSEBUTTONUP, 260, 850), t.host, act);
  t.host.input().BeginFrame();
  EXPECT_TRUE(t.host.input().pointer().up);
  EXPECT_EQ(t.host.input().pointer().position, (Vec2{60, 50}));

  // High-DPI: window coordinates are half the drawable's pixels.
  pump.SetDrawable(1200, 1800, 2);
  // The scale of 2 applies before the flip: (300, 450) is drawable pixel (600, 900), and 1800 -
  // 900 = 900. The drawable is exactly 2:3, so there are no bars to subtract.
  EXPECT_EQ(pump.ToGame(300, 450), (Vec2{600, 900}));
  EXPECT_FALSE(act.quit || act.toggleDebug || act.screenshot);
}

TEST(EventPump, FirstFingerDrivesThePointerAndTouchMadeMouseEventsAreDropped) {
  TestHost t("Empty", "render");
  sdl::EventPump pump;
  pump.SetDrawable(600, 900, 1);
  sdl::DesktopActions act;
  Input& in = t.host.input();
  pump.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID), t.host, act);
  in.BeginFrame();
  EXPECT_FALSE(in.pointer().held) << "the touch's mouse twin does not press";

  // Finger 7 comes first and owns the pointer until it lifts: 0.5 * 600 = 300, and 900 - 0.25 *
  // 900 = 675.
  pump.Handle(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f), t.host, act);
  pump.Handle(Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f), t.host, act);  // a second finger
  in.BeginFrame();
  EXPECT_TRUE(in.pointer().down);
  EXPECT_EQ(in.pointer().position, (Vec2{300, 675}));
  pump.Handle(Finger(SDL_FINGERMOTION, 8, 0.1f, 0.1f), t.host, act);
  pump.Handle(Finger(SDL_FINGERUP, 8, 0.1f, 0.1f), t.host, act);
  in.BeginFrame();
  EXPECT_TRUE(in.pointer().held) << "the second finger neither moves nor lifts the pointer";
  EXPECT_EQ(in.pointer().position, (Vec2{300, 675}));
  pump.Handle(Finger(SDL_FINGERMOTION, 7, 0.25f, 0.5f), t.host, act);
  // The move and the lift fall in one frame, so the release must be reported at the new place,
  // (150, 450).
  pump.Handle(Finger(SDL_FINGERUP, 7, 0.25f, 0.5f), t.host, act);
  in.BeginFrame();
  EXPECT_TRUE(in.pointer().up);
  EXPECT_EQ(in.pointer().position, (Vec2{150, 450}));
}

TEST(EventPump, KeysAndWindow) {
  TestHost t("Empty", "render");
  sdl::EventPump pump;
  Input& in = t.host.input();
  for (SDL_Keycode back : {SDLK_ESCAPE, SDLK_AC_BACK}) {
    // Fresh flags for each key, apart from those checked after the loop.
    sdl::DesktopActions act;
    pump.Handle(Key(SDL_KEYDOWN, back), t.host, act);
    in.BeginFrame();
    EXPECT_TRUE(in.BackKeyDown()) << back;
    // An auto-repeat arriving before the release must not leave the key held.
    pump.Handle(Key(SDL_KEYDOWN, back, true), t.host, act);
    pump.Handle(Key(SDL_KEYUP, back), t.host, act);
    in.BeginFrame();
    EXPECT_FALSE(in.BackKeyHeld()) << back;
  }
  sdl::DesktopActions act;
  // The flags gather over several Handle calls: F12 must not clear what F3 set.
  pump.Handle(Key(SDL_KEYDOWN, SDLK_F3), t.host, act);
  pump.Handle(Key(SDL_KEYDOWN, SDLK_F12), t.host, act);
  EXPECT_TRUE(act.toggleDebug);
  EXPECT_TRUE(act.screenshot);
  EXPECT_FALSE(act.quit);
  SDL_Event close{};
  close.type = SDL_WINDOWEVENT;
  close.window.event = SDL_WINDOWEVENT_CLOSE;
  pump.Handle(close, t.host, act);
  EXPECT_TRUE(act.quit);
}

TEST(EventPump, AnOpenAdTakesPressesAndItsCloseBoxClosesIt) {
  TestHost t("Empty", "render");
  AdMediation& ads = t.host.ads();
  ads.Initialize();
  int closed = 0;
  ads.ShowInterstitial([&](const std::string&) { ++closed; });
  ASSERT_TRUE(ads.InterstitialShowing());
  sdl::EventPump pump;
  sdl::DesktopActions act;
  // The box is measured with y up, as the game area is, so its centre is turned over for SDL. It
  // is sized for 600 x 900, which the pump's starting layout has to match, as SetDrawable is not
  // called here.
  gl::PixelRect box = gl::CloseBox(600, 900);
  // SDL y runs down from the top of the window.
  int cx = int(box.x + box.w / 2), cy = int(900 - (box.y + box.h / 2));

  pump.Handle(Mouse(SDL_MOUSEBUTTONDOWN, cx, cy), t.host, act);
  pump.Handle(Mouse(SDL_MOUSEBUTTONUP, cx, cy), t.host, act);
  t.host.input().BeginFrame();
  EXPECT_FALSE(t.host.input().pointer().down) << "the game behind the ad gets nothing";
  EXPECT_TRUE(ads.InterstitialShowing()) << "the close box is not there yet";

  // Moves the ad's own clock on by the full waiting time, after which the close box works.
  ads.Advance(ads.closeAfterSeconds);
  pump.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 300, 450), t.host, act);
  pump.Handle(Mouse(SDL_MOUSEBUTTONUP, 300, 450), t.host, act);
  EXPECT_TRUE(ads.InterstitialShowing()) << "a press beside the close box keeps the ad";
  pump.Handle(Mouse(SDL_MOUSEBUTTONDOWN, cx, cy), t.host, act);
  pump.Handle(Mouse(SDL_MOUSEBUTTONUP, cx, cy), t.host, act);
  EXPECT_FALSE(ads.InterstitialShowing());
  EXPECT_EQ(closed, 1);
  // The press that closed the ad must not reach the game as well.
  t.host.input().BeginFrame();
  EXPECT_FALSE(t.host.input().pointer().down);

  pump.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 300, 450), t.host, act);
  t.host.input().BeginFrame();
  EXPECT_TRUE(t.host.input().pointer().down) << "with the ad gone the game has the pointer";
}

}  // namespace
}  // namespace dk::test

#endif  // DK_HAVE_SDL
