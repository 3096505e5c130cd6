// WebAlbum: the album's photos kept in the browser's IndexedDB, one record a
// photo (the file's name its key, the PNG's bytes its value), so storage holds
// a photo whole or not at all. Before the first host starts, the page copies
// every record into the album's folder in its memory file system; the album
// then works on that folder as on the desktop (names, the cap, corrupt files
// skipped with a warning), and each photo kept or removed there is put into
// or deleted from the database at once. A database that fails is warned
// about once; the photos then last as long as the page. Records are only
// ever deleted by the album's own Remove: a corrupt one stays for a grown-up.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/services/Album.hpp"

namespace dk::web {

// Copies the stored photos into the folder `dir`, then calls `ready` once:
// also when the browser has no storage or it does not answer in time (the
// album then starts empty and lasts as long as the page).
void RestoreAlbum(const std::string& dir, std::function<void()> ready);

// The album store for `dir`: the folder, each change mirrored into the
// database. Only for the folder RestoreAlbum filled.
std::unique_ptr<AlbumStore> MakeWebAlbumStore(const std::string& dir);

}  // namespace dk::web
