// Every keyed label, in every shipped language, drawn by the desktop's font
// decoder at its scene size, fits the picture it sits on (the button, plate
// or banner under it; a free-standing label stays inside the panel it is
// drawn on, else on the screen), and the texts the code writes into the
// corner's and the gate's boxes fit them too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/gl/TextCache.hpp"
#include "platform/sdl/SdlDecoders.hpp"
#include "platform/text/Language.hpp"
#include "platform/ui/UI.hpp"
#include "support/TestHost.hpp"

namespace dk::test {
namespace {

constexpr float kPixelsPerUnit = 100;  // sizes scale alike; any density will do

// The world size of `text` at `fontSize`, or {0, 0} when it cannot be drawn.
Vec2 Drawn(sdl::SdlDecoders& d, const std::string& text, float fontSize, float scale) {
  const gl::TextScript script = gl::ScriptOf(text);
  const std::string path = std::string(DK_SOURCE_DIR) + "/content/fonts/" + gl::FontOf(script).file;
  std::string why;
  auto font = d.OpenFont(path, int(fontSize * kPixelsPerUnit + 0.5f), why);
  if (!font) return {};
  if (gl::FontOf(script).rightToLeft) {
    EXPECT_TRUE(d.SetRightToLeft(*font)) << "no shaping";
  }
  gl::Image img;
  if (!d.Text(*font, text, gl::TextAlign::Center, img)) return {};
  return {img.w / kPixelsPerUnit * scale, img.h / kPixelsPerUnit * scale};
}

// The picture a label sits on: a UI image on its own object, its parent, or
// a child at its centre; nullptr for a free-standing title.
const UIImage* BoxOf(ObjectRef o) {
  if (auto* img = o.GetComponent<UIImage>()) return img;
  // The parent's picture, when the label is on it (not a caption under it).
  if (ObjectRef p = o.Parent(); p.IsValid())
    if (auto* img = p.GetComponent<UIImage>()) {
      Vec3 at = o.LocalPosition();
      if (std::abs(at.x) < img->size.x / 2 && std::abs(at.y) < img->size.y / 2) return img;
    }
  for (ObjectRef c : o.Get()->children) {
    Vec3 at = c.LocalPosition();
    if (std::abs(at.x) < 0.01f && std::abs(at.y) < 0.01f)
      if (auto* img = c.GetComponent<UIImage>()) return img;
  }
  return nullptr;
}

// The world x extent a free-standing label must stay inside: the narrowest
// panel picture it is drawn on (an ancestor's, or one beside it under an
// ancestor), inside that picture's rim; else the screen.
struct Room {
  float left, right;
  std::string on;
};
Room RoomOf(ObjectRef o) {
  constexpr float kRim = 0.15f;  // a panel's rounded frame
  const Vec3 at = o.Position();
  Room room{-2.95f, 2.95f, "the screen"};
  auto consider = [&](ObjectRef p) {
    const UIImage* img = p.GetComponent<UIImage>();
    if (!img || p == o) return;
    const Vec3 c = p.Position(), s = p.LossyScale();
    const float hw = img->size.x * std::abs(s.x) / 2, hh = img->size.y * std::abs(s.y) / 2;
    if (std::abs(at.x - c.x) >= hw || std::abs(at.y - c.y) >= hh) return;
    if (c.x + hw - kRim - (c.x - hw + kRim) < room.right - room.left)
      room = {c.x - hw + kRim, c.x + hw - kRim, p.Name()};
  };
  for (ObjectRef p = o.Parent(); p.IsValid(); p = p.Parent()) {
    consider(p);
    for (ObjectRef c : p.Get()->children) consider(c);
  }
  return room;
}

struct Misfit {
  std::string what;
  Vec2 drawn, box;
};

// The size a label is drawn at: its font size, or the smaller one that fits
// its `maxWidth` (as the renderer steps down); a misfit when that is below
// the smallest size a child still reads.
float FittedSize(sdl::SdlDecoders& d, const std::string& what, const UIText& t,
                 std::vector<Misfit>& misfits) {
  constexpr float kSmallest = 0.7f;  // of the size the scene asks for
  float size = t.fontSize;
  for (int tries = 0; t.maxWidth > 0 && tries < 5; ++tries) {
    const float w = Drawn(d, t.text, size, 1).x;
    if (w <= t.maxWidth) break;
    size = std::min(size - 1 / kPixelsPerUnit, size * t.maxWidth / w);
  }
  if (size < t.fontSize * kSmallest)
    misfits.push_back({what + " \"" + t.text + "\" shrinks too far", {size, 0}, {t.fontSize, 0}});
  return size;
}

void Check(sdl::SdlDecoders& d, const std::string& what, const std::string& text, float fontSize,
           float scale, Vec2 box, std::vector<Misfit>& out) {
  Vec2 s = Drawn(d, text, fontSize, scale);
  ASSERT_GT(s.x, 0) << what << ": \"" << text << "\" was not drawn";
  // A little margin inside the picture's outline.
  if (s.x > box.x * 0.94f || s.y > box.y * 1.05f)
    out.push_back({what + " \"" + text + "\"", s, box});
}

TEST(TextFit, EveryLabelFitsItsBoxInEveryLanguage) {
  sdl::SdlDecoders d;
  std::vector<std::string> codes;
  std::vector<std::string> scenes;
  {
    Host probe(ShippedConfig());
    probe.LoadBuildOrder();
    codes = probe.language().Codes();
    scenes = probe.buildOrder();
  }
  ASSERT_GE(codes.size(), 8u);
  std::vector<Misfit> misfits;
  int checked = 0;
  for (const std::string& code : codes) {
    Host host(ShippedConfig(code));
    host.LoadBuildOrder();
    for (const std::string& scene : scenes) {
      host.LoadSceneNow(scene);
      struct Span {
        float left, right, y;
        std::string text, root;  // the top object: popups overlap others of the menu
      };
      std::vector<Span> spans;  // the free-standing labels on screen so far
      for (Component* c : host.world().ComponentsOf(TypeOf<UIText>())) {
        auto* t = static_cast<UIText*>(c);
        if (!t || t->key.empty()) continue;
        ObjectRef o = t->gameObject();
        const UIImage* box = BoxOf(o);
        if (!box) {
          // A free-standing title stays on its panel, or on the 6-unit-wide screen.
          const std::string what = code + " " + scene + "/" + o.Name();
          const float x = o.Position().x,
                      w = Drawn(d, t->text, FittedSize(d, what, *t, misfits), 1).x;
          if (std::abs(x) > 3) continue;  // a panel parked off screen until it slides in
          // Left-aligned text runs right from its place, right-aligned left from it.
          const float leftEdge = t->align == "left" ? x : t->align == "right" ? x - w : x - w / 2;
          const float right = leftEdge + w;
          const Room room = RoomOf(o);
          if (right > room.right || leftEdge < room.left)
            misfits.push_back(
                {code + " " + scene + "/" + o.Name() + " \"" + t->text + "\" on " + room.on,
                 {w, 0},
                 {room.right - room.left, 0}});
          // Nor does it run into a neighbour on its line (captions side by side).
          ObjectRef root = o;
          while (root.Parent().IsValid()) root = root.Parent();
          for (const Span& n : spans)
            if (n.root == root.Name() && std::abs(n.y - o.Position().y) < t->fontSize &&
                leftEdge < n.right + 0.1f && n.left < right + 0.1f)
              misfits.push_back({code + " " + scene + "/" + o.Name() + " \"" + t->text +
                                     "\" against \"" + n.text + "\"",
                                 {w, 0},
                                 {0, 0}});
          spans.push_back({leftEdge, right, o.Position().y, t->text, root.Name()});
          ++checked;
          continue;
        }
        const float scale = o.LossyScale().y / (box->gameObject().LossyScale().y);
        Vec2 size{box->size.x, box->size.y};
        const std::string what = code + " " + scene + "/" + o.Name();
        Check(d, what, t->text, FittedSize(d, what, *t, misfits), scale, size, misfits);
        ++checked;
      }
      // What the code writes into the menu's boxes.
      if (scene != "MainMenu") continue;
      const Language& lang = host.language();
      struct Written {
        const char* object;
        std::string text;
      };
      std::vector<Written> written = {
          {"AdsLabel", lang.Text("corner.ads_no")},
          {"BreakLabel", Trf("corner.minutes", {"45"})},
          {"MusicValue", Trf("corner.percent", {"100"})},
      };
      for (const std::string& other : codes)
        if (const std::string* name = lang.Find(other, "language.name"))
          written.push_back({"LanguageLabel", *name});
      for (const Written& w : written) {
        ObjectRef o = ObjectRef::Find(w.object);
        ASSERT_TRUE(o.IsValid()) << w.object;
        const UIText* t = o.GetComponent<UIText>();
        if (const UIImage* box = BoxOf(o)) {
          Check(d, code + " " + w.object, w.text, t->fontSize, 1, {box->size.x, box->size.y},
                misfits);
          ++checked;
        }
      }
    }
  }
  EXPECT_GT(checked, 100);
  for (const Misfit& m : misfits)
    ADD_FAILURE() << m.what << " is " << m.drawn.x << " x " << m.drawn.y << ", its box " << m.box.x
                  << " x " << m.box.y;
}

}  // namespace
}  // namespace dk::test

namespace dk::test {
namespace {

TEST(TextFit, NumbersInRightToLeftTextReadLeftToRight) {
  EXPECT_EQ(gl::ScriptOf("100٪"), gl::TextScript::Arabic);
  EXPECT_EQ(gl::ScriptOf("按住横条 2 秒"), gl::TextScript::Han);
  EXPECT_EQ(gl::ScriptOf("¡Muy bien!"), gl::TextScript::Latin);
}

}  // namespace
}  // namespace dk::test
