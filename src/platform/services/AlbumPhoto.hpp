// AlbumPhoto: taking a picture of what the child made for the album. The
// picture is the world rectangle of the subjects' pictures (a dessert and
// its plate), drawn without anything else: no buttons, no UI, no effects.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/object/ObjectRef.hpp"

namespace dk {

// Margin around the subjects' pictures, in world units.
inline constexpr float kPhotoMargin = 0.15f;

// Takes the picture and keeps it in the running host's album under `line`.
// Where no renderer draws (the headless host) a small placeholder picture is
// kept instead, and the log says so, so a run there still records the
// photo. The name kept, or "" (warned) when nothing of the subjects is drawn
// or the picture could not be kept.
std::string TakeAlbumPhoto(std::string_view line, const std::vector<ObjectRef>& subjects);

}  // namespace dk
