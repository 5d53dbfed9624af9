// The player's settings and the files that keep them between runs.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/game_state.hpp"

namespace qx {

// One signed decimal integer after leading white space, from the first 64
// bytes of an option file; false on anything else.
bool parseNumberText(const char* bytes, size_t size, int64_t* out);

void loadOptions();
void saveOptions();
void loadHighScores();
void saveHighScore();
void loadStartRecords();
void saveStartRecords();
void loadScreenshotNumber();
bool saveScreenshotNumber();
// DATA RESET: pad and key assignments and screen settings to their
// defaults, both volumes 50, screenshot number 1, every high score 0 (each
// file written), every start record 0 (written), then every file in
// Option/sav, replay and ScreenShots deleted. Sets GameState.graphicsRestart
// and GameState.openConfigOnTitle so the title reopens on CONFIG.
void dataReset();
// The pieces of dataReset, for callers that want them one by one.
void resetSettingsForDataReset();
void clearRecordsForDataReset();
void deletePlayerFiles();
// First start: creates the player folders and, when no settings exist yet,
// writes the shipped defaults so a new player gets sound and a window.
void seedUserFiles();

}  // namespace qx
