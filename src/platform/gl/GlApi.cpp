#include "platform/sdl/GlApi.hpp"

#include <SDL.h>

namespace dk::sdl {

GlApi gl;

bool LoadGl(const char** missing, int glesMajor) {
#define DK_GL_LOAD(type, member, name)                              \
  gl.member = reinterpret_cast<type>(SDL_GL_GetProcAddress(#name)); \
  if (!gl.member) {                                                 \
    if (missing) *missing = #name;                                  \
    return false;                                                   \
  }
  DK_GL_FUNCTIONS(DK_GL_LOAD)
#undef DK_GL_LOAD
  if (glesMajor >= 3 && !gl.BlitFramebuffer)
    gl.BlitFramebuffer =
        reinterpret_cast<decltype(gl.BlitFramebuffer)>(SDL_GL_GetProcAddress("glBlitFramebuffer"));
  return true;
}

}  // namespace dk::sdl
