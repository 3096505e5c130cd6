/*
 * Gathers triangles into batches and draws each batch with one of two shader programs, one that
 * paints and one that only marks the stencil. Add grows the pending batch while the draw state
 * stays equal; Flush applies that state, uploads both arrays and draws. Between Record and
 * StopRecording, Add stores commands in a FrameRecord instead, and Replay later feeds them back
 * through Add, so recording must be over by then. Begin drops whatever is still pending, so a
 * frame has to end with Flush.
 */
#include "platform/gl/Batcher.hpp"

#include <algorithm>
#include <cmath>

#include "platform/gl/GlApi.hpp"

namespace dk::gl {

namespace {

// GLSL ES 1.00 runs on ES 2.0 and ES 3.0 contexts alike.
const char* kVertex = R"(
attribute vec2 aPos;
attribute vec2 aUV;
attribute vec4 aColor;
uniform vec4 uView;
varying vec2 vUV;
varying vec4 vColor;
void main() {
  gl_Position = vec4(aPos * uView.xy + uView.zw, 0.0, 1.0);
  vUV = aUV;
  vColor = aColor;
})";

const char* kDraw = R"(
precision mediump float;
uniform sampler2D uTex;
varying vec2 vUV;
varying vec4 vColor;
void main() { gl_FragColor = texture2D(uTex, vUV) * vColor; })";

// Masks mark the stencil only where their sprite is opaque enough.
const char* kMask = R"(
precision mediump float;
uniform sampler2D uTex;
uniform float uCutoff;
varying vec2 vUV;
varying vec4 vColor;
void main() {
  if (texture2D(uTex, vUV).a * vColor.a <= uCutoff) discard;
  gl_FragColor = vec4(0.0);
})";

// A multiple of 4: a batch of quads holds up to 16383 of them, with 65531 as its highest index.
constexpr size_t kMaxVerts = 65532;  // 16-bit indices

uint32_t Compile(GLenum type, const char* src, std::string& error) {
  GLuint s = gl.CreateShader(type);
  gl.ShaderSource(s, 1, &src, nullptr);
  gl.CompileShader(s);
  GLint ok = 0;
  gl.GetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[512] = {};
    gl.GetShaderInfoLog(s, sizeof log, nullptr, log);
    error = std::string("shader does not compile: ") + log;
    gl.DeleteShader(s);
    return 0;
  }
  return s;
}

// Writes `program` only on success. Attribute slots are fixed before linking, because binding them
// later has no effect until the next link, and Flush relies on 0, 1 and 2 for both programs.
bool Link(const char* fragment, uint32_t& program, std::string& error) {
  GLuint vs = Compile(GL_VERTEX_SHADER, kVertex, error);
  GLuint fs = vs ? Compile(GL_FRAGMENT_SHADER, fragment, error) : 0;
  if (!fs) {
    if (vs) gl.DeleteShader(vs);
    return false;
  }
  GLuint p = gl.CreateProgram();
  gl.AttachShader(p, vs);
  gl.AttachShader(p, fs);
  gl.BindAttribLocation(p, 0, "aPos");
  gl.BindAttribLocation(p, 1, "aUV");
  gl.BindAttribLocation(p, 2, "aColor");
  gl.LinkProgram(p);
  gl.DeleteShader(vs);
  gl.DeleteShader(fs);
  GLint ok = 0;
  gl.GetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[512] = {};
    gl.GetProgramInfoLog(p, sizeof log, nullptr, log);
    error = std::string("shader program does not link: ") + log;
    gl.DeleteProgram(p);
    return false;
  }
  program = p;
  return true;
}

uint8_t Byte(float v) {
  return uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

// Red goes in the low byte, so little-endian memory reads r, g, b, a as Flush declares it.
// Example: (1, 0.5, 0) at alpha 0.5 becomes bytes 128, 64, 0, 128, or 0x80004080.
uint32_t PackColor(Color c) {
  float a = std::clamp(c.a, 0.0f, 1.0f);
  return uint32_t(Byte(c.r * a)) | uint32_t(Byte(c.g * a)) << 8 | uint32_t(Byte(c.b * a)) << 16 |
         uint32_t(Byte(a)) << 24;
}

Batcher::~Batcher() {
  // The owner keeps the context current while it tears down.
  if (vbo_) gl.DeleteBuffers(1, &vbo_);
  if (ibo_) gl.DeleteBuffers(1, &ibo_);
  if (draw_.id) gl.DeleteProgram(draw_.id);
  if (mask_.id) gl.DeleteProgram(mask_.id);
}

bool Batcher::Init(std::string& error) {
  if (!Link(kDraw, draw_.id, error) || !Link(kMask, mask_.id, error)) return false;
  for (Program* p : {&draw_, &mask_}) {
    p->view = gl.GetUniformLocation(p->id, "uView");
    p->tex = gl.GetUniformLocation(p->id, "uTex");
    p->cutoff = gl.GetUniformLocation(p->id, "uCutoff");
  }
  gl.GenBuffers(1, &vbo_);
  gl.GenBuffers(1, &ibo_);
  verts_.reserve(4096);
  indices_.reserve(6144);
  return true;
}

void Batcher::Begin(const RenderTarget& t, Vec2 viewCenter, Vec2 viewSize) {
  target_ = t;
  viewCenter_ = viewCenter;
  viewSize_ = viewSize;
  drawCalls_ = 0;
  verts_.clear();
  indices_.clear();
  gl.BindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
  gl.Viewport(t.x, t.y, t.w, t.h);
  gl.Enable(GL_BLEND);
  gl.BlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);  // textures and colours are premultiplied
}

PixelBox VertexReach(const Vertex* v, int n, Projection p, const PixelMap& world) {
  const PixelMap m = p == Projection::Pixels ? PixelMap{} : world;
  // Starts inside out so that the first vertex sets all four sides; with no vertices the box stays
  // empty.
  PixelBox b{INFINITY, INFINITY, -INFINITY, -INFINITY};
  for (int i = 0; i < n; ++i) {
    float x = v[i].x * m.sx + m.ox, y = v[i].y * m.sy + m.oy;
    b = {std::min(b.x0, x), std::min(b.y0, y), std::max(b.x1, x), std::max(b.y1, y)};
  }
  return b;
}

// Pixels count from the corner of the viewport, so t.x and t.y play no part. With 600 x 900 pixels
// showing 6 x 9 units around (0, 0), the scale is 100 and the offset (300, 450), so world (1, 1)
// lands on (400, 550).
PixelMap WorldToPixels(const RenderTarget& t, Vec2 viewCenter, Vec2 viewSize) {
  const float sx = float(t.w) / viewSize.x, sy = float(t.h) / viewSize.y;
  return {sx, sy, float(t.w) / 2 - viewCenter.x * sx, float(t.h) / 2 - viewCenter.y * sy};
}

void Batcher::Add(const DrawState& s, const Vertex* v, int nv, const uint16_t* idx, int ni,
                  const Cover* cover) {
  if (nv <= 0 || ni <= 0) return;
  if (record_) {
    Cover c = cover ? *cover
                    : Cover{VertexReach(v, nv, s.projection,
                                        WorldToPixels(target_, viewCenter_, viewSize_)),
                            {}};
    record_->commands.push_back({s, uint32_t(record_->vertices.size()), uint32_t(nv),
                                 uint32_t(record_->indices.size()), uint32_t(ni), c});
    record_->vertices.insert(record_->vertices.end(), v, v + nv);
    record_->indices.insert(record_->indices.end(), idx, idx + ni);
    return;
  }
  if (!(s == state_) || verts_.size() + size_t(nv) > kMaxVerts) {
    Flush();
    state_ = s;
  }
  // Taken after a possible Flush, which empties verts_. A second quad gets base 4, turning 0 1 2 0
  // 2 3 into 4 5 6 4 6 7.
  auto base = uint16_t(verts_.size());
  verts_.insert(verts_.end(), v, v + nv);
  for (int i = 0; i < ni; ++i) indices_.push_back(uint16_t(base + idx[i]));
}

// Keeps a pointer to `into`, which must outlive the recording. The target and camera are set as
// well because Add needs them to work out a command's reach.
void Batcher::Record(FrameRecord& into, const RenderTarget& t, Vec2 viewCenter, Vec2 viewSize) {
  into.Clear();
  into.target = t;
  into.viewCenter = viewCenter;
  into.viewSize = viewSize;
  target_ = t;
  viewCenter_ = viewCenter;
  viewSize_ = viewSize;
  record_ = &into;
}

namespace {
// A missing overlap gives size 0, not a negative width, which would mean no scissor at all: x 0 to
// 10 against a clip from 20 to 30 gives x = 20, w = 0.
ScissorRect Intersect(const ScissorRect& a, const ScissorRect& clip) {
  if (a.w < 0) return clip;
  ScissorRect r;
  r.x = std::max(a.x, clip.x);
  r.y = std::max(a.y, clip.y);
  r.w = std::max(0, std::min(a.x + a.w, clip.x + clip.w) - r.x);
  r.h = std::max(0, std::min(a.y + a.h, clip.y + clip.h) - r.y);
  return r;
}
}  // namespace

// `clip` needs a real size: a negative width does not mean unlimited here, and nothing would be
// drawn.
void Batcher::Replay(const FrameRecord& f, const ScissorRect& clip) {
  Begin(f.target, f.viewCenter, f.viewSize);
  // Front to back inside the clip: what later opaque commands cover there
  // need not be drawn again.
  const size_t n = f.commands.size();
  replaySkip_.assign(n, 0);
  if (culling_) {
    replayMask_.Reset(clip.w, clip.h);
    // Each verdict depends on the commands after it, so the skips are settled in this backward
    // walk before the second loop draws in recorded order.
    for (size_t k = n; k-- > 0;)
      replaySkip_[k] = LeaveOut(replayMask_, float(clip.x), float(clip.y), f.commands[k].state,
                                f.commands[k].cover);
  }
  for (size_t k = 0; k < n; ++k) {
    if (replaySkip_[k]) continue;
    const DrawCommand& c = f.commands[k];
    DrawState s = c.state;
    s.scissor = Intersect(s.scissor, clip);
    if (s.scissor.w <= 0 || s.scissor.h <= 0) continue;
    Add(s, f.vertices.data() + c.firstVertex, int(c.vertexCount), f.indices.data() + c.firstIndex,
        int(c.indexCount));
  }
  Flush();
}

bool LeaveOut(CoverageMask& mask, float ox, float oy, const DrawState& s, const Cover& c) {
  // Later masked drawables depend on the stencil counts, so a mask pass must run even where its
  // area gets painted over.
  if (s.stencil == StencilMode::WriteAdd || s.stencil == StencilMode::WriteRemove) return false;
  PixelBox reach = c.reach;
  const ScissorRect& sc = s.scissor;
  if (sc.w >= 0)
    reach = {std::max(reach.x0, float(sc.x)), std::max(reach.y0, float(sc.y)),
             std::min(reach.x1, float(sc.x + sc.w)), std::min(reach.y1, float(sc.y + sc.h))};
  // Tested before its own opaque box is added, or a drawable would hide itself.
  if (mask.Covers({reach.x0 - ox, reach.y0 - oy, reach.x1 - ox, reach.y1 - oy})) return true;
  const PixelBox& o = c.opaque;
  // A stencil test or scissor could hold back part of the opaque box, so drawables with either do
  // not count as cover.
  if (s.stencil == StencilMode::Off && sc.w < 0 && !o.empty())
    mask.Add({o.x0 - ox, o.y0 - oy, o.x1 - ox, o.y1 - oy});
  return false;
}

void Batcher::Quad(const DrawState& s, const Vertex (&v)[4]) {
  static const uint16_t kIdx[6] = {0, 1, 2, 0, 2, 3};
  Add(s, v, 4, kIdx, 6);
}

void Batcher::Apply(const DrawState& s) {
  bool write = s.stencil == StencilMode::WriteAdd || s.stencil == StencilMode::WriteRemove;
  const Program& p = write ? mask_ : draw_;
  gl.UseProgram(p.id);
  Vec2 scale, offset;
  if (s.projection == Projection::World) {
    // Maps the camera rectangle to -1..1. With centre 1 and width 6 the scale is 1/3 and the
    // offset -1/3, so x = 4, the right edge, gives 1.
    scale = {2.0f / viewSize_.x, 2.0f / viewSize_.y};
    offset = {-viewCenter_.x * scale.x, -viewCenter_.y * scale.y};
  } else {
    scale = {2.0f / float(target_.w), 2.0f / float(target_.h)};
    offset = {-1, -1};
  }
  gl.Uniform4f(p.view, scale.x, scale.y, offset.x, offset.y);
  gl.Uniform1i(p.tex, 0);
  if (write) gl.Uniform1f(p.cutoff, s.cutoff);
  gl.ActiveTexture(GL_TEXTURE0);
  gl.BindTexture(GL_TEXTURE_2D, s.texture);

  gl.ColorMask(!write, !write, !write, !write);
  if (s.stencil == StencilMode::Off) {
    gl.Disable(GL_STENCIL_TEST);
  } else {
    gl.Enable(GL_STENCIL_TEST);
    gl.StencilMask(0xff);
    switch (s.stencil) {
      case StencilMode::Inside:
        gl.StencilFunc(GL_LEQUAL, 1, 0xff);  // 1 <= stencil
        gl.StencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        break;
      case StencilMode::Outside:
        gl.StencilFunc(GL_EQUAL, 0, 0xff);
        gl.StencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        break;
      case StencilMode::WriteAdd:
        // Counting lets masks overlap: where two apply the value is 2, and removing one leaves 1,
        // still inside. A removal has to draw the same shape and cutoff as its add to undo it.
        gl.StencilFunc(GL_ALWAYS, 0, 0xff);
        gl.StencilOp(GL_KEEP, GL_KEEP, GL_INCR);
        break;
      case StencilMode::WriteRemove:
        gl.StencilFunc(GL_ALWAYS, 0, 0xff);
        gl.StencilOp(GL_KEEP, GL_KEEP, GL_DECR);
        break;
      case StencilMode::Off:
        break;
    }
  }
  if (s.scissor.w >= 0) {
    gl.Enable(GL_SCISSOR_TEST);
    // DrawState scissors count from the viewport's corner, while GL counts from the framebuffer's.
    gl.Scissor(target_.x + s.scissor.x, target_.y + s.scissor.y, s.scissor.w, s.scissor.h);
  } else {
    gl.Disable(GL_SCISSOR_TEST);
  }
}

void Batcher::Flush() {
  if (indices_.empty()) return;
  Apply(state_);
  gl.BindBuffer(GL_ARRAY_BUFFER, vbo_);
  gl.BufferData(GL_ARRAY_BUFFER, GLsizeiptr(verts_.size() * sizeof(Vertex)), verts_.data(),
                GL_STREAM_DRAW);
  gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices_.size() * sizeof(uint16_t)),
                indices_.data(), GL_STREAM_DRAW);
  const auto stride = GLsizei(sizeof(Vertex));
  gl.EnableVertexAttribArray(0);
  gl.EnableVertexAttribArray(1);
  gl.EnableVertexAttribArray(2);
  // Offsets 0, 8 and 16 follow the field order of Vertex and must change with it; GL_TRUE on the
  // colour turns bytes 0..255 into 0..1.
  gl.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
  gl.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(8));
  gl.VertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(16));
  gl.DrawElements(GL_TRIANGLES, GLsizei(indices_.size()), GL_UNSIGNED_SHORT, nullptr);
  ++drawCalls_;
  verts_.clear();
  indices_.clear();
  // The next batch re-applies everything it needs.
  gl.ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

}  // namespace dk::gl
