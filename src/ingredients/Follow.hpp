// PickUpFollow: the pick-up-and-follow model every drag script shares. The
// press remembers where the finger grabbed the object; each drag frame the
// object goes to the finger plus that offset, so the grab point stays under
// the finger and the object keeps its depth.
#pragma once

#include "game/TouchPoint.hpp"
#include "platform/math/Vec.hpp"
#include "platform/object/ObjectRef.hpp"

namespace dk::game {

struct PickUpFollow {
  // Never assigned: touches convert at depth 0, which keeps the z of the press.
  dk::Vec3 screenPoint;
  dk::Vec3 offset;

  // Takes the offset between `o` and the finger.
  void Press(dk::ObjectRef o) {
    offset = o.Position() - TouchWorldPoint(screenPoint.z).value_or(dk::Vec3{});
  }
  // Where the object goes this drag frame.
  dk::Vec3 Target() const { return TouchWorldPoint(screenPoint.z).value_or(dk::Vec3{}) + offset; }
};

}  // namespace dk::game

#include <functional>
#include <vector>

namespace dk::game {

// An argument-free multicast event (ActionDownEvent and its kin): scene
// content may subscribe; an event without subscribers does nothing.
class TouchEvent {
 public:
  int Add(std::function<void()> fn) {
    handlers_.push_back({++lastId_, std::move(fn)});
    return lastId_;
  }
  void Remove(int id) {
    std::erase_if(handlers_, [id](const Entry& e) { return e.id == id; });
  }
  void Notify() const {
    auto copy = handlers_;  // a handler may unsubscribe while it runs
    for (auto& e : copy) e.fn();
  }
  size_t size() const { return handlers_.size(); }

 private:
  struct Entry {
    int id;
    std::function<void()> fn;
  };
  std::vector<Entry> handlers_;
  int lastId_ = 0;
};

}  // namespace dk::game
