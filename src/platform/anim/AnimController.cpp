/*
 * Turns the JSON files under anim/ into Controller objects made of clips, states and transitions.
 * LoadController checks the name, reads the text and passes it to ParseController, whose Reader
 * walks the document and throws a ContentError naming the exact part at fault. Results, failures
 * included, stay in a cache for the life of the program, so a controller is parsed once per
 * content folder. A failed one yields nullptr and one warning per host.
 */
#include "platform/anim/AnimController.hpp"

#include <algorithm>
#include <initializer_list>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "platform/base/Log.hpp"
#include "platform/content/ContentError.hpp"
#include "platform/content/ContentNames.hpp"
#include "platform/content/JsonText.hpp"
#include "platform/content/SceneLoader.hpp"

namespace dk::anim {

namespace {

using nlohmann::json;

// Must match exactly: a file with a lower or higher version is refused.
constexpr int kVersion = 1;

struct PropName {
  const char* name;
  Prop prop;
};
// The property names a track may use. A new entry also needs a case in ReadValue, which decides
// what form its key values take.
constexpr PropName kProps[] = {
    {"position", Prop::Position}, {"scale", Prop::Scale}, {"rotationZ", Prop::RotationZ},
    {"sprite", Prop::Sprite},     {"color", Prop::Color}, {"alpha", Prop::Alpha},
    {"active", Prop::Active},
};

// Reads one file, naming the part being read in every fault.
class Reader {
 public:
  explicit Reader(std::string file) : file_(std::move(file)) {}

  // Throws, so code after a failed check can rely on what was checked. The message reads like
  // "anim/x.json: clips[0].length: must be above 0"; an empty `where` drops the middle part.
  [[noreturn]] void Fail(const std::string& where, const std::string& what) const {
    throw ContentError(file_ + ": " + (where.empty() ? "" : where + ": ") + what);
  }

  // Turns a misspelt key into a fault instead of a silently ignored setting. "comment" is let
  // through in each object checked here. It also proves that `j` is an object, which the key
  // lookups after it need.
  void OnlyKeys(const json& j, const std::string& where,
                std::initializer_list<const char*> keys) const {
    if (!j.is_object()) Fail(where, "expected an object");
    for (auto& item : j.items()) {
      const std::string& k = item.key();
      if (k == "comment") continue;
      if (std::none_of(keys.begin(), keys.end(), [&](const char* n) { return k == n; }))
        Fail(where, "unknown key \"" + k + "\"");
    }
  }

  // Returns a reference into `j`, good only while the parsed document lives; the readers copy out
  // what they keep.
  const json& Need(const json& j, const char* key, const std::string& where) const {
    if (!j.contains(key)) Fail(where, std::string("missing \"") + key + "\"");
    return j[key];
  }

  std::string Str(const json& j, const std::string& where) const {
    if (!j.is_string()) Fail(where, "expected a string");
    return j.get<std::string>();
  }
  // Whole numbers pass too, so 1 and 1.0 are both fine.
  float Num(const json& j, const std::string& where) const {
    if (!j.is_number()) Fail(where, "expected a number");
    return j.get<float>();
  }
  bool Bool(const json& j, const std::string& where) const {
    if (!j.is_boolean()) Fail(where, "expected true or false");
    return j.get<bool>();
  }

  // The order matters: states look up clips by name, and the default state and transitions look up
  // states, so each part is read after the one it refers to.
  std::shared_ptr<const Controller> Read(const json& doc, const std::string& name) {
    auto c = std::make_shared<Controller>();
    c->name = name;
    OnlyKeys(doc, "", {"version", "defaultState", "parameters", "states", "transitions", "clips"});
    if (!doc.contains("version") || !doc["version"].is_number_integer() ||
        doc["version"].get<int>() != kVersion)
      Fail("", "expected \"version\": " + std::to_string(kVersion));
    if (doc.contains("parameters")) {
      const json& p = doc["parameters"];
      if (!p.is_object()) Fail("parameters", "expected an object of name: true/false");
      // nlohmann::json keeps object keys sorted, so parameters arrive in name order, not in the
      // order of the file.
      for (auto& [k, v] : p.items()) c->parameters.emplace_back(k, Bool(v, "parameters." + k));
    }
    const json& clips = Need(doc, "clips", "");
    if (!clips.is_array()) Fail("clips", "expected a list");
    for (size_t i = 0; i < clips.size(); ++i)
      c->clips.push_back(ReadClip(clips[i], "clips[" + std::to_string(i) + "]"));
    const json& states = Need(doc, "states", "");
    if (!states.is_array() || states.empty()) Fail("states", "expected a list of states");
    for (size_t i = 0; i < states.size(); ++i)
      c->states.push_back(ReadState(*c, states[i], "states[" + std::to_string(i) + "]"));
    // Without "defaultState" the first state listed is the default; front() is valid because an
    // empty list was refused above.
    c->defaultState = doc.contains("defaultState") ? Str(doc["defaultState"], "defaultState")
                                                   : c->states.front().name;
    if (!c->FindState(c->defaultState))
      Fail("defaultState", "no state \"" + c->defaultState + "\"");
    if (doc.contains("transitions")) {
      const json& ts = doc["transitions"];
      if (!ts.is_array()) Fail("transitions", "expected a list");
      for (size_t i = 0; i < ts.size(); ++i)
        c->transitions.push_back(
            ReadTransition(*c, ts[i], "transitions[" + std::to_string(i) + "]"));
    }
    return c;
  }

 private:
  // The length is read before tracks and events because their times are checked against it.
  Clip ReadClip(const json& j, const std::string& where) {
    OnlyKeys(j, where, {"name", "length", "loop", "tracks", "events"});
    Clip clip;
    clip.name = Str(Need(j, "name", where), where + ".name");
    clip.length = Num(Need(j, "length", where), where + ".length");
    if (clip.length <= 0) Fail(where + ".length", "must be above 0");
    if (j.contains("loop")) clip.loop = Bool(j["loop"], where + ".loop");
    if (j.contains("tracks")) {
      if (!j["tracks"].is_array()) Fail(where + ".tracks", "expected a list");
      for (size_t i = 0; i < j["tracks"].size(); ++i)
        clip.tracks.push_back(
            ReadTrack(j["tracks"][i], where + ".tracks[" + std::to_string(i) + "]", clip));
    }
    if (j.contains("events")) {
      if (!j["events"].is_array()) Fail(where + ".events", "expected a list");
      for (size_t i = 0; i < j["events"].size(); ++i) {
        const json& e = j["events"][i];
        std::string at = where + ".events[" + std::to_string(i) + "]";
        OnlyKeys(e, at, {"time", "handler", "arg"});
        Event ev;
        ev.time = Num(Need(e, "time", at), at + ".time");
        // Both ends count as inside: a clip of length 2 takes events at 0 and at 2.
        if (ev.time < 0 || ev.time > clip.length) Fail(at + ".time", "outside the clip");
        ev.handler = Str(Need(e, "handler", at), at + ".handler");
        if (e.contains("arg")) {
          if (!e["arg"].is_number_integer()) Fail(at + ".arg", "expected an integer");
          ev.arg = e["arg"].get<int>();
        }
        clip.events.push_back(std::move(ev));
      }
      // Events may be written in any order; those at the same time keep their order in the file.
      std::stable_sort(clip.events.begin(), clip.events.end(),
                       [](const Event& a, const Event& b) { return a.time < b.time; });
    }
    return clip;
  }

  // `clip` is still being filled here; only its length is used, to bound the key times.
  Track ReadTrack(const json& j, const std::string& where, const Clip& clip) {
    OnlyKeys(j, where, {"path", "property", "keys"});
    Track t;
    if (j.contains("path")) t.path = Str(j["path"], where + ".path");
    std::string prop = Str(Need(j, "property", where), where + ".property");
    auto it = std::find_if(std::begin(kProps), std::end(kProps),
                           [&](const PropName& p) { return prop == p.name; });
    if (it == std::end(kProps)) Fail(where + ".property", "unknown property \"" + prop + "\"");
    t.prop = it->prop;
    const json& keys = Need(j, "keys", where);
    if (!keys.is_array() || keys.empty()) Fail(where + ".keys", "expected a list of [time, value]");
    for (size_t i = 0; i < keys.size(); ++i) {
      std::string at = where + ".keys[" + std::to_string(i) + "]";
      const json& k = keys[i];
      if (!k.is_array() || k.size() != 2) Fail(at, "expected [time, value]");
      Key key;
      key.time = Num(k[0], at);
      if (key.time < 0 || key.time > clip.length) Fail(at, "time outside the clip");
      // Keys, unlike events, aren't sorted, so the file must list them in order. Two keys at the
      // same time are allowed; only a step back is a fault.
      if (!t.keys.empty() && key.time < t.keys.back().time)
        Fail(at, "keys must go forward in time");
      ReadValue(k[1], at, t, key);
      t.keys.push_back(std::move(key));
    }
    return t;
  }

  void ReadValue(const json& v, const std::string& at, Track& t, Key& key) {
    switch (t.prop) {
      case Prop::Position:
      case Prop::Scale: {
        if (!v.is_array() || v.size() < 2 || v.size() > 3) Fail(at, "expected [x, y] or [x, y, z]");
        for (size_t i = 0; i < v.size(); ++i) key.v[i] = Num(v[i], at);
        // The shortest key decides for the whole track: a single [x, y] among [x, y, z] keys
        // brings the count down to 2, and later keys can't raise it.
        t.components = std::min(t.components, int(v.size()));
        break;
      }
      case Prop::RotationZ:
      case Prop::Alpha:
        key.v[0] = Num(v, at);
        break;
      case Prop::Active:
        // Stored as 1 or 0 in the same array the numeric properties use.
        key.v[0] = Bool(v, at) ? 1 : 0;
        break;
      case Prop::Sprite:
        key.sprite = Str(v, at);
        break;
      case Prop::Color:
        ReadColor(v, at, key.v);
        break;
    }
  }

  // `out` must have room for four floats. List values are taken as they stand, while hex pairs are
  // divided by 255: "#ff8000" gives 1, about 0.502, 0 and alpha 1.
  void ReadColor(const json& v, const std::string& at, float* out) {
    // Set first, so the forms without alpha come out opaque; a fourth value overwrites it.
    out[3] = 1;
    if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
      for (size_t i = 0; i < v.size(); ++i) out[i] = Num(v[i], at);
      return;
    }
    // Anything that isn't a string becomes empty text and fails the length check, so s[0] below is
    // there to read.
    std::string s = v.is_string() ? v.get<std::string>() : "";
    if (s.size() != 7 && s.size() != 9)
      Fail(at, "expected \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a]");
    if (s[0] != '#') Fail(at, "a colour starts with #");
    for (size_t i = 1; i < s.size(); i += 2) {
      unsigned byte = 0;
      std::istringstream in(s.substr(i, 2));
      if (!(in >> std::hex >> byte)) Fail(at, "bad hex colour \"" + s + "\"");
      // Pairs start at 1, 3, 5 and 7, which land in out[0] to out[3].
      out[(i - 1) / 2] = float(byte) / 255.0f;
    }
  }

  State ReadState(const Controller& c, const json& j, const std::string& where) {
    OnlyKeys(j, where, {"name", "clip", "speed"});
    State s;
    s.name = Str(Need(j, "name", where), where + ".name");
    // `c` holds only the states read so far, so a match means the name was used earlier in the
    // list.
    if (c.FindState(s.name)) Fail(where + ".name", "a second state \"" + s.name + "\"");
    std::string clip = Str(Need(j, "clip", where), where + ".clip");
    // The state keeps the clip's index, not its name, so clips must not be reordered or removed
    // afterwards. An index still below 0 after the loop means that no clip matched.
    for (size_t i = 0; i < c.clips.size(); ++i)
      if (c.clips[i].name == clip) s.clip = int(i);
    if (s.clip < 0) Fail(where + ".clip", "no clip \"" + clip + "\"");
    if (j.contains("speed")) s.speed = Num(j["speed"], where + ".speed");
    return s;
  }

  Transition ReadTransition(const Controller& c, const json& j, const std::string& where) {
    OnlyKeys(j, where, {"from", "to", "when", "is", "atEnd"});
    Transition t;
    t.from = Str(Need(j, "from", where), where + ".from");
    t.to = Str(Need(j, "to", where), where + ".to");
    // "*" is accepted only as the origin; the target must be a state of this controller.
    if (t.from != "*" && !c.FindState(t.from)) Fail(where + ".from", "no state \"" + t.from + "\"");
    if (!c.FindState(t.to)) Fail(where + ".to", "no state \"" + t.to + "\"");
    if (j.contains("when")) t.when = Str(j["when"], where + ".when");
    if (j.contains("is")) t.is = Bool(j["is"], where + ".is");
    if (j.contains("atEnd")) t.atEnd = Bool(j["atEnd"], where + ".atEnd");
    // A transition needs something to set it off: "is" alone, or "atEnd" given as false, isn't
    // enough.
    if (t.when.empty() && !t.atEnd) Fail(where, "needs \"when\" or \"atEnd\"");
    return t;
  }

  std::string file_;
};

// What each host was already told about bad controllers: the cache outlives
// hosts, and every host's log should say once what its animators lack.
bool FirstTimeFor(const ContentStore* store, const std::string& key) {
  static uint64_t serial = 0;
  static std::set<std::string> told;
  uint64_t now = store ? store->serial() : 0;
  // A different store serial marks a new host, so the list starts afresh and that host gets its
  // own warnings. Having no store counts as serial 0.
  if (now != serial) {
    serial = now;
    told.clear();
  }
  return told.insert(key).second;
}

// One of the two is filled: the controller after a good load, the fault text after a failed one.
struct Entry {
  std::shared_ptr<const Controller> controller;
  std::string fault;  // when it failed to load
};

}  // namespace

// The pointer goes into `states`, so adding to that list can make it invalid; nullptr means no
// state has the name.
const State* Controller::FindState(std::string_view n) const {
  for (const State& s : states)
    if (s.name == n) return &s;
  return nullptr;
}

// Only the JSON parsing sits in the try block, because its errors lack the file name. Reader puts
// the name in its own faults, and catching those here would print it twice.
std::shared_ptr<const Controller> ParseController(const std::string& text, const std::string& file,
                                                  const std::string& name) {
  json doc;
  try {
    doc = ParseContentJson(text);
  } catch (const ContentError& e) {
    throw ContentError(file + ": " + e.what());
  }
  return Reader(file).Read(doc, name);
}

// The cache owns the result and drops no entry, so callers may hold the pointer but must not
// delete it.
const Controller* LoadController(std::string_view name) {
  // Keyed by content folder and name; a failure is kept too, and logged once per host.
  static std::map<std::string, Entry, std::less<>> cache;
  const ContentStore* store = ContentStore::Current();
  const std::string root = store ? store->root() : "content";
  // The line break keeps folder and name apart, so "a" with "bc" and "ab" with "c" don't share a
  // key.
  const std::string key = root + '\n' + std::string(name);
  auto it = cache.find(key);
  if (it == cache.end()) {
    const std::string file = "anim/" + std::string(name) + ".json";
    Entry e;
    try {
      // Checked before any path is built for reading, so a refused name never reaches
      // ReadContentFile.
      if (!IsContentName(name))
        throw ContentError("controller " + Quoted(name) + " is not a name inside anim/");
      std::string text;
      try {
        text = ReadContentFile(root + "/" + file);
      } catch (const ContentError& err) {
        throw ContentError(file + ": " + err.what());
      }
      e.controller = ParseController(text, file, std::string(name));
    } catch (const ContentError& err) {
      e.fault = err.what();
    }
    // A failure is stored like a success, so the file isn't read again; an edit to it shows only
    // after a restart.
    it = cache.emplace(key, std::move(e)).first;
  }
  // Reached on cache hits as well, which is how a later host still hears of a failure found under
  // an earlier one.
  if (!it->second.controller && FirstTimeFor(store, key))
    LogWarn("animation controller: " + it->second.fault + "; the animator stays idle");
  return it->second.controller.get();
}

}  // namespace dk::anim
