// The sprite box table (sprites/opaque.json) is read by the content file
// rule: a missing table leaves every sprite whole, and a table in a shape no
// loader should read (a FIFO, a folder, broken JSON) raises one error naming
// the file at once instead of stalling the bot or the idle hint.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/content/ContentError.hpp"
#include "platform/content/SpriteBoxes.hpp"

namespace dk::test {
namespace {

namespace fs = std::filesystem;

TEST(SpriteBoxes, TablesOfHostileShapesAreRefusedNamingTheFile) {
  const fs::path dir =
      fs::temp_directory_path() / ("dk-sprite-boxes-" + std::to_string(::getpid()));
  const fs::path table = dir / "sprites" / "opaque.json";
  struct Case {
    const char* what;
    std::function<void()> make;
    const char* expect;  // in the error; null: read without one
    size_t sprites = 0;
  };
  const Case cases[] = {
      {"no table", [] {}, nullptr},
      {"a table",
       [&] { std::ofstream(table) << R"({"sprites": {"a/b": [200, 100, 0, 0, 100, 50]}})"; },
       nullptr, 1},
      {"a FIFO", [&] { ASSERT_EQ(::mkfifo(table.c_str(), 0600), 0); }, "is not a regular file"},
      {"a folder", [&] { fs::create_directories(table); }, "is a folder, not a file"},
      {"broken JSON", [&] { std::ofstream(table) << R"({"sprites": {)"; }, "not valid JSON"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir);
    fs::create_directories(dir / "sprites");
    c.make();
    SpriteBoxes boxes;
    try {
      boxes.Load(dir.string());
      EXPECT_EQ(c.expect, nullptr) << "accepted";
      EXPECT_EQ(boxes.size(), c.sprites);
    } catch (const ContentError& e) {
      ASSERT_NE(c.expect, nullptr) << e.what();
      std::string what = e.what();
      EXPECT_NE(what.find("opaque.json: "), std::string::npos) << what;
      EXPECT_NE(what.find(c.expect), std::string::npos) << what;
    }
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace dk::test
