#include "platform/content/SceneLoader.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <unordered_set>

#include "platform/content/LoadContext.hpp"
#include "platform/object/World.hpp"
#include "platform/script/Behaviour.hpp"
#include "platform/script/HandlerBinding.hpp"

namespace dk {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

json ParseFile(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw ContentError(path + ": cannot open file");
  try {
    return json::parse(in);
  } catch (const json::exception& e) {
    throw ContentError(path + ": not valid JSON: " + e.what());
  }
}

void CheckVersion(const json& j, const std::string& path) {
  if (!j.is_object() || !j.contains("version") || !j["version"].is_number_integer())
    throw ContentError(path + ": missing \"version\"");
  if (j["version"].get<int>() != kSceneFormatVersion)
    throw ContentError(path + ": unsupported version " + j["version"].dump());
}

class Builder {
 public:
  Builder(World& w, const ContentStore& store, std::string file)
      : world_(w), store_(store), ctx_(w), file_(std::move(file)) {}

  LoadedScene Build(const json& doc, std::string_view scene) {
    LoadedScene out;
    out.name = std::string(scene);
    try {
      CheckVersion(doc, file_);
      for (auto& [k, v] : doc.items())
        if (k != "version" && k != "objects" && k != "comment")
          throw ContentError(file_ + ": unknown key \"" + k + "\"");
      if (!doc.contains("objects") || !doc["objects"].is_array())
        throw ContentError(file_ + ": \"objects\" must be a list");
      for (ObjectRef root : world_.Roots())
        if (root.Get()->surviveLoads) survivors_.insert(root.Name());
      BuildList(doc["objects"], {}, "", out);
      ResolveFixups(out);
      RunChecks();
    } catch (const json::exception& e) {
      for (ObjectRef r : created_) world_.DestroyImmediate(r);
      throw ContentError(file_ + ": " + ctx_.currentObject + ": " + e.what());
    } catch (...) {
      for (ObjectRef r : created_) world_.DestroyImmediate(r);
      throw;
    }
    return out;
  }

 private:
  void BuildList(const json& list, ObjectRef parent, const std::string& parentPath,
                 LoadedScene& out) {
    for (const json& def : list) {
      if (def.is_object() && def.contains("prefab")) {
        BuildPrefab(def, parent, parentPath, out);
      } else if (!parent.IsValid() && IsSurvivorCopy(def)) {
        continue;
      } else {
        BuildObject(def, parent, parentPath, out);
      }
    }
  }

  // A scene entered again holds another copy of each object that survived its
  // first visit (music, ads, the back key): the survivor stays, the copy is
  // not built, so nothing piles up and no script of it wakes a second time.
  bool IsSurvivorCopy(const json& def) const {
    return def.is_object() && def.contains("name") && def["name"].is_string() &&
           survivors_.count(def["name"].get<std::string>()) > 0;
  }

  void BuildPrefab(const json& def, ObjectRef parent, const std::string& parentPath,
                   LoadedScene& out) {
    std::string name = def["prefab"].is_string() ? def["prefab"].get<std::string>() : "";
    if (name.empty() || name.find("..") != std::string::npos)
      Fail(parentPath, "\"prefab\" must name a file under prefabs/");
    if (!prefabStack_.insert(name).second)
      Fail(parentPath, "prefab \"" + name + "\" includes itself");
    std::string path = store_.PrefabPath(name);
    json doc = ParseFile(path);
    std::string outer = file_;
    file_ = path;
    CheckVersion(doc, path);
    size_t before = out.roots.size();
    if (!doc.contains("objects") || !doc["objects"].is_array())
      throw ContentError(path + ": \"objects\" must be a list");
    BuildList(doc["objects"], parent, parentPath, out);
    file_ = outer;
    prefabStack_.erase(name);
    if (def.contains("position")) {
      Vec3 offset;
      ReadField(Wrap(def["position"]), offset, ctx_);
      if (!parent.IsValid())
        for (size_t i = before; i < out.roots.size(); ++i)
          out.roots[i].SetLocalPosition(out.roots[i].LocalPosition() + offset);
    }
  }

  void BuildObject(const json& def, ObjectRef parent, const std::string& parentPath,
                   LoadedScene& out) {
    if (!def.is_object() || !def.contains("name") || !def["name"].is_string())
      Fail(parentPath, "an object needs a \"name\"");
    std::string name = def["name"].get<std::string>();
    std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    ObjectRef obj = world_.Create(name, parent);
    created_.push_back(obj);
    if (!parent.IsValid()) out.roots.push_back(obj);
    SceneObject& o = *obj.Get();
    ctx_.currentObject = path;
    try {
      for (auto& [k, v] : def.items()) {
        if (k == "name" || k == "children" || k == "components" || k == "comment") continue;
        if (k == "tag") {
          ReadField(Wrap(v), o.tag, ctx_);
        } else if (k == "active") {
          ReadField(Wrap(v), o.activeSelf, ctx_);
        } else if (k == "position") {
          ReadField(Wrap(v), o.localPosition, ctx_);
        } else if (k == "rotation") {
          Vec3 e;
          ReadField(Wrap(v), e, ctx_);
          o.SetLocalEuler(e);
        } else if (k == "scale") {
          ReadField(Wrap(v), o.localScale, ctx_);
          if (v.size() == 2) o.localScale.z = 1;
        } else {
          throw ContentError("unknown key \"" + k + "\"");
        }
      }
      if (def.contains("components")) {
        if (!def["components"].is_array()) throw ContentError("\"components\" must be a list");
        for (const json& c : def["components"]) BuildComponent(obj, c, out);
      }
    } catch (const ContentError& e) {
      if (std::string(e.what()).rfind(file_, 0) == 0) throw;
      Fail(path, e.what());
    }
    if (def.contains("children")) {
      if (!def["children"].is_array()) Fail(path, "\"children\" must be a list");
      BuildList(def["children"], obj, path, out);
    }
  }

  void BuildComponent(ObjectRef obj, const json& def, LoadedScene& out) {
    if (!def.is_object() || !def.contains("type") || !def["type"].is_string())
      throw ContentError("a component needs a \"type\"");
    std::string type = def["type"].get<std::string>();
    const ClassInfo* info = ClassRegistry::Get().Find(type);
    if (!info) throw ContentError("unknown component type \"" + type + "\"");
    Component& c = world_.AddComponent(obj, info->create(), *info);
    for (auto& [k, v] : def.items()) {
      if (k == "type" || k == "comment") continue;
      if (k == "enabled") {
        ReadField(Wrap(v), c.enabled, ctx_);
        continue;
      }
      const FieldInfo* f = info->FindField(k);
      if (!f) throw ContentError(type + " has no field \"" + k + "\"");
      try {
        f->read(c, Wrap(v), ctx_);
      } catch (const ContentError& e) {
        throw ContentError(type + "." + k + ": " + e.what());
      }
    }
    if (auto* b = dynamic_cast<Behaviour*>(&c)) out.scripts.push_back(b);
    toCheck_.push_back({&c, ctx_.currentObject});
  }

  // Once every object exists: what each component names must answer.
  class Checker final : public LoadCheck {
   public:
    Checker(Builder& b, const std::string& where, const std::string& type)
        : b_(b), where_(where), type_(type) {}
    void Handler(ObjectRef target, std::string_view handler, std::string_view script,
                 std::string_view what) override {
      if (!target.IsValid())
        Fail(std::string(what) + " \"" + std::string(handler) + "\" has no target object");
      if (!HasHandler(target, handler, script))
        Fail(std::string(what) + " \"" + std::string(handler) + "\": no " +
             (script.empty() ? std::string("script") : std::string(script)) + " on \"" +
             target.Name() + "\" answers it");
    }
    void Fail(const std::string& why) override { b_.Fail(where_, type_ + ": " + why); }

   private:
    Builder& b_;
    const std::string& where_;
    const std::string& type_;
  };

  void RunChecks() {
    for (const auto& [c, where] : toCheck_) {
      const ClassInfo* info = c->classInfo();
      if (!info) continue;
      Checker check(*this, where, info->name);
      for (const FieldInfo& f : info->fields)
        if (f.check) f.check(*c, check);
      for (const auto& fn : info->checks) fn(*c, check);
    }
  }

  ObjectRef ResolvePath(const std::string& path, const LoadedScene& out) {
    size_t slash = path.find('/');
    std::string head = path.substr(0, slash);
    std::string rest = slash == std::string::npos ? "" : path.substr(slash + 1);
    auto tryRoot = [&](ObjectRef root) -> ObjectRef {
      if (root.Name() != head) return {};
      if (rest.empty()) return root;
      ObjectRef r = root.FindChild(rest);
      return r.IsValid() ? r : ObjectRef();
    };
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
      if (!r.IsValid()) Fail(f.where, "unknown object path \"" + f.path + "\"");
      *f.slot = r;
    }
  }

  [[noreturn]] void Fail(const std::string& objectPath, const std::string& why) {
    throw ContentError(file_ + ": " + (objectPath.empty() ? "(top)" : objectPath) + ": " + why);
  }

  World& world_;
  const ContentStore& store_;
  LoadContext ctx_;
  std::string file_;
  std::vector<ObjectRef> created_;
  std::vector<std::pair<const Component*, std::string>> toCheck_;
  std::set<std::string> prefabStack_;
  std::unordered_set<std::string> survivors_;  // names of roots kept from earlier scenes
};

}  // namespace

std::vector<std::string> ContentStore::LoadBuildOrder() const {
  std::string path = root_ + "/build.json";
  json j = ParseFile(path);
  CheckVersion(j, path);
  if (!j.contains("scenes") || !j["scenes"].is_array())
    throw ContentError(path + ": \"scenes\" must be a list of scene names");
  std::vector<std::string> out;
  for (auto& s : j["scenes"]) {
    if (!s.is_string()) throw ContentError(path + ": scene names must be strings");
    out.push_back(s.get<std::string>());
  }
  return out;
}

std::string ContentStore::ScenePath(std::string_view scene) const {
  return root_ + "/scenes/" + std::string(scene) + ".json";
}
std::string ContentStore::PrefabPath(std::string_view prefab) const {
  return root_ + "/prefabs/" + std::string(prefab) + ".json";
}

bool ContentStore::SceneExists(std::string_view scene) const {
  // Scene names come from content and scripts; they never leave scenes/.
  if (scene.empty() || scene.find('/') != std::string_view::npos ||
      scene.find("..") != std::string_view::npos)
    return false;
  return fs::is_regular_file(ScenePath(scene));
}

std::vector<std::string> ContentStore::AllSceneFiles() const {
  std::vector<std::string> out;
  std::error_code ec;
  for (auto& e : fs::directory_iterator(root_ + "/scenes", ec))
    if (e.path().extension() == ".json") out.push_back(e.path().stem().string());
  std::sort(out.begin(), out.end());
  return out;
}

LoadedScene LoadSceneFile(World& world, const ContentStore& store, std::string_view scene) {
  std::string path = store.ScenePath(scene);
  if (!store.SceneExists(scene)) throw ContentError(path + ": no such scene file");
  json doc = ParseFile(path);
  Builder b(world, store, path);
  return b.Build(doc, scene);
}

}  // namespace dk
