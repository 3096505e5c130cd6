// The photo album's keeping: names the game builds itself and checks on
// every read (nothing from outside becomes a path), at most 60 photos with
// the oldest going first, and files that are not a whole PNG skipped with a
// warning each, never removed.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/host/CommandLine.hpp"
#include "support/TestHost.hpp"

namespace dk::test {
namespace {

namespace fs = std::filesystem;

// 2027-01-02 00:51 local time, plus `minutes`.
std::time_t At(int minutes = 0) {
  std::tm tm{};
  tm.tm_year = 2027 - 1900;
  tm.tm_mon = 0;
  tm.tm_mday = 2;
  tm.tm_hour = 0;
  // Minutes past 59 are fine: mktime carries them into hours and days. At(300) sets tm_min to 351,
  // which comes out as 05:51 on the same day.
  tm.tm_min = 51 + minutes;
  // A negative value lets mktime work out whether summer time applies, so the clock reads 00:51 in
  // whatever zone the test runs.
  tm.tm_isdst = -1;
  return std::mktime(&tm);
}

// A scratch folder wiped on both ends, so leftovers of an earlier run that had the same process id
// cannot leak in. The path depends on the process id alone: two of these alive at once in one
// process would share a folder and delete each other's files. The constructor only clears the
// path; each test creates the folders it needs.
struct TempDir {
  fs::path path = fs::temp_directory_path() / ("dk-album-" + std::to_string(::getpid()));
  TempDir() { fs::remove_all(path); }
  ~TempDir() { fs::remove_all(path); }
};

// The stream is a temporary, closed at the end of the statement, so the bytes are in the file
// before the next line runs. The parent folder must already exist, else nothing is written and no
// error shows.
void WriteFile(const fs::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary) << bytes;
}

// Characters outside the plain set each turn into one dash: the six of "../../" give six dashes,
// and the trailing newline gives one too. An empty line and ".." fall back to "dessert", and the
// long line is cut after 32 characters.
TEST(Album, NamesAreTheLineAndTheMinuteWhateverTheLineSays) {
  Album album(MakeMemoryAlbumStore());
  const struct {
    const char* line;
    const char* name;
  } cases[] = {
      {"berry-cake", "berry-cake 2027-01-02 00-51.png"},
      {"Berry Cake", "berry-cake 2027-01-02 00-51.png"},
      {"../../etc/passwd", "------etc-passwd 2027-01-02 00-51.png"},
      {"a/b\\c:d\n", "a-b-c-d- 2027-01-02 00-51.png"},
      {"", "dessert 2027-01-02 00-51.png"},
      {"..", "dessert 2027-01-02 00-51.png"},
      {"a-very-long-line-name-that-goes-on-and-on",
       "a-very-long-line-name-that-goes- 2027-01-02 00-51.png"},
  };
  for (const auto& c : cases) {
    std::string name = album.NameFor(c.line, At());
    EXPECT_EQ(name, c.name) << c.line;
    // Building and checking must agree, or the album would refuse photos it had just named itself.
    EXPECT_TRUE(Album::IsPhotoName(name)) << name;
  }
}

TEST(Album, ASecondPhotoInTheSameMinuteGetsANumber) {
  Host h(FixtureConfig());
  std::string png = PlaceholderPhotoPng();
  EXPECT_EQ(h.album().Add("berry-cake", png, At()), "berry-cake 2027-01-02 00-51.png");
  EXPECT_EQ(h.album().Add("berry-cake", png, At()), "berry-cake 2027-01-02 00-51 (2).png");
  EXPECT_EQ(h.album().Add("berry-cake", png, At()), "berry-cake 2027-01-02 00-51 (3).png");
  // All three share one minute, so the number has to settle which is newest.
  EXPECT_EQ(h.album().Photos().front().name, "berry-cake 2027-01-02 00-51 (3).png")
      << "newest first";
}

TEST(Album, OnlyNamesTheGameBuildsAreRead) {
  // Near misses, most of them one step away from a valid name. "(1)" is refused because the first
  // photo of a minute carries no number and counting starts at 2; "(02)" because a number has no
  // leading zero.
  const char* refused[] = {
      "../settings.json",
      "../berry-cake 2027-01-02 00-51.png",
      "a/berry-cake 2027-01-02 00-51.png",
      "/tmp/berry-cake 2027-01-02 00-51.png",
      "Berry-cake 2027-01-02 00-51.png",
      "berry-cake 2027-01-02 00-51.PNG",
      "berry-cake 2027-01-02 00-51.png.txt",
      "berry-cake 2027-1-02 00-51.png",
      "berry-cake 2027-01-02 00-51 (1).png",
      "berry-cake 2027-01-02 00-51 (02).png",
      "berry-cake 2027-01-02 00-51 (2.png",
      " 2027-01-02 00-51.png",
      "berry-cake  2027-01-02 00-51.png",
      ".berry-cake 2027-01-02 00-51.png.tmp",
      "",
  };
  for (const char* n : refused) EXPECT_FALSE(Album::IsPhotoName(n)) << n;
  EXPECT_TRUE(Album::IsPhotoName("berry-cake 2027-01-02 00-51 (12).png"));

  // A file beside the album, named by a caller, is never read or removed.
  TempDir tmp;
  fs::create_directories(tmp.path / "album");
  // The file really exists where "../settings.json" leads from the album folder, so the refusals
  // below come from the name and not from a missing file.
  WriteFile(tmp.path / "settings.json", "{}");
  // The album under test is built apart from this host, but its warnings are looked up in the
  // host's log.
  Host h(FixtureConfig());
  Album album(MakeFolderAlbumStore((tmp.path / "album").string()));
  std::string bytes;
  EXPECT_FALSE(album.Read("../settings.json", bytes));
  EXPECT_FALSE(album.Remove("../settings.json"));
  EXPECT_TRUE(fs::exists(tmp.path / "settings.json"));
  EXPECT_TRUE(h.log().ContainsSubstring("refused to remove a file that is not a photo"));
}

TEST(Album, KeepsSixtyAndLetsTheOldestGoOneByOne) {
  Host h(FixtureConfig());
  Album& album = h.album();
  std::string png = PlaceholderPhotoPng();
  // One photo an hour, even hours "unicorn-cake" and odd hours "berry-cake". An order by name
  // would put every berry before every unicorn, so the mix tells the two orders apart.
  for (int i = 0; i < 65; ++i) album.Add(i % 2 ? "berry-cake" : "unicorn-cake", png, At(i * 60));
  std::vector<AlbumPhoto> photos = album.Photos();
  ASSERT_EQ(photos.size(), Album::kMaxPhotos);
  // Ordered by when, not by line: the five oldest (hours 0..4) went.
  EXPECT_EQ(photos.back().name, "berry-cake 2027-01-02 05-51.png");
  // The last photo is i = 64: 64 hours after 2 January 00:51 is 4 January 16:51, and an even i
  // means unicorn.
  EXPECT_EQ(photos.front().name, "unicorn-cake 2027-01-04 16-51.png");
  EXPECT_EQ(photos.front().when, "2027-01-04 16:51");
  EXPECT_EQ(photos.front().line, "unicorn-cake");
  // The first and the last of the five that went, i = 0 and i = 4.
  EXPECT_TRUE(
      h.log().Contains("album: full; let the oldest photo go: unicorn-cake 2027-01-02 00-51.png"));
  EXPECT_TRUE(
      h.log().Contains("album: full; let the oldest photo go: unicorn-cake 2027-01-02 04-51.png"));
}

TEST(Album, CorruptOrStrangeFilesAreSkippedWithAWarningEachAndKept) {
  TempDir tmp;
  fs::create_directories(tmp.path);
  const std::string good = PlaceholderPhotoPng();
  WriteFile(tmp.path / "berry-cake 2027-01-02 00-51.png", good);
  // A PNG closes with a 12-byte IEND chunk, so this one lacks just its end: a good start is not
  // enough to be listed.
  WriteFile(tmp.path / "berry-cake 2027-01-02 00-52.png", good.substr(0, good.size() - 12));
  WriteFile(tmp.path / "berry-cake 2027-01-02 00-53.png", "not a picture at all");
  WriteFile(tmp.path / "berry-cake 2027-01-02 00-54.png", "");
  // A folder under a valid photo name: the name passes, the reading fails.
  fs::create_directories(tmp.path / "berry-cake 2027-01-02 00-55.png");
  WriteFile(tmp.path / "holiday.jpg", "a parent's own file");
  // Opening a FIFO for reading normally blocks until a writer comes, and none does here, so a
  // plain open would hang the test.
  ASSERT_EQ(::mkfifo((tmp.path / "berry-cake 2027-01-02 00-56.png").c_str(), 0600), 0);

  Host h(FixtureConfig());
  Album album(MakeFolderAlbumStore(tmp.path.string()));
  std::vector<AlbumPhoto> photos = album.Photos();  // a FIFO is never waited on
  ASSERT_EQ(photos.size(), 1u);
  EXPECT_EQ(photos[0].name, "berry-cake 2027-01-02 00-51.png");
  EXPECT_EQ(photos[0].width, 8);
  const char* warned[] = {
      "album: skipped \"berry-cake 2027-01-02 00-52.png\": not a whole PNG picture",
      "album: skipped \"berry-cake 2027-01-02 00-53.png\": not a whole PNG picture",
      "album: skipped \"berry-cake 2027-01-02 00-54.png\": not a whole PNG picture",
      "album: skipped \"berry-cake 2027-01-02 00-55.png\": it cannot be read",
      "album: skipped \"berry-cake 2027-01-02 00-56.png\": it cannot be read",
      "album: skipped \"holiday.jpg\": not a photo the game took",
  };
  for (const char* w : warned) EXPECT_TRUE(h.log().Contains(w)) << w;

  // Taking more photos lets only photos go: the skipped files stay where they are.
  for (int i = 0; i < 62; ++i) album.Add("plain-cake", good, At(60 + i));
  EXPECT_EQ(album.Photos().size(), Album::kMaxPhotos);
  EXPECT_TRUE(fs::exists(tmp.path / "holiday.jpg"));
  EXPECT_TRUE(fs::exists(tmp.path / "berry-cake 2027-01-02 00-55.png"));
  EXPECT_FALSE(fs::exists(tmp.path / "berry-cake 2027-01-02 00-51.png")) << "the oldest photo went";
}

TEST(Album, TheFolderIsMadeOnTheFirstPhotoAndWrittenWhole) {
  TempDir tmp;
  // Two missing levels under a folder that is itself missing, so the whole chain has to be made.
  fs::path dir = tmp.path / "deep" / "album";
  Host h(FixtureConfig());
  Album album(MakeFolderAlbumStore(dir.string()));
  EXPECT_TRUE(album.Photos().empty()) << "no folder yet is an empty album";
  std::string name = album.Add("frozen-dessert", PlaceholderPhotoPng(), At());
  ASSERT_FALSE(name.empty());
  EXPECT_EQ(fs::file_size(dir / name), PlaceholderPhotoPng().size());
  for (auto& e : fs::directory_iterator(dir)) EXPECT_NE(e.path().extension(), ".tmp");
}

TEST(Album, AHostKeepsItsPhotosInThePlatformsStoreForItsFolder) {
  TempDir tmp;
  std::vector<std::string> asked;
  AlbumStore* made = nullptr;
  // The maker outlives a test unless it is cleared, and the lambda holds references to this test's
  // locals. A destructor clears it even when an ASSERT returns early, and being declared after
  // those locals it runs before they are gone.
  struct Reset {
    ~Reset() { SetAlbumStoreMaker(nullptr); }
  } reset;
  SetAlbumStoreMaker([&](const std::string& dir) -> std::unique_ptr<AlbumStore> {
    asked.push_back(dir);
    if (asked.size() > 1) return nullptr;  // declined: the folder store
    auto store = MakeMemoryAlbumStore();
    // Ownership leaves with the return, so this bare pointer is good only while the store lives;
    // it is used inside the first host's block for that reason.
    made = store.get();
    return store;
  });
  HostConfig cfg = FixtureConfig();
  cfg.albumDir = (tmp.path / "album").string();
  {
    Host h(cfg);
    h.album().Add("plain-cake", PlaceholderPhotoPng(), At());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->List().size(), 1u);
    EXPECT_FALSE(fs::exists(cfg.albumDir)) << "the platform's store, not the folder";
  }
  {
    // The second request gets nullptr from the maker, so the same configuration now ends up in the
    // folder.
    Host h(cfg);
    h.album().Add("plain-cake", PlaceholderPhotoPng(), At());
    EXPECT_TRUE(fs::exists(cfg.albumDir));
  }
  // One request per host, each with the configured folder.
  EXPECT_EQ(asked, (std::vector<std::string>{cfg.albumDir, cfg.albumDir}));
}

TEST(Album, FolderFollowsTheOptions) {
  AppOptions o;
  o.settingsPath = "/x/run/settings.json";
  // With no album folder given, it sits beside the settings file; a given one wins, as the next
  // check shows. Only path strings are compared, so none of these folders need exist.
  EXPECT_EQ(AlbumDirFor(o), "/x/run/album");
  o.albumDir = "/y/photos";
  EXPECT_EQ(AlbumDirFor(o), "/y/photos");
  ::setenv("XDG_DATA_HOME", "/z/data", 1);
  EXPECT_EQ(DefaultAlbumDir(), "/z/data/dessert-kitchen/album");
  ::unsetenv("XDG_DATA_HOME");
}

}  // namespace
}  // namespace dk::test
