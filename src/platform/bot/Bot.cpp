#include "platform/bot/Bot.hpp"

#include <cstdio>

namespace dk {

int RunAutoplay(const AppOptions&) {
  std::fprintf(stderr, "autoplay is not built yet\n");
  return 2;
}

int RunMonkey(const AppOptions&) {
  std::fprintf(stderr, "the monkey is not built yet\n");
  return 2;
}

}  // namespace dk
