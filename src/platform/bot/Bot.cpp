/*
 * Plays the chosen walkthroughs one after another and reports on each. Every file is loaded first,
 * then the requested ones are picked, and each gets a session and a player of its own that end
 * before the next begins. A failed walkthrough does not stop the ones after it; the exit code is 1
 * if any failed and 0 if none did.
 */
#include "platform/bot/Bot.hpp"

#include <cstdio>

#include "platform/bot/Player.hpp"
#include "platform/content/ContentError.hpp"

namespace dk {

int RunAutoplay(const AppOptions& options) {
  // A bad walkthrough file stops here (exit 2), before anything plays.
  std::vector<Walkthrough> all = LoadWalkthroughs(options.contentDir);
  std::vector<const Walkthrough*> chosen;
  for (const Walkthrough& w : all)
    if (Selects(w, options.autoplay)) chosen.push_back(&w);
  // A name or line that selects nothing is an error, but "all" selecting nothing goes on to print
  // "0 passed, 0 failed" and return 0.
  if (chosen.empty() && options.autoplay != "all") {
    std::fprintf(stderr, "dessert-kitchen: no walkthrough in %s/walkthroughs has line or name %s\n",
                 ShownText(options.contentDir).c_str(), Quoted(options.autoplay).c_str());
    return 2;
  }
  int passed = 0, failed = 0;
  for (const Walkthrough* w : chosen) {
    std::string settings = w->memorySettings ? "memory" : "fresh";
    Session session(options, settings, w->presetInts);
    session.LimitGameTime(kMaxWalkthroughSeconds);
    Player player(session, *w);
    bool ok = player.Play();
    if (ok) {
      ++passed;
      std::printf("PASS %s (scenes: %s) %.1f s game time\n", w->name.c_str(),
                  session.ScenePath().c_str(), session.gameSeconds());
    } else {
      ++failed;
      const Failure& f = player.failure();
      std::printf("FAIL %s: step %d (do=%s, frame %lld): %s\n", w->name.c_str(), f.step,
                  f.kind.c_str(), static_cast<long long>(f.frame), f.reason.c_str());
      if (!f.saw.empty()) std::printf("  saw: %s\n", f.saw.c_str());
      std::printf("  scenes: %s; %.1f s game time\n", session.ScenePath().c_str(),
                  session.gameSeconds());
    }
    std::fflush(stdout);
  }
  std::printf("%d passed, %d failed\n", passed, failed);
  return failed ? 1 : 0;
}

}  // namespace dk
