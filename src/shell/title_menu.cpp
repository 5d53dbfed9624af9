// The title menu's frame loop with its intro, the top menu and the
// difficulty choice; the other screens live beside it.
#include <algorithm>

#include "core/random.hpp"
#include "persist/options.hpp"
#include "persist/replays.hpp"
#include "persist/save_slots.hpp"
#include "persist/stage_unlock.hpp"
#include "platform/paths.hpp"
#include "platform/platform.hpp"
#include "media/audio.hpp"
#include "core/game_state.hpp"
#include "shell/input.hpp"
#include "shell/key_hints.hpp"
#include "shell/presentation.hpp"
#include "shell/screens.hpp"
#include "shell/text.hpp"

namespace qx {

namespace {

// Frames after a confirm before the choice acts: confirm counts up from 2, and confirmStep returns
// true once it passes this value, while the chosen item blinks.
constexpr int kConfirmActs = 24;
// Frames the top screen's cursor must stay put before the demo replay starts.
constexpr int32_t kDemoAfterIdle = 2400;
constexpr int kTitleMusicSet = 0;
constexpr int kOkSound = 1;

// The intro: the logo's animation value runs down from 620 after the logo
// screen, and the menu waits for the delay to reach 192.
constexpr int kAnimFromLogo = 620;
constexpr int kAnimLogoPlain = 600;
// The backdrop is drawn once anim is at most this, at whatever alpha backAlpha has reached.
constexpr int kAnimBackShown = 600;
// Below this, the intro delay and then the backdrop's alpha step toward their targets by
// kIntroStep per frame.
constexpr int kAnimDelayMoves = 579;
constexpr int kIntroReady = 192;
constexpr int kIntroStep = 8;
constexpr int kScreenAgeMax = 8;

struct MenuItem {
  const char* label;
  int x, y;
};

constexpr MenuItem kTopItems[6] = {{"NEW GAME", 64, 250}, {"CONTINUE", 64, 286}, {"REPLAY", 64, 322},
                                   {"PRACTICE", 64, 358}, {"CONFIG", 64, 394},   {"QUIT", 64, 430}};
enum TopItem { kNewGame, kContinue, kReplay, kPractice, kConfig, kQuit };

constexpr MenuItem kDifficultyItems[5] = {
    {"EASY", 80, 322}, {"NORMAL", 80, 358}, {"HARD", 80, 394}, {"INSANE", 80, 430}, {"RETURN", 80, 466}};
constexpr int kDifficultyReturn = 4;

// Once a run has been completed, NEW GAME, CONTINUE and REPLAY first ask
// which run: the ordinary one, or the one that goes on to the ending, which
// keeps its own saves, replays and high scores.
constexpr MenuItem kRunItems[3] = {{"FIRST TWO STAGES", 80, 322}, {"ALL THE WAY", 80, 358}, {"RETURN", 80, 394}};
enum RunItem { kRunOrdinary, kRunLong, kRunReturn };

// Steps value toward target without passing it: moveToward(620, 0, 8) gives 612, and moveToward(4,
// 0, 8) gives 0.
int moveToward(int value, int target, int step) {
  if (value < target) return std::min(value + step, target);
  return std::max(value - step, target);
}

void drawItems(const TitleMenu& m, const MenuItem* items, int count) {
  for (int i = 0; i < count; ++i) drawText(items[i].x, items[i].y, items[i].label, itemLit(m, i));
}

void startDemo(TitleMenu& m) {
  gGame.playMode = kPlayDemo;
  loadDemoReplay();
  gGame.stage = 1;
  m.started = true;
}

// What a top item does once the kind of run is settled.
void startTopItem(TitleMenu& m, int item) {
  switch (item) {
    case kNewGame:
      gGame.playMode = kPlayNormal;
      changeScreen(m, kScreenDifficulty, gGame.lastDifficulty);
      break;
    case kContinue: {
      gGame.playMode = kPlayUnrecorded;
      bool cancelled = true;
      // A false return closes the title menu, and a cancel stays on the top screen. A loaded save
      // that starts at stage 1 is played as kPlayNormal instead of unrecorded.
      if (!loadSlotMenu(&cancelled)) {
        m.closed = true;
      } else if (!cancelled) {
        if (gGame.stage == 1) gGame.playMode = kPlayNormal;
        m.started = true;
      }
      break;
    }
    case kReplay: {
      gGame.playMode = kPlayReplay;
      bool cancelled = true;
      if (!runReplayMenu(&cancelled)) {
        m.closed = true;
      } else if (!cancelled) {
        gGame.stage = 1;
        m.started = true;
      }
      break;
    }
    case kPractice:
      gGame.playMode = kPlayUnrecorded;
      gGame.practice = 1;
      changeScreen(m, kScreenDifficulty, gGame.lastDifficulty);
      break;
    case kConfig:
      changeScreen(m, kScreenConfig, 0);
      break;
    case kQuit:
      m.closed = true;
      break;
  }
}

// NEW GAME, CONTINUE and REPLAY go through the run-kind screen only once stages are unlocked.
bool asksWhichRun(int item) { return gStagesUnlocked && (item == kNewGame || item == kContinue || item == kReplay); }

void actOnTopItem(TitleMenu& m) {
  if (asksWhichRun(m.cursor)) {
    // runFor keeps the top item so the run-kind screen can either finish it or return to it with
    // the cursor on it.
    m.runFor = m.cursor;
    changeScreen(m, kScreenRunKind, gGame.longRun ? kRunLong : kRunOrdinary);
    return;
  }
  gGame.longRun = 0;
  startTopItem(m, m.cursor);
}

void runRunKindScreen(TitleMenu& m) {
  // While confirming, the cursor is frozen so the blinking item is the one acted on.
  if (m.confirm == 0) m.cursor = static_cast<int16_t>(menuCursor(m.cursor, 3, 0));
  if (confirmStep(m, true)) {
    if (m.cursor == kRunReturn) {
      gGame.longRun = 0;
      changeScreen(m, kScreenTop, m.runFor);
      return;
    }
    gGame.longRun = m.cursor == kRunLong ? 1 : 0;
    startTopItem(m, m.runFor);
    return;
  }
  drawHeading(64, 250, kTopItems[m.runFor].label);
  drawItems(m, kRunItems, 3);
}

void runTopScreen(TitleMenu& m) {
  // Clearing practice and longRun every frame means coming back to the top screen always drops
  // them.
  gGame.practice = 0;
  gGame.longRun = 0;
  if (m.confirm == 0) {
    const int16_t before = m.cursor;
    m.cursor = static_cast<int16_t>(menuCursor(m.cursor, 6, 0));
    // Any frame the cursor moves resets the idle count; kDemoAfterIdle unmoved frames start the
    // demo.
    m.idleFrames = m.cursor == before ? m.idleFrames + 1 : 0;
    if (m.idleFrames >= kDemoAfterIdle) {
      startDemo(m);
      return;
    }
  }
  if (confirmStep(m, true)) {
    actOnTopItem(m);
    // Returns before drawing so the top items are not drawn on a frame that already belongs to
    // another screen or is ending the menu.
    if (m.screenChanged || m.started || m.closed) return;
  }
  drawItems(m, kTopItems, 6);
}

void runDifficultyScreen(TitleMenu& m) {
  if (m.confirm == 0) m.cursor = static_cast<int16_t>(menuCursor(m.cursor, 5, 0));
  if (confirmStep(m, true)) {
    if (m.cursor == kDifficultyReturn) {
      changeScreen(m, kScreenTop, 0);
    } else {
      // The choice also becomes lastDifficulty, the cursor position NEW GAME and PRACTICE open
      // this screen at.
      gGame.difficulty = gGame.lastDifficulty = m.cursor;
      if (gGame.practice) {
        changeScreen(m, kScreenPractice, 0);
      } else {
        gGame.stage = 1;
        m.started = true;
      }
    }
    return;
  }
  drawHeading(64, 250, gGame.practice ? "PRACTICE" : gGame.longRun ? kRunItems[kRunLong].label : "NEW GAME");
  drawItems(m, kDifficultyItems, 5);
}

void runScreen(TitleMenu& m) {
  switch (m.screen) {
    case kScreenTop: runTopScreen(m); break;
    case kScreenDifficulty: runDifficultyScreen(m); break;
    case kScreenPractice: runPracticeScreen(m); break;
    case kScreenConfig: runConfigScreen(m); break;
    case kScreenKeyConfig: runKeyConfigScreen(m); break;
    case kScreenSound: runSoundScreen(m); break;
    case kScreenDisplay: runDisplayScreen(m); break;
    case kScreenPadConfig: runPadConfigScreen(m); break;
    case kScreenDataReset: runDataResetScreen(m); break;
    case kScreenRunKind: runRunKindScreen(m); break;
    default: changeScreen(m, kScreenTop, 0); break;
  }
}

HintSet hintsFor(int screen) {
  switch (screen) {
    case kScreenPractice:
    case kScreenSound:
    case kScreenDisplay: return HintSet::TitleValues;
    case kScreenKeyConfig: return HintSet::KeyConfig;
    case kScreenPadConfig: return HintSet::PadConfig;
    default: return HintSet::Title;
  }
}

// Joypad buttons 1..8 a PAD CONFIG row can take.
int lowestPadButton() {
  // Pad bits 4..11 are buttons 1..8. The lowest held one is returned as its bit index, or 0 when
  // none is held.
  const uint32_t bits = platform().readPad().bits;
  for (int i = 4; i <= 11; ++i)
    if ((bits >> i) & 1u) return i;
  return 0;
}

void fillBlack(int alpha) {
  if (alpha <= 0) return;
  PlatformLayer& kit = platform();
  kit.setBlend(Blend::Alpha, std::min(alpha, 255));
  kit.fillRect(0, 0, 640, 480, 0x000000);
  kit.setBlend(Blend::None, 0);
}

}  // namespace

// Resetting confirm and idleFrames and setting screenChanged makes the frame loop zero stageFrame
// and screenAge. Entering DISPLAY records the window mode and resolution at entry, and takes once
// any cursor left in gGame.displayMenuCursor, clearing it.
void changeScreen(TitleMenu& m, int screen, int cursor) {
  m.screen = screen;
  m.cursor = static_cast<int16_t>(cursor);
  m.confirm = 0;
  m.idleFrames = 0;
  m.screenChanged = true;
  if (screen == kScreenDisplay) {
    m.windowedAtEntry = gOptions.windowed;
    m.resolutionAtEntry = gOptions.resolution;
    if (gGame.displayMenuCursor != 0) {
      m.cursor = gGame.displayMenuCursor;
      gGame.displayMenuCursor = 0;
    }
  }
}

// Confirming happens in two phases. On a press it requests kOkSound, sets confirm to 2 and returns
// false. Each later frame increments confirm, and on the frame it passes 24 it resets to 0 and
// returns true, 23 frames after the press. With takesConfirm false a press is ignored, but a
// running confirm still completes.
bool confirmStep(TitleMenu& m, bool takesConfirm) {
  if (m.confirm == 0) {
    if (takesConfirm && confirmPressed()) {
      requestSound(kOkSound);
      m.confirm = 2;
    }
    return false;
  }
  if (++m.confirm <= kConfirmActs) return false;
  m.confirm = 0;
  return true;
}

// Blink: with confirm 0 the cursor item is lit. While confirming it goes dark for confirm 2..3,
// lit for 4..5, and so on, two frames each.
bool itemLit(const TitleMenu& m, int item) { return item == m.cursor && (m.confirm / 2) % 2 == 0; }

int sideStep(bool repeat) {
  const int32_t left = logicalHeld(kDirLeft), right = logicalHeld(kDirRight);
  // Gives a step on the first frame held. With repeat it also steps every frame once the direction
  // has been held more than 16 frames. Left wins over right.
  if (left == 1 || (repeat && left > 16)) return -1;
  if (right == 1 || (repeat && right > 16)) return 1;
  return 0;
}

bool titleMenu() {
  PlatformLayer& kit = platform();
  TitleMenu m;
  int start = kScreenTop;
  // A pending config request opens CONFIG, or else a graphics restart reopens DISPLAY; both flags
  // are cleared below.
  if (gGame.openConfigOnTitle)
    start = kScreenConfig;
  else if (gGame.graphicsRestart != 0)
    start = kScreenDisplay;
  gGame.openConfigOnTitle = 0;
  gGame.graphicsRestart = 0;
  gGame.leaveStage = 0;
  gGame.stageFrame = 0;
  changeScreen(m, start, 0);

  const Handle back = kit.loadImage(contentPath("data/titleback.bmp"));
  const Handle logo = kit.loadImage(contentPath("data/titlelogo.png"));
  m.dialog = kit.loadImage(contentPath("data/dialog_sav.png"));
  seedRandom(1);
  gGame.playMode = kPlayNormal;
  gGame.practice = 0;
  gGame.longRun = 0;
  loadMusicSet(kTitleMusicSet);
  playTrack(0);

  // A fade left over from the logo screen means the intro plays from kAnimFromLogo. Otherwise the
  // intro delay is already at kIntroReady and the menu can run at once.
  const bool fromLogo = gGame.fadeLevel > 0;
  int anim = fromLogo ? kAnimFromLogo : 0;
  int introDelay = fromLogo ? 0 : kIntroReady;
  int backAlpha = 0;
  int screenAge = 0;
  bool result = true;

  for (;;) {
    // anim counts down only once the fade has finished.
    if (gGame.fadeLevel == 0 && anim > 0) --anim;
    gPresent.screenshotsBlocked = 0;
    m.capturedKey = captureKey();
    m.capturedPad = lowestPadButton();
    sampleInput(false, m.screen != kScreenKeyConfig);

    if (anim <= kAnimBackShown) {
      kit.setBlend(Blend::Alpha, backAlpha);
      kit.drawImage(0, 0, back, false);
      kit.setBlend(Blend::None, 0);
    }
    if (anim <= kAnimDelayMoves) {
      introDelay = moveToward(introDelay, kIntroReady, kIntroStep);
      if (introDelay == kIntroReady) backAlpha = moveToward(backAlpha, 255, kIntroStep);
    }
    if (anim < kAnimLogoPlain) {
      kit.drawRotated(540, 240, 1.0, 0.0, logo, true, false);
    } else {
      // The logo fades in as anim drops to 600. With anim 620 and no fade, 255 / ((620 + 0 - 600)
      // * 0.2 + 1) gives 51, and at 600 it gives 255. A remaining fade raises the divisor.
      const int alpha =
          static_cast<int>(255 / ((anim + gGame.fadeLevel / 8 - kAnimLogoPlain) * 0.2 + 1));
      if (alpha != 0) {
        kit.setBlend(Blend::Alpha, alpha);
        kit.drawRotated(540, 240, 1.0, 0.0, logo, true, false);
        kit.setBlend(Blend::None, 0);
      }
    }

    m.screenChanged = false;
    // After a screen change screenAge restarts at 0, so the menu is neither run nor drawn for the
    // next two frames. It is also held back until the intro delay is ready.
    if (screenAge > 1 && introDelay == kIntroReady) {
      runScreen(m);
      if (!m.started && !m.closed) drawKeyHints(hintsFor(m.screen));
    }

    fillBlack(gGame.fadeLevel);
    gGame.fadeLevel = static_cast<int16_t>(moveToward(gGame.fadeLevel, 0, 8));
    playQueuedSounds();
    const bool ok = presentFrame();
    // Any exit other than a started game returns false: a failed present, a closed menu, Escape
    // held or a graphics restart request.
    if (!ok || m.closed || KeyHeld[kKeyEscape] != 0 || gGame.graphicsRestart == 1) {
      result = false;
      break;
    }
    gGame.stageFrame = (gGame.stageFrame + 1) % kFrameWrap;
    screenAge = std::min(screenAge + 1, kScreenAgeMax);
    if (m.screenChanged) {
      gGame.stageFrame = 0;
      screenAge = 0;
    }
    if (m.started) break;
  }

  kit.deleteImage(back);
  kit.deleteImage(logo);
  kit.deleteImage(m.dialog);
  gGame.fadeLevel = 0;
  stopMusic();
  if (!result) {
    gGame.leaveStage = 1;
    gGame.stage = 0;
  }
  return result;
}

}  // namespace qx
