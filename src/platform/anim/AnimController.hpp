// Animation controllers (content/anim/NAME.json): states that each play a
// clip, transitions on bool parameters, and clips of keyframe tracks and
// events. Loaded once per content folder and shared, read-only, by every
// animator that names them. Format: content/anim/README.md.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Vec.hpp"

namespace dk::anim {

enum class Prop { Position, Scale, RotationZ, Sprite, Color, Alpha, Active };

struct Key {
  float time = 0;
  float v[4] = {};     // numbers, vectors, colours; v[0] != 0 for a true flag
  std::string sprite;  // sprite tracks
};

struct Track {
  std::string path;  // child path from the animator's object; "" is the object itself
  Prop prop = Prop::Position;
  int components = 3;     // vector tracks given as [x, y] leave z alone
  std::vector<Key> keys;  // by time
};

struct Event {
  float time = 0;
  std::string handler;
  std::optional<int> arg;
};

struct Clip {
  std::string name;
  float length = 1;
  bool loop = false;
  std::vector<Track> tracks;
  std::vector<Event> events;  // by time
};

struct State {
  std::string name;
  int clip = -1;  // index in clips
  float speed = 1;
};

struct Transition {
  std::string from;  // a state, or "*" for any other state
  std::string to;
  std::string when;    // a bool parameter; empty with atEnd
  bool is = true;      // the value that fires it
  bool atEnd = false;  // fires once the state's clip has played to its end
};

struct Controller {
  std::string name;
  std::string defaultState;
  std::vector<std::pair<std::string, bool>> parameters;  // defaults
  std::vector<State> states;
  std::vector<Clip> clips;
  std::vector<Transition> transitions;

  const State* FindState(std::string_view n) const;
};

// Parses controller JSON text. Throws ContentError naming `file` and the
// faulty part.
std::shared_ptr<const Controller> ParseController(const std::string& text, const std::string& file,
                                                  const std::string& name = "");

// The controller `name` of the running host's content folder, loaded on first
// use. A missing or bad file logs one warning and gives nullptr from then on.
const Controller* LoadController(std::string_view name);

}  // namespace dk::anim
