// GAME OVER and GAME END: the final score, SAVE REPLAY, CONTINUE or EXIT,
// and QUIT.
#include <algorithm>

#include "combat/score.hpp"
#include "persist/options.hpp"
#include "persist/replays.hpp"
#include "platform/paths.hpp"
#include "platform/platform.hpp"
#include "media/audio.hpp"
#include "core/game_state.hpp"
#include "shell/input.hpp"
#include "shell/key_hints.hpp"
#include "shell/presentation.hpp"
#include "shell/screens.hpp"
#include "shell/text.hpp"
#include "world/scroll.hpp"

namespace qx {

namespace {

constexpr int kGameOverMusicSet = 12;
constexpr int kOkSound = 1;
constexpr int kCancelSound = 2;
constexpr int kConfirmActs = 24;
// The menu shows from phase 16 until a choice moves the phase to 992; the
// screen ends at 1000.
constexpr int kMenuFrom = 16, kMenuUntil = 992, kPhaseEnd = 1000;
enum EndItem { kSaveReplay = 0, kContinueOrExit = 1, kQuit = 2 };
// Eleven-digit score fields with the last digit at upright x 376.
constexpr int kScoreFieldX = 208, kScoreDigits = 10;

struct EndMenu {
  bool finished = false;
  int cursor = kSaveReplay;
  bool replaySaved = false;
  bool saveFailed = false;
  int confirm = 0;
  int phase = 0;
  // A replay of the same name is there: the question before it is replaced.
  bool askingOverwrite = false;
  int answer = 0;  // 0 YES, 1 NO
  Handle dialog = 0;
};

int firstSelectable(const EndMenu& e) {
  if (gGame.playMode == kPlayReplay) return e.finished ? kContinueOrExit : kQuit;
  return e.replaySaved ? kContinueOrExit : kSaveReplay;
}

const char* unavailableReason(const EndMenu& e) {
  if (!e.replaySaved) return nullptr;
  switch (gGame.playMode) {
    case kPlayNormal: return "SAVED";
    case kPlayReplay: return "THIS IS A REPLAY";
    default: return "ONLY A RUN FROM NEW GAME IS RECORDED";
  }
}

bool lit(const EndMenu& e, int item) { return e.cursor == item && (e.confirm / 2) % 2 == 0; }

void drawEndScreen(const EndMenu& e) {
  if (e.finished)
    drawText(179, 90, "GAME END", true);
  else
    drawText(169, 90, "GAME OVER", true);
  drawText(90, 262, "SCORE", true);
  drawNumber(kScoreFieldX, 262, gGame.score, kScoreDigits, true);
  drawText(90, 290, "HI-SCORE", true);
  drawNumber(kScoreFieldX, 290, shownHiScore(), kScoreDigits,
             true);
  if (e.phase < kMenuFrom || e.phase >= kMenuUntil) return;
  // The cursor skips SAVE REPLAY once there is nothing (more) to save, so it
  // is shown as out of reach, with the reason beside it.
  if (e.replaySaved)
    drawUnavailableText(80, 360, "SAVE REPLAY");
  else
    drawText(80, 360, "SAVE REPLAY", lit(e, kSaveReplay));
  if (e.saveFailed)
    drawSmallText(80, 384, "COULD NOT SAVE THE REPLAY");
  else if (const char* why = unavailableReason(e))
    drawSmallText(80, 384, why);
  if (e.finished) {
    drawText(80, 400, "EXIT", lit(e, kContinueOrExit));
  } else {
    drawText(80, 400, "CONTINUE", lit(e, kContinueOrExit));
    drawText(80, 440, "QUIT", lit(e, kQuit));
  }
  drawKeyHints(HintSet::EndScreen);
  if (!e.askingOverwrite) return;
  // Laid out as the SAVE list asks before it replaces a slot.
  platform().drawImage(320, 80, e.dialog, true);
  drawText(170, 219, "Overwrite", true);
  drawText(200, 255, "YES", e.answer == 0);
  drawText(200, 279, "NO", e.answer == 1);
  drawText(180, e.answer == 0 ? 255 : 279, ">", true);
}

bool choicePressed() {
  return padHeld(gPadConfig.shot) == 1 || padHeld(gPadConfig.bomb) == 1 || KeyHeld[kKeyReturn] == 1;
}

void replaySaved(EndMenu& e, bool ok) {
  e.saveFailed = !ok;
  e.replaySaved = true;
  e.cursor = kContinueOrExit;
}

void act(EndMenu& e) {
  if (e.cursor == kSaveReplay) {
    if (e.replaySaved) return;
    const ReplaySave result = saveNewReplay();
    if (result == ReplaySave::NameTaken) {
      if (e.dialog == 0) e.dialog = platform().loadImage(contentPath("data/dialog_sav.png"));
      e.askingOverwrite = true;
      e.answer = 0;
      return;
    }
    replaySaved(e, result == ReplaySave::Saved);
    return;
  }
  if (e.cursor == kContinueOrExit && !e.finished) {
    gGame.continueAtCheckpoint = 1;
    gGame.endReason = kEndRestart;
  } else {
    gGame.stage = 0;
  }
  e.phase = kMenuUntil;
}

// YES replaces the replay of the same name; NO or a cancel key goes back
// to the menu with SAVE REPLAY still offered.
void answerOverwrite(EndMenu& e) {
  e.answer = menuCursor(e.answer, 2, 0);
  const bool confirmed = takeConfirm();
  if (confirmed && e.answer == 0) {
    requestSound(kOkSound);
    replaySaved(e, saveReplay());
    e.askingOverwrite = false;
  } else if (confirmed || takeCancel()) {
    requestSound(kCancelSound);
    e.askingOverwrite = false;
  }
}

bool leaveKeyHeld() {
  const int32_t reset = gKeyConfig.reset & 0xFFFF;
  const bool resetHeld = reset >= 0 && reset < 256 && KeyHeld[reset] != 0;
  return resetHeld || KeyHeld[kKeyEscape] != 0;
}

}  // namespace

void releaseResultImage() {
  platform().deleteImage(gResultImage);
  gResultImage = 0;
}

bool endScreen(bool finished) {
  stopAllSoundEffects();
  if (gGame.playMode == kPlayDemo) {
    gGame.stage = 0;
    return true;
  }
  if (gGame.playMode == kPlayNormal && gGame.score > runHiScore(gGame.difficulty)) saveHighScore();
  if (!finished) {
    loadMusicSet(kGameOverMusicSet);
    playTrack(0);
  }

  EndMenu e;
  e.finished = finished;
  // Only a recorded run has a replay to offer.
  e.replaySaved = gGame.playMode != kPlayNormal;
  e.cursor = e.replaySaved ? kContinueOrExit : kSaveReplay;

  bool ok = true;
  while (e.phase < kPhaseEnd) {
    sampleInput(false, true);
    const bool menuShown = e.phase >= kMenuFrom && e.phase < kMenuUntil;
    if (e.askingOverwrite)
      answerOverwrite(e);
    else if (e.confirm == 0)
      e.cursor = menuCursor(e.cursor, finished ? 2 : 3, firstSelectable(e));
    drawEndScreen(e);
    if (!menuShown) e.phase += 1;
    playQueuedSounds();
    ok = presentFrame();

    if (e.confirm > 0) {
      e.confirm += 1;
    } else if (menuShown && !e.askingOverwrite && choicePressed()) {
      requestSound(kOkSound);
      e.confirm = 2;
    }
    if (e.confirm > kConfirmActs) {
      act(e);
      e.confirm = 0;
    }
    if (leaveKeyHeld() || !ok) {
      gGame.stage = 0;
      break;
    }
  }
  if (e.dialog != 0) platform().deleteImage(e.dialog);
  return ok;
}

}  // namespace qx
