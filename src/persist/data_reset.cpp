// DATA RESET of the CONFIG menu: settings, records and the player's saves,
// replays and screenshots.
#include <filesystem>

#include "persist/options.hpp"
#include "platform/paths.hpp"
#include "shell/game_state.hpp"

namespace qx {

namespace {

const char* const kClearedFolders[3] = {"Option/sav", "replay", "ScreenShots"};

}  // namespace

void deletePlayerFiles() {
  namespace fs = std::filesystem;
  for (const char* rel : kClearedFolders) {
    std::error_code ec;
    fs::directory_iterator it(userPath(rel), ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
      std::error_code st;
      // Files and links themselves; folders and whatever a link points at
      // are left alone.
      const fs::file_type type = it->symlink_status(st).type();
      if (st || type == fs::file_type::directory) continue;
      std::error_code rm;
      fs::remove(it->path(), rm);
    }
  }
}

void dataReset() {
  resetSettingsForDataReset();
  clearRecordsForDataReset();
  deletePlayerFiles();
  gGame.graphicsRestart = 1;
  gGame.openConfigOnTitle = 1;
}

}  // namespace qx
