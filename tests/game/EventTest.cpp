// The touch scripts' events: subscribers are called in order, removal by id,
// and a subscriber that unsubscribes itself mid-call does not break the call.
#include <gtest/gtest.h>

#include <string>

#include "game/Event.hpp"

namespace dk::game {
namespace {

TEST(Event, CallsSubscribersInOrderAndRemovesById) {
  Event e;
  e.Invoke();  // nobody listens: nothing happens
  std::string calls;
  Event::Id a = e.Add([&] { calls += "a"; });
  Event::Id b = 0;
  b = e.Add([&] {
    calls += "b";
    e.Remove(b);  // once only
  });
  e.Add([&] { calls += "c"; });
  e.Invoke();
  e.Remove(a);
  e.Invoke();
  EXPECT_EQ(calls, "abcc");
}

}  // namespace
}  // namespace dk::game
