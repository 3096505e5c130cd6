// Field codecs: scene-file JSON values into script and component fields.
#include "platform/content/FieldCodec.hpp"

#include "platform/content/ContentError.hpp"
#include "platform/content/LoadContext.hpp"
#include "platform/object/World.hpp"

namespace dk {

namespace {
// Long values are cut to 57 bytes plus three dots, 60 in all, so a large array does not swamp the
// message.
[[noreturn]] void Bad(const nlohmann::json& j, const char* want) {
  std::string got = j.dump();
  if (got.size() > 60) got = got.substr(0, 57) + "...";
  throw ContentError(std::string("expected ") + want + ", got " + got);
}

float Num(const nlohmann::json& j) {
  if (!j.is_number()) Bad(j, "a number");
  return j.get<float>();
}

// [x, y], [x, y, z] or [r, g, b, a] into n floats.
void Floats(const nlohmann::json& j, float* out, size_t minN, size_t maxN, const char* want) {
  // The size is checked before anything is written, since `out` has room for only maxN floats.
  if (!j.is_array() || j.size() < minN || j.size() > maxN) Bad(j, want);
  for (size_t i = 0; i < j.size(); ++i) out[i] = Num(j[i]);
}
}  // namespace

void ReadField(const ContentValue& v, int& out, LoadContext&) {
  const auto& j = Json(v);
  // A value written as 3.0 is refused here, because the JSON library holds it as a floating-point
  // number.
  if (!j.is_number_integer()) Bad(j, "an integer");
  out = j.get<int>();
}
void ReadField(const ContentValue& v, float& out, LoadContext&) {
  out = Num(Json(v));
}
void ReadField(const ContentValue& v, bool& out, LoadContext&) {
  const auto& j = Json(v);
  if (!j.is_boolean()) Bad(j, "true or false");
  out = j.get<bool>();
}
void ReadField(const ContentValue& v, std::string& out, LoadContext&) {
  const auto& j = Json(v);
  if (!j.is_string()) Bad(j, "a string");
  out = j.get<std::string>();
}
void ReadField(const ContentValue& v, Vec2& out, LoadContext&) {
  float f[2] = {0, 0};
  Floats(Json(v), f, 2, 2, "[x, y]");
  out = {f[0], f[1]};
}
void ReadField(const ContentValue& v, Vec3& out, LoadContext&) {
  // The zeros are the defaults: [x, y] leaves z at 0.
  float f[3] = {0, 0, 0};
  Floats(Json(v), f, 2, 3, "[x, y] or [x, y, z]");
  out = {f[0], f[1], f[2]};
}
void ReadField(const ContentValue& v, Color& out, LoadContext&) {
  const auto& j = Json(v);
  if (j.is_string()) {  // "#rrggbb" or "#rrggbbaa"
    std::string s = j.get<std::string>();
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') Bad(j, "a colour \"#rrggbb[aa]\"");
    // Reads the two hex digits at i as 0 to 1: "#ff8000" gives 255/255 = 1, 128/255 = about 0.5,
    // and 0. The catch turns std::stoi's exceptions into a ContentError.
    auto hex = [&](size_t i) {
      try {
        return float(std::stoi(s.substr(i, 2), nullptr, 16)) / 255.0f;
      } catch (...) {
        Bad(j, "a colour \"#rrggbb[aa]\"");
      }
    };
    out = {hex(1), hex(3), hex(5), s.size() == 9 ? hex(7) : 1.0f};
    return;
  }
  // Starting at 1 makes a three-number colour opaque.
  float f[4] = {1, 1, 1, 1};
  Floats(j, f, 3, 4, "[r, g, b] or [r, g, b, a]");
  out = {f[0], f[1], f[2], f[3]};
}
void ReadField(const ContentValue& v, ObjectRef& out, LoadContext& ctx) {
  const auto& j = Json(v);
  if (j.is_null()) {
    out = {};
    return;
  }
  if (!j.is_string()) Bad(j, "an object path or null");
  out = {};
  // The fix-up keeps the address of `out`, so the field must not move or be destroyed until the
  // fix-ups have been resolved. File and object are copied because the context's current values
  // can change before then.
  ctx.fixups.push_back({&out, j.get<std::string>(), ctx.currentFile, ctx.currentObject});
}

size_t ContentArraySize(const ContentValue& v) {
  const auto& j = Json(v);
  if (!j.is_array()) Bad(j, "a list");
  return j.size();
}
ContentValue ContentArrayAt(const ContentValue& v, size_t i) {
  // There is no bounds check, so i must be below ContentArraySize(v). The result points into the
  // parsed document, which has to outlive it.
  return Wrap(Json(v)[i]);
}

ContentValue ContentMember(const ContentValue& v, std::string_view key) {
  const auto& j = Json(v);
  if (!j.is_object()) Bad(j, "an object {…}");
  auto it = j.find(key);
  // An absent key gives a null node, which tests false and must not reach Json(), as that
  // dereferences it. A key present with JSON null still tests true.
  return it == j.end() ? ContentValue(nullptr) : Wrap(*it);
}

}  // namespace dk
