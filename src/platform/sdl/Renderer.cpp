/*
 * Draws one frame in three stages: bring the sprite, text and transform caches up to date for this
 * host and scene, clear the target, then collect the drawables into two lists and emit them
 * through one batcher. Scene, UI and overlays share that batcher, so the order of the calls is the
 * order on screen.
 */
#include "platform/sdl/Renderer.hpp"

#include <unordered_map>

#include "platform/camera/Camera.hpp"
#include "platform/host/Host.hpp"
#include "platform/sdl/GlApi.hpp"
#include "platform/sdl/Passes.hpp"

namespace dk::sdl {

namespace {}  // namespace

bool Renderer::Init(std::string& error) {
  return batcher_.Init(error);
}

FrameStats Renderer::Draw(Host& host, const RenderTarget& target, const DebugInfo& debug) {
  World& world = host.world();
  Camera* cam = Camera::Main();
  Vec2 center = cam ? cam->gameObject().Position().xy() : Vec2{0, 0};
  Vec2 view = cam ? cam->ViewSize() : Vec2{6, 9};
  Color bg = cam ? cam->backgroundColor : Color{0.98f, 0.93f, 0.95f, 1};
  // A view without area would make the density below divide by zero.
  if (view.x <= 0 || view.y <= 0) view = {6, 9};

  // Each host (a run, a walkthrough) hears about its missing sprites once.
  uint64_t serial = host.serial();
  if (serial != lastHost_) sprites_.ForgetWarnings();
  lastHost_ = serial;
  sprites_.SetContentDir(host.config().contentDir);
  if (host.activeScene() != lastScene_) sprites_.NewScene();
  lastScene_ = host.activeScene();
  // Pixels per world unit: a target 900 high showing 9 units gives 100.
  sprites_.SetDensity(float(target.h) / view.y);
  text_.SetContentDir(host.config().contentDir);
  text_.BeginFrame();
  transforms_.Begin(world);

  gl.BindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  gl.Disable(GL_STENCIL_TEST);
  gl.Enable(GL_SCISSOR_TEST);
  gl.Scissor(target.x, target.y, target.w, target.h);
  // glClear obeys the scissor box and the write masks, so both are set first; the clear then
  // covers just the target's rectangle, not the bars around it.
  gl.ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  gl.StencilMask(0xff);
  gl.ClearColor(bg.r, bg.g, bg.b, 1);
  gl.ClearStencil(0);
  gl.Clear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  gl.Disable(GL_SCISSOR_TEST);

  PassContext ctx{world, transforms_, sprites_, text_, target, center, view};
  scene_.Clear();
  ui_.Clear();
  CollectWorld(ctx, scene_);
  CollectUi(ctx, ui_);
  scene_.Sort(true);
  ui_.Sort(false);

  batcher_.Begin(target, center, view);
  scene_.Emit(batcher_);
  ui_.Emit(batcher_);
  DrawOverlays(host, batcher_, sprites_, text_, debug);
  batcher_.Flush();
  gl.Disable(GL_STENCIL_TEST);
  gl.Disable(GL_SCISSOR_TEST);

  FrameStats s;
  s.drawCalls = batcher_.drawCalls();
  s.items = int(scene_.size() + ui_.size());
  return s;
}

}  // namespace dk::sdl
