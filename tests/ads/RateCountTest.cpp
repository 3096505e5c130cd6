// The rate dialog's request count when copies of the game run at once on one
// settings file (each a process of its own, as a family's two windows are),
// and at the end of its range.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <fstream>

#include "ads/RateUSDailouge.hpp"
#include "core/GameTestHost.hpp"

namespace dk::test {
using namespace dk::game;
namespace {

constexpr int kRounds = 20;

// A copy of the game in a child process, told by the test when to go on.
struct Copy {
  pid_t pid = -1;
  int toChild = -1, fromChild = -1;

  // Runs `play` in a child; `play` gets the child's ends (wait for a go,
  // tell that a stage is done) and returns its exit status.
  template <class Fn>
  void Start(Fn play) {
    int down[2], up[2];
    ASSERT_EQ(::pipe(down), 0);
    ASSERT_EQ(::pipe(up), 0);
    pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(down[1]);
      ::close(up[0]);
      int status = 4;
      try {
        auto go = [&] {
          char c;
          if (::read(down[0], &c, 1) != 1) ::_exit(5);  // the test has gone
        };
        auto done = [&] { (void)!::write(up[1], "d", 1); };
        status = play(go, done);
      } catch (...) {
      }
      ::_exit(status);
    }
    ::close(down[0]);
    ::close(up[1]);
    toChild = down[1];
    fromChild = up[0];
  }
  void Go() const { ASSERT_EQ(::write(toChild, "g", 1), 1); }
  bool Done() const {
    char c;
    return ::read(fromChild, &c, 1) == 1;
  }
  int Exit() {
    int status = -1;
    ::close(toChild);
    ::waitpid(pid, &status, 0);
    ::close(fromChild);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
};

// Two copies, both started before either writes; one stores the ads consent
// and then both ask for a rating 20 times at once. The copy without consent
// writes last, from what it loaded before the consent was stored.
TEST(RateDialog, TwoCopiesAtOnceCountEveryRequestAndKeepEachOthersConsent) {
  TempSettings file("rate-two");
  Copy first, second;
  auto copy = [&](bool storesConsent) {
    return [&file, storesConsent](auto go, auto done) {
      GameRun run("Kitchen", file.path);
      auto* dialog = FindObjectOfType<RateUSDailouge>();
      if (!dialog) return 3;
      done();  // loaded
      go();
      if (storesConsent) {
        run.host.ads().SetConsent(true);
        done();
        go();
      }
      for (int i = 1; i < kRounds; ++i) dialog->ShowCallOut();
      if (!storesConsent) {
        done();
        go();
      }
      dialog->ShowCallOut();
      return 0;
    };
  };
  first.Start(copy(false));
  second.Start(copy(true));
  ASSERT_TRUE(first.Done() && second.Done()) << "both copies loaded the settings";
  second.Go();
  ASSERT_TRUE(second.Done()) << "consent stored";
  first.Go();  // both play at once
  second.Go();
  ASSERT_TRUE(first.Done());
  EXPECT_EQ(second.Exit(), 0);
  first.Go();  // its last request, after the other copy has gone
  EXPECT_EQ(first.Exit(), 0);

  GameRun after("Kitchen", file.path);
  EXPECT_EQ(after.host.settings().GetInt("ratecount"), 2 * kRounds);
  EXPECT_TRUE(after.host.ads().Consent()) << "the consent one copy stored survives the other";
  EXPECT_TRUE(after.host.ads().ConsentWasSet());
}

TEST(RateDialog, TheCountStopsAtTheEndOfItsRange) {
  TempSettings file("rate-max");
  std::ofstream(file.path) << R"({"version": 1, "ints": {"ratecount": )" << INT_MAX << "}}";
  GameRun run("Kitchen", file.path);
  auto* dialog = FindObjectOfType<RateUSDailouge>();
  ASSERT_NE(dialog, nullptr);
  dialog->ShowCallOut();
  EXPECT_EQ(run.host.settings().GetInt("ratecount"), INT_MAX);
  EXPECT_EQ(Settings(file.path).GetInt("ratecount"), INT_MAX);
}

}  // namespace
}  // namespace dk::test
