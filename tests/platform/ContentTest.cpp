#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/render/Sprites.hpp"
#include "support/ProbeScript.hpp"
#include "support/TestHost.hpp"

namespace dk::test {
namespace {

namespace fs = std::filesystem;

TEST(Content, FieldsRefsAndPrefabsLoad) {
  TestHost t("Alpha");
  ObjectRef bowl = ObjectRef::Find("Bowl");
  auto& sr = bowl.Get<SpriteRenderer>();
  EXPECT_EQ(sr.sprite, "kitchen/bowl");
  EXPECT_EQ(sr.sortingOrder, 3);
  EXPECT_FLOAT_EQ(sr.color.r, 1.0f);
  EXPECT_NEAR(sr.color.g, 0.5f, 0.01f);
  auto& p = bowl.Get<ProbeScript>();
  EXPECT_TRUE(p.target == ObjectRef::Find("Cup"));
  ASSERT_EQ(p.targets.size(), 2u);
  EXPECT_TRUE(p.targets[0] == ObjectRef::Find("Shelf"));
  EXPECT_EQ(ObjectRef::Find("PairB").Position(), Vec3(1, -3, 0)) << "prefab placed with offset";
}

// A scratch content folder holding one scene with the given body.
struct ScratchContent {
  explicit ScratchContent(const std::string& body) {
    dir = fs::temp_directory_path() /
          ("dk-content-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::create_directories(dir / "scenes");
    std::ofstream(dir / "build.json") << R"({"version": 1, "scenes": ["S"]})";
    std::ofstream(dir / "scenes" / "S.json") << body;
  }
  ~ScratchContent() { fs::remove_all(dir); }
  fs::path dir;
  static inline int counter = 0;
};

TEST(Content, BadFilesGiveOneErrorNamingFileAndObject) {
  struct Case {
    const char* body;
    const char* expect;
  } cases[] = {
      {R"({"version": 1, "objects": [)", "not valid JSON"},
      {R"({"objects": []})", "missing \"version\""},
      {R"({"version": 9, "objects": []})", "unsupported version 9"},
      {R"({"version": 1, "objects": [{"name": "A", "children": [{"name": "B", "colour": 1}]}]})",
       "A/B: unknown key \"colour\""},
      {R"({"version": 1, "objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
       "A: unknown component type \"Nope\""},
      {R"({"version": 1, "objects": [{"name": "A", "components": [{"type": "SpriteRenderer", "sortingOrder": "x"}]}]})",
       "A: SpriteRenderer.sortingOrder: expected an integer"},
      {R"({"version": 1, "objects": [{"name": "A", "components": [{"type": "ProbeScript", "target": "Z/Q"}]}]})",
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
  };
  for (const Case& c : cases) {
    ScratchContent sc(c.body);
    HostConfig cfg;
    cfg.contentDir = sc.dir.string();
    Host host(cfg);
    try {
      host.LoadSceneNow("S");
      ADD_FAILURE() << "loaded: " << c.body;
    } catch (const ContentError& e) {
      std::string msg = e.what();
      EXPECT_NE(msg.find("S.json"), std::string::npos) << msg;
      EXPECT_NE(msg.find(c.expect), std::string::npos) << msg;
    }
    EXPECT_EQ(host.world().ObjectCount(), 0u) << "a failed load leaves nothing behind";
  }
}

TEST(Content, ASceneEnteredAgainKeepsItsSurvivorsAndBuildsNoCopy) {
  ScratchContent sc(R"({"version": 1, "objects": [
    {"name": "Keeper", "components": [{"type": "ProbeScript", "label": "k", "survive": true}]},
    {"name": "Room", "components": [{"type": "ProbeScript", "label": "r", "target": "Keeper"}]}]})");
  HostConfig cfg;
  cfg.contentDir = sc.dir.string();
  Host host(cfg);
  host.LoadBuildOrder();
  Trace().clear();
  host.LoadSceneNow("S");
  ObjectRef keeper = ObjectRef::Find("Keeper");
  size_t objects = host.world().ObjectCount();
  host.LoadSceneNow("S");
  host.LoadSceneNow("S");
  EXPECT_EQ(host.world().ObjectCount(), objects);
  EXPECT_TRUE(ObjectRef::Find("Keeper") == keeper) << "the first one stays";
  EXPECT_TRUE(ObjectRef::Find("Room").Get<ProbeScript>().target == keeper);
  EXPECT_EQ(std::count(Trace().begin(), Trace().end(), "awake k"), 1);
  EXPECT_EQ(std::count(Trace().begin(), Trace().end(), "awake r"), 3);
}

TEST(Content, BinaryExitsTwoOnBadContent) {
  ScratchContent sc(R"({"version": 1, "objects": [{"name": 3}]})");
  std::string cmd = std::string(DK_BIN_DIR) + "/dessert-kitchen --headless --frames 1 --content " +
                    sc.dir.string() + " --settings " + (sc.dir / "s.json").string() +
                    " 2>/dev/null";
  int rc = std::system(cmd.c_str());
  EXPECT_EQ(WEXITSTATUS(rc), 2);
}

}  // namespace
}  // namespace dk::test
