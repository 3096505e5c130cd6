// The game binary's command line: values that go wrong are usage errors
// (exit 2) that say why, --scene takes a name or a build index, the binary
// finds its content from any folder, and --frames -1 runs until the game quits.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/content/SceneLoader.hpp"
#include "platform/host/CommandLine.hpp"
#include "platform/host/Headless.hpp"
#include "platform/object/ClassInfo.hpp"
#include "platform/script/Behaviour.hpp"
#include "support/RunCommand.hpp"
#include "support/TestHost.hpp"

namespace dk::test {
namespace {

namespace fs = std::filesystem;

TEST(CommandLine, BadValuesAreUsageErrorsThatSayWhy) {
  // Each row pairs the arguments with the start of the expected message. Only the start is
  // compared, so a message may go on with further detail.
  const struct {
    std::vector<std::string> args;
    const char* error;
  } bad[] = {
      {{"--settings", "--headless"}, "--settings needs a file, not the option --headless"},
      {{"--scene", "--log"}, "--scene needs a scene name or build index, not the option --log"},
      {{"--dt", "1e-30"}, "--dt must be between 0.001 and 1 seconds"},
      {{"--dt", "0.0009"}, "--dt must be between 0.001 and 1 seconds"},
      {{"--dt", "2"}, "--dt must be between 0.001 and 1 seconds"},
      {{"--frames", "-2"}, "--frames must be a frame count, or -1"},
      {{"--frames", "ten"}, "--frames: \"ten\" is not a frame count"},
      {{"--monkey", "-5"}, "--monkey needs a frame count of at least 0"},
      {{"--content"}, "--content needs a directory"},
      {{"--album", "--log"}, "--album needs a directory, not the option --log"},
  };
  for (const auto& c : bad) {
    std::string error;
    EXPECT_FALSE(ParseCommandLine(c.args, error).has_value()) << c.args[0];
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
  }
  std::string error;
  // The lower limit itself is allowed: 0.001 is accepted, while 0.0009 in the table above is
  // refused. In the same way -1 is a valid frame count and -2 is not.
  auto o = ParseCommandLine({"--dt", "0.001", "--frames", "-1"}, error);
  ASSERT_TRUE(o.has_value()) << error;
  EXPECT_EQ(o->frames, -1);
  EXPECT_FLOAT_EQ(o->dt, kMinFrameStep);
  // Without --frames the count stays unset, which keeps "not given" apart from -1. The last test
  // in this file relies on that difference.
  EXPECT_FALSE(ParseCommandLine({}, error)->frames.has_value());
}

TEST(CommandLine, SceneIsANameOrABuildIndexElseAListOfScenes) {
  ContentStore content(Fixture("bot"));  // build order: Menu, Kitchen, Decor
  const struct {
    std::string scene;
    // Zero means that --monkey is left out. The monkey's scene then stays "all" even when --scene
    // names one, as in the first two rows.
    int monkey;
    const char* resolves;  // nullptr: a usage error
    const char* monkeyScene;
  } cases[] = {
      {"1", 0, "Kitchen", "all"}, {"Decor", 0, "Decor", "all"}, {"2", 50, "Decor", "Decor"},
      {"all", 50, "all", "all"},  {"Nope", 0, nullptr, ""},     {"3", 0, nullptr, ""},
      {"Nope", 50, nullptr, ""},  {"-1", 0, nullptr, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    std::string error;
    std::vector<std::string> args = {"--scene", c.scene};
    if (c.monkey) args.insert(args.begin(), {"--monkey", std::to_string(c.monkey)});
    // Parsing succeeds even for "Nope" and "-1", because no content has been looked at yet.
    // Unknown scenes are refused only by ResolveSceneOption.
    AppOptions o = *ParseCommandLine(args, error);
    bool ok = ResolveSceneOption(o, content, error);
    ASSERT_EQ(ok, c.resolves != nullptr) << error;
    if (ok) {
      EXPECT_EQ(o.scene, c.resolves);
      EXPECT_EQ(o.monkeyScene, c.monkeyScene);
    } else {
      // A refusal has to list every scene with its index. With three scenes the last index is 2,
      // so "3" is the first number out of range.
      for (const char* line : {"\n  0 Menu", "\n  1 Kitchen", "\n  2 Decor"})
        EXPECT_NE(error.find(line), std::string::npos) << error;
    }
  }
}

TEST(CommandLine, ContentIsFoundInTheInstallThenBesideTheProgramThenInTheWorkingFolder) {
  // The process id keeps test processes that run at the same time out of each other's folders.
  fs::path root = fs::temp_directory_path() / ("dk-cli-" + std::to_string(getpid()));
  fs::create_directories(root / "game" / "build" / "debug" / "bin");
  fs::create_directories(root / "game" / "content");
  fs::create_directories(root / "elsewhere");
  std::ofstream(root / "game" / "content" / "build.json") << "{}";
  const fs::path content = root / "game" / "content";
  // The content lies beside "build", three folders above the program's own, so the search has to
  // climb from build/debug/bin up to "game".
  EXPECT_EQ(DefaultContentDir((root / "game" / "build" / "debug" / "bin" / "dk").string()),
            content.string());
  EXPECT_EQ(DefaultContentDir((root / "game" / "dk").string()), content.string());
  // Nothing is found near this program, so the answer is the relative "content", which depends on
  // the working folder. An empty program path gives the same.
  EXPECT_EQ(DefaultContentDir((root / "elsewhere" / "dk").string()), "content");
  EXPECT_EQ(DefaultContentDir(""), "content");
  // An install inside the checkout uses its own content, not the checkout's.
  const fs::path installed = root / "game" / "stage" / "share" / "dessert-kitchen" / "content";
  // The stage folder lies inside "game", so climbing from its bin would also reach game/content.
  // The share folder of the install has to win over that.
  fs::create_directories(installed);
  fs::create_directories(root / "game" / "stage" / "bin");
  std::ofstream(installed / "build.json") << "{}";
  EXPECT_EQ(DefaultContentDir((root / "game" / "stage" / "bin" / "dk").string()),
            installed.string());
  fs::remove_all(root);
}

using Outcome = CommandRun;
// The built game from a folder outside the repository, stdout and stderr together.
Outcome Game(const std::string& args) {
  // Changing folder first means that a relative "content" cannot be picked up from the folder the
  // tests were started in.
  return RunCommand("cd " + fs::temp_directory_path().string() + " && " + BuiltProgram() + " " +
                    args + " 2>&1");
}

TEST(CommandLine, TheBinaryRunsFromAnyFolderAndRefusesUnknownScenes) {
  Outcome list = Game("--list-scenes");
  EXPECT_EQ(list.exit, 0) << list.out;
  EXPECT_EQ(list.out.rfind("0 MainMenu\n1 SelectionScreen\n", 0), 0u) << list.out;
  // The run gets a settings file of its own, so it does not depend on settings left by other runs,
  // and the file is deleted before the checks.
  fs::path settings = fs::temp_directory_path() / ("dk-cli-" + std::to_string(getpid()) + ".json");
  Outcome one = Game("--headless --scene 1 --frames 2 --settings " + settings.string());
  fs::remove(settings);
  EXPECT_EQ(one.exit, 0) << one.out;
  EXPECT_NE(one.out.find("2 frames of \"SelectionScreen\""), std::string::npos) << one.out;
  for (const char* args : {"--headless --scene Nope", "--monkey 10 --scene Nope"}) {
    Outcome nope = Game(args);
    EXPECT_EQ(nope.exit, 2) << args;
    EXPECT_NE(nope.out.find("there is no scene \"Nope\""), std::string::npos) << nope.out;
    EXPECT_NE(nope.out.find("\n  1 SelectionScreen\n"), std::string::npos) << nope.out;
    // Content errors also exit with 2, so the exit code alone cannot tell the two apart. This
    // check makes sure that a mistyped scene is reported as a usage error.
    EXPECT_EQ(nope.out.find("bad content"), std::string::npos) << nope.out;
  }
}

// An empty value (a script's unset variable) is never taken as "the
// default", and a huge one is cut in the message like other quoted text.
TEST(CommandLine, EmptyValuesAreUsageErrorsAndHugeOnesAreCut) {
  for (const char* option : {"--settings", "--autoplay", "--scene", "--screenshot", "--content",
                             "--frames", "--dt", "--monkey", "--seed", "--album"}) {
    std::string error;
    EXPECT_FALSE(ParseCommandLine({"--headless", option, ""}, error).has_value()) << option;
    // The message must name the very option that was left empty, so a general complaint does not
    // pass.
    EXPECT_NE(error.find(std::string(option) + " needs "), std::string::npos) << error;
    EXPECT_NE(error.find(", not an empty value"), std::string::npos) << error;
  }
  // 100 << 10 is 102400 characters, far beyond the 300 that a whole message may take below. The
  // three argument lists use it as a bad number, as a value that looks like an option, and as a
  // bare argument.
  const std::string huge(100 << 10, '7');
  for (std::vector<std::string> args :
       {std::vector<std::string>{"--frames", huge + "x"}, {"--settings", "--" + huge}, {huge}}) {
    std::string error;
    EXPECT_FALSE(ParseCommandLine(args, error).has_value());
    EXPECT_LT(error.size(), 300u) << error.substr(0, 80);
    // A digit followed by dots shows that the value was quoted and then cut, not dropped from the
    // message.
    EXPECT_NE(error.find("7..."), std::string::npos) << error.substr(0, 80);
  }
  std::string error;
  // A scene name of any length parses, so its cut is tested at the resolving step. The limit is
  // 500 here because that message also lists the scenes.
  AppOptions o = *ParseCommandLine({"--scene", huge + "x"}, error);
  EXPECT_FALSE(ResolveSceneOption(o, ContentStore(Fixture("bot")), error));
  EXPECT_LT(error.size(), 500u) << error.substr(0, 80);
  // The whole program, as a CI script with an empty variable runs it.
  for (const char* args : {"--autoplay ''", "--headless --settings '' --frames 1"}) {
    Outcome run = Game(args);
    EXPECT_EQ(run.exit, 2) << args << ": " << run.out;
    EXPECT_NE(run.out.find("not an empty value"), std::string::npos) << run.out;
  }
}

// Quits the game after `after` frames, and remembers how many it saw.
class QuitLater : public Behaviour {
 public:
  int after = 0;
  // Static, because RunHeadless builds and ends the game by itself and the test can reach no
  // instance afterwards. It keeps its value between runs, so it has to be set to 0 before each
  // one.
  static inline int seen = 0;
  void Update() override {
    // The count goes up before the comparison, so the first frame is 1 and an "after" left at 0
    // never quits the game.
    if (++seen == after) Host::Current().platform().Quit();
  }
};
DK_REGISTER_CLASS(QuitLater) {
  // Registering the field lets the scene file below set "after" to 900.
  c.Field("after", &QuitLater::after);
}

TEST(CommandLine, FramesMinusOneRunsUntilTheGameQuits) {
  fs::path dir = fs::temp_directory_path() / ("dk-cli-quit-" + std::to_string(getpid()));
  fs::create_directories(dir / "scenes");
  std::ofstream(dir / "build.json") << R"({"version": 1, "scenes": ["Q"]})";
  std::ofstream(dir / "scenes" / "Q.json")
      << R"({"version": 1, "objects": [{"name": "Q", "components": [{"type": "QuitLater", "after": 900}]}]})";
  AppOptions o;
  o.contentDir = dir.string();
  o.headless = true;
  QuitLater::seen = 0;
  EXPECT_EQ(RunHeadless(o), 0);
  // The script would quit at frame 900, but the default limit comes first, so this run ends by the
  // limit. The next one, with -1, can end only by the quit.
  EXPECT_EQ(QuitLater::seen, kDefaultHeadlessFrames) << "without --frames: 600 frames";
  o.frames = -1;
  QuitLater::seen = 0;
  EXPECT_EQ(RunHeadless(o), 0);
  EXPECT_EQ(QuitLater::seen, 900) << "-1: on until the game quits";
  fs::remove_all(dir);
}

}  // namespace
}  // namespace dk::test
