// Reading script and component fields from scene content (the class
// registry's field readers call these). The content value is opaque here so
// that only the loader sees the JSON library.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/math/Vec.hpp"
#include "platform/object/ComponentRef.hpp"
#include "platform/object/ObjectRef.hpp"

namespace dk {

// One value of a scene file, opaque outside the loader (which sees the JSON).
class ContentValue {
 public:
  explicit ContentValue(const void* node) : node_(node) {}
  explicit operator bool() const { return node_ != nullptr; }
  const void* node() const { return node_; }

 private:
  const void* node_;
};
class LoadContext;  // the scene being loaded: resolves object paths later

// Each throws ContentError with a clear message when the value has the wrong shape.
void ReadField(const ContentValue& v, int& out, LoadContext&);
void ReadField(const ContentValue& v, float& out, LoadContext&);
void ReadField(const ContentValue& v, bool& out, LoadContext&);
void ReadField(const ContentValue& v, std::string& out, LoadContext&);
void ReadField(const ContentValue& v, Vec2& out, LoadContext&);
void ReadField(const ContentValue& v, Vec3& out, LoadContext&);
void ReadField(const ContentValue& v, Color& out, LoadContext&);
void ReadField(const ContentValue& v, ObjectRef& out, LoadContext&);

template <class E>
requires std::is_enum_v<E>
void ReadField(const ContentValue& v, E& out, LoadContext& ctx) {
  int i = 0;
  ReadField(v, i, ctx);
  out = static_cast<E>(i);
}

template <class T>
void ReadField(const ContentValue& v, ComponentRef<T>& out, LoadContext& ctx) {
  ReadField(v, out.object, ctx);
}

size_t ContentArraySize(const ContentValue& v);  // throws unless an array
ContentValue ContentArrayAt(const ContentValue& v, size_t i);

template <class T>
void ReadField(const ContentValue& v, std::vector<T>& out, LoadContext& ctx) {
  size_t n = ContentArraySize(v);
  out.clear();
  out.resize(n);  // sized first: object fix-ups keep pointers into it
  for (size_t i = 0; i < n; ++i) ReadField(ContentArrayAt(v, i), out[i], ctx);
}

// Member access for struct-shaped fields; empty when absent. Throws unless `v` is an object.
ContentValue ContentMember(const ContentValue& v, std::string_view key);

}  // namespace dk
