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

// Writes a whole file or nothing: a temporary file of its own beside it
// (created exclusively, never through a link), flushed to the disk, then
// renamed over the old one. Below the player's folder no linked folder is
// followed either. On failure the old file is untouched and *why (when
// given) says what went wrong.
bool writeFileAtomic(const std::string& path, const std::string& bytes, std::string* why = nullptr);
// The same, but never replaces a file that already exists (false, errno
// EEXIST). On any failure errno holds the reason *why spells out.
bool writeNewFile(const std::string& path, const std::string& bytes, std::string* why = nullptr);
// A write split in two, so several files can be made ready first and then
// all put in place together: the window in which a kill leaves some old and
// some new shrinks to a few renames.
struct StagedFile {
  int dir = -1;
  std::string leaf, tmp;
};
bool stageFile(const std::string& path, const std::string& bytes, StagedFile* out, std::string* why = nullptr);
bool commitStagedFile(StagedFile* f, std::string* why = nullptr);
void dropStagedFile(StagedFile* f);
// Said after every change below the player's folder (a file written or
// removed), for a backend that keeps the folder somewhere else as well: the
// browser build copies it into the browser's persistent storage.
void noteUserFilesChanged();
void setUserFilesChangedHook(void (*hook)());
// Temporary files a killed program left in the player's folders.
void removeStaleTempFiles();
// What reading a file from outside found. Each reader of the player's files
// treats anything but Read as a damaged or missing file.
enum class ReadStatus { Read, Missing, NotRegular, TooLong, Failed };
// Reads at most `limit` bytes of a regular file into *bytes; TooLong when
// the file holds more (the first `limit` bytes are read all the same).
// Never waits: a pipe, a device or a folder is NotRegular, found without
// opening it where possible. Below the player's folder a link is never
// followed, neither for the file nor for a folder on the way (NotRegular
// for the file, Failed for a folder). Failed leaves errno set.
ReadStatus readRegularFile(const std::string& path, size_t limit, std::string* bytes);
// A whole regular file, read as above.
bool readWholeFile(const std::string& path, std::string* bytes);

// One line on standard error: what could not be done, to which file, why.
void reportFileProblem(const char* action, const std::string& path, const std::string& why);

// Tests stand in for a full disk: the next `count` writes fail with `error`.
void injectWriteFailures(int count, int error);

}  // namespace qx
