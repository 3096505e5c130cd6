#include "platform/gl/Renderer.hpp"

#include <unordered_map>

#include "platform/camera/Camera.hpp"
#include "platform/gl/FrameDamage.hpp"
#include "platform/gl/GlApi.hpp"
#include "platform/gl/Passes.hpp"
#include "platform/host/Host.hpp"

namespace dk::gl {

bool Renderer::Init(std::string& error) {
  return batcher_.Init(error);
}

void Renderer::Collect(Host& host, const RenderTarget& target, Vec2& center, Vec2& view, Color& bg,
                       bool mergeRuns, bool cull) {
  World& world = host.world();
  Camera* cam = Camera::Main();
  center = cam ? cam->gameObject().Position().xy() : Vec2{0, 0};
  view = cam ? cam->ViewSize() : Vec2{6, 9};
  bg = cam ? cam->backgroundColor : Color{0.98f, 0.93f, 0.95f, 1};
  if (view.x <= 0 || view.y <= 0) view = {6, 9};

  // Each host (a run, a walkthrough) hears about its missing sprites once.
  uint64_t serial = host.serial();
  if (serial != lastHost_) {
    sprites_.ForgetWarnings();
    baked_.Forget();
  }
  lastHost_ = serial;
  sprites_.SetContentDir(host.config().contentDir);
  if (host.activeScene() != lastScene_) {
    sprites_.NewScene();
    layers_.Clear();
    baked_.Forget();
  }
  lastScene_ = host.activeScene();
  sprites_.SetDensity(float(target.h) / view.y);
  text_.SetContentDir(host.config().contentDir);
  text_.BeginFrame();
  transforms_.Begin(world);

  layers_.Begin(batcher_, target, center, view, linePictures_ && !only_);
  PassContext ctx{world,   transforms_, sprites_, text_, lines_,
                  layers_, target,      center,   view,  only_};
  // A photo of part of the scene draws its bites as they are and leaves the
  // layers baked for the whole one alone.
  if (!only_ && baked_.enabled()) {
    baked_.Update(ctx, batcher_);
    ctx.baked = &baked_;
  }
  const PixelMap map = ctx.pixelMap();
  scene_.Clear(map);
  ui_.Clear(map);
  CollectWorld(ctx, scene_);
  if (!only_) CollectUi(ctx, ui_);
  lines_.EndFrame();
  // A frame that repeats the last one (a still scene) is arranged as it was.
  const Arrangement how{target.w, target.h, mergeRuns, cull};
  if (how == arranged_ && scene_.RepeatsLast() && ui_.RepeatsLast()) {
    scene_.ReuseLastOrder();
    ui_.ReuseLastOrder();
    return;
  }
  arranged_ = how;
  scene_.Sort(true);
  ui_.Sort(false);
  culled_ = 0;
  if (cull) {
    // The UI is drawn over the scene: it covers first.
    coverage_.Reset(target.w, target.h);
    culled_ = ui_.Cull(coverage_);
    culled_ += scene_.Cull(coverage_);
  }
  if (mergeRuns) scene_.MergeRuns();
}

void Renderer::ClearTarget(const RenderTarget& target, Color bg, const ScissorRect& area) {
  gl.BindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  gl.Disable(GL_STENCIL_TEST);
  gl.Enable(GL_SCISSOR_TEST);
  gl.Scissor(target.x + area.x, target.y + area.y, area.w, area.h);
  gl.ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  gl.StencilMask(0xff);
  gl.ClearColor(bg.r, bg.g, bg.b, 1);
  gl.ClearStencil(0);
  gl.Clear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  gl.Disable(GL_SCISSOR_TEST);
}

FrameStats Renderer::Draw(Host& host, const RenderTarget& target, const DebugInfo& debug) {
  Vec2 center, view;
  Color bg;
  Collect(host, target, center, view, bg, true, culling_);
  ClearTarget(target, bg, {0, 0, target.w, target.h});
  batcher_.Begin(target, center, view);
  scene_.Emit(batcher_);
  ui_.Emit(batcher_);
  if (!only_) DrawOverlays(host, batcher_, sprites_, text_, debug);
  batcher_.Flush();
  gl.Disable(GL_STENCIL_TEST);
  gl.Disable(GL_SCISSOR_TEST);

  FrameStats s;
  s.drawCalls = batcher_.drawCalls() + layers_.bakeCalls();
  s.linePictures = layers_.pictures();
  s.items = int(scene_.size() + ui_.size());
  s.culled = culled_;
  return s;
}

void Renderer::Blit(uint32_t texture, const RenderTarget& target) {
  DrawState st;
  st.texture = texture;
  st.projection = Projection::Pixels;
  const float w = float(target.w), h = float(target.h);
  const uint32_t white = PackColor({1, 1, 1, 1});
  // A texture drawn into is upright in GL's bottom-left convention.
  Vertex v[4] = {
      {0, 0, 0, 0, white}, {w, 0, 1, 0, white}, {w, h, 1, 1, white}, {0, h, 0, 1, white}};
  batcher_.Begin(target, {0, 0}, {w, h});
  batcher_.Quad(st, v);
  batcher_.Flush();
}

std::optional<FrameStats> Renderer::DrawChanges(Host& host, const RenderTarget& target,
                                                const DebugInfo& debug) {
  Vec2 center, view;
  Color bg;
  // Kept in sorted order and whole: joined runs would regroup as sprites
  // move, a sprite passing under another would come and go, and a frame
  // whose commands regroup is redrawn whole.
  Collect(host, target, center, view, bg, false, false);
  batcher_.Record(frame_, target, center, view);
  scene_.Emit(batcher_);
  ui_.Emit(batcher_);
  DrawOverlays(host, batcher_, sprites_, text_, debug);
  batcher_.StopRecording();
  frame_.clear = bg;
  // Sprites and labels made while collecting count, and so do bites baked.
  frame_.atlasChanges = Atlas::Changes() + baked_.changes();

  std::vector<ScissorRect> damage;
  if (haveLast_)
    damage = FrameDamage(last_, frame_);
  else
    damage = {{0, 0, target.w, target.h}};
  std::swap(frame_, last_);
  haveLast_ = true;
  if (damage.empty()) return std::nullopt;

  FrameStats s;
  s.drawCalls = layers_.bakeCalls();
  s.linePictures = layers_.pictures();
  for (const ScissorRect& area : damage) {
    ClearTarget(target, bg, area);
    batcher_.Replay(last_, area);
    s.drawCalls += batcher_.drawCalls();
  }
  gl.Disable(GL_STENCIL_TEST);
  gl.Disable(GL_SCISSOR_TEST);
  s.items = int(scene_.size() + ui_.size());
  return s;
}

}  // namespace dk::gl
