/*
 * Turns a scene's JSON into live objects in a World and finds the files it comes from.
 * LoadSceneFile checks and parses the file, then hands it to a Builder made for that one load. The
 * Builder creates objects and components depth first, fills in the object references noted on the
 * way, and last runs the checks of each component. All three steps keep the current file and
 * object path in the shared load context, so that one set of handlers in Build can destroy what
 * was created and say where the fault lies.
 */
#include "platform/content/SceneLoader.hpp"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <unordered_set>

#include "platform/base/Context.hpp"
#include "platform/content/ContentNames.hpp"
#include "platform/content/JsonText.hpp"
#include "platform/content/LoadContext.hpp"
#include "platform/object/World.hpp"
#include "platform/script/Behaviour.hpp"
#include "platform/script/HandlerBinding.hpp"

namespace dk {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// A fault of a whole file (unreadable, not JSON): it names the file only.
struct FileError : ContentError {
  using ContentError::ContentError;
};

// A content file as JSON; errors name the file but no object.
json ParseFile(const std::string& path) {
  try {
    return ParseContentJson(ReadContentFile(path));
  } catch (const ContentError& e) {
    // The separate type tells Build that the message already begins with its file, so that no
    // second location is put before it.
    throw FileError(path + ": " + e.what());
  }
}

// The order of the tests matters: operator[] on a const json has no defined result for a missing
// key, so contains must come first.
void CheckVersion(const json& j) {
  if (!j.is_object() || !j.contains("version") || !j["version"].is_number_integer())
    throw ContentError("missing \"version\"");
  if (j["version"].get<int>() != kSceneFormatVersion)
    throw ContentError("unsupported version " + j["version"].dump());
}

// A scene or prefab document: its version, known keys and object list.
const json& Objects(const json& doc) {
  CheckVersion(doc);
  for (auto& [k, v] : doc.items())
    if (k != "version" && k != "objects" && k != "comment")
      throw ContentError("unknown key " + Quoted(k));
  if (!doc.contains("objects") || !doc["objects"].is_array())
    throw ContentError("\"objects\" must be a list");
  // The result points into doc, which must outlive the walk over it.
  return doc["objects"];
}

// Builds the objects of one scene file and the prefabs it includes. Faults
// are thrown without a location; Build adds the file and object path where
// the builder stood when it failed, which is why they are only restored on
// the way out of a successful step.
class Builder {
 public:
  Builder(World& w, const ContentStore& store, std::string file)
      : world_(w), store_(store), ctx_(w) {
    ctx_.currentFile = std::move(file);
  }

  // The steps cannot be swapped: a path may name an object listed later, so references wait until
  // all objects exist, and the checks look at the references. Nothing resets the counters and
  // lists, so a Builder serves one load.
  LoadedScene Build(const json& doc, std::string_view scene) {
    LoadedScene out;
    out.name = std::string(scene);
    scene_ = out.name;
    try {
      // Gathered before building, so only roots of earlier scenes count. Two new roots that share
      // a name in this file are both built.
      for (ObjectRef root : world_.Roots())
        if (root.Get()->surviveLoads) survivors_.insert(root.Name());
      BuildList(Objects(doc), {}, "", out);
      ResolveFixups(out);
      RunChecks();
    } catch (const FileError& e) {
      // The FileError handler stands before the ContentError one because it is the derived type;
      // the other way round it would never be reached.
      for (ObjectRef r : created_) world_.DestroyImmediate(r);
      throw ContentError(e.what());
    } catch (const ContentError& e) {
      Abandon(e.what());
    } catch (const json::exception& e) {
      Abandon(e.what());
    } catch (...) {
      for (ObjectRef r : created_) world_.DestroyImmediate(r);
      throw;
    }
    return out;
  }

 private:
  // The message is file, object path, reason. An empty path means the fault came before any object
  // was reached and shows as "(top)".
  [[noreturn]] void Abandon(const std::string& why) {
    for (ObjectRef r : created_) world_.DestroyImmediate(r);
    const std::string& where = ctx_.currentObject;
    throw ContentError(ctx_.currentFile + ": " + (where.empty() ? "(top)" : ShownText(where)) +
                       ": " + why);
  }
  [[noreturn]] static void Fail(const std::string& why) { throw ContentError(why); }

  // depth_ counts the lists open at once, prefab lists included: the scene's own list is level 1,
  // and the objects of a prefab entry in it are level 2. A throw leaves the count raised, which
  // does no harm as it ends the load.
  void BuildList(const json& list, ObjectRef parent, const std::string& parentPath,
                 LoadedScene& out) {
    if (++depth_ > kMaxSceneNesting)
      Fail("objects nest deeper than " + std::to_string(kMaxSceneNesting) + " levels");
    for (const json& def : list) {
      if (def.is_object() && def.contains("prefab")) {
        BuildPrefab(def, parent, parentPath, out);
      } else if (!parent.IsValid() && IsSurvivorCopy(def)) {
        continue;
      } else {
        BuildObject(def, parent, parentPath, out);
      }
    }
    --depth_;
  }

  // A scene entered again holds another copy of each object that survived its
  // first visit (music, ads, the back key): the survivor stays, the copy is
  // not built, so nothing piles up and no script of it wakes a second time.
  bool IsSurvivorCopy(const json& def) const {
    return def.is_object() && def.contains("name") && def["name"].is_string() &&
           survivors_.count(def["name"].get<std::string>()) > 0;
  }

  // A prefab entry makes no object of its own: the prefab's objects go straight under `parent` and
  // keep the parent's path.
  void BuildPrefab(const json& def, ObjectRef parent, const std::string& parentPath,
                   LoadedScene& out) {
    std::string name = def["prefab"].is_string() ? def["prefab"].get<std::string>() : "";
    // Under Room/Table an entry for cup is reported as "Room/Table/(prefab cup)".
    ctx_.currentObject = (parentPath.empty() ? "" : parentPath + "/") + "(prefab " + name + ")";
    for (auto& [k, v] : def.items())
      if (k != "prefab" && k != "position" && k != "comment") Fail("unknown key " + Quoted(k));
    Vec3 offset;
    if (def.contains("position")) {
      try {
        ReadField(Wrap(def["position"]), offset, ctx_);
      } catch (const ContentError& e) {
        Fail(std::string("position: ") + e.what());
      }
    }
    // Tested before the name becomes part of a path that is opened.
    if (!IsContentName(name)) Fail("\"prefab\" must name a file under prefabs/");
    // The set holds the prefabs being built right now. If a includes b and b includes a, the
    // second insert of a fails; using a twice side by side is fine, because it is erased after
    // each use.
    if (!prefabStack_.insert(name).second) Fail("prefab " + Quoted(name) + " includes itself");
    CountBuilt();
    std::string path = store_.PrefabPath(name);
    // Fetched before currentFile changes, so a missing prefab is blamed on the entry that names
    // it.
    const json& doc = Prefab(name, path);
    std::string outerFile = std::move(ctx_.currentFile);
    ctx_.currentFile = path;
    // Cleared so that a fault in the prefab's own version or keys is not pinned on an object of
    // the outer file.
    ctx_.currentObject.clear();
    // Roots from this index on came from this entry, nested entries included. At the top level the
    // offsets therefore add up: an inner x of 1 and an outer x of 2 move a root by 3.
    size_t before = out.roots.size();
    BuildList(Objects(doc), parent, parentPath, out);
    ctx_.currentFile = std::move(outerFile);
    prefabStack_.erase(name);
    if (!parent.IsValid())
      for (size_t i = before; i < out.roots.size(); ++i)
        out.roots[i].SetLocalPosition(out.roots[i].LocalPosition() + offset);
  }

  // A prefab's document, read and parsed on its first entry of this load.
  const json& Prefab(const std::string& name, const std::string& path) {
    // References into a std::map stay valid as it grows. BuildPrefab relies on this: it walks one
    // document while nested entries add others.
    auto it = prefabs_.find(name);
    if (it != prefabs_.end()) return it->second;
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) Fail("no prefab file prefabs/" + name + ".json");
    // A parse fault throws before the insert, so no half-read document is kept.
    return prefabs_.emplace(name, ParseFile(path)).first->second;
  }

  // Prefabs that include others twice over multiply: the count stops them
  // at the cap, an object or a prefab entry at a time.
  void CountBuilt() {
    // Counted before anything is created: number 20000 still passes, the next one fails.
    if (++built_ > kMaxSceneObjects)
      Fail("scene " + Quoted(scene_) + " builds more than " + std::to_string(kMaxSceneObjects) +
           " objects and prefab entries");
  }

  void BuildObject(const json& def, ObjectRef parent, const std::string& parentPath,
                   LoadedScene& out) {
    // Until the name has been read, a fault can only be placed at the parent.
    ctx_.currentObject = parentPath;
    CountBuilt();
    if (!def.is_object() || !def.contains("name") || !def["name"].is_string())
      Fail("an object needs a \"name\"");
    std::string name = def["name"].get<std::string>();
    std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    ObjectRef obj = world_.Create(name, parent);
    // Recorded right after creation, so that a fault in any later key, component or child still
    // finds the object to destroy.
    created_.push_back(obj);
    if (!parent.IsValid()) out.roots.push_back(obj);
    SceneObject& o = *obj.Get();
    ctx_.currentObject = path;
    for (auto& [k, v] : def.items()) {
      // Components and children are handled after this loop, when the object's tag, transform and
      // active state are set, whatever the order of the keys.
      if (k == "name" || k == "children" || k == "components" || k == "comment") continue;
      if (k == "tag") {
        ReadField(Wrap(v), o.tag, ctx_);
      } else if (k == "active") {
        bool active = true;
        ReadField(Wrap(v), active, ctx_);
        // Goes through the World rather than writing a field, unlike the plain values around it.
        world_.SetActive(o, active);
      } else if (k == "position") {
        ReadField(Wrap(v), o.localPosition, ctx_);
      } else if (k == "rotation") {
        Vec3 e;
        ReadField(Wrap(v), e, ctx_);
        o.SetLocalEuler(e);
      } else if (k == "scale") {
        ReadField(Wrap(v), o.localScale, ctx_);
        // A flat scale says nothing about depth: [2, 3] becomes (2, 3, 1).
        if (v.size() == 2) o.localScale.z = 1;
      } else if (k == "mirror") {
        bool mirror = false;
        ReadField(Wrap(v), mirror, ctx_);
        o.mirror = mirror ? 1 : 0;
      } else {
        Fail("unknown key " + Quoted(k));
      }
    }
    if (def.contains("components")) {
      if (!def["components"].is_array()) Fail("\"components\" must be a list");
      // Components come before children, so a parent's scripts precede those of its children in
      // out.scripts.
      for (const json& c : def["components"]) BuildComponent(obj, c, out);
    }
    if (def.contains("children")) {
      if (!def["children"].is_array()) Fail("\"children\" must be a list");
      BuildList(def["children"], obj, path, out);
    }
  }

  // The registry supplies the factory and the field readers for the type. The component starts
  // with its defaults, and only the keys present in `def` overwrite them.
  void BuildComponent(ObjectRef obj, const json& def, LoadedScene& out) {
    if (!def.is_object() || !def.contains("type") || !def["type"].is_string())
      Fail("a component needs a \"type\"");
    std::string type = def["type"].get<std::string>();
    const ClassInfo* info = ClassRegistry::Get().Find(type);
    if (!info) Fail("unknown component type " + Quoted(type));
    Component& c = world_.AddComponent(obj, info->create(), *info);
    for (auto& [k, v] : def.items()) {
      if (k == "type" || k == "comment") continue;
      if (k == "enabled") {
        ReadField(Wrap(v), c.enabled, ctx_);
        continue;
      }
      // A key the class does not declare is a fault, so a misspelt field cannot silently keep its
      // default.
      const FieldInfo* f = info->FindField(k);
      if (!f) Fail(type + " has no field " + Quoted(k));
      try {
        f->read(c, Wrap(v), ctx_);
      } catch (const ContentError& e) {
        // Puts Type.field before the reader's reason; Abandon later adds the file and object path.
        Fail(type + "." + k + ": " + e.what());
      }
    }
    // The cast rests on isScript being true only for classes derived from Behaviour.
    if (c.isScript()) out.scripts.push_back(static_cast<Behaviour*>(&c));
    // File and path are copied because ctx_ will have moved on by the time RunChecks gets here.
    toCheck_.push_back({&c, ctx_.currentFile, ctx_.currentObject});
  }

  // Once every object exists: what each component names must answer.
  class Checker final : public LoadCheck {
   public:
    explicit Checker(const std::string& type) : type_(type) {}
    void Handler(ObjectRef target, std::string_view handler, std::string_view script,
                 std::string_view what) override {
      // The target is tested first, since the second message needs its name. An empty `script`
      // stands for any script and reads as "script" in the message.
      if (!target.IsValid())
        Fail(std::string(what) + " " + Quoted(handler) + " has no target object");
      if (!HasHandler(target, handler, script))
        Fail(std::string(what) + " " + Quoted(handler) + ": no " +
             (script.empty() ? std::string("script") : ShownText(script)) + " on " +
             Quoted(target.Name()) + " answers it");
    }
    void Fail(const std::string& why) override { Builder::Fail(type_ + ": " + why); }

   private:
    // A reference, so the type name must outlive the Checker; RunChecks passes the name held by
    // the class info.
    const std::string& type_;
  };

  // Puts ctx_ back to where each component was loaded before checking it, so that Abandon names
  // the right place. The first fault ends the load. Field checks run before those of the whole
  // class.
  void RunChecks() {
    for (const Checked& t : toCheck_) {
      const ClassInfo* info = t.component->classInfo();
      if (!info) continue;
      ctx_.currentFile = t.file;
      ctx_.currentObject = t.where;
      const Component* c = t.component;
      Checker check(info->name);
      for (const FieldInfo& f : info->fields)
        if (f.check) f.check(*c, check);
      for (const auto& fn : info->checks) fn(*c, check);
    }
  }

  // Splits at the first slash: "Room/Table/Cup" looks for a root Room and then its descendant
  // Table/Cup; a path without a slash names a root.
  ObjectRef ResolvePath(const std::string& path, const LoadedScene& out) {
    size_t slash = path.find('/');
    std::string head = path.substr(0, slash);
    std::string rest = slash == std::string::npos ? "" : path.substr(slash + 1);
    // A root with the right name but no such child gives an empty result, and the search goes on
    // to the next root of that name.
    auto tryRoot = [&](ObjectRef root) -> ObjectRef {
      if (root.Name() != head) return {};
      if (rest.empty()) return root;
      ObjectRef r = root.FindChild(rest);
      return r.IsValid() ? r : ObjectRef();
    };
    // Roots of this scene win over survivors. A path to an object whose copy was skipped finds no
    // root here and falls through to the survivor below.
    for (ObjectRef root : out.roots)
      if (ObjectRef r = tryRoot(root)) return r;
    // Objects that survived from an earlier scene.
    for (ObjectRef root : world_.Roots())
      if (root.Get()->surviveLoads)
        if (ObjectRef r = tryRoot(root)) return r;
    return {};
  }

  void ResolveFixups(const LoadedScene& out) {
    for (auto& f : ctx_.fixups) {
      ObjectRef r = ResolvePath(f.path, out);
      if (!r.IsValid()) {
        // The builder has long passed this reference, so the place noted when it was read is put
        // back for the message.
        ctx_.currentFile = f.file;
        ctx_.currentObject = f.where;
        Fail("unknown object path " + Quoted(f.path));
      }
      *f.slot = r;
    }
  }

  World& world_;
  const ContentStore& store_;
  // Shared by all steps: the current file and object for messages, and the references still to be
  // resolved.
  LoadContext ctx_;
  // In creation order, parents before their children; this is the list a failed load destroys.
  std::vector<ObjectRef> created_;
  struct Checked {
    const Component* component;
    std::string file, where;  // where it was loaded, for the error
  };
  std::vector<Checked> toCheck_;
  // Names of the prefabs open at this moment, not of all those used.
  std::set<std::string> prefabStack_;
  std::map<std::string, json> prefabs_;  // parsed prefab files, by name
  std::string scene_;
  int built_ = 0;                              // objects and prefab entries so far
  std::unordered_set<std::string> survivors_;  // names of roots kept from earlier scenes
  // BuildList calls now open, across prefab files.
  int depth_ = 0;
};

}  // namespace

ContentStore::ContentStore(std::string root) : root_(std::move(root)) {
  // The first store gets 1, so 0 is never a store's serial.
  static uint64_t serials = 0;
  serial_ = ++serials;
}
ContentStore::~ContentStore() = default;
const ContentStore* ContentStore::Current() {
  Context* c = CurrentContext();
  return c ? c->content : nullptr;
}

// Names come back in file order as written, repeats included; whether their scene files exist is
// not looked at.
std::vector<std::string> ContentStore::LoadBuildOrder() const {
  std::string path = root_ + "/build.json";
  json j = ParseFile(path);
  try {
    // CheckVersion knows no file, so the path is added here; ParseFile has already put it in its
    // own errors.
    CheckVersion(j);
  } catch (const ContentError& e) {
    throw ContentError(path + ": " + e.what());
  }
  if (!j.contains("scenes") || !j["scenes"].is_array())
    throw ContentError(path + ": \"scenes\" must be a list of scene names");
  std::vector<std::string> out;
  for (auto& s : j["scenes"]) {
    if (!s.is_string()) throw ContentError(path + ": scene names must be strings");
    out.push_back(s.get<std::string>());
  }
  return out;
}

// Only joins text. The name is judged by SceneExists, which has to be asked before the path is
// opened.
std::string ContentStore::ScenePath(std::string_view scene) const {
  return root_ + "/scenes/" + std::string(scene) + ".json";
}
std::string ContentStore::PrefabPath(std::string_view prefab) const {
  return root_ + "/prefabs/" + std::string(prefab) + ".json";
}

bool ContentStore::SceneExists(std::string_view scene) const {
  // Scene names come from content and scripts; they never leave scenes/.
  if (!IsContentName(scene) || scene.find('/') != std::string_view::npos) return false;
  // With an error code, a path that cannot be looked up counts as absent instead of throwing.
  std::error_code ec;
  return fs::is_regular_file(ScenePath(scene), ec);
}

std::vector<std::string> ContentStore::AllSceneFiles() const {
  std::vector<std::string> out;
  std::error_code ec;
  // A scenes folder that cannot be opened gives an empty list. Subfolders are not entered.
  for (auto& e : fs::directory_iterator(root_ + "/scenes", ec))
    if (e.path().extension() == ".json") out.push_back(e.path().stem().string());
  // Directory order is unspecified; sorting gives the same list on every machine.
  std::sort(out.begin(), out.end());
  return out;
}

// The existence test also vets the name, so it precedes the read. Nothing has been created when
// the read or the parse fails, hence no clean-up here.
LoadedScene LoadSceneFile(World& world, const ContentStore& store, std::string_view scene) {
  std::string path = store.ScenePath(scene);
  if (!store.SceneExists(scene))
    throw ContentError(store.root() + "/scenes/" + ShownText(scene) + ".json: no such scene file");
  json doc = ParseFile(path);
  Builder b(world, store, path);
  return b.Build(doc, scene);
}

}  // namespace dk
