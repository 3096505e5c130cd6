/*
 * Checks the bot from two sides. The autoplay and monkey tests run the built demo program as a
 * child process through Game and compare its exit code and printed report, so the wording of that
 * report is part of what is pinned down. The walkthrough and session tests call the loader, the
 * selector and the clean-up of old folders directly in the test process. Tests that need their own
 * files build them under the temporary folder, with the process id in the name, and remove them at
 * the end.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>

#include "platform/bot/Session.hpp"
#include "platform/bot/Walkthrough.hpp"
#include "platform/content/ContentError.hpp"
#include "support/RunCommand.hpp"

namespace dk::test {
namespace {

namespace fs = std::filesystem;

using GameRun = CommandRun;

// Runs the game with the demo scripts (tests run from the repository root).
GameRun Game(const std::string& args) {
  std::string bin = BuiltProgram("dk-bot-demo");
  if (!fs::exists(bin)) {
    // ADD_FAILURE records the failure without leaving the function, so an empty result is handed
    // back and the calling test carries on with it.
    ADD_FAILURE() << "the game binary is not built: " << bin;
    return {};
  }
  // Standard error is dropped, so nothing written there can get into the exact comparisons of the
  // output, such as the one with "0 passed, 0 failed\n".
  return RunCommand(bin + " " + args + " 2>/dev/null");
}

TEST(Autoplay, DemoWalkthroughsPlayEveryStepKind) {
  GameRun r = Game("--content tests/fixtures/bot --autoplay all");
  EXPECT_EQ(r.exit, 0) << r.out;
  EXPECT_TRUE(r.Has("PASS demo-kitchen (scenes: Kitchen > Decor > Menu) ")) << r.out;
  EXPECT_TRUE(r.Has("PASS demo-menu (scenes: Menu > Kitchen) ")) << r.out;
  EXPECT_TRUE(r.Has(" s game time\n")) << r.out;
  // The tally has to be the last thing printed, hence ends_with here and not a plain search.
  EXPECT_TRUE(r.out.ends_with("2 passed, 0 failed\n")) << r.out;

  // By line name and by file name.
  EXPECT_TRUE(Game("--content tests/fixtures/bot --autoplay demo").Has("2 passed, 0 failed"));
  GameRun one = Game("--content tests/fixtures/bot --autoplay demo-menu");
  EXPECT_TRUE(one.Has("1 passed, 0 failed")) << one.out;
  EXPECT_FALSE(one.Has("demo-kitchen"));
  // A name that selects nothing exits with 2, which a calling script can tell apart from 1, a
  // walkthrough that failed.
  EXPECT_EQ(Game("--content tests/fixtures/bot --autoplay nosuchline").exit, 2);
}

TEST(Autoplay, NoWalkthroughsIsNoFailure) {
  // Here "all" finds nothing to play and still exits with 0, unlike a misspelt name, which exits
  // with 2.
  GameRun r = Game("--content tests/fixtures/basic --autoplay all");
  EXPECT_EQ(r.exit, 0);
  EXPECT_EQ(r.out, "0 passed, 0 failed\n");
}

TEST(Autoplay, StepsThatCannotCompleteSayWhyAndWhatTheBotSaw) {
  GameRun r = Game("--content tests/fixtures/bot/failing --autoplay all");
  // One of the walkthroughs in this folder passes, yet the run exits with 1: a single failure is
  // enough.
  EXPECT_EQ(r.exit, 1);
  // Frames and seconds in these lines belong together: 0.5 s of waiting ends at frame 31 and 0.2 s
  // at frame 13, which fits 60 frames a second (30 + 1 and 12 + 1). In the "Bag" line the picture
  // spans y 0.50 to 1.50, so its centre is at y 1.00, above the collider's top edge at 0.50. A
  // change to the fixtures or to the frame step changes these texts.
  const char* expected[] = {
      // A press the wall in front of the door would take.
      "FAIL fail-blocked: step 1 (do=tap, frame 31): a press on \"Door\" would land on \"Wall\" "
      "(waited 0.5 s)\n"
      "  saw: scene \"Tiny\"; \"Door\" at (0.00, 0.00, 0.00) screen (300, 450), active true; "
      "under the pointer (300, 450): Wall [BoxCollider2D], Door [BoxCollider2D]\n",
      "FAIL fail-expect: step 1 (do=expectActive, frame 1): expected \"Lamp\" to be active; "
      "\"Lamp\" is at (0.00, 0.00, 0.00), active false\n",
      // "not" on a check that holds, and on one that cannot look.
      "FAIL fail-not: step 2 (do=expectAt, frame 1): did not expect \"Door\" to be within 0.05 of "
      "x 0.00; \"Door\" is at (0.00, 0.00, 0.00), active true\n",
      "FAIL fail-not-missing: step 1 (do=expectActive, frame 1): there is no object \"Nowhere\"\n",
      "FAIL fail-wait: step 2 (do=waitLog, frame 63): waited 1.0 s for log line \"never\"; "
      "last lines: \"hint\"\n",
      // The bag is drawn above its grab box: a child pressing it gets nothing.
      "FAIL fail-picture: step 1 (do=tap, frame 13): the picture of \"Bag\" [-0.50, 0.50 .. 0.50, "
      "1.50] (1.00 x 1.00) has its centre off its collider [-0.50, -0.50 .. 0.50, 0.50] (1.00 x "
      "1.00); a child pressing it gets no answer (waited 0.2 s)\n",
      // The cup's transparent top does not count; "at": "collider" presses the bag's box.
      "PASS picture-press (scenes: Offset) ",
      "1 passed, 6 failed\n",
  };
  for (const char* e : expected) EXPECT_TRUE(r.Has(e)) << "missing:\n" << e << "\nin:\n" << r.out;
}

TEST(Monkey, ReportsMissingObjectsAndRepeatsForASeed) {
  GameRun bad = Game("--content tests/fixtures/bot/failing --monkey 300 --seed 7 --scene Tiny");
  EXPECT_EQ(bad.exit, 1);
  EXPECT_TRUE(bad.Has("FAULT Tiny frame ")) << bad.out;
  EXPECT_TRUE(bad.Has(": missing object \"Nowhere\"\n")) << bad.out;
  // The run lasts 300 frames, but the missing object adds up to a single fault in the total.
  EXPECT_TRUE(bad.Has("monkey: 1 scenes, seed 7, 1 faults\n")) << bad.out;
  GameRun again = Game("--content tests/fixtures/bot/failing --monkey 300 --seed 7 --scene Tiny");
  // The whole output is compared, so a value that differs between runs, such as wall-clock time,
  // must stay out of the monkey's report.
  EXPECT_EQ(again.out, bad.out) << "the same seed plays the same touches";

  GameRun good = Game("--content tests/fixtures/bot --monkey 400 --seed 3 --scene all");
  EXPECT_EQ(good.exit, 0) << good.out;
  EXPECT_TRUE(good.Has("monkey Menu: 400 frames, ")) << good.out;
  EXPECT_TRUE(good.Has("monkey Decor: 400 frames, ")) << good.out;
  EXPECT_TRUE(good.Has("monkey: 3 scenes, seed 3, 0 faults\n")) << good.out;
  GameRun other = Game("--content tests/fixtures/bot --monkey 400 --seed 4 --scene all");
  // This needs the report to show something that depends on the touches; with scene names and
  // frame counts alone the two runs would differ just in the seed they print.
  EXPECT_NE(other.out, good.out) << "another seed plays other touches";
}

TEST(Walkthroughs, BadFilesAreRefusedNamingTheFileAndStep) {
  // 5000 brackets are opened and none is closed. The error expected below is the one about
  // nesting, so the loader has to stop at its depth limit before it reaches the broken end of the
  // text. The string must outlive the table, which keeps a bare pointer into it.
  const std::string deep = R"({"version": 1, "steps": )" + std::string(5000, '[');
  // The message is looked for as a part of the error, so an entry spells out just as much as it
  // wants to pin down: some include the file name, others start at the step or the key. Among the
  // values, 4294967297 is 2^32 + 1, which would turn into a harmless-looking 1 if it were cut to
  // 32 bits.
  struct Case {
    const char* json;
    const char* message;
  } cases[] = {
      {R"({"version": 1, "steps": [{"do": "tapp", "object": "X"}]})",
       "walkthroughs/bad.json: step 1: unknown step \"tapp\""},
      {R"({"version": 1, "steps": [{"do": "back"}, {"do": "tap"}]})",
       "walkthroughs/bad.json: step 2 (tap): needs \"object\""},
      {R"({"version": 1, "steps": [{"do": "tap", "object": "X", "timeuot": 2}]})",
       "step 1 (tap): unknown key \"timeuot\""},
      {R"({"version": 1, "steps": [{"do": "tap", "object": "X", "at": "centre"}]})",
       "step 1 (tap): at: expected \"picture\" or \"collider\""},
      {R"({"version": 1, "steps": [{"do": "back", "at": "collider"}]})",
       "step 1 (back): unknown key \"at\""},
      {R"({"version": 1, "steps": [{"do": "drag", "object": "X"}]})",
       "step 1 (drag): needs either \"to\" or \"points\""},
      {R"({"version": 1, "steps": [{"do": "hold", "object": "X"}]})",
       "step 1 (hold): needs either \"seconds\" or \"until\""},
      {R"({"version": 1, "steps": [{"do": "hold", "object": "X", "until": {"sound": "x"}}]})",
       "step 1 (hold): unknown key \"sound\""},
      {R"({"version": 1, "steps": [{"do": "expectService", "service": "tv", "call": "On"}]})",
       "unknown service \"tv\""},
      {R"({"version": 1, "steps": [{"do": "wait", "seconds": -1}]})",
       "seconds: expected a number of at least 0"},
      {R"({"version": 1, "steps": [{"do": "waitAt", "object": "X", "position": [1]}]})",
       "position: expected [x, y] or [x, y, z]"},
      {R"({"version": 1, "steps": [{"do": "waitAt", "object": "X"}]})",
       "step 1 (waitAt): needs \"position\", \"x\" or \"y\""},
      {R"({"version": 1, "steps": [{"do": "expectAt", "object": "X", "x": 1, "position": [1, 2]}]})",
       "step 1 (expectAt): give \"position\" or \"x\" / \"y\", not both"},
      {R"({"version": 1, "steps": [{"do": "expectAt", "object": "X", "y": "up"}]})",
       "step 1 (expectAt): y: expected a number"},
      {R"({"version": 1, "steps": [{"do": "waitLog", "text": "a", "not": true}]})",
       "step 1 (waitLog): unknown key \"not\""},
      {R"({"version": 1, "steps": [{"do": "expectQuit", "not": 1}]})",
       "step 1 (expectQuit): not: expected true or false"},
      {R"({"version": 2, "steps": []})", "walkthroughs/bad.json: needs \"version\": 1"},
      {R"({"version": 1, "settings": "old", "steps": []})", "settings: expected"},
      {R"({"version": 1, "steps": [)", "walkthroughs/bad.json: not valid JSON"},
      // Whole numbers past an int's range are refused rather than wrapped.
      {R"({"version": 1, "steps": [{"do": "expectSetting", "name": "a", "value": 4294967297}]})",
       "step 1 (expectSetting): value: expected a whole number"},
      {R"({"version": 1, "settings": {"Con": 4294967297}, "steps": []})",
       "settings: \"Con\": expected a whole number"},
      {deep.c_str(), "walkthroughs/bad.json: values nested deeper than"},
      // Game time a step may take is capped, so that every walkthrough ends.
      {R"({"version": 1, "steps": [{"do": "wait", "seconds": 1e9}]})",
       "step 1 (wait): seconds: at most 600 s of game time for one step"},
      {R"({"version": 1, "steps": [{"do": "tap", "object": "X", "timeout": 600.5}]})",
       "step 1 (tap): timeout: at most 600 s"},
      {R"({"version": 1, "steps": [{"do": "hold", "object": "X", "seconds": 1, "moveSeconds": 1e30}]})",
       "step 1 (hold): moveSeconds: at most 600 s"},
  };
  // Other build trees may run this test at the same time.
  fs::path dir = fs::temp_directory_path() / ("dk-walkthrough-test-" + std::to_string(getpid()));
  fs::create_directories(dir);
  fs::path file = dir / "bad.json";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    // The unnamed stream truncates the file, writes the case and closes at the end of this
    // statement, so the text is on disk before the loader opens it.
    std::ofstream(file) << c.json;
    try {
      LoadWalkthrough(file.string());
      // Reached when the loader returns normally. An exception of another type is not caught here
      // and fails the test as well.
      ADD_FAILURE() << "accepted";
    } catch (const ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
  // Only a regular file is read: a FIFO or a folder there is refused at once.
  for (auto make : {+[](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
                    +[](const fs::path& p) { fs::create_directory(p); }}) {
    // The path is still taken, first by the last JSON case and then by the FIFO, and mkfifo fails
    // on a path that exists.
    fs::remove_all(file);
    make(file);
    // Opening a FIFO for reading normally blocks until a writer appears, and there is none here. A
    // loader that opened the path before checking its kind would hang the test instead of failing
    // it.
    EXPECT_THROW(LoadWalkthrough(file.string()), ContentError);
  }
  // The folder made in the last round has to go, or the streams below could not create a file
  // under this name.
  fs::remove_all(file);
  // Names quoted from the file are cut like other quoted text.
  const std::string huge(10000, 'q');
  // Two places where a name from the file is quoted back: an unknown step kind and an unknown key
  // of a known step.
  for (const std::string& step :
       {R"({"do": ")" + huge + R"(", "object": "X"})", R"({"do": "back", ")" + huge + R"(": 1})"}) {
    std::ofstream(file) << R"({"version": 1, "steps": [)" + step + "]}";
    try {
      LoadWalkthrough(file.string());
      ADD_FAILURE() << "accepted";
    } catch (const ContentError& e) {
      // The 10000 letters are cut to 120 and followed by "...". Since the opening quote is part of
      // the search, a cut at 119 or 121 letters would not match.
      EXPECT_NE(std::string(e.what()).find("\"" + std::string(120, 'q') + "...\""),
                std::string::npos)
          << std::string(e.what()).substr(0, 200);
    }
  }
  fs::remove_all(dir);
}

// A content folder that is the shipped one (or `base`) with these walkthroughs instead.
struct ShippedWith {
  // The folder name depends on the process id alone, so two of these alive at once in one process
  // would share a folder, and the second would wipe the first.
  explicit ShippedWith(const std::map<std::string, std::string>& walkthroughs,
                       const char* base = "content")
      : dir(fs::temp_directory_path() / ("dk-bot-shipped-" + std::to_string(::getpid()))) {
    fs::remove_all(dir);
    fs::create_directories(dir / "walkthroughs");
    // The base is made absolute because a relative link target is resolved from the folder that
    // holds the link, not from the working directory. The base's own walkthroughs are skipped, so
    // the run sees just the ones given here.
    for (const auto& e : fs::directory_iterator(fs::absolute(base)))
      if (e.path().filename() != "walkthroughs")
        fs::create_symlink(e.path(), dir / e.path().filename());
    for (const auto& [name, body] : walkthroughs)
      std::ofstream(dir / "walkthroughs" / (name + ".json")) << body;
  }
  // remove_all deletes the links themselves and does not follow them, so the base content stays as
  // it was.
  ~ShippedWith() { fs::remove_all(dir); }
  fs::path dir;
};

TEST(Autoplay, CloseAdTapsTheInterstitialsCloseBoxOrSaysThereIsNone) {
  // The first walkthrough waits for the log line that the interstitial showed before it uses
  // closeAd, because closeAd with nothing showing is an error, as the second one demonstrates.
  ShippedWith content({
      {"closes", R"({"version": 1, "scene": "MainMenu", "steps": [
        {"do": "tap", "object": "AcceptBtn"}, {"do": "wait", "seconds": 0.5},
        {"do": "tap", "object": "PlayBtn"}, {"do": "waitScene", "scene": "SelectionScreen"},
        {"do": "tap", "object": "PlainCakeBtn"},
        {"do": "waitLog", "text": ".....................Google Interstitial Showed....................."},
        {"do": "closeAd"}, {"do": "expectService", "service": "ads", "call": "ShowInterstitial"}]})"},
      {"none", R"({"version": 1, "scene": "MainMenu", "steps": [{"do": "closeAd"}]})"},
  });
  // One walkthrough is meant to fail, so the two report lines are checked and not the exit code.
  GameRun r = Game("--content " + content.dir.string() + " --autoplay all");
  EXPECT_TRUE(r.Has("PASS closes")) << r.out;
  EXPECT_TRUE(r.Has("FAIL none: step 1 (do=closeAd, frame 1): no interstitial is showing"))
      << r.out;
}

// Past the cap on a walkthrough's game time, the step it is playing fails.
TEST(Autoplay, AWalkthroughStopsAtItsGameTimeCap) {
  std::string steps;
  // Each wait is 600 s, the longest a single step may ask for, so the loader accepts the file.
  // Seven of them make 4200 s, past the 3600 s cap for the whole walkthrough.
  for (int i = 0; i < 7; ++i)
    steps += std::string(i ? ", " : "") + R"({"do": "wait", "seconds": 600})";
  ShippedWith content({{"long", R"({"version": 1, "scene": "Menu", "steps": [)" + steps + "]}"}},
                      "tests/fixtures/bot");
  // With --dt 1 a frame is one second of game time, so the cap falls on frame 3600, at the end of
  // the sixth wait (6 x 600), and the seventh is not reached. It also keeps the run short: 60
  // frames a second would need 216000 frames.
  GameRun r = Game("--content " + content.dir.string() + " --autoplay all --dt 1");
  EXPECT_EQ(r.exit, 1) << r.out;
  EXPECT_TRUE(
      r.Has("FAIL long: step 6 (do=wait, frame 3600): error: played past the cap of "
            "3600 s of game time for one walkthrough"))
      << r.out;
}

TEST(Walkthroughs, ReadsTheDocumentedFormat) {
  Walkthrough w = LoadWalkthrough("tests/fixtures/bot/walkthroughs/demo-kitchen.json");
  EXPECT_EQ(w.name, "demo-kitchen");
  EXPECT_EQ(w.line, "demo");
  EXPECT_EQ(w.scene, "Kitchen");
  EXPECT_EQ(w.presetInts.at("demoRuns"), 5);
  // ASSERT and not EXPECT, since steps[7] below would read past the end of a shorter list.
  ASSERT_GE(w.steps.size(), 8u);
  const Step& hold = w.steps[7];
  EXPECT_EQ(hold.kind, "hold");
  // Step numbers count from 1, so the element at position 7 is step 8, the same numbering that
  // error messages and reports use.
  EXPECT_EQ(hold.index, 8);
  ASSERT_TRUE(hold.condition.has_value());
  EXPECT_EQ(hold.condition->kind, Condition::Kind::Log);
  EXPECT_EQ(hold.condition->text, "Cake full");
  // The three ways to choose a walkthrough: the word "all", its line, which other walkthroughs may
  // share, and its own name.
  EXPECT_TRUE(Selects(w, "all") && Selects(w, "demo") && Selects(w, "demo-kitchen"));
  EXPECT_FALSE(Selects(w, "front"));
}

TEST(Session, StartUpRemovesTheFoldersOfKilledBots) {
  fs::path base = fs::temp_directory_path() / ("dk-bot-sweep-" + std::to_string(getpid()));
  fs::create_directories(base);
  pid_t child = fork();
  // _exit leaves the child at once, without running exit handlers or flushing output buffers
  // copied from the parent.
  if (child == 0) _exit(0);
  // Until it is waited for, an ended child stays in the process table and its id still counts as
  // taken.
  waitpid(child, nullptr, 0);  // a process id that is gone
  const std::string me = std::to_string(getpid()), dead = std::to_string(child);
  auto make = [&](const std::string& name) {
    fs::create_directories(base / name);
    std::ofstream(base / name / "settings.json") << "{}";
    return base / name;
  };
  // The number after the prefix is the owner's process id where there are two numbers. A name with
  // a single number carries no owner, so age decides there.
  fs::path killed = make("dessert-kitchen-bot-" + dead + "-17");
  fs::path running = make("dessert-kitchen-bot-" + me + "-18");
  fs::path oldStyleFresh = make("dessert-kitchen-bot-19");
  fs::path oldStyleStale = make("dessert-kitchen-bot-20");
  // Set after make has finished, because creating settings.json inside the folder would bring its
  // time up to date again.
  fs::last_write_time(oldStyleStale, fs::file_time_type::clock::now() - std::chrono::hours(2));
  fs::path other = make("someone-else-" + dead + "-21");
  // The link has the right prefix and a dead owner, so its name alone would qualify it; its target
  // has the same dead id but a foreign prefix.
  fs::create_directory_symlink(other, base / ("dessert-kitchen-bot-" + dead + "-22"));

  // The two counted are the folder of the dead process and the two-hour-old one without an owner;
  // the link is not counted.
  EXPECT_EQ(RemoveStaleBotFolders(base.string()), 2);
  EXPECT_FALSE(fs::exists(killed));
  EXPECT_FALSE(fs::exists(oldStyleStale));
  EXPECT_TRUE(fs::exists(running)) << "its bot is still playing";
  EXPECT_TRUE(fs::exists(oldStyleFresh)) << "an older bot may still be playing";
  // Looks for the file inside and not just the folder, so a removal that went through the link and
  // emptied the target would show.
  EXPECT_TRUE(fs::exists(other / "settings.json")) << "links are not followed";
  fs::remove_all(base);
}

}  // namespace
}  // namespace dk::test
