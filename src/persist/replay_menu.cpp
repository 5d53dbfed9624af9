// The REPLAY list of the title menu.
#include <cstdio>

#include "persist/list_text.hpp"
#include "persist/replays.hpp"
#include "media/audio.hpp"
#include "core/game_state.hpp"
#include "shell/input.hpp"
#include "shell/key_hints.hpp"
#include "shell/presentation.hpp"

namespace qx {

namespace {

// Fifteen rows fit on screen; row i is drawn at upright y 58 + 38 i.
constexpr int kVisibleRows = 15;
constexpr int kRowPitch = 38;
constexpr int kFirstRowY = 58;
// Drawing and confirm/cancel handling start on frame 2; the cursor moves from frame 0.
constexpr int kInputFromFrame = 2;

// An empty list says what would be in it and how to fill it.
constexpr const char* kEmptyNotes[4] = {"NO REPLAYS SAVED YET.", "AFTER A RUN STARTED WITH NEW GAME,",
                                        "CHOOSE SAVE REPLAY ON THE GAME OVER", "OR GAME END SCREEN."};
constexpr int kEmptyNotesY = 280, kEmptyNotesPitch = 20;
// The cursor's corner lies on the picture's left edge, so its arrow stands
// left of the entry numbers.
constexpr int kCursorCanvasY = 0;

void drawReplayList(int top, int selected) {
  drawListText(26, 13, "REPLAY");
  if (gReplayList.count == 0) {
    drawListText(26, 26, "NOTHING");
    for (int i = 0; i < 4; ++i) drawCentredSmallText(kEmptyNotesY + kEmptyNotesPitch * i, kEmptyNotes[i]);
    return;
  }
  for (int i = 0; i < kVisibleRows; ++i) {
    const int e = top + i;
    if (e < 0 || e >= gReplayList.count) break;
    const int y = kFirstRowY + kRowPitch * i;
    // The bar starts 7 above the row's text and is 34 high, leaving a 4-unit gap to the next row's
    // bar.
    if (e == selected) drawListRowBar(y - 7, kRowPitch - 4);
    char number[16];
    std::snprintf(number, sizeof number, "%04d", e + 1);
    drawListText(26, y, number);
    drawListText(121, y, gReplayList.names[e]);
    // Upright rows go down as canvas x goes left: row 0's cursor is at canvas x 557, row 1's at
    // 519.
    if (e == selected) drawListCursor(557 - kRowPitch * i, kCursorCanvasY);
  }
}


}  // namespace

// Returns false only when presentFrame fails, after setting the stage to 0; *cancelled is false
// only when a replay was loaded.
bool runReplayMenu(bool* cancelled) {
  *cancelled = true;
  listReplays();
  int selected = 0, top = 0;
  for (int32_t frame = 0;; ++frame) {
    sampleInput(false, true);
    // With an empty list the cursor is not moved and stays 0.
    if (gReplayList.count > 0) selected = menuCursor(selected, gReplayList.count, 0);
    bool leave = false;
    if (frame >= kInputFromFrame) {
      if (selected < top) top = selected;
      // With selected 20 and top 0, top becomes 6 so the selection sits on the last visible row.
      if (selected > top + kVisibleRows - 1) top = selected - (kVisibleRows - 1);
      drawReplayList(top, selected);
      drawKeyHints(HintSet::List);
      if (takeConfirm()) {
        // Confirming on an empty list leaves just like cancel, with sound 2.
        if (gReplayList.count == 0) {
          leave = true;
        } else {
          loadReplay(gReplayList.names[selected]);
          requestSound(1);
          *cancelled = false;
          return true;
        }
      } else if (takeCancel()) {
        leave = true;
      }
    }
    if (leave) {
      requestSound(2);
      return true;
    }
    playQueuedSounds();
    if (!presentFrame()) {
      gGame.stage = 0;
      return false;
    }
  }
}

}  // namespace qx
