// The label font is looked for as a regular file only: a FIFO or a folder in
// its place means no labels (warned once), never a stall on opening it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/gl/Decoders.hpp"
#include "platform/gl/TextCache.hpp"
#include "platform/host/Host.hpp"
#include "support/TestHost.hpp"

namespace dk::test {
namespace {

namespace fs = std::filesystem;

// Counts the fonts the cache asks to open; draws nothing.
class CountingDecoders : public gl::Decoders {
 public:
  int opened = 0;
  bool Svg(const std::string&, std::string_view, int, int, gl::Image&) override { return false; }
  bool Png(std::string_view, gl::Image&) override { return false; }
  std::unique_ptr<gl::Font> OpenFont(const std::string&, int, std::string& error) override {
    ++opened;
    error = "not a font";
    return nullptr;
  }
  bool Text(gl::Font&, const std::string&, gl::TextAlign, gl::Image&) override { return false; }
  bool SavePng(const gl::Image&, const std::string&, std::string&) override { return false; }
};

TEST(TextCache, OnlyARegularFileIsOpenedAsTheLabelFont) {
  static CountingDecoders decoders;  // outlives the test: later presenters set their own
  gl::SetDecoders(&decoders);
  Host host(FixtureConfig());  // the warnings go to a host's log
  host.log().echo = false;
  const fs::path dir = fs::temp_directory_path() / ("dk-text-cache-" + std::to_string(::getpid()));
  const fs::path font = dir / "fonts" / "label.ttf";
  struct Case {
    const char* what;
    std::function<void()> make;
    int opened;
  };
  const Case cases[] = {
      {"no font", [] {}, 0},
      {"a FIFO", [&] { ASSERT_EQ(::mkfifo(font.c_str(), 0600), 0); }, 0},
      {"a folder", [&] { fs::create_directories(font); }, 0},
      {"a file", [&] { std::ofstream(font) << "not a font"; }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir);
    fs::create_directories(font.parent_path());
    c.make();
    decoders.opened = 0;
    gl::TextCache cache;
    cache.SetContentDir(dir.string());
    EXPECT_EQ(cache.Get("Hello", 20, gl::TextAlign::Center), nullptr);
    EXPECT_EQ(cache.Get("Again", 20, gl::TextAlign::Center), nullptr);  // asked once only
    EXPECT_EQ(decoders.opened, c.opened);
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace dk::test
