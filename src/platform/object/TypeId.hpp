// A dense id per C++ component class, for per-type lists and the registry.
#pragma once

#include <cstdint>

namespace dk {

using TypeId = uint32_t;
TypeId NextTypeId();
template <class T>
TypeId TypeOf() {
  static const TypeId id = NextTypeId();
  return id;
}

}  // namespace dk
