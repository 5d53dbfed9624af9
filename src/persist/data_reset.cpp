// DATA RESET of the CONFIG menu: settings, records and the player's saves,
// replays and screenshots.
#include <filesystem>
#include <string>

#include "persist/options.hpp"
#include "persist/stage_unlock.hpp"
#include "platform/paths.hpp"
#include "core/game_state.hpp"

namespace qx {

namespace {

const char* const kClearedFolders[] = {"Option/sav", "replay", "ScreenShots", "Option/long/sav", "replay/long"};

}  // namespace

// A folder reached through a link may lie anywhere: it is not ours to empty.
bool isRealFolder(const std::string& rel) {
  namespace fs = std::filesystem;
  std::string prefix;
  size_t start = 0;
  while (start <= rel.size()) {
    const size_t slash = rel.find('/', start);
    prefix = rel.substr(0, slash);
    std::error_code ec;
    if (fs::symlink_status(userPath(prefix), ec).type() != fs::file_type::directory || ec) return false;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return true;
}

void deletePlayerFiles() {
  namespace fs = std::filesystem;
  for (const char* rel : kClearedFolders) {
    if (!isRealFolder(rel)) continue;
    std::error_code ec;
    fs::directory_iterator it(userPath(rel), ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
      std::error_code st;
      // Regular files only: links, folders and anything else stay.
      const fs::file_type type = it->symlink_status(st).type();
      if (st || type != fs::file_type::regular) continue;
      std::error_code rm;
      fs::remove(it->path(), rm);
    }
  }
}

void dataReset() {
  resetSettingsForDataReset();
  clearRecordsForDataReset();
  relockStages();
  deletePlayerFiles();
  noteUserFilesChanged();
  gGame.graphicsRestart = 1;
  gGame.openConfigOnTitle = 1;
}

}  // namespace qx
