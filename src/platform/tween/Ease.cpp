// The ease curves: the Penner set plus the flash family, and their names.
#include <string_view>

#include "platform/tween/EaseCurves.hpp"
#include "platform/tween/Tween.hpp"

namespace dk {

namespace {

struct EaseName {
  std::string_view name;
  Ease ease;
};
// Spelled exactly as the enumerators. ParseEase scans this table from the top, and an ease without
// a row here cannot be named in content.
constexpr EaseName kNames[] = {
    {"Linear", Ease::Linear},
    {"InSine", Ease::InSine},
    {"OutSine", Ease::OutSine},
    {"InOutSine", Ease::InOutSine},
    {"InQuad", Ease::InQuad},
    {"OutQuad", Ease::OutQuad},
    {"InOutQuad", Ease::InOutQuad},
    {"InCubic", Ease::InCubic},
    {"OutCubic", Ease::OutCubic},
    {"InOutCubic", Ease::InOutCubic},
    {"InQuart", Ease::InQuart},
    {"OutQuart", Ease::OutQuart},
    {"InOutQuart", Ease::InOutQuart},
    {"InQuint", Ease::InQuint},
    {"OutQuint", Ease::OutQuint},
    {"InOutQuint", Ease::InOutQuint},
    {"InExpo", Ease::InExpo},
    {"OutExpo", Ease::OutExpo},
    {"InOutExpo", Ease::InOutExpo},
    {"InCirc", Ease::InCirc},
    {"OutCirc", Ease::OutCirc},
    {"InOutCirc", Ease::InOutCirc},
    {"InElastic", Ease::InElastic},
    {"OutElastic", Ease::OutElastic},
    {"InOutElastic", Ease::InOutElastic},
    {"InBack", Ease::InBack},
    {"OutBack", Ease::OutBack},
    {"InOutBack", Ease::InOutBack},
    {"InBounce", Ease::InBounce},
    {"OutBounce", Ease::OutBounce},
    {"InOutBounce", Ease::InOutBounce},
    {"Flash", Ease::Flash},
    {"InFlash", Ease::InFlash},
    {"OutFlash", Ease::OutFlash},
    {"InOutFlash", Ease::InOutFlash},
};

// Folds only the ASCII letters A to Z, independent of locale. The size check comes first, so b[i]
// stays in range.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = char(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = char(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

}  // namespace

float Evaluate(Ease ease, float t) {
  return tween::EvaluateEase(ease, t);
}

// Tries the exact spelling first, then a looser pass that ignores case and a leading "ease". On
// failure it returns false and leaves out untouched, so the caller picks the fallback.
bool ParseEase(std::string_view name, Ease& out) {
  for (const EaseName& n : kNames)
    if (n.name == name) {
      out = n.ease;
      return true;
    }
  // Content and the hash-argument names ("easeInOutSine", "linear") are case-loose.
  std::string_view bare = name;
  // "easeInOutSine" becomes "InOutSine", while "linear" has no prefix and is compared whole. The
  // size test keeps a bare "ease" from shrinking to an empty name. No table name begins with
  // "ease", so the cut cannot spoil a valid one.
  if (bare.size() > 4 && EqualsIgnoreCase(bare.substr(0, 4), "ease")) bare.remove_prefix(4);
  for (const EaseName& n : kNames)
    if (EqualsIgnoreCase(n.name, bare)) {
      out = n.ease;
      return true;
    }
  return false;
}

}  // namespace dk
