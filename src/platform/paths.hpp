// Where files live: the read-only content pack and the player's own folder.
#pragma once

#include <string>

namespace qx {

// Content directory holding data/ and data_noenc/. Found next to the
// executable (../share/quillex), never from the current directory.
const std::string& contentDir();
void setContentDir(const std::string& dir);
// A content path such as "data/font.png" made absolute.
std::string contentPath(const std::string& relative);

// Player directory holding Option/, Option/sav/, replay/ and ScreenShots/:
// $XDG_DATA_HOME/quillex, or ~/.local/share/quillex.
const std::string& userDir();
void setUserDir(const std::string& dir);
std::string userPath(const std::string& relative);
// Creates the player folders that are missing.
void ensureUserFolders();

// Writes a whole file or nothing: a temporary file beside it, then a rename.
bool writeFileAtomic(const std::string& path, const std::string& bytes);
bool readWholeFile(const std::string& path, std::string* bytes);

}  // namespace qx
