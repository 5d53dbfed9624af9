// CONFIG and its five screens: keys, joypad, sound, display, data reset.
#include <algorithm>

#include "persist/options.hpp"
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

// The index of a row in its array is the cursor value that selects it.
struct Row {
  const char* label;
  int y;
};

// The first five rows lead to kConfigTargets at the same index; the sixth returns to the top
// screen.
constexpr Row kConfigRows[6] = {{"KEY CONFIG", 322}, {"PAD CONFIG", 358}, {"SOUND", 394},
                                {"DISPLAY", 430},    {"DATA RESET", 466}, {"RETURN", 502}};
constexpr int kConfigTargets[5] = {kScreenKeyConfig, kScreenPadConfig, kScreenSound, kScreenDisplay,
                                   kScreenDataReset};

// KEY CONFIG: the nine assignable keys in swap-search order, then DEFAULT and
// RETURN.
constexpr Row kKeyRows[11] = {{"LEFT", 288},        {"RIGHT", 326}, {"UP", 364},    {"DOWN", 402},
                              {"SHOT", 440},        {"BOMB", 459},  {"SCREEN SHOT", 478},
                              {"RESET", 497},       {"PAUSE", 516}, {"DEFAULT", 535},
                              {"RETURN", 554}};
// Same order as the first nine kKeyRows, so row i edits field i; assignWithSwap also searches the
// fields in this order.
constexpr int32_t KeyConfig::*kKeyFields[9] = {&KeyConfig::left,  &KeyConfig::right,      &KeyConfig::up,
                                               &KeyConfig::down,  &KeyConfig::shot,       &KeyConfig::bomb,
                                               &KeyConfig::screenshot, &KeyConfig::reset, &KeyConfig::pause};
// Drawn only under the first four rows, the arrow keys.
constexpr const char* kArrowNotes[4] = {"AND LEFT", "AND RIGHT", "AND UP", "AND DOWN"};
// DEFAULT and RETURN follow straight after the nine assignable rows, so cursor < 9 means a key
// row.
constexpr int kKeyAssignable = 9, kKeyDefault = 9, kKeyReturnRow = 10;

constexpr Row kPadRows[6] = {{"SHOT", 322},  {"BOMB", 358},    {"SCREEN SHOT", 394},
                             {"PAUSE", 430}, {"DEFAULT", 466}, {"RETURN", 502}};
constexpr int32_t PadConfig::*kPadFields[4] = {&PadConfig::shot, &PadConfig::bomb, &PadConfig::screenshot,
                                               &PadConfig::pause};
constexpr int kPadAssignable = 4, kPadDefault = 4, kPadReturn = 5;
// Only presses of buttons 4 to 11 count as a new assignment; the screen shows each button number
// minus 3, so button 4 reads as 1.
constexpr int kFirstButton = 4, kLastButton = 11;

constexpr Row kSoundRows[3] = {{"SE VOLUME", 322}, {"MUSIC VOLUME", 358}, {"RETURN", 394}};
constexpr int kSoundReturn = 2, kMaxVolume = 100, kCursorSound = 0;

constexpr Row kDisplayRows[6] = {{"WINDOW MODE", 322},  {"RESOLUTION", 358},   {"ASPECT RATIO", 394},
                                 {"SCREEN MODE", 430},  {"CONTROL MODE", 466}, {"RETURN", 502}};
// Each enumerator equals its row's index in kDisplayRows.
enum DisplayRow { kWindowRow, kResolutionRow, kAspectRow, kScreenModeRow, kControlModeRow, kDisplayReturn };
constexpr const char* kAspectLabels[3] = {"4:3", "16:10", "16:9"};
constexpr int kDisplayValueX = 295;

constexpr Row kResetRows[2] = {{"YES", 335}, {"NO", 359}};
// Under the dialog: what YES erases, so nobody has to guess.
constexpr const char* kResetNotes[3] = {"YES ERASES EVERY HIGH SCORE, SAVE SLOT,",
                                        "REPLAY AND SCREENSHOT, AND PUTS KEYS, PAD,",
                                        "SOUND AND DISPLAY BACK TO THEIR DEFAULTS."};
constexpr int kResetNotesY = 420, kResetNotesPitch = 18;
// Indices into kResetRows; the CONFIG screen enters DATA RESET with kResetNo, so the cursor starts
// on NO.
constexpr int kResetYes = 0, kResetNo = 1;

// itemLit decides per index which row is drawn lit.
void drawRows(const TitleMenu& m, const Row* rows, int count, int x) {
  for (int i = 0; i < count; ++i) drawText(x, rows[i].y, rows[i].label, itemLit(m, i));
}

// Shown while stageFrame / 8 is even, so the selected assignment blinks.
bool blinkOn() { return (gGame.stageFrame / 8) % 2 == 0; }

// The selected function takes the new value; the first other function that
// held it takes the selected one's old value.
template <typename Config, size_t N>
void assignWithSwap(Config& config, int32_t Config::*const (&fields)[N], int selected, int32_t value) {
  // Kept before any write. Example: the selected field holds 10 and value 20 is held by field 3,
  // so field 3 becomes 10 and the selected one 20. If no other field holds 20, only the selected
  // one changes; only the first match is swapped.
  const int32_t previous = config.*fields[selected];
  for (size_t i = 0; i < N; ++i) {
    if (static_cast<int>(i) == selected) continue;
    if (config.*fields[i] == value) {
      config.*fields[i] = previous;
      break;
    }
  }
  // Written last, so the search above compares against fields that are still untouched.
  config.*fields[selected] = value;
}

void backToConfig(TitleMenu& m) { changeScreen(m, kScreenConfig, 0); }

// Only window mode and resolution are compared with their values at entry; when either differs,
// the cursor is remembered and a graphics restart is asked for. This code never clears the request
// once set.
void noteDisplayChange(const TitleMenu& m) {
  if (gOptions.windowed != m.windowedAtEntry || gOptions.resolution != m.resolutionAtEntry) {
    gGame.displayMenuCursor = m.cursor;
    gGame.graphicsRestart = 1;
  }
}

// step matters only for the aspect row; the other rows toggle whichever way is pressed.
void changeDisplayRow(int row, int step) {
  Options& o = gOptions;
  switch (row) {
    case kWindowRow: o.windowed = !o.windowed; break;
    case kResolutionRow:
      // Dropping to 640*480 also forces 4:3.
      o.resolution = !o.resolution;
      if (!o.resolution) o.aspect = 0;
      break;
    case kAspectRow:
      // Left walks 4:3 -> 16:9 -> 16:10, right the other way.
      o.aspect = static_cast<int16_t>((std::clamp<int>(o.aspect, 0, 2) + step + 3) % 3);
      // Either widescreen aspect forces 1024*768.
      if (o.aspect != 0) o.resolution = 1;
      break;
    case kScreenModeRow:
      o.screenMode = !o.screenMode;
      // VERTICAL screen mode forces VERTICAL control, and the control row below only toggles while
      // the screen mode is SIDE.
      if (o.screenMode) o.controlMode = 1;
      break;
    case kControlModeRow:
      if (!o.screenMode) o.controlMode = !o.controlMode;
      break;
    default: break;
  }
}

const char* displayValue(int row) {
  const Options& o = gOptions;
  switch (row) {
    case kWindowRow: return o.windowed ? "ON" : "OFF";
    case kResolutionRow: return o.resolution ? "1024*768" : "640*480";
    case kAspectRow: return kAspectLabels[std::clamp<int>(o.aspect, 0, 2)];
    case kScreenModeRow: return o.screenMode ? "VERTICAL" : "SIDE";
    case kControlModeRow: return o.controlMode ? "VERTICAL" : "SIDE";
    default: return "";
  }
}

}  // namespace

void runConfigScreen(TitleMenu& m) {
  // The cursor moves only while no confirmation is running.
  if (m.confirm == 0) m.cursor = static_cast<int16_t>(menuCursor(m.cursor, 6, 0));
  if (confirmStep(m, true)) {
    if (m.cursor < 5)
      changeScreen(m, kConfigTargets[m.cursor], m.cursor == 4 ? kResetNo : 0);
    else
      changeScreen(m, kScreenTop, 0);
    return;
  }
  drawHeading(64, 250, "CONFIG");
  drawRows(m, kConfigRows, 6, 80);
}

void runKeyConfigScreen(TitleMenu& m) {
  gPresent.screenshotsBlocked = 1;
  if (m.confirm == 0) {
    m.cursor = static_cast<int16_t>(menuCursor(m.cursor, 11, 0));
    const int code = m.capturedKey;
    // A key is taken only on the frame it goes down (KeyHeld 1), only on an assignable row, and
    // never when capturedKey is 0.
    if (m.cursor < kKeyAssignable && code != 0 && KeyHeld[code] == 1)
      assignWithSwap(gKeyConfig, kKeyFields, m.cursor, code);
  }
  // Confirming acts only on DEFAULT and RETURN; on a key row it does nothing.
  if (confirmStep(m, m.cursor == kKeyDefault || m.cursor == kKeyReturnRow)) {
    if (m.cursor == kKeyDefault)
      gKeyConfig = KeyConfig{};
    else
      backToConfig(m);
    // DEFAULT stays on this screen and draws it with the restored keys; RETURN has already left.
    if (m.screenChanged) return;
  }
  drawHeading(64, 250, "KEY CONFIG");
  drawRows(m, kKeyRows, 11, 80);
  for (int i = 0; i < kKeyAssignable; ++i) {
    const bool selected = i == m.cursor;
    // The selected value is hidden every other 8 frames, a 16-frame blink.
    if (!selected || blinkOn()) drawKeyName(kKeyRows[i].y, gKeyConfig.*kKeyFields[i], selected);
    if (i < 4) drawText(264, kKeyRows[i].y + 19, kArrowNotes[i], false);
  }
}

void runPadConfigScreen(TitleMenu& m) {
  gPresent.screenshotsBlocked = 1;
  if (m.confirm == 0) {
    m.cursor = static_cast<int16_t>(menuCursor(m.cursor, 6, 0));
    bool pressed = false;
    // True when any of buttons 4 to 11 went down on this frame; capturedPad must also be positive.
    for (int i = kFirstButton; i <= kLastButton; ++i) pressed = pressed || PadHeld[i] == 1;
    if (m.cursor < kPadAssignable && pressed && m.capturedPad > 0)
      assignWithSwap(gPadConfig, kPadFields, m.cursor, m.capturedPad);
  }
  if (confirmStep(m, m.cursor == kPadDefault || m.cursor == kPadReturn)) {
    if (m.cursor == kPadDefault)
      gPadConfig = PadConfig{};
    else
      backToConfig(m);
    if (m.screenChanged) return;
  }
  drawHeading(64, 250, "PAD CONFIG");
  drawRows(m, kPadRows, 6, 80);
  for (int i = 0; i < kPadAssignable; ++i) {
    const bool selected = i == m.cursor;
    if (!selected || blinkOn()) drawNumber(320, kPadRows[i].y, gPadConfig.*kPadFields[i] - 3, 1, selected);
  }
}

void runSoundScreen(TitleMenu& m) {
  if (m.confirm == 0) {
    m.cursor = static_cast<int16_t>(menuCursor(m.cursor, 3, 0));
    const int step = sideStep(true);
    if (step != 0 && m.cursor < kSoundReturn) {
      int16_t& volume = m.cursor == 0 ? gOptions.seVolume : gOptions.musicVolume;
      // Clamped to 0..100; at 100 a step right gives 100 again, so nothing is applied and no sound
      // plays.
      const int16_t changed = static_cast<int16_t>(std::clamp(volume + step, 0, kMaxVolume));
      if (changed != volume) {
        volume = changed;
        if (m.cursor == 0) {
          // Then sound 0 plays, so the new effect level is heard at once.
          applyEffectVolume(0);
          requestSound(kCursorSound);
        } else {
          applyMusicVolume();
        }
      }
    }
  }
  if (confirmStep(m, m.cursor == kSoundReturn)) {
    backToConfig(m);
    return;
  }
  drawHeading(64, 250, "SOUND");
  drawRows(m, kSoundRows, 3, 80);
  drawNumber(186, 322, gOptions.seVolume, 10, itemLit(m, 0));
  drawNumber(186, 358, gOptions.musicVolume, 10, itemLit(m, 1));
}

void runDisplayScreen(TitleMenu& m) {
  if (m.confirm == 0) {
    m.cursor = static_cast<int16_t>(menuCursor(m.cursor, 6, 0));
    const int step = sideStep(false);
    if (step != 0 && m.cursor != kDisplayReturn) {
      changeDisplayRow(m.cursor, step);
      noteDisplayChange(m);
    }
  }
  if (confirmStep(m, m.cursor == kDisplayReturn)) {
    backToConfig(m);
    return;
  }
  drawHeading(64, 250, "DISPLAY");
  drawRows(m, kDisplayRows, 6, 80);
  for (int i = 0; i < kDisplayReturn; ++i) drawText(kDisplayValueX, kDisplayRows[i].y, displayValue(i), itemLit(m, i));
}

void runDataResetScreen(TitleMenu& m) {
  if (m.confirm == 0) m.cursor = static_cast<int16_t>(menuCursor(m.cursor, 2, 0));
  if (confirmStep(m, true)) {
    // Only YES erases; both answers return to CONFIG.
    if (m.cursor == kResetYes) dataReset();
    backToConfig(m);
    return;
  }
  platform().drawImage(240, 80, m.dialog, true);
  drawText(130, 299, "initialization", true);
  drawRows(m, kResetRows, 2, 200);
  // Any cursor other than YES puts the arrow on the NO row.
  drawText(180, kResetRows[m.cursor == kResetYes ? kResetYes : kResetNo].y, ">", true);
  // The three notes are centred at y 420, 438 and 456.
  for (int i = 0; i < 3; ++i) drawCentredSmallText(kResetNotesY + kResetNotesPitch * i, kResetNotes[i]);
}

}  // namespace qx
