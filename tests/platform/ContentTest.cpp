/*
 * Checks how scene and prefab JSON turns into live objects, and how bad JSON is refused. One test
 * reads the "Alpha" fixture through TestHost; the others write a small content folder under the
 * system's temp directory and point a host, or the built binary, at it. The table tests send each
 * scene through LoadError, which turns a failed load into its message and also checks that the
 * world is empty afterwards. The scratch folder has to outlive the host that reads it, and is
 * deleted when its owner goes out of scope.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include "platform/render/Sprites.hpp"
#include "support/ProbeScript.hpp"
#include "support/TestHost.hpp"

namespace dk::test {
namespace {

namespace fs = std::filesystem;

TEST(Content, FieldsRefsAndPrefabsLoad) {
  // ObjectRef::Find takes no host argument, so the TestHost must be built before the first lookup
  // and stay alive to the end of the test.
  TestHost t("Alpha");
  ObjectRef bowl = ObjectRef::Find("Bowl");
  auto& sr = bowl.Get<SpriteRenderer>();
  EXPECT_EQ(sr.sprite, "kitchen/bowl");
  EXPECT_EQ(sr.sortingOrder, 3);
  EXPECT_FLOAT_EQ(sr.color.r, 1.0f);
  EXPECT_NEAR(sr.color.g, 0.5f, 0.01f);
  auto& p = bowl.Get<ProbeScript>();
  EXPECT_TRUE(p.target == ObjectRef::Find("Cup"));
  // ASSERT, not EXPECT: with a shorter list the test must stop before targets[0] is read out of
  // bounds.
  ASSERT_EQ(p.targets.size(), 2u);
  EXPECT_TRUE(p.targets[0] == ObjectRef::Find("Shelf"));
  EXPECT_EQ(ObjectRef::Find("PairB").Position(), Vec3(1, -3, 0)) << "prefab placed with offset";
}

// A scratch content folder holding one scene with the given body, and
// prefabs by name.
struct ScratchContent {
  explicit ScratchContent(const std::string& body,
                          const std::vector<std::pair<std::string, std::string>>& prefabs = {}) {
    // The process id keeps test processes running side by side apart, and the counter does the
    // same for folders made within one process, as the table tests make one per case.
    dir = fs::temp_directory_path() /
          ("dk-content-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::create_directories(dir / "scenes");
    fs::create_directories(dir / "prefabs");
    std::ofstream(dir / "build.json") << R"({"version": 1, "scenes": ["S"]})";
    std::ofstream(dir / "scenes" / "S.json") << body;
    // Written before the caller's prefabs, so an entry named "Pair" in the list would replace this
    // one. Each stream is a temporary that closes at the end of its statement, so the files are
    // complete before a host reads them.
    std::ofstream(dir / "prefabs" / "Pair.json")
        << R"({"version": 1, "objects": [{"name": "PairA"}]})";
    for (auto& [name, text] : prefabs) std::ofstream(dir / "prefabs" / (name + ".json")) << text;
  }
  ~ScratchContent() { fs::remove_all(dir); }
  fs::path dir;
  static inline int counter = 0;
};

// Loads scene S of `sc`; the error text, or "" when it loaded.
std::string LoadError(const ScratchContent& sc) {
  // A new Host for every call, so objects from one case cannot reach the next. Only ContentError
  // is turned into text; an exception of another type leaves the function and fails the test.
  HostConfig cfg;
  cfg.contentDir = sc.dir.string();
  Host host(cfg);
  host.log().echo = false;
  try {
    host.LoadSceneNow("S");
  } catch (const ContentError& e) {
    // Checked here because the host dies on return. It covers objects that were fine themselves:
    // in the button cases "P" is valid and comes before the faulty "B", yet must be gone too.
    EXPECT_EQ(host.world().ObjectCount(), 0u) << "a failed load leaves nothing behind";
    return e.what();
  }
  return "";
}

// The text is pasted in unescaped, so the caller supplies the commas between objects.
std::string Scene(const std::string& objects) {
  return R"({"version": 1, "objects": [)" + objects + "]}";
}

TEST(Content, BadFilesGiveOneShortLineNamingFileAndObject) {
  // 1,048,576 characters, far beyond the 400 allowed for a whole message, so a single place that
  // quotes content uncut fails the size check.
  const std::string huge(1 << 20, 'x');
  const std::string badPrefab =
      R"({"version": 1, "objects": [{"name": "P", "components": [{"type": "Nope"}]}]})";
  struct Case {
    std::string body;
    std::string expect;
    // Cases that leave this out expect the scene file to be blamed; the last one overrides it
    // because the fault lies inside the prefab's own file.
    std::string file = "scenes/S.json: ";
  } cases[] = {
      {R"({"version": 1, "objects": [)", "not valid JSON"},
      {R"({"objects": []})", "missing \"version\""},
      {R"({"version": 9, "objects": []})", "unsupported version 9"},
      {Scene(R"({"name": "A", "children": [{"name": "B", "colour": 1}]})"),
       "A/B: unknown key \"colour\""},
      {Scene(R"({"name": "A", "components": [{"type": "Nope"}]})"),
       "A: unknown component type \"Nope\""},
      {Scene(R"({"name": "A", "components": [{"type": "SpriteRenderer", "sortingOrder": "x"}]})"),
       "A: SpriteRenderer.sortingOrder: expected an integer"},
      {Scene(R"({"name": "A", "components": [{"type": "ProbeScript", "target": "Z/Q"}]})"),
       "A: unknown object path \"Z/Q\""},
      // A button, event or check that names a handler its target cannot answer.
      {R"({"version": 1, "objects": [{"name": "P", "components": [{"type": "ProbeScript"}]},
           {"name": "B", "components": [{"type": "ToolkitButton", "onPress": {"target": "P", "handler": "Nope"}}]}]})",
       "B: ToolkitButton: handler \"Nope\": no script on \"P\" answers it"},
      {R"({"version": 1, "objects": [{"name": "P", "components": [{"type": "ProbeScript"}]},
           {"name": "B", "components": [{"type": "ToolkitButton", "onPress": {"target": "P", "handler": "Hit", "script": "Other"}}]}]})",
       "B: ToolkitButton: handler \"Hit\": no Other on \"P\" answers it"},
      {R"({"version": 1, "objects": [{"name": "B", "components": [{"type": "ToolkitButton", "onPress": {"handler": "Hit"}}]}]})",
       "B: ToolkitButton: handler \"Hit\" has no target object"},
      // Quoted content is capped and kept on one line.
      {Scene(R"({"name": "A", "components": [{"type": ")" + huge + R"("}]})"),
       "A: unknown component type \"xxxxxxxx"},
      {Scene(R"({"name": ")" + huge + R"(", "colour": 1})"), "xxxx...: unknown key \"colour\""},
      {R"({"version": 1, "objects": [{"name": "P", "components": [{"type": "ProbeScript"}]},
           {"name": "B", "components": [{"type": "ToolkitButton", "onPress": {"target": "P", "handler": ")" +
           huge + R"("}}]}]})",
       "handler \"" + std::string(120, 'x') + "...\": no script on \"P\" answers it"},
      {Scene(R"({"name": "A", "components": [{"type": "Sprite\nRenderer"}]})"),
       "unknown component type \"Sprite\\nRenderer\""},
      {Scene(R"({"name": "A", "children": [{"name": "B\u0007\u001b[2J", "colour": 1}]})"),
       "A/B\\x07\\x1b[2J: unknown key \"colour\""},
      // Prefab entries name the file and where they sit; unknown keys are errors.
      {Scene(R"({"name": "Canvas", "children": [{"prefab": "Pair", "position": "up"}]})"),
       "Canvas/(prefab Pair): position: expected [x, y] or [x, y, z], got \"up\""},
      {Scene(R"({"prefab": "Pair", "scale": [2, 2]})"), "(prefab Pair): unknown key \"scale\""},
      {Scene(R"({"prefab": "Nope"})"), "(prefab Nope): no prefab file prefabs/Nope.json"},
      {Scene(R"({"prefab": "../scenes/S"})"), "(prefab ../scenes/S): \"prefab\" must name"},
      {Scene(R"({"name": "Canvas", "children": [{"prefab": "Bad"}]})"),
       "Canvas/P: unknown component type \"Nope\"", "prefabs/Bad.json: "},
  };
  for (const Case& c : cases) {
    ScratchContent sc(c.body, {{"Bad", badPrefab}});
    std::string msg = LoadError(sc);
    // Keeps the test output readable if capping fails and the message carries the megabyte name.
    // The checks themselves run on the full message.
    std::string shown = msg.substr(0, 300);
    // Also catches a case that loads by mistake: LoadError then gives "", which cannot contain the
    // file name.
    EXPECT_NE(msg.find(c.file), std::string::npos) << shown;
    EXPECT_NE(msg.find(c.expect), std::string::npos) << shown;
    EXPECT_EQ(msg.find_first_of("\n\r\x07\x1b"), std::string::npos) << "one line: " << shown;
    EXPECT_LE(msg.size(), 400u) << shown;
  }
}

// Objects and JSON values nested too deep are refused before anything
// recursive walks them; a scene at the limit loads.
TEST(Content, DeepNestingIsOneErrorNotACrash) {
  // Gives `levels` wrappers around one leaf, so the depth is levels + 1: chain(127) is 128 objects
  // deep and loads, chain(128) is 129 deep and is refused. Each wrapper adds two JSON levels, an
  // object and an array, which is why chain(20000) is expected to meet the limit on JSON nesting
  // instead.
  auto chain = [](int levels) {
    std::string s;
    for (int i = 0; i < levels; ++i) s += R"({"name": "L", "children": [)";
    s += R"({"name": "Leaf"})";
    for (int i = 0; i < levels; ++i) s += "]}";
    return s;
  };
  const std::string deepValue = std::string(100000, '[') + "1" + std::string(100000, ']');
  struct Case {
    std::string body;
    std::string expect;  // "" loads
  } cases[] = {
      {Scene(chain(kMaxSceneNesting - 1)), ""},
      {Scene(chain(kMaxSceneNesting)), "objects nest deeper than 128 levels"},
      {Scene(chain(20000)), "nested deeper than"},
      {Scene(R"({"name": "A", "position": )" + deepValue + "}"), "nested deeper than"},
  };
  for (const Case& c : cases) {
    ScratchContent sc(c.body);
    std::string msg = LoadError(sc);
    // The empty case needs an exact comparison: find("") matches at position 0 of any string, so
    // an unexpected error would pass.
    if (c.expect.empty()) {
      EXPECT_EQ(msg, "");
    } else {
      EXPECT_NE(msg.find("scenes/S.json: "), std::string::npos) << msg;
      EXPECT_NE(msg.find(c.expect), std::string::npos) << msg;
    }
  }
  // Prefabs that include each other a level deeper each time count too.
  std::vector<std::pair<std::string, std::string>> prefabs;
  // P0 includes P1, P1 includes P2, and so on. No single file is deep, so only a depth carried
  // from file to file can stop the chain. P199 names a P200 that does not exist; the limit has to
  // strike well before that, or the error would be a different one.
  for (int i = 0; i < 200; ++i) {
    // Appended: GCC 12 warns on `"literal" + std::string` (-Wrestrict).
    std::string name = "P", file = R"({"version": 1, "objects": [{"prefab": "P)";
    name += std::to_string(i);
    file.append(std::to_string(i + 1)).append(R"("}]})");
    prefabs.push_back({name, file});
  }
  ScratchContent sc(Scene(R"({"prefab": "P0"})"), prefabs);
  EXPECT_NE(LoadError(sc).find("nest deeper than 128 levels"), std::string::npos);
}

TEST(Content, ASceneEnteredAgainKeepsItsSurvivorsAndBuildsNoCopy) {
  ScratchContent sc(R"({"version": 1, "objects": [
    {"name": "Keeper", "components": [{"type": "ProbeScript", "label": "k", "survive": true}]},
    {"name": "Room", "components": [{"type": "ProbeScript", "label": "r", "target": "Keeper"}]}]})");
  HostConfig cfg;
  cfg.contentDir = sc.dir.string();
  Host host(cfg);
  host.LoadBuildOrder();
  // Emptied just before the first load, so the "awake" counts below cover exactly the three loads.
  Trace().clear();
  host.LoadSceneNow("S");
  ObjectRef keeper = ObjectRef::Find("Keeper");
  size_t objects = host.world().ObjectCount();
  host.LoadSceneNow("S");
  host.LoadSceneNow("S");
  // A second Keeper built on each later load would raise this count by two.
  EXPECT_EQ(host.world().ObjectCount(), objects);
  EXPECT_TRUE(ObjectRef::Find("Keeper") == keeper) << "the first one stays";
  // Room is built anew each time, so its "Keeper" path must resolve to the survivor from the first
  // load.
  EXPECT_TRUE(ObjectRef::Find("Room").Get<ProbeScript>().target == keeper);
  EXPECT_EQ(std::count(Trace().begin(), Trace().end(), "awake k"), 1);
  EXPECT_EQ(std::count(Trace().begin(), Trace().end(), "awake r"), 3);
}

TEST(Content, BinaryExitsTwoOnBadContent) {
  ScratchContent sc(R"({"version": 1, "objects": [{"name": 3}]})");
  // The settings file sits in the scratch folder, so the run leaves the user's own settings alone
  // and its file is removed with the folder. One frame bounds the run should the content load
  // after all.
  std::string cmd = std::string(DK_BIN_DIR) + "/dessert-kitchen --headless --frames 1 --content " +
                    sc.dir.string() + " --settings " + (sc.dir / "s.json").string() +
                    " 2>/dev/null";
  int rc = std::system(cmd.c_str());
  // std::system returns a wait status, not the exit code: on Linux, exit code 2 arrives as 512,
  // and the macro takes the 2 back out.
  EXPECT_EQ(WEXITSTATUS(rc), 2);
}

}  // namespace
}  // namespace dk::test
