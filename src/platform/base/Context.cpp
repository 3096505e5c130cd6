/*
 * Holds the current context as a plain pointer, without owning it.
 */
#include "platform/base/Context.hpp"

namespace dk {

namespace {
Context* g_context = nullptr;
}  // namespace

Context* CurrentContext() {
  return g_context;
}
void SetCurrentContext(Context* context) {
  g_context = context;
}

}  // namespace dk
