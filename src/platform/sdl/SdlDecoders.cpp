/*
 * Turns SVG, PNG and text into tightly packed RGBA images, and such images back into PNG files or
 * bytes. The decoding calls each produce an SDL surface and hand it to ToImage, which frees it and
 * copies the pixels out. The encoding calls go the other way and wrap the image's own memory in a
 * surface without copying. Fonts come from OpenFont, may be switched by SetRightToLeft, and are
 * then drawn by Text, which reads the flag that switch left behind.
 */
#include "platform/sdl/SdlDecoders.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstring>
#include <string>

#include "platform/base/Log.hpp"
#include "platform/text/Bidi.hpp"

namespace dk::sdl {

namespace {

// Takes the surface (freed here) into straight-alpha RGBA.
bool ToImage(SDL_Surface* s, gl::Image& out) {
  // Callers pass the decoder's result unchecked; a failed decode arrives here as null.
  if (!s) return false;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  if (!rgba) return false;
  out.w = rgba->w;
  out.h = rgba->h;
  out.rgba.resize(size_t(out.w) * size_t(out.h) * 4);
  // Copied row by row because a surface may pad its rows: a 3 pixel row needs 12 bytes, but pitch
  // can be larger.
  for (int y = 0; y < out.h; ++y)
    std::memcpy(out.rgba.data() + size_t(y) * size_t(out.w) * 4,
                static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * size_t(rgba->pitch),
                size_t(out.w) * 4);
  SDL_FreeSurface(rgba);
  return out.w > 0 && out.h > 0;
}

// Owns the TTF_Font and closes it when destroyed. The methods below cast gl::Font straight to this
// type, so they accept only fonts made by OpenFont.
class TtfFont : public gl::Font {
 public:
  explicit TtfFont(TTF_Font* f) : font(f) {}
  ~TtfFont() override { TTF_CloseFont(font); }
  TTF_Font* font;
  // Set once SetRightToLeft has succeeded; tells Text to reorder the string before drawing.
  bool rightToLeft = false;
};

}  // namespace

bool SdlDecoders::Svg(const std::string&, std::string_view svg, int w, int h, gl::Image& out) {
  // The stream reads the caller's bytes in place, so they must stay valid until the load returns.
  // The surface has its own pixels, which is why the stream can be closed before the conversion.
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), int(svg.size()));
  if (!rw) return false;
  SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
  SDL_RWclose(rw);
  return ToImage(s, out);
}

bool SdlDecoders::Png(std::string_view bytes, gl::Image& out) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
  if (!rw) return false;
  SDL_Surface* s = IMG_LoadPNG_RW(rw);
  SDL_RWclose(rw);
  return ToImage(s, out);
}

std::unique_ptr<gl::Font> SdlDecoders::OpenFont(const std::string& path, int px,
                                                std::string& error) {
  // Initialised once for the process: fonts outlive any one renderer.
  static const bool ttf = TTF_Init() == 0;
  // The outcome of the first TTF_Init is kept: if it failed, every later call ends here as well.
  if (!ttf) {
    error = TTF_GetError();
    return nullptr;
  }
  TTF_Font* f = TTF_OpenFont(path.c_str(), px);
  if (!f) {
    error = TTF_GetError();
    return nullptr;
  }
  return std::make_unique<TtfFont>(f);
}

bool SdlDecoders::SetRightToLeft(gl::Font& font) {
  // SDL_ttf shapes with HarfBuzz; without it (an old build) this fails and
  // the text stays left to right, which is warned about once.
  auto& ttf = static_cast<TtfFont&>(font);
  TTF_Font* f = ttf.font;
  if (TTF_SetFontDirection(f, TTF_DIRECTION_RTL) != 0 || TTF_SetFontScriptName(f, "Arab") != 0) {
    static bool warned = false;
    if (!warned) LogWarn(std::string("right-to-left text is not shaped: ") + TTF_GetError());
    warned = true;
    return false;
  }
  ttf.rightToLeft = true;
  return true;
}

bool SdlDecoders::Text(gl::Font& font, const std::string& utf8, gl::TextAlign align,
                       gl::Image& out) {
  const auto& ttf = static_cast<TtfFont&>(font);
  TTF_Font* f = ttf.font;
  TTF_SetFontWrappedAlign(f, align == gl::TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                             : align == gl::TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                             : TTF_WRAPPED_ALIGN_CENTER);
  // HarfBuzz lays each whole line out right to left and knows no bidi rules:
  // the runs that read left to right go in reversed, so that it turns them back.
  const std::string drawn = ttf.rightToLeft ? text::ForWholeLineRightToLeft(utf8) : utf8;
  // White text puts the glyph shapes in the alpha channel alone. A wrap width of 0 breaks lines
  // only at newlines.
  return ToImage(TTF_RenderUTF8_Blended_Wrapped(f, drawn.c_str(), SDL_Color{255, 255, 255, 255}, 0),
                 out);
}

bool SdlDecoders::SavePng(const gl::Image& img, const std::string& path, std::string& error) {
  // The surface borrows img's pixels, so img must outlive it; SDL wants a non-const pointer, hence
  // the cast. The pitch of w * 4 matches the unpadded rows ToImage writes.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(img.rgba.data()), img.w,
                                                      img.h, 32, img.w * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) {
    error = SDL_GetError();
    return false;
  }
  int rc = IMG_SavePNG(s, path.c_str());
  SDL_FreeSurface(s);
  if (rc != 0) {
    error = std::string("cannot write ") + path + ": " + IMG_GetError();
    return false;
  }
  return true;
}

namespace {
// An SDL stream that appends what is written to a string.
size_t AppendWrite(SDL_RWops* rw, const void* p, size_t size, size_t n) {
  // data1 holds the target string, put there by EncodePng. The return value counts objects, not
  // bytes, as SDL expects: size 4 and n 10 append 40 bytes and return 10.
  auto* out = static_cast<std::string*>(rw->hidden.unknown.data1);
  out->append(static_cast<const char*>(p), size * n);
  return n;
}
Sint64 AppendSize(SDL_RWops* rw) {
  return Sint64(static_cast<std::string*>(rw->hidden.unknown.data1)->size());
}
Sint64 AppendSeek(SDL_RWops* rw, Sint64 offset, int whence) {
  // Only "where am I" is answered: the stream only grows.
  if (offset == 0 && (whence == RW_SEEK_CUR || whence == RW_SEEK_END)) return AppendSize(rw);
  // SDL_SetError returns -1, which is also how a seek reports failure.
  return SDL_SetError("the PNG stream cannot seek");
}
int AppendClose(SDL_RWops* rw) {
  // Frees only the stream object; the string belongs to EncodePng's caller.
  SDL_FreeRW(rw);
  return 0;
}
}  // namespace

bool SdlDecoders::EncodePng(const gl::Image& img, std::string& bytes, std::string& error) {
  bytes.clear();
  if (img.w <= 0 || img.h <= 0) {
    error = "nothing was drawn";
    return false;
  }
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(img.rgba.data()), img.w,
                                                      img.h, 32, img.w * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_RWops* rw = s ? SDL_AllocRW() : nullptr;
  if (!rw) {
    error = SDL_GetError();
    // The surface may exist even though the stream could not be allocated.
    if (s) SDL_FreeSurface(s);
    return false;
  }
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = &bytes;
  rw->write = AppendWrite;
  rw->size = AppendSize;
  rw->seek = AppendSeek;
  rw->close = AppendClose;
  // The 1 makes SDL_image close the stream, which runs AppendClose and frees rw; it must not be
  // touched afterwards.
  int rc = IMG_SavePNG_RW(s, rw, 1);
  SDL_FreeSurface(s);
  if (rc != 0 || bytes.empty()) {
    error = std::string("cannot encode a PNG: ") + IMG_GetError();
    return false;
  }
  return true;
}

void UseSdlDecoders() {
  // Static, so the pointer handed over stays valid after this returns.
  static SdlDecoders decoders;
  gl::SetDecoders(&decoders);
}

}  // namespace dk::sdl
