// UI components: canvas, image with a horizontal fill amount, text label,
// scroll view with a normalised position, button. UI lives in world space
// under its canvas; the backend draws it on top of the scene.
#pragma once

#include <string>

#include "platform/math/Vec.hpp"
#include "platform/object/Component.hpp"
#include "platform/script/HandlerBinding.hpp"

namespace dk {

class UICanvas : public Component {
 public:
  int sortingOrder = 100;
};

class UIImage : public Component {
 public:
  std::string sprite;
  Color color;
  Vec2 size{1, 1};  // world units
  float fillAmount() const { return fill_; }
  void SetFillAmount(float f) { fill_ = Clamp01(f); }  // clamps to 0..1
  bool filled = false;         // draw only the left `fillAmount` of the image
  bool fillFromRight = false;  // ...or its right part (mirrored for right to left)
  bool flipX = false;          // drawn mirrored (an arrow laid out right to left)
  int sortingOrder = 0;
  bool raycastTarget = true;

 private:
  float fill_ = 1;
};

class UIText : public Component {
 public:
  std::string text;
  // A catalogue key: when set, the scene load writes its text in the
  // current language into `text` (content never holds words itself).
  std::string key;
  Color color{0.23f, 0.16f, 0.23f, 1};
  float fontSize = 0.4f;  // world units
  // World units the label may take across; a wider text (a longer language)
  // is drawn at the smaller size that fits. 0: no limit.
  float maxWidth = 0;
  int sortingOrder = 1;
  std::string align = "center";
};

// `normalizedPosition` is 1 at the top (or left) and 0 at the bottom (or right).
class UIScrollView : public Component {
 public:
  bool vertical = true;
  float normalizedPosition = 1;
  Vec2 viewSize{6, 6};
  Vec2 contentSize{6, 12};
  ObjectRef content;
  float Clamped() const { return Clamp01(normalizedPosition); }
};

class UIButton : public Component {
 public:
  bool interactable = true;
  HandlerBinding onClick;
  Vec2 size{1, 1};
  void Press() const {
    if (interactable && enabled) onClick.Invoke();
  }
};

}  // namespace dk
