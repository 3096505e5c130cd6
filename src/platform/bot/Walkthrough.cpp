/*
 * Reads walkthrough files from JSON into Walkthrough values and refuses whatever does not fit, so
 * that mistakes show at load time and not in the middle of a run. LoadWalkthrough checks the
 * file's frame and hands each entry to ReadStep, which tests its keys against the table in Kinds
 * before reading values. Waits, expectations and the "until" of a hold share ReadCondition. Reader
 * carries the place in the file through all of this, so each of its errors names the file and,
 * inside a step, the step's number.
 */
#include "platform/bot/Walkthrough.hpp"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/content/ContentError.hpp"
#include "platform/content/ContentFile.hpp"
#include "platform/content/JsonText.hpp"

namespace dk {

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

struct StepKeys {
  const char* kind;
  std::vector<std::string> required, optional;
};

// Every step kind with the keys it takes ("do" and "comment" always allowed).
const std::vector<StepKeys>& Kinds() {
  // An entry here only lets a step load. ReadStep must also read any new key, and the player looks
  // the kind up in its own tables when it plays.
  static const std::vector<StepKeys> kinds = {
      {"tap", {"object"}, {"timeout", "landsOn", "at"}},
      {"drag", {"object"}, {"to", "points", "via", "seconds", "timeout", "at"}},
      {"trace", {"object", "group"}, {"via", "seconds", "timeout", "at"}},
      {"hold", {"object"}, {"target", "via", "seconds", "until", "timeout", "moveSeconds", "at"}},
      {"tapNumbers", {"object", "group"}, {"timeout"}},
      {"answerGate", {}, {"object", "group", "wrong", "timeout"}},
      {"back", {}, {}},
      {"closeAd", {}, {"timeout", "ifShowing"}},
      {"restart", {}, {"scene"}},
      {"setLanguage", {"name"}, {}},
      {"wait", {"seconds"}, {}},
      {"waitScene", {"scene"}, {"timeout"}},
      {"waitLog", {"text"}, {"count", "timeout"}},
      {"waitActive", {"object"}, {"active", "self", "timeout"}},
      {"waitAt", {"object"}, {"position", "x", "y", "tolerance", "timeout"}},
      {"expectScene", {"scene"}, {}},
      {"expectLog", {"text"}, {"count"}},
      {"expectNoLog", {"text"}, {}},
      {"expectSprite", {"object", "sprite"}, {}},
      {"expectActive", {"object"}, {"active", "self"}},
      {"expectAt", {"object"}, {"position", "x", "y", "tolerance"}},
      {"expectText", {"object", "text"}, {}},
      {"expectEnabled", {"object", "component"}, {"enabled"}},
      {"expectService", {"service", "call"}, {}},
      {"expectNoService", {"service"}, {"call"}},
      {"expectSetting", {"name", "value"}, {}},
      {"expectQuit", {}, {}},
      {"screenshot", {"name"}, {}},
  };
  return kinds;
}

// The error text in ReadStep spells these names out again, so a change here needs one there.
const std::set<std::string> kServices = {"ads", "crossPromotion", "ratePopup", "platform"};

// Typed access to JSON values with errors that say where they are. The getters that take a key use
// at(), so callers test contains() first; a missing key would raise the JSON library's own
// exception and not a ContentError.
class Reader {
 public:
  Reader(std::string where) : where_(std::move(where)) {}
  // Being noreturn lets ReadUntil end on this call without a return value.
  [[noreturn]] void Fail(const std::string& what) const {
    throw ContentError(where_ + ": " + what);
  }

  std::string String(const Json& j, const char* key) const {
    if (!j.at(key).is_string()) Fail(std::string(key) + ": expected a string");
    return j.at(key).get<std::string>();
  }
  float Number(const Json& j, const char* key) const {
    if (!j.at(key).is_number()) Fail(std::string(key) + ": expected a number");
    float v = j.at(key).get<float>();
    // Written as a negation so that a NaN, which fails every comparison, is refused too.
    if (!(v >= 0)) Fail(std::string(key) + ": expected a number of at least 0");
    return v;
  }
  // Game time a step takes, capped so that every walkthrough ends.
  float Seconds(const Json& j, const char* key) const {
    float v = Number(j, key);
    if (v > kMaxStepSeconds)
      Fail(std::string(key) + ": at most " + std::to_string(int(kMaxStepSeconds)) +
           " s of game time for one step");
    return v;
  }
  bool Bool(const Json& j, const char* key) const {
    if (!j.at(key).is_boolean()) Fail(std::string(key) + ": expected true or false");
    return j.at(key).get<bool>();
  }
  // A whole number an int holds (a larger one would come out wrapped).
  int Int(const Json& v, const std::string& what) const {
    // 2.0 is refused because it is stored as a floating-point number; 3000000000 passes the type
    // test and is stopped by the range.
    if (!v.is_number_integer() || v < INT_MIN || v > INT_MAX)
      Fail(what + ": expected a whole number");
    return v.get<int>();
  }
  int Count(const Json& j, const char* key) const {
    int n = Int(j.at(key), key);
    if (n < 1) Fail(std::string(key) + ": expected a whole number of at least 1");
    return n;
  }
  std::vector<float> Vector(const Json& v, const std::string& what) const {
    // The third number is optional, so callers must test the size before using it. Negative values
    // are allowed here, unlike in Number.
    if (!v.is_array() || v.size() < 2 || v.size() > 3)
      Fail(what + ": expected [x, y] or [x, y, z]");
    std::vector<float> out;
    for (const Json& n : v) {
      if (!n.is_number()) Fail(what + ": expected numbers");
      out.push_back(n.get<float>());
    }
    return out;
  }
  // A misspelt optional key such as "timout" fails the load; otherwise the step would quietly run
  // with its default.
  void Keys(const Json& j, const std::set<std::string>& allowed) const {
    for (auto& [k, v] : j.items())
      if (!allowed.count(k)) Fail("unknown key " + Quoted(k));
  }

 private:
  std::string where_;
};

// Reads whichever condition keys are present and leaves the rest at the defaults of Condition.
// Which keys may appear is for the caller to check beforehand. `textKey` names the log text:
// "text" in a step, "log" inside "until".
Condition ReadCondition(const Reader& r, const Json& j, Condition::Kind kind, const char* textKey) {
  Condition c;
  c.kind = kind;
  if (j.contains("scene")) c.scene = r.String(j, "scene");
  if (j.contains(textKey)) c.text = r.String(j, textKey);
  if (j.contains("count")) c.count = r.Count(j, "count");
  if (j.contains("object")) c.object = r.String(j, "object");
  if (j.contains("active")) c.active = r.Bool(j, "active");
  if (j.contains("self")) c.self = r.Bool(j, "self");
  if (j.contains("position")) {
    std::vector<float> v = r.Vector(j.at("position"), "position");
    c.x = v[0];
    c.y = v[1];
    // With [x, y] the z is left as it was.
    if (v.size() > 2) c.z = v[2];
  }
  // One axis alone is enough: {"x": 3} sets x and leaves y untouched.
  if (j.contains("x") || j.contains("y")) {
    if (j.contains("position")) r.Fail("give \"position\" or \"x\" / \"y\", not both");
    for (const char* axis : {"x", "y"}) {
      if (!j.contains(axis)) continue;
      // Number is not used here because a coordinate may be negative.
      if (!j.at(axis).is_number()) r.Fail(std::string(axis) + ": expected a number");
      (axis[0] == 'x' ? c.x : c.y) = j.at(axis).get<float>();
    }
  }
  // Without a coordinate there would be nothing to compare the object's position with.
  if (kind == Condition::Kind::At && !c.x && !c.y) r.Fail("needs \"position\", \"x\" or \"y\"");
  if (j.contains("tolerance")) c.tolerance = r.Number(j, "tolerance");
  return c;
}

// "until" of a hold: one condition, named by its keys.
Condition ReadUntil(const Reader& outer, const Json& j) {
  const Reader& r = outer;
  if (!j.is_object()) r.Fail("until: expected an object such as {\"log\": \"text\"}");
  r.Keys(j,
         {"log", "count", "scene", "object", "active", "self", "position", "x", "y", "tolerance"});
  // The first match decides the kind, so the order matters. "log" wins over "scene", and "scene"
  // over "object". {"object": "A", "x": 2} waits for a position, while {"object": "A"} waits for
  // the active flag, which is why the position test comes before the plain object test.
  if (j.contains("log")) return ReadCondition(r, j, Condition::Kind::Log, "log");
  if (j.contains("scene")) return ReadCondition(r, j, Condition::Kind::Scene, "log");
  if (j.contains("object") && (j.contains("position") || j.contains("x") || j.contains("y")))
    return ReadCondition(r, j, Condition::Kind::At, "log");
  if (j.contains("object")) return ReadCondition(r, j, Condition::Kind::Active, "log");
  r.Fail("until: needs \"log\", \"scene\" or \"object\"");
}

// Checks run from the outside in: the shape of the entry, its kind, its keys, each value, and then
// the rules that link several keys. The later parts rely on the earlier ones, for instance on
// required keys being present.
Step ReadStep(const Json& j, int index, const std::string& file) {
  Reader r(file + ": step " + std::to_string(index));
  if (!j.is_object() || !j.contains("do") || !j.at("do").is_string())
    r.Fail("expected an object with \"do\"");
  Step s;
  s.index = index;
  s.kind = j.at("do").get<std::string>();
  const auto& kinds = Kinds();
  auto def = std::find_if(kinds.begin(), kinds.end(), [&](auto& k) { return s.kind == k.kind; });
  if (def == kinds.end()) r.Fail("unknown step " + Quoted(s.kind));
  // The kind is known from here on, so messages now carry it, as in "step 3 (tap)".
  r = Reader(file + ": step " + std::to_string(index) + " (" + s.kind + ")");
  std::set<std::string> allowed = {"do", "comment"};
  // Only kinds that start with "expect" take "not"; on a wait or a gesture it is an unknown key.
  if (s.kind.rfind("expect", 0) == 0) allowed.insert("not");
  for (auto& k : def->required) {
    // Required keys are tested before unknown ones, so a misspelt required key is reported as
    // missing.
    if (!j.contains(k)) r.Fail("needs \"" + k + "\"");
    allowed.insert(k);
  }
  allowed.insert(def->optional.begin(), def->optional.end());
  r.Keys(j, allowed);

  // One loop serves all kinds, since Keys has already refused those the kind does not take. A new
  // text key needs both a place in this list and a line below.
  for (auto* key : {"object", "to", "target", "group", "via", "landsOn", "scene", "text", "sprite",
                    "component", "service", "call", "name"}) {
    if (!j.contains(key)) continue;
    std::string v = r.String(j, key);
    std::string k = key;
    if (k == "object") s.object = v;
    if (k == "to") s.to = v;
    if (k == "target") s.target = v;
    if (k == "group") s.group = v;
    if (k == "via") s.via = v;
    if (k == "landsOn") s.landsOn = v;
    if (k == "scene") s.scene = v;
    if (k == "text") s.text = v;
    if (k == "sprite") s.sprite = v;
    if (k == "component") s.component = v;
    if (k == "service") s.service = v;
    if (k == "call") s.call = v;
    if (k == "name") s.name = v;
  }
  // Keys that are absent leave the defaults of Step in place.
  if (j.contains("seconds")) s.seconds = r.Seconds(j, "seconds");
  if (j.contains("timeout")) s.timeout = r.Seconds(j, "timeout");
  if (j.contains("moveSeconds")) s.moveSeconds = r.Seconds(j, "moveSeconds");
  if (j.contains("active")) s.active = r.Bool(j, "active");
  if (j.contains("enabled")) s.enabled = r.Bool(j, "enabled");
  if (j.contains("not")) s.negate = r.Bool(j, "not");
  if (j.contains("ifShowing")) s.ifShowing = r.Bool(j, "ifShowing");
  if (j.contains("wrong")) s.wrong = r.Bool(j, "wrong");
  if (j.contains("value")) s.value = r.Int(j.at("value"), "value");
  if (j.contains("at")) {
    std::string at = r.String(j, "at");
    if (at != "picture" && at != "collider") r.Fail("at: expected \"picture\" or \"collider\"");
    s.atCollider = at == "collider";
  }
  if (j.contains("points")) {
    const Json& pts = j.at("points");
    if (!pts.is_array() || pts.empty()) r.Fail("points: expected a list of [x, y] points");
    for (const Json& p : pts) {
      auto v = r.Vector(p, "points");
      // A point given as [x, y] gets a z of 0.
      s.points.push_back({v[0], v[1], v.size() > 2 ? v[2] : 0});
    }
  }

  // The two sides are equal when both keys are given or both are missing, and either is an error.
  // An empty "to" counts as missing.
  if (s.kind == "drag" && (s.to.empty() == s.points.empty()))
    r.Fail("needs either \"to\" or \"points\"");
  // The same test for a hold: it ends after a time or on a condition, so exactly one of the two
  // must be there.
  if (s.kind == "hold" && s.seconds.has_value() == j.contains("until"))
    r.Fail("needs either \"seconds\" or \"until\"");
  if ((s.kind == "expectService" || s.kind == "expectNoService") && !kServices.count(s.service))
    r.Fail("unknown service " + Quoted(s.service) + " (ads, crossPromotion, ratePopup, platform)");

  using K = Condition::Kind;
  // The condition is read from the "until" object here, but from the step itself for the kinds
  // below. Those kinds therefore share their keys with the step, and "object" or "active" ends up
  // in both.
  if (s.kind == "hold" && j.contains("until")) s.condition = ReadUntil(r, j.at("until"));
  if (s.kind == "waitScene" || s.kind == "expectScene")
    s.condition = ReadCondition(r, j, K::Scene, "text");
  // expectNoLog gets the same condition as expectLog; the difference lies in the step's kind
  // alone.
  if (s.kind == "waitLog" || s.kind == "expectLog" || s.kind == "expectNoLog")
    s.condition = ReadCondition(r, j, K::Log, "text");
  if (s.kind == "waitActive" || s.kind == "expectActive")
    s.condition = ReadCondition(r, j, K::Active, "text");
  if (s.kind == "waitAt" || s.kind == "expectAt") s.condition = ReadCondition(r, j, K::At, "text");
  return s;
}

}  // namespace

// Throws ContentError at the first thing that does not fit, so a caller gets a whole walkthrough
// or none.
Walkthrough LoadWalkthrough(const std::string& path) {
  // Messages name the file by its place in the content folder, whatever path was passed in.
  std::string file = "walkthroughs/" + fs::path(path).filename().string();
  Json j;
  try {
    // The content file rule: a regular file of bounded size, JSON of bounded depth.
    j = ParseContentJson(ReadContentFile(path));
  } catch (const ContentError& e) {
    throw ContentError(file + ": " + e.what());
  }
  Reader r(file);
  if (!j.is_object()) r.Fail("expected an object");
  r.Keys(j, {"version", "name", "line", "settings", "scene", "steps", "comment"});
  // The number 1 is required; the text "1" does not compare equal to it.
  if (!j.contains("version") || j.at("version") != 1) r.Fail("needs \"version\": 1");
  if (!j.contains("steps") || !j.at("steps").is_array()) r.Fail("needs a list of \"steps\"");

  Walkthrough w;
  w.path = path;
  w.stem = fs::path(path).stem().string();
  // For "cake.json" the stem is "cake", which also serves as the name when none is given.
  w.name = j.contains("name") ? r.String(j, "name") : w.stem;
  if (j.contains("line")) w.line = r.String(j, "line");
  if (j.contains("scene")) w.scene = r.String(j, "scene");
  if (j.contains("settings")) {
    const Json& s = j.at("settings");
    // An object holds integers to preset. Leaving "settings" out has the same effect as "fresh":
    // no presets and no memory mode.
    if (s.is_object()) {
      for (auto& [k, v] : s.items()) {
        w.presetInts[k] = r.Int(v, "settings: " + Quoted(k));
      }
    } else if (s == "memory") {
      w.memorySettings = true;
    } else if (s != "fresh") {
      r.Fail("settings: expected \"fresh\", \"memory\" or an object of named integers");
    }
  }
  int index = 0;
  // Raised before use, so steps count from 1 like the step number in a failure; 0 there means the
  // start.
  for (const Json& step : j.at("steps")) w.steps.push_back(ReadStep(step, ++index, file));
  return w;
}

std::vector<Walkthrough> LoadWalkthroughs(const std::string& contentDir) {
  std::vector<std::string> files;
  fs::path dir = fs::path(contentDir) / "walkthroughs";
  std::error_code ec;
  // A missing folder gives an empty list and not an error.
  if (fs::is_directory(dir, ec))
    for (auto& e : fs::directory_iterator(dir, ec))
      if (e.is_regular_file() && e.path().extension() == ".json")
        files.push_back(e.path().string());
  // Directory order is unspecified; sorting by path makes the order the same on each run.
  std::sort(files.begin(), files.end());
  std::vector<Walkthrough> out;
  out.reserve(files.size());
  // One bad file throws and ends the whole load, even if a selector would have left it out.
  for (auto& f : files) out.push_back(LoadWalkthrough(f));
  return out;
}

// Several walkthroughs may share a line, so one selector can pick more than one. The comparison is
// exact, including case.
bool Selects(const Walkthrough& w, const std::string& selector) {
  return selector == "all" || w.line == selector || w.stem == selector;
}

}  // namespace dk
