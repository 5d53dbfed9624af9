// The LOAD list (pause menu and title CONTINUE) and the SAVE list with its
// overwrite question.
#include <cstdio>
#include <cstring>

#include "persist/list_text.hpp"
#include "persist/save_slots.hpp"
#include "platform/paths.hpp"
#include "platform/platform.hpp"
#include "media/audio.hpp"
#include "core/game_state.hpp"
#include "shell/input.hpp"
#include "shell/key_hints.hpp"
#include "shell/presentation.hpp"
#include "shell/text.hpp"

namespace qx {

namespace {

// Rows on screen at once; scrollTop keeps the selection inside this window.
constexpr int kVisibleRows = 14;
constexpr int kRowPitch = 38;
constexpr int kFirstRowY = 67;
// A row has two lines. The date fills most of the first, so the difficulty
// and stage go under it, beside the score.
constexpr int kSecondLine = 14;
constexpr int kDateX = 82;
constexpr int kInfoX = 90;
// The score ends at the right edge of the rows; its leading blanks and then
// its unit give way when the info text needs the room.
constexpr int kScoreRight = 476;
// The info text's right end: fourteen 16-pixel characters from kInfoX, so x = 314.
constexpr int kInfoRight = kInfoX + 16 * 14;
constexpr int kListAdvance = 16;
// The cursor's corner lies on the picture's left edge, so its arrow stands
// left of the row labels.
constexpr int kCursorCanvasY = 0;
constexpr int kEmptyNoteY = 45;
// Clear of the two-line AUTO SAVE label.
constexpr int kEmptyX = 100;
constexpr int kInputFromFrame = 2;
constexpr int kSavedFrames = 64;
constexpr int kSaveRows = kSlotCount - 1;


// Moves the window only as far as needed: with top 0, selecting row 20 gives top 7, making row 20
// the last visible; selecting above top makes it the first.
int scrollTop(int top, int selected) {
  if (selected < top) return selected;
  if (selected > top + kVisibleRows - 1) return selected - (kVisibleRows - 1);
  return top;
}

// Overwrite is reached for a row holding a save or a damaged file; Saved shows the result for
// kSavedFrames frames.
enum class SaveState { Choosing, Overwrite, Saved };

}  // namespace

// Room is (476 - 314) / 16 = 10 characters. Score 12345 gives "   12345pts" (11), trimmed by one
// blank to "  12345pts"; 123456789 gives "123456789pts" (12), which has no blanks, so the unit is
// cut, leaving "123456789".
void scoreText(int32_t score, char* out, int size) {
  std::snprintf(out, static_cast<size_t>(size), "%8dpts", score);
  const int room = (kScoreRight - kInfoRight) / kListAdvance;
  const char* text = out;
  while (*text == ' ' && static_cast<int>(std::strlen(text)) > room) ++text;
  std::memmove(out, text, std::strlen(text) + 1);
  const int length = static_cast<int>(std::strlen(out));
  // Drops only the three unit characters; a number still longer than room is kept whole.
  if (length > room && length > 3) out[length - 3] = '\0';
}

void drawSlotList(int top, int selected, bool saving) {
  const int rows = saving ? kSaveRows : kSlotCount;
  drawListText(207, 20, saving ? "SAVE" : "LOAD");
  if (!saving) {
    bool any = false;
    for (int r = 0; r < rows && !any; ++r) any = gSlotDirectory[r].exists != 0;
    // Nothing to load yet: say where saves come from.
    if (!any) drawCentredSmallText(kEmptyNoteY, "NO SAVES YET: SAVE FROM THE PAUSE MENU");
  }
  for (int k = 0; k < kVisibleRows; ++k) {
    const int r = top + k;
    // The window may reach past the list's end; those lines are skipped.
    if (r < 0 || r >= rows) continue;
    const int e = kFirstRowY + kRowPitch * k;
    if (r == selected) {
      drawListRowBar(e, kRowPitch - 4);
      drawListCursor(542 - kRowPitch * k, kCursorCanvasY);
    }
    // Only the LOAD list has the AUTO slot as row 0; in the SAVE list row r is slot r + 1, so
    // labels start at 01.
    if (!saving && r == 0) {
      drawListText(20, e, "AUTO");
      drawListText(20, e + 14, "SAVE");
    } else {
      char label[16];
      std::snprintf(label, sizeof label, "%02d", saving ? r + 1 : r);
      drawListText(23, e + 7, label);
    }
    const SlotRow& row = gSlotDirectory[r];
    // Damaged rows fall through and show their DAMAGED text, with no score since theirs stays -1.
    if (!row.exists && !row.damaged) {
      drawListNote(kEmptyX, e + kSecondLine / 2, "EMPTY");
      continue;
    }
    drawListText(kDateX, e, row.dateText);
    drawListText(kInfoX, e + kSecondLine, row.infoText);
    if (row.score >= 0) {
      char score[24];
      scoreText(row.score, score, sizeof score);
      const int x = kScoreRight - kListAdvance * static_cast<int>(std::strlen(score));
      drawListText(x, e + kSecondLine, score);
    }
  }
}

// *cancelled becomes false only after loadSlot succeeds; a failed load leaves the menu with it
// still true. The first kInputFromFrame frames move the cursor but neither draw nor take confirm
// or cancel.
bool loadSlotMenu(bool* cancelled) {
  *cancelled = true;
  scanSlots(false);
  int selected = 0, top = 0;
  for (int32_t frame = 0;; ++frame) {
    sampleInput(false, true);
    selected = menuCursor(selected, kSlotCount, 0);
    bool leave = false;
    if (frame >= kInputFromFrame) {
      top = scrollTop(top, selected);
      drawSlotList(top, selected, false);
      drawKeyHints(HintSet::List);
      // Confirm is taken only on a row holding a save, so empty and damaged rows ignore it.
      if (gSlotDirectory[selected].exists && takeConfirm()) {
        if (loadSlot(selected)) {
          requestSound(1);
          *cancelled = false;
          return true;
        }
        leave = true;
      } else if (takeCancel()) {
        leave = true;
      }
    }
    if (leave) {
      requestSound(2);
      return true;
    }
    playQueuedSounds();
    // A refused frame means the program is closing: the stage is abandoned and false returned.
    if (!presentFrame()) {
      gGame.leaveStage = 1;
      gGame.stage = 0;
      return false;
    }
  }
}

bool saveSlotMenu() {
  PlatformLayer& kit = platform();
  scanSlots(true);
  const Handle dialog = kit.loadImage(contentPath("data/dialog_sav.png"));
  SaveState state = SaveState::Choosing;
  int selected = 0, top = 0, answer = 0;
  int32_t stateFrame = 0;
  bool keepRunning = true;
  // stateFrame is set to -1 because the loop increments it before the next frame, so each state
  // starts at 0 and again ignores input for kInputFromFrame frames.
  auto enter = [&](SaveState next) {
    state = next;
    stateFrame = -1;
  };
  bool saveFailed = false;
  // Row selected is slot selected + 1. The rescan makes the Saved screen show the new row; sound 1
  // marks success, 2 failure.
  auto save = [&]() {
    saveFailed = !writeSaveSlot(selected + 1);
    scanSlots(true);
    requestSound(saveFailed ? 2 : 1);
    enter(SaveState::Saved);
  };

  for (bool done = false; !done; ++stateFrame) {
    sampleInput(false, true);
    switch (state) {
      case SaveState::Choosing:
        selected = menuCursor(selected, kSaveRows, 0);
        top = scrollTop(top, selected);
        drawSlotList(top, selected, true);
        drawKeyHints(HintSet::List);
        if (stateFrame < kInputFromFrame) break;
        if (takeConfirm()) {
          // Writes at once only when nothing is at the path; damaged files also go through the
          // question.
          if (!gSlotDirectory[selected].exists && !gSlotDirectory[selected].damaged) {
            save();
          } else {
            requestSound(1);
            answer = 0;
            enter(SaveState::Overwrite);
          }
        } else if (takeCancel()) {
          requestSound(2);
          done = true;
        }
        break;
      case SaveState::Overwrite: {
        // answer 0 is YES, 1 is NO; it starts at 0 on entry.
        answer = menuCursor(answer, 2, 0);
        drawSlotList(top, -1, true);
        kit.drawImage(320, 80, dialog, true);
        drawText(170, 219, "Overwrite", true);
        drawText(200, 255, "YES", answer == 0);
        drawText(200, 279, "NO", answer == 1);
        drawText(180, answer == 0 ? 255 : 279, ">", true);
        if (stateFrame < kInputFromFrame) break;
        const bool confirmed = takeConfirm();
        if (confirmed && answer == 0) {
          save();
        } else if (confirmed || takeCancel()) {
          requestSound(2);
          enter(SaveState::Choosing);
        }
        break;
      }
      case SaveState::Saved:
        drawSlotList(top, -1, true);
        if (saveFailed) {
          kit.drawImage(320, 80, dialog, true);
          drawText(150, 243, "Could not save", true);
        }
        // The result stays 64 frames regardless of input.
        if (stateFrame >= kSavedFrames) done = true;
        break;
    }
    if (done) break;
    playQueuedSounds();
    if (!presentFrame()) {
      gGame.leaveStage = 1;
      gGame.stage = 0;
      keepRunning = false;
      break;
    }
  }
  // Both ways out of the loop reach this, so the dialog picture is freed on every path.
  kit.deleteImage(dialog);
  return keepRunning;
}

}  // namespace qx
