// The touch lint on the shipped scenes, and on a copy of a decorating scene
// whose piping bag is grabbed where the bag is not drawn (as it once was).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "content/ShippedHost.hpp"
#include "content/TouchTargetsLint.hpp"

namespace dk::test {
namespace {

namespace fs = std::filesystem;

TEST(TouchTargetsLint, EveryTouchableThingIsPressedWhereItIsDrawnAndBigEnough) {
  ContentStore store(ShippedContent());
  for (const std::string& scene : store.AllSceneFiles())
    for (const std::string& fault : LintTouchTargets(ShippedContent(), scene))
      ADD_FAILURE() << fault;
}

// A content folder that is the shipped one except for `scene`, whose piping
// bag holder gets back its old grab box: centred on the holder, while the
// bag is drawn 0.68 right and 1.45 up of it.
std::string ContentWithOldBag(const std::string& scene) {
  fs::path dir = fs::temp_directory_path() / ("dk-touch-lint-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "scenes");
  for (auto& e : fs::directory_iterator(ShippedContent()))
    if (e.path().filename() != "scenes") fs::create_symlink(e.path(), dir / e.path().filename());
  nlohmann::json j;
  std::ifstream(fs::path(ShippedContent()) / "scenes" / (scene + ".json")) >> j;
  bool found = false;
  std::function<void(nlohmann::json&)> walk = [&](nlohmann::json& o) {
    if (o.value("name", "") == "Holder" && o.contains("components"))
      for (auto& c : o["components"])
        if (c.value("type", "") == "BoxCollider2D") {
          c["size"] = {1.3, 1.3};
          c.erase("offset");
          found = true;
        }
    if (o.contains("children"))
      for (auto& k : o["children"]) walk(k);
    if (o.contains("objects"))
      for (auto& k : o["objects"]) walk(k);
  };
  walk(j);
  EXPECT_TRUE(found) << scene << " has no piping bag holder";
  std::ofstream(dir / "scenes" / (scene + ".json")) << j.dump(1);
  return dir.string();
}

TEST(TouchTargetsLint, FailsOnADecoratingSceneWhoseBagIsGrabbedOffThePicture) {
  std::string dir = ContentWithOldBag("5.BFFinal");
  auto faults = LintTouchTargets(dir, "5.BFFinal");
  fs::remove_all(dir);
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_NE(faults[0].find("scenes/5.BFFinal.json, \"LineDraw/Holder\": collider"),
            std::string::npos)
      << faults[0];
  EXPECT_NE(faults[0].find("the picture's centre is off the collider"), std::string::npos);
}

}  // namespace
}  // namespace dk::test
