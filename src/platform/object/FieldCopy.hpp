// Copying and checking script and component fields: what a copied subtree's
// references become, and the checks a loaded field needs once the whole scene
// exists. The class registry calls these for every field it knows.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/object/ComponentRef.hpp"
#include "platform/object/ObjectRef.hpp"

namespace dk {

// Maps objects of a copied subtree to their copies.
struct RefRemap {
  std::unordered_map<uint64_t, ObjectRef> map;
  static uint64_t Key(ObjectRef r) { return (uint64_t(r.index()) << 32) | r.generation(); }
  ObjectRef operator()(ObjectRef r) const {
    auto it = map.find(Key(r));
    return it == map.end() ? r : it->second;
  }
};

// Checks a loaded field once the whole scene exists (handler bindings name
// handlers their targets must have). Most fields need none.
class LoadCheck;
template <class T>
void CheckField(const T&, LoadCheck&) {}
template <class T>
void CheckField(const std::vector<T>& v, LoadCheck& check) {
  for (const auto& e : v) CheckField(e, check);
}

template <class T>
void RemapField(T&, const RefRemap&) {}
inline void RemapField(ObjectRef& r, const RefRemap& m) {
  r = m(r);
}
template <class T>
void RemapField(ComponentRef<T>& r, const RefRemap& m) {
  r.object = m(r.object);
}
template <class T>
void RemapField(std::vector<T>& v, const RefRemap& m) {
  for (auto& e : v) RemapField(e, m);
}

}  // namespace dk
