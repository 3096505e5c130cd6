/*
 * Fills the shared `gl` table with one lookup per listed name, stopping at the first one missing.
 */
#include "platform/gl/GlApi.hpp"

namespace dk::gl {

GlApi gl;

bool LoadGl(GlProcLookup lookup, const char** missing, int glesMajor) {
#define DK_GL_LOAD(type, member, name)               \
  gl.member = reinterpret_cast<type>(lookup(#name)); \
  if (!gl.member) {                                  \
    if (missing) *missing = #name;                   \
    return false;                                    \
  }
  // A failure leaves the entries before it set.
  DK_GL_FUNCTIONS(DK_GL_LOAD)
#undef DK_GL_LOAD
  if (glesMajor >= 3 && !gl.BlitFramebuffer)
    gl.BlitFramebuffer =
        reinterpret_cast<decltype(gl.BlitFramebuffer)>(lookup("glBlitFramebuffer"));
  // Blitting stays optional: on a null pointer GameArea::Present uses Renderer::Blit.
  return true;
}

}  // namespace dk::gl
