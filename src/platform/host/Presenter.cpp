/*
 * Holds one process-wide pointer, unowned here and null until it is set.
 */
#include "platform/host/Presenter.hpp"

namespace dk {

namespace {
Presenter* g_presenter = nullptr;
}

Presenter* GetPresenter() {
  return g_presenter;
}
void SetPresenter(Presenter* p) {
  g_presenter = p;
}

}  // namespace dk
