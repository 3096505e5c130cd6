// HandlerBinding: "call handler H (with an optional int) on object O", the
// wiring behind buttons and animation events. In content:
//   {"target": "Canvas/Menu", "handler": "Selection", "arg": 6}
#pragma once

#include <optional>
#include <string>

#include "platform/content/FieldCodec.hpp"
#include "platform/object/FieldCopy.hpp"
#include "platform/object/ObjectRef.hpp"

namespace dk {

struct HandlerBinding {
  ObjectRef target;
  std::string script;   // optional: only scripts of this class
  std::string handler;  // empty: no action
  std::optional<int> arg;

  void Invoke() const;
};

void ReadField(const ContentValue& v, HandlerBinding& out, LoadContext& ctx);
inline void RemapField(HandlerBinding& b, const RefRemap& m) {
  b.target = m(b.target);
}
// A binding that names a handler its target lacks is refused at load.
void CheckField(const HandlerBinding& b, LoadCheck& check);

// True when a live script of `target` (of class `script`, when given) has `handler`.
bool HasHandler(ObjectRef target, std::string_view handler, std::string_view script = {});

// Calls `handler` on the scripts of `target` (all of them, or those of class `script`).
void CallHandler(ObjectRef target, std::string_view handler, std::optional<int> arg = {},
                 std::string_view script = {});

}  // namespace dk
