// Event: an argument-free multicast callback list, the touch scripts'
// ActionDownEvent / ActionMoveEvent / ActionUpEvent. Scene content may
// subscribe; raising an event with no subscribers does nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace dk::game {

class Event {
 public:
  using Id = uint64_t;

  // Adds a subscriber; the id removes it again.
  Id Add(std::function<void()> fn) {
    subscribers_.push_back({++lastId_, std::move(fn)});
    return lastId_;
  }
  void Remove(Id id) {
    std::erase_if(subscribers_, [id](const Entry& e) { return e.id == id; });
  }
  bool empty() const { return subscribers_.empty(); }
  // Calls every subscriber in the order they were added. A subscriber may
  // add or remove others: the call goes over the list as it was.
  void Invoke() const {
    if (subscribers_.empty()) return;
    std::vector<Entry> now = subscribers_;
    for (const Entry& e : now)
      if (e.fn) e.fn();
  }

 private:
  struct Entry {
    Id id;
    std::function<void()> fn;
  };
  std::vector<Entry> subscribers_;
  Id lastId_ = 0;
};

}  // namespace dk::game
