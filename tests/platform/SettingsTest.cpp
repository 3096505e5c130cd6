#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "support/TestHost.hpp"

namespace dk::test {
namespace {

namespace fs = std::filesystem;

// The process id keeps test programs that run at the same time from sharing a file, and the tag
// does the same for tests within one program.
fs::path TempFile(const char* tag) {
  return fs::temp_directory_path() /
         (std::string("dk-settings-") + tag + "-" + std::to_string(::getpid()) + ".json");
}

TEST(Settings, PersistAcrossTwoHostRuns) {
  fs::path p = TempFile("persist");
  fs::remove(p);
  {
    HostConfig c = FixtureConfig();
    c.settingsPath = p.string();
    Host h(c);
    EXPECT_EQ(h.settings().GetInt("ratecount"), 0);
    h.settings().SetInt("ratecount", 3);
  }
  {
    HostConfig c = FixtureConfig();
    c.settingsPath = p.string();
    Host h(c);
    EXPECT_EQ(h.settings().GetInt("ratecount"), 3);
  }
  EXPECT_FALSE(fs::exists(p.string() + ".tmp")) << "written through a temp file and renamed";
  fs::remove(p);
  fs::remove(p.string() + ".lock");
}

TEST(Settings, CorruptFileGivesDefaultsAndAWarningInPlainWords) {
  const struct {
    const char* text;
    const char* says;
  } cases[] = {
      {"{\"ints\": {\"Con\": ", "it is not valid JSON (it breaks off or goes wrong at byte 18)"},
      {"", "it is empty or not JSON"},
      {"[1, 2]", "it is not a settings object"},
      {"{\"version\": 1}", "it has no \"ints\" section"},
      {"{\"ints\": 3}", "it has no \"ints\" section"},
  };
  fs::path p = TempFile("corrupt");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::ofstream(p) << c.text;
    HostConfig cfg = FixtureConfig();
    cfg.settingsPath = p.string();
    Host h(cfg);
    EXPECT_EQ(h.settings().GetInt("Con", 0), 0);
    EXPECT_TRUE(
        h.log().ContainsSubstring(p.string() + " cannot be used: " + c.says +
                                  "; starting with the default settings (the old file is kept"));
    EXPECT_FALSE(h.log().ContainsSubstring("json.exception")) << "no parser jargon";
  }
  HostConfig cfg = FixtureConfig();
  cfg.settingsPath = p.string();
  Host h(cfg);
  h.settings().SetInt("Con", 1);  // and the next write mends the file
  Settings again(p.string());
  EXPECT_EQ(again.GetInt("Con"), 1);
  fs::remove(p);
  fs::remove(p.string() + ".lock");
  for (auto& e : fs::directory_iterator(p.parent_path()))  // the broken file, moved aside
    if (e.path().filename().string().rfind(p.filename().string() + ".corrupt", 0) == 0)
      fs::remove(e.path());
}

// Binary mode returns the bytes unchanged, which the before-and-after comparisons need.
std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// What is at the settings path is only replaced when it was read: anything
// that cannot be read is left as it is (a corrupt file is moved aside first),
// so a grown-up's consent is never lost to a bad read.
TEST(Settings, WhatCannotBeReadIsKeptAndNeverWrittenOver) {
  fs::path dir = fs::temp_directory_path() / ("dk-settings-keep-" + std::to_string(::getpid()));
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> make;
    const char* warning;
    bool written;  // the run's changes reach the path
    int con = 0;   // "Con" as read
  } cases[] = {
      {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
       "is not a regular file", false},
      {"a folder", [](const fs::path& p) { fs::create_directory(p); }, "is not a regular file",
       false},
      {"a 2 MB file",
       [](const fs::path& p) {
         std::ofstream(p) << R"({"ints": {"Con": 1}})" << std::string(2 << 20, ' ');
       },
       "is larger than", false},
      {"a file nobody may read",
       [](const fs::path& p) {
         std::ofstream(p) << R"({"ints": {"Con": 1}})";
         fs::permissions(p, fs::perms::none);
       },
       // (root reads it all the same)
       geteuid() == 0 ? "" : "cannot be opened", geteuid() == 0, geteuid() == 0 ? 1 : 0},
      {"broken JSON", [](const fs::path& p) { std::ofstream(p) << R"({"ints": {"Con": 1)"; },
       "cannot be used: it is not valid JSON", true},
      {"one bad value",
       [](const fs::path& p) { std::ofstream(p) << R"({"ints": {"Con": 1, "ratecount": "x"}})"; },
       "\"ratecount\" should be a whole number; it is dropped", true, 1},
  };
  for (const Case& c : cases) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::path p = dir / "settings.json";
    c.make(p);
    std::string before = fs::is_regular_file(p) ? Slurp(p) : "";
    {
      HostConfig cfg = FixtureConfig();
      cfg.settingsPath = p.string();
      Host h(cfg);
      h.log().echo = false;
      EXPECT_EQ(h.settings().GetInt("Con"), c.con) << c.what;
      if (*c.warning) {
        EXPECT_TRUE(h.log().ContainsSubstring(c.warning)) << c.what;
      }
      h.settings().SetInt("ratecount", 7);
      EXPECT_EQ(h.settings().GetInt("ratecount"), 7) << c.what << ": the run goes on in memory";
    }
    {
      Host reader(FixtureConfig());  // reading the file again may warn
      reader.log().echo = false;
      EXPECT_EQ(Settings(p.string()).GetInt("ratecount") == 7, c.written) << c.what;
    }
    if (!c.written && fs::is_regular_file(p)) {
      EXPECT_EQ(Slurp(p), before) << c.what;
    }
    if (std::string(c.warning).find("cannot be used") != std::string::npos) {
      // The broken file waits beside the new one.
      int aside = 0;
      for (auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().rfind("settings.json.corrupt", 0) == 0) {
          ++aside;
          EXPECT_EQ(Slurp(e.path()), before);
        }
      EXPECT_EQ(aside, 1);
    }
    fs::permissions(p, fs::perms::owner_all, std::filesystem::perm_options::add);
  }
  fs::remove_all(dir);
}

// Two running copies of the game write the same settings file while a third
// reads it: every read is a whole file, and no temporary file is left.
TEST(Settings, TwoWritersAtOnceNeverShowAReaderHalfAFile) {
  fs::path dir = fs::temp_directory_path() / ("dk-settings-two-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path p = dir / "settings.json";
  const int kWrites = 400;
  pid_t writers[2];
  for (int w = 0; w < 2; ++w) {
    writers[w] = fork();
    ASSERT_GE(writers[w], 0);
    if (writers[w] == 0) {
      Settings s(p.string());
      // Big enough that one write is several system calls.
      s.SetString("pad", std::string(16 << 10, char('a' + w)));
      for (int i = 1; i <= kWrites; ++i) s.SetInt("writer" + std::to_string(w), i);
      _exit(0);
    }
  }
  int reads = 0, bad = 0;
  std::string example;
  auto running = [&] {
    int alive = 0;
    for (pid_t& pid : writers)
      if (pid > 0 && waitpid(pid, nullptr, WNOHANG) == 0)
        ++alive;
      else
        pid = -1;
    return alive > 0;
  };
  for (int i = 0; i < 200000 && running(); ++i) {
    if (!fs::exists(p)) continue;
    ++reads;
    std::string text = Slurp(p);
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.contains("ints")) {
      if (!bad++) example = text.substr(0, 80);
    }
  }
  for (pid_t pid : writers)
    if (pid > 0) waitpid(pid, nullptr, 0);
  std::printf("two settings writers: %d reads, %d not whole\n", reads, bad);
  EXPECT_GT(reads, 0);
  EXPECT_EQ(bad, 0) << "of " << reads << " reads, e.g. \"" << example << "\"";
  int files = 0;
  for (auto& e : fs::directory_iterator(dir))
    files += e.path() != p && e.path().extension() != ".lock";
  EXPECT_EQ(files, 0) << "temporary files left beside the settings";
  fs::remove_all(dir);
}

// A JSON parser stops for the whole file at a value it cannot hold (a
// number beyond any type, text that is not UTF-8, a bad escape); here each
// is a bad value like any other, dropped with its own warning.
TEST(Settings, AValueTheParserRefusesLosesOnlyItself) {
  const std::string huge(400, '9');
  const std::string ints = R"({"version":1,"ints":{"Con":1,)", text = R"(},"strings":{"s":)";
  const struct {
    std::string text;
    const char* warning;
  } cases[] = {
      {ints + R"("x":1e400)" + text + R"("a"}})", "\"x\" should be a whole number"},
      {ints + R"("x":-1E+400)" + text + R"("a"}})", "\"x\" should be a whole number"},
      {ints + R"("x":)" + huge + text + R"("a"}})", "\"x\" should be a whole number"},
      {ints + R"("x":1)" + text + R"([1e999]}})", "\"s\" should be text"},
      {ints + R"("x":1)" + text + "\"\xff\xfe\"}}", "\"s\" should be text"},
      {ints + R"("x":1)" + text + R"("a\qb"}})", "\"s\" should be text"},
      {ints + R"("x":1)" + text + R"("\ud800 alone"}})", "\"s\" should be text"},
      {ints + R"("x":1)" + text + "\"a\x01z\"}}", "\"s\" should be text"},
      {ints + "\"x\":1, \"\xc0\xaf\":2, \"\xed\xa0\x80\":3" + text + R"("a"}})",
       "a name that is not valid text is dropped"},
  };
  fs::path dir = fs::temp_directory_path() / ("dk-settings-refused-" + std::to_string(::getpid()));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 80));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::path p = dir / "settings.json";
    std::ofstream(p) << c.text;
    HostConfig cfg = FixtureConfig();
    cfg.settingsPath = p.string();
    Host h(cfg);
    h.log().echo = false;
    EXPECT_EQ(h.settings().GetInt("Con"), 1);
    EXPECT_TRUE(h.log().ContainsSubstring(c.warning));
    h.settings().SetInt("ratecount", 1);
    Settings again(p.string());
    EXPECT_EQ(again.GetInt("Con"), 1);
    EXPECT_EQ(again.GetInt("ratecount"), 1);
    EXPECT_EQ(again.GetInt("x", -1) == 1,
              std::string(c.warning).find("\"x\"") == std::string::npos);
    EXPECT_EQ(again.GetString("s") == "a",
              std::string(c.warning).find("\"s\"") == std::string::npos);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2)
        << "nothing moved aside: the settings and their lock";
  }
  fs::remove_all(dir);
  // Number-like text, escapes and UTF-8 that are fine are kept as they are.
  fs::path p = TempFile("refused-text");
  std::ofstream(p)
      << R"({"ints":{},"strings":{"s":"1e400 \" 1e400 \\","t":"caf\u00e9 \ud83d\ude00 é"}})";
  EXPECT_EQ(Settings(p.string()).GetString("s"), "1e400 \" 1e400 \\");
  EXPECT_EQ(Settings(p.string()).GetString("t"), "café \xf0\x9f\x98\x80 é");
  fs::remove(p);
}

// Copies of the game running at once each load the file at start; a write
// applies only what this copy changed to the file as it is then.
// The bot's throw-away settings skip only the fsync: copies still merge
// under the lock.
TEST(Settings, RunningCopiesKeepEachOthersChangesAndCounts) {
  for (SettingsSync sync : {SettingsSync::Durable, SettingsSync::Scratch}) {
    const char* scratch = sync == SettingsSync::Scratch ? "scratch" : "durable";
    fs::path p = TempFile("copies");
    fs::remove(p);
    std::ofstream(p) << R"({"version": 1, "ints": {"n": 5, "low": -2147483647}})";
    Settings a(p.string(), sync), b(p.string(), sync);
    b.SetInt("Con", 1);
    a.SetInt("x", 2);
    a.SetString("t", "v");
    EXPECT_EQ(b.AddInt("n", 1), 6) << scratch;
    EXPECT_EQ(a.AddInt("n", 1), 7) << "added to the count on disk";
    EXPECT_EQ(a.GetInt("Con"), 1) << "a write brings in the other copy's changes";
    EXPECT_EQ(a.AddInt("low", -5), INT_MIN) << "saturates";
    Settings after(p.string());
    EXPECT_EQ(after.GetInt("Con"), 1);
    EXPECT_EQ(after.GetInt("x"), 2);
    EXPECT_EQ(after.GetString("t"), "v");
    EXPECT_EQ(after.GetInt("n"), 7);
    EXPECT_EQ(after.GetInt("low"), INT_MIN);
    fs::remove(p);
    fs::remove(p.string() + ".lock");
  }
}

// A settings path that is a symbolic link stays one: the write goes to the
// end of the link (atomically, in that file's own folder, locked beside it).
TEST(Settings, ALinkedPathIsWrittenThroughToItsTarget) {
  fs::path dir = fs::temp_directory_path() / ("dk-settings-link-" + std::to_string(::getpid()));
  const struct {
    const char* what;
    bool targetExists;
    std::function<void(const fs::path& link, const fs::path& target)> make;
  } cases[] = {
      {"a relative link", true,
       [](const fs::path& l, const fs::path&) { fs::create_symlink("../real/settings.json", l); }},
      {"an absolute link", true,
       [](const fs::path& l, const fs::path& t) { fs::create_symlink(t, l); }},
      {"a link to a link", true,
       [](const fs::path& l, const fs::path& t) {
         fs::create_symlink(t, l.parent_path() / "middle");
         fs::create_symlink("middle", l);
       }},
      {"a link to no file yet", false,
       [](const fs::path& l, const fs::path& t) { fs::create_symlink(t, l); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir);
    fs::create_directories(dir / "link");
    fs::create_directories(dir / "real");
    fs::path link = dir / "link" / "settings.json", target = dir / "real" / "settings.json";
    if (c.targetExists) std::ofstream(target) << R"({"version": 1, "ints": {"Con": 1}})";
    c.make(link, target);
    {
      Settings s(link.string());
      EXPECT_EQ(s.GetInt("Con"), c.targetExists ? 1 : 0);
      s.SetInt("ratecount", 4);
    }
    EXPECT_TRUE(fs::is_symlink(link)) << "the link is kept";
    Settings real(target.string());
    EXPECT_EQ(real.GetInt("ratecount"), 4);
    EXPECT_EQ(real.GetInt("Con"), c.targetExists ? 1 : 0);
    EXPECT_TRUE(fs::exists(target.string() + ".lock"));
    int temps = 0;
    for (const char* sub : {"link", "real"})
      for (auto& e : fs::directory_iterator(dir / sub))
        temps += e.path().filename().string().find(".tmp") != std::string::npos;
    EXPECT_EQ(temps, 0);
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace dk::test
