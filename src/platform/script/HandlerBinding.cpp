#include "platform/script/HandlerBinding.hpp"

#include <vector>

#include "platform/base/Log.hpp"
#include "platform/content/ContentError.hpp"
#include "platform/object/ClassInfo.hpp"
#include "platform/object/World.hpp"

namespace dk {

void HandlerBinding::Invoke() const {
  if (handler.empty()) return;
  CallHandler(target, handler, arg, script);
}

void ReadField(const ContentValue& v, HandlerBinding& out, LoadContext& ctx) {
  if (auto t = ContentMember(v, "target")) ReadField(t, out.target, ctx);
  if (auto s = ContentMember(v, "script")) ReadField(s, out.script, ctx);
  if (auto h = ContentMember(v, "handler")) ReadField(h, out.handler, ctx);
  if (auto a = ContentMember(v, "arg")) {
    int i = 0;
    ReadField(a, i, ctx);
    out.arg = i;
  }
}

void CheckField(const HandlerBinding& b, LoadCheck& check) {
  if (b.handler.empty()) return;
  check.Handler(b.target, b.handler, b.script, "handler");
}

namespace {
// What `c` runs for `handler`, while it is not being removed (and is of class
// `script`, when given): one rule for the load check and the call.
const HandlerInfo* HandlerOf(const Component& c, std::string_view handler,
                             std::string_view script) {
  const ClassInfo* ci = c.classInfo();
  if (!ci || c.IsBeingDestroyed() || (!script.empty() && ci->name != script)) return nullptr;
  return ci->FindHandler(handler);
}
}  // namespace

bool HasHandler(ObjectRef target, std::string_view handler, std::string_view script) {
  SceneObject* o = target.Get();
  if (!o) return false;
  for (auto& c : o->components)
    if (HandlerOf(*c, handler, script)) return true;
  return false;
}

void CallHandler(ObjectRef target, std::string_view handler, std::optional<int> arg,
                 std::string_view script) {
  SceneObject* o = target.Require();
  if (!o) return;
  bool any = false;
  // Copy first: a handler may add or remove components of this object.
  std::vector<Component*> comps;
  for (auto& c : o->components) comps.push_back(c.get());
  for (Component* c : comps) {
    const HandlerInfo* h = HandlerOf(*c, handler, script);
    if (!h) continue;
    if (arg && h->call1)
      h->call1(*c, *arg);
    else if (h->call0)
      h->call0(*c);
    else if (h->call1)
      h->call1(*c, 0);
    any = true;
  }
  if (!any) LogDebug("no handler " + Quoted(handler) + " on " + Quoted(o->name));
}

}  // namespace dk
