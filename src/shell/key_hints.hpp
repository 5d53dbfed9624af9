// The line of key hints along the foot of a screen, spelled from the
// player's current key assignments so it stays true after KEY CONFIG.
#pragma once

namespace qx {

enum class HintSet {
  Title,       // a title screen: move, select, Escape quits
  TitleValues, // a title screen whose rows take left and right
  KeyConfig,   // the key assignments
  PadConfig,   // the pad assignments
  List,        // save, load and replay lists
  Pause,       // the pause menu
  EndScreen,   // GAME OVER and GAME END
  Replay,      // watching a replay
  Demo,        // the title's demonstration
};

constexpr int kHintLineSize = 64;

// The two lines of a set (either may come back empty). Each fits the
// upright picture's width in the small font.
void formatKeyHints(HintSet set, char* line1, char* line2);
// Draws them centred at the foot of the upright picture.
void drawKeyHints(HintSet set);
// Small text centred on upright x 240.
void drawCentredSmallText(int y, const char* text);

}  // namespace qx
