#pragma once

#include <QString>
#include <functional>

namespace platform {

// What the screens ask of the desktop: where to write files for a moment, and opening a file
// with the program the system associates with it.

// The user's temporary folder.
QString temporaryFolder();
// A folder of the program's own inside the temporary folder, readable only by the user, made on
// first use and kept while the program runs (a program it opened a file for may still read it).
QString privateTemporaryFolder();
// Where a file that stored data names is written in folder: only the last part of the name
// counts (after '/' or '\'), so that no stored name leads out of folder; a name with nothing
// left ("", "..") becomes substitute. The path is kept within 255 characters, the name's
// extension kept.
QString pathInFolder(const QString& folder, const QString& storedName, const QString& substitute);

// Opens the file with its associated program; false when the system could not.
bool openFile(const QString& path);
using FileOpener = std::function<bool(const QString& path)>;
// Installs how files are opened (tests record them); returns the one it replaces. An empty
// opener restores the system's.
FileOpener setFileOpener(FileOpener opener);

}  // namespace platform
