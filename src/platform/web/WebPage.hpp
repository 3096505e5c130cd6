// WebPage: the game on the page. The query string picks what runs:
//   (nothing)          play, the browser's frame callback driving the frames
//   ?scene=NAME        play from that scene
//   ?autoplay=LINE     the bot plays that line (as --autoplay), printing its
//                      lines to the console and saving its screenshots in
//                      /shots of the page's file system
//   ?bench=SCENE       times the renderer's frame of that scene (see README)
//   &album=stored      with ?autoplay: the bot keeps its photos in the page's
//                      stored album (as --album on the desktop), so a test
//                      finds them after a reload; else the bot's are its own
#pragma once

namespace dk::web {

// Where the packed content and the settings file live in the page's files.
inline constexpr const char* kContentDir = "/content";
inline constexpr const char* kSettingsFile = "/settings/settings.json";
inline constexpr const char* kShotsDir = "/shots";
// The album's folder, filled from browser storage before the first host starts.
inline constexpr const char* kAlbumDir = "/album";

// Starts the page's run; returns at once, the browser then calls back.
int RunPage();

}  // namespace dk::web
