/*
 * Puts the settings file through normal use, damage and competing writers, and checks both the
 * values in memory and the bytes on disk. Values set in one host must be there for the next, and a
 * damaged file gives defaults and a warning in plain words. What cannot be read stays in place
 * unwritten, while broken JSON is moved aside before a new file takes its name. The last test
 * forks two writers and reads alongside them to show that a write replaces the file as a whole.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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
  // A file left by an earlier run with the same process id would break the check for the default
  // value 0.
  fs::remove(p);
  {
    // The inner blocks end the first host before the second starts, so the value can only travel
    // through the file.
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
    // The broken file does mention "Con", but no part of a file that fails to parse may be used.
    EXPECT_EQ(h.settings().GetInt("Con", 0), 0);
    // The first text is 17 bytes long, so the place where it breaks off is reported as byte 18,
    // one past its end.
    EXPECT_TRUE(h.log().ContainsSubstring(p.string() + " cannot be used: " + c.says +
                                          "; starting with the default settings"));
    EXPECT_FALSE(h.log().ContainsSubstring("json.exception")) << "no parser jargon";
  }
  // A bad value loses only itself, and says so.
  std::ofstream(p) << R"({"ints": {"Con": "yes", "Ok": 2}, "strings": {"store": 3}})";
  {
    HostConfig cfg = FixtureConfig();
    cfg.settingsPath = p.string();
    Host h(cfg);
    // The good neighbour in the same section must survive the bad value next to it.
    EXPECT_EQ(h.settings().GetInt("Ok"), 2);
    EXPECT_TRUE(h.log().ContainsSubstring("\"Con\" should be a whole number; it is dropped"));
    EXPECT_TRUE(h.log().ContainsSubstring("\"store\" should be text; it is dropped"));
  }
  HostConfig cfg = FixtureConfig();
  cfg.settingsPath = p.string();
  Host h(cfg);
  h.settings().SetInt("Con", 1);  // and the next write mends the file
  // Reads the path while the host is still alive, so the value must have been written by SetInt
  // itself and not when the host closes.
  Settings again(p.string());
  EXPECT_EQ(again.GetInt("Con"), 1);
  fs::remove(p);
  // Moved-aside copies take the settings file's name plus ".corrupt-" and more text, so they are
  // found by prefix; otherwise each run would leave some behind in the shared temp folder.
  for (auto& e : fs::directory_iterator(p.parent_path()))  // the files moved aside
    if (e.path().filename().string().rfind(p.filename().string() + ".corrupt-", 0) == 0)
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
    // Creates the thing at the settings path; a function is used because a FIFO, a folder and a
    // file without permissions cannot be given as plain text.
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
         // Spaces after the closing brace keep this valid JSON with a good "Con", so its size of
         // over 2 MB is the only ground for refusing it.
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
       "cannot be used", true},
      {"one bad value",
       [](const fs::path& p) { std::ofstream(p) << R"({"ints": {"Con": 1, "ratecount": "x"}})"; },
       "\"ratecount\" should be a whole number", true, 1},
  };
  for (const Case& c : cases) {
    // Each case starts with an empty folder, so files moved aside by one case are not counted in
    // the next.
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::path p = dir / "settings.json";
    c.make(p);
    // Only regular files are read here: opening a FIFO for reading would block until something
    // opened it for writing.
    std::string before = fs::is_regular_file(p) ? Slurp(p) : "";
    {
      HostConfig cfg = FixtureConfig();
      cfg.settingsPath = p.string();
      Host h(cfg);
      h.log().echo = false;
      EXPECT_EQ(h.settings().GetInt("Con"), c.con) << c.what;
      // The warning is empty when root runs the permission case, since root can read the file and
      // there is nothing to report.
      if (*c.warning) {
        EXPECT_TRUE(h.log().ContainsSubstring(c.warning)) << c.what;
      }
      h.settings().SetInt("ratecount", 7);
      EXPECT_EQ(h.settings().GetInt("ratecount"), 7) << c.what << ": the run goes on in memory";
    }
    // A fresh Settings object reads the path after the host has gone, so this shows what reached
    // the disk and not what was held in memory.
    EXPECT_EQ(Settings(p.string()).GetInt("ratecount") == 7, c.written) << c.what;
    if (!c.written && fs::is_regular_file(p)) {
      EXPECT_EQ(Slurp(p), before) << c.what;
    }
    if (std::string(c.warning) == "cannot be used") {
      // The broken file waits beside the new one.
      int aside = 0;
      for (auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().rfind("settings.json.corrupt", 0) == 0) {
          ++aside;
          // The copy moved aside must hold the broken text byte for byte, so that it can still be
          // rescued by hand.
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
  const int kWrites = 150;
  pid_t writers[2];
  for (int w = 0; w < 2; ++w) {
    writers[w] = fork();
    ASSERT_GE(writers[w], 0);
    if (writers[w] == 0) {
      // Built after the fork, so each child has its own settings object and the two meet only at
      // the file.
      Settings s(p.string());
      // Big enough that one write is several system calls.
      s.SetString("pad", std::string(256 << 10, char('a' + w)));
      for (int i = 1; i <= kWrites; ++i) s.SetInt("writer" + std::to_string(w), i);
      // Leaves without running the test framework's or the parent's exit handlers, which belong to
      // the process that was copied.
      _exit(0);
    }
  }
  int reads = 0, bad = 0;
  std::string example;
  // waitpid with WNOHANG gives 0 while a child still runs. A child that has ended is collected by
  // that same call, and its entry becomes -1 so that it is not waited for again.
  auto running = [&] {
    int alive = 0;
    for (pid_t& pid : writers)
      if (pid > 0 && waitpid(pid, nullptr, WNOHANG) == 0)
        ++alive;
      else
        pid = -1;
    return alive > 0;
  };
  // The upper limit keeps the loop finite if a writer hangs or is very slow.
  for (int i = 0; i < 200000 && running(); ++i) {
    // Before the first write there is no file yet, which does not count as a bad read.
    if (!fs::exists(p)) continue;
    ++reads;
    std::string text = Slurp(p);
    // With exceptions turned off, text that does not parse gives a discarded value, so a torn read
    // can be counted and the loop goes on.
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.contains("ints")) {
      // Keeps the start of the first bad read only, since a whole file has over 262,144 characters
      // of padding.
      if (!bad++) example = text.substr(0, 80);
    }
  }
  // Collects writers that are still going when the loop reaches its limit, so the folder is not
  // checked or removed under them.
  for (pid_t pid : writers)
    if (pid > 0) waitpid(pid, nullptr, 0);
  // Without this the test would also pass if the file had never been seen.
  EXPECT_GT(reads, 0);
  EXPECT_EQ(bad, 0) << "of " << reads << " reads, e.g. \"" << example << "\"";
  int files = 0;
  // Adds 1 for each entry that is not the settings file itself.
  for (auto& e : fs::directory_iterator(dir)) files += e.path() != p;
  EXPECT_EQ(files, 0) << "temporary files left beside the settings";
  fs::remove_all(dir);
}

}  // namespace
}  // namespace dk::test
