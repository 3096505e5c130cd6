// The GL ES 2.0 entry points the renderer uses, loaded at run time through
// the shell's lookup (SDL's on the desktop, the WebGL bindings on the web),
// so the same code runs on an ES 3.0 or 2.0 context and on WebGL 2. Only
// src/platform/gl/ and the shells include this.
#pragma once

#include <GLES2/gl2.h>

namespace dk::gl {

#define DK_GL_FUNCTIONS(X)                                                                \
  X(PFNGLACTIVETEXTUREPROC, ActiveTexture, glActiveTexture)                               \
  X(PFNGLATTACHSHADERPROC, AttachShader, glAttachShader)                                  \
  X(PFNGLBINDATTRIBLOCATIONPROC, BindAttribLocation, glBindAttribLocation)                \
  X(PFNGLBINDBUFFERPROC, BindBuffer, glBindBuffer)                                        \
  X(PFNGLBINDFRAMEBUFFERPROC, BindFramebuffer, glBindFramebuffer)                         \
  X(PFNGLBINDRENDERBUFFERPROC, BindRenderbuffer, glBindRenderbuffer)                      \
  X(PFNGLBINDTEXTUREPROC, BindTexture, glBindTexture)                                     \
  X(PFNGLBLENDFUNCPROC, BlendFunc, glBlendFunc)                                           \
  X(PFNGLBUFFERDATAPROC, BufferData, glBufferData)                                        \
  X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, CheckFramebufferStatus, glCheckFramebufferStatus)    \
  X(PFNGLCLEARPROC, Clear, glClear)                                                       \
  X(PFNGLCLEARCOLORPROC, ClearColor, glClearColor)                                        \
  X(PFNGLCLEARSTENCILPROC, ClearStencil, glClearStencil)                                  \
  X(PFNGLCOLORMASKPROC, ColorMask, glColorMask)                                           \
  X(PFNGLCOMPILESHADERPROC, CompileShader, glCompileShader)                               \
  X(PFNGLCREATEPROGRAMPROC, CreateProgram, glCreateProgram)                               \
  X(PFNGLCREATESHADERPROC, CreateShader, glCreateShader)                                  \
  X(PFNGLDELETEBUFFERSPROC, DeleteBuffers, glDeleteBuffers)                               \
  X(PFNGLDELETEFRAMEBUFFERSPROC, DeleteFramebuffers, glDeleteFramebuffers)                \
  X(PFNGLDELETEPROGRAMPROC, DeleteProgram, glDeleteProgram)                               \
  X(PFNGLDELETERENDERBUFFERSPROC, DeleteRenderbuffers, glDeleteRenderbuffers)             \
  X(PFNGLDELETESHADERPROC, DeleteShader, glDeleteShader)                                  \
  X(PFNGLDELETETEXTURESPROC, DeleteTextures, glDeleteTextures)                            \
  X(PFNGLDISABLEPROC, Disable, glDisable)                                                 \
  X(PFNGLDRAWELEMENTSPROC, DrawElements, glDrawElements)                                  \
  X(PFNGLENABLEPROC, Enable, glEnable)                                                    \
  X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray, glEnableVertexAttribArray) \
  X(PFNGLFINISHPROC, Finish, glFinish)                                                    \
  X(PFNGLFLUSHPROC, Flush, glFlush)                                                       \
  X(PFNGLFRAMEBUFFERRENDERBUFFERPROC, FramebufferRenderbuffer, glFramebufferRenderbuffer) \
  X(PFNGLFRAMEBUFFERTEXTURE2DPROC, FramebufferTexture2D, glFramebufferTexture2D)          \
  X(PFNGLGENBUFFERSPROC, GenBuffers, glGenBuffers)                                        \
  X(PFNGLGENFRAMEBUFFERSPROC, GenFramebuffers, glGenFramebuffers)                         \
  X(PFNGLGENRENDERBUFFERSPROC, GenRenderbuffers, glGenRenderbuffers)                      \
  X(PFNGLGENTEXTURESPROC, GenTextures, glGenTextures)                                     \
  X(PFNGLGETERRORPROC, GetError, glGetError)                                              \
  X(PFNGLGETINTEGERVPROC, GetIntegerv, glGetIntegerv)                                     \
  X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog, glGetProgramInfoLog)                   \
  X(PFNGLGETPROGRAMIVPROC, GetProgramiv, glGetProgramiv)                                  \
  X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog, glGetShaderInfoLog)                      \
  X(PFNGLGETSHADERIVPROC, GetShaderiv, glGetShaderiv)                                     \
  X(PFNGLGETSTRINGPROC, GetString, glGetString)                                           \
  X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation, glGetUniformLocation)                \
  X(PFNGLLINKPROGRAMPROC, LinkProgram, glLinkProgram)                                     \
  X(PFNGLPIXELSTOREIPROC, PixelStorei, glPixelStorei)                                     \
  X(PFNGLREADPIXELSPROC, ReadPixels, glReadPixels)                                        \
  X(PFNGLRENDERBUFFERSTORAGEPROC, RenderbufferStorage, glRenderbufferStorage)             \
  X(PFNGLSCISSORPROC, Scissor, glScissor)                                                 \
  X(PFNGLSHADERSOURCEPROC, ShaderSource, glShaderSource)                                  \
  X(PFNGLSTENCILFUNCPROC, StencilFunc, glStencilFunc)                                     \
  X(PFNGLSTENCILMASKPROC, StencilMask, glStencilMask)                                     \
  X(PFNGLSTENCILOPPROC, StencilOp, glStencilOp)                                           \
  X(PFNGLTEXIMAGE2DPROC, TexImage2D, glTexImage2D)                                        \
  X(PFNGLTEXPARAMETERIPROC, TexParameteri, glTexParameteri)                               \
  X(PFNGLTEXSUBIMAGE2DPROC, TexSubImage2D, glTexSubImage2D)                               \
  X(PFNGLUNIFORM1FPROC, Uniform1f, glUniform1f)                                           \
  X(PFNGLUNIFORM1IPROC, Uniform1i, glUniform1i)                                           \
  X(PFNGLUNIFORM4FPROC, Uniform4f, glUniform4f)                                           \
  X(PFNGLUSEPROGRAMPROC, UseProgram, glUseProgram)                                        \
  X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer, glVertexAttribPointer)             \
  X(PFNGLVIEWPORTPROC, Viewport, glViewport)

struct GlApi {
#define DK_GL_MEMBER(type, member, name) type member = nullptr;
  DK_GL_FUNCTIONS(DK_GL_MEMBER)
#undef DK_GL_MEMBER
  // ES 3.0 only (nullptr until an ES 3.0 context loaded it; never call it on
  // a 2.0 context): copies between framebuffers, which software rasterisers
  // do as a plain memory copy.
  void (*BlitFramebuffer)(GLint, GLint, GLint, GLint, GLint, GLint, GLint, GLint, GLbitfield,
                          GLenum) = nullptr;
};

// ES 3.0 names the 2.0 headers lack.
constexpr GLenum kGlReadFramebuffer = 0x8CA8, kGlDrawFramebuffer = 0x8CA9;

// The loaded entry points of the current context.
extern GlApi gl;

// The shell's lookup of an entry point by name (nullptr when missing).
using GlProcLookup = void* (*)(const char* name);

// Loads every entry point from the current context; false (with the missing
// name in `missing`) when one cannot be found. `glesMajor` 3 also loads the
// optional ES 3.0 ones.
bool LoadGl(GlProcLookup lookup, const char** missing, int glesMajor = 2);

}  // namespace dk::gl
