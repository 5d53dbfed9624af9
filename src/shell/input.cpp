/*
 * Keeps per-frame held counters for 256 keys and 16 pad slots: each counter counts up while held,
 * saturating at kHeldMax, and drops to 0 on release, so 1 marks the first frame of a press.
 * sampleInput folds the configured keys and arrows into the pad slots, so the game reads one
 * counter per action. A taken press keeps its counter at 0 until the key or button is released, so
 * one press is not acted on twice. In live play the six action bits go into gReplayStream at
 * replayPos, and in playback those bits rebuild the pad counters instead of the devices.
 */
#include "shell/input.hpp"

#include <algorithm>
#include <cstring>

#include "persist/options.hpp"
#include "persist/replay_check.hpp"
#include "persist/replays.hpp"
#include "platform/platform.hpp"
#include "media/audio.hpp"
#include "core/game_state.hpp"
#include "shell/text.hpp"

namespace qx {

// Byte 0 holds the difficulty with kLongRunMark; from byte 1 on, each element holds one frame's
// six input bits.
uint8_t gReplayStream[kReplayStreamSize];
// A mark per key and pad slot whose press was consumed; sampleInput clears it on the first
// released frame.
TakenPresses gTaken;

// captureKey polls these codes in this order and returns the first one down, so with several keys
// held the earlier one in the list wins.
const uint8_t kCaptureOrder[81] = {
    14, 15, 28, 42, 54, 29, 157, 57, 201, 209, 207, 199, 210, 211, 12, 125, 144,
    52, 53, 70, 39, 146, 26, 27, 145, 43, 51, 183, 197, 82, 79, 80, 81, 75,
    76, 77, 71, 72, 73, 55, 78, 74, 83, 181, 156, 30, 48, 46, 32, 18, 33,
    34, 35, 23, 36, 37, 38, 50, 49, 24, 25, 16, 19, 31, 20, 22, 47, 17,
    45, 21, 44, 11, 2, 3, 4, 5, 6, 7, 8, 9, 10};

namespace {

struct KeyNameRow {
  uint8_t code;
  const char* label;
};

// Labels for keyName, searched linearly; a code without a row gets nullptr.
constexpr KeyNameRow kKeyNames[] = {
    {1, "ESCAPE"}, {2, "1"}, {3, "2"}, {4, "3"}, {5, "4"}, {6, "5"}, {7, "6"},
    {8, "7"}, {9, "8"}, {10, "9"}, {11, "0"}, {12, "MINUS"}, {14, "BACK"},
    {15, "TAB"}, {16, "Q"}, {17, "W"}, {18, "E"}, {19, "R"}, {20, "T"}, {21, "Y"},
    {22, "U"}, {23, "I"}, {24, "O"}, {25, "P"}, {26, "LBRACKET"}, {27, "RBRACKET"},
    {28, "RETURN"}, {29, "LCONTROL"}, {30, "A"}, {31, "S"}, {32, "D"}, {33, "F"},
    {34, "G"}, {35, "H"}, {36, "J"}, {37, "K"}, {38, "L"}, {39, "SEMICOLON"},
    {42, "LSHIFT"}, {43, "BACKSLASH"}, {44, "Z"}, {45, "X"}, {46, "C"}, {47, "V"},
    {48, "B"}, {49, "N"}, {50, "M"}, {51, "COMMA"}, {52, "PERIOD"}, {53, "SLASH"},
    {54, "RSHIFT"}, {55, "MULTIPLY"}, {56, "LALT"}, {57, "SPACE"}, {58, "CAPSLOCK"},
    {59, "F1"}, {60, "F2"}, {61, "F3"}, {62, "F4"}, {63, "F5"}, {64, "F6"},
    {65, "F7"}, {66, "F8"}, {67, "F9"}, {68, "F10"}, {70, "SCROLL"}, {71, "NUMPAD7"},
    {72, "NUMPAD8"}, {73, "NUMPAD9"}, {74, "SUBTRACT"}, {75, "NUMPAD4"},
    {76, "NUMPAD5"}, {77, "NUMPAD6"}, {78, "ADD"}, {79, "NUMPAD1"}, {80, "NUMPAD2"},
    {81, "NUMPAD3"}, {82, "NUMPAD0"}, {83, "DECIMAL"}, {87, "F11"}, {88, "F12"},
    {125, "YEN"}, {144, "PREVTRACK"}, {145, "AT"}, {146, "COLON"},
    {156, "NUMPADENTER"}, {157, "RCONTROL"}, {181, "DIVIDE"}, {183, "SYSRQ"},
    {184, "RALT"}, {197, "PAUSE"}, {199, "HOME"}, {200, "UP"}, {201, "PGUP"},
    {203, "LEFT"}, {205, "RIGHT"}, {207, "END"}, {208, "DOWN"}, {209, "PGDN"},
    {210, "INSERT"}, {211, "DELETE"},
};
// Pins the row count, so adding or removing a row stops the build until this number changes with
// it.
static_assert(sizeof kKeyNames / sizeof kKeyNames[0] == 101);

// Held for three frames a counter reads 1, 2, 3; on the first released frame it reads 0.
inline void countHeld(uint32_t& counter, bool down) {
  counter = down ? std::min<uint32_t>(counter + 1, kHeldMax) : 0;
}
inline void countHeld(int32_t& counter, bool down) {
  counter = down ? std::min<int32_t>(counter + 1, kHeldMax) : 0;
}

// Configured key codes index KeyHeld through their low byte, so a code
// edited by hand can never reach outside the table.
inline int32_t keyHeldOf(int32_t code) { return static_cast<int32_t>(KeyHeld[code & 0xFF]); }

// A pad index from a configuration file is used only inside the table.
inline int32_t* padSlot(int32_t index) {
  // A null result means the index lies outside 0..15; every caller skips it.
  return (index >= 0 && index < 16) ? &PadHeld[index] : nullptr;
}

// The larger counter wins: a pad slot at 0 with its key held for 5 frames reads 5.
void foldKey(int32_t padIndex, int32_t keyCounter) {
  if (int32_t* p = padSlot(padIndex)) *p = std::max(*p, keyCounter);
}

bool hatIn(int32_t hat, int32_t a, int32_t b, int32_t c) { return hat == a || hat == b || hat == c; }

}  // namespace

void clearHeldCounters() {
  std::memset(KeyHeld, 0, sizeof KeyHeld);
  std::memset(PadHeld, 0, sizeof PadHeld);
  gTaken = TakenPresses{};
}

// The low byte keeps the index inside the table; the counter stays at 0 while the key is down.
void takeKey(int code) {
  gTaken.key[code & 0xFF] = 1;
  KeyHeld[code & 0xFF] = 0;
}

// The taken mark is written only for an index padSlot accepted.
void takePadCounter(int index) {
  if (int32_t* p = padSlot(index)) {
    gTaken.pad[index] = 1;
    *p = 0;
  }
}

// Only a first-frame press counts, and both sources are consumed, so a later check sees neither
// again.
bool takeConfirm() {
  const bool shot = padHeld(gPadConfig.shot) == 1, ret = KeyHeld[kKeyReturn] == 1;
  if (shot) takePadCounter(gPadConfig.shot);
  if (ret) takeKey(kKeyReturn);
  return shot || ret;
}

// Escape, the configured reset key and the pad's bomb slot each cancel, and each one that fired is
// consumed.
bool takeCancel() {
  const bool escape = KeyHeld[kKeyEscape] == 1;
  const bool reset = KeyHeld[gKeyConfig.reset & 0xFF] == 1;
  const bool bomb = padHeld(gPadConfig.bomb) == 1;
  if (escape) takeKey(kKeyEscape);
  if (reset) takeKey(gKeyConfig.reset);
  if (bomb) takePadCounter(gPadConfig.bomb);
  return escape || reset || bomb;
}

bool isPlayback() { return gGame.playMode == kPlayReplay || gGame.playMode == kPlayDemo; }


// Any counter above 0 sets its bit, whether the press is new or long held.
uint8_t currentInputBits() {
  uint8_t b = 0;
  if (logicalHeld(kDirLeft) > 0) b |= kInLeft;
  if (logicalHeld(kDirUp) > 0) b |= kInUp;
  if (logicalHeld(kDirRight) > 0) b |= kInRight;
  if (logicalHeld(kDirDown) > 0) b |= kInDown;
  if (padHeld(gPadConfig.shot) > 0) b |= kInShot;
  if (padHeld(gPadConfig.bomb) > 0) b |= kInBomb;
  return b;
}

// Runs each bit through countHeld, so a bit set in three consecutive elements yields 1, 2, 3, as
// held input would.
void applyInputBits(uint8_t b) {
  struct Bit {
    uint8_t mask;
    int32_t index;
  } bits[6] = {{kInLeft, logicalPadIndex(kDirLeft)},   {kInUp, logicalPadIndex(kDirUp)},
               {kInRight, logicalPadIndex(kDirRight)}, {kInDown, logicalPadIndex(kDirDown)},
               {kInShot, gPadConfig.shot},            {kInBomb, gPadConfig.bomb}};
  for (const Bit& bit : bits)
    if (int32_t* p = padSlot(bit.index)) countHeld(*p, (b & bit.mask) != 0);
}

// Clears the whole stream before writing the header, so elements not yet recorded read as no
// input.
void startRecording() {
  std::memset(gReplayStream, 0, sizeof gReplayStream);
  gReplayStream[0] = static_cast<uint8_t>(gGame.difficulty | (gGame.longRun ? kLongRunMark : 0));
  gGame.replayPos = 1;
  startReplayCheck();
}

// Positions outside 1..kReplayStreamSize-1 record nothing.
void recordPlayedInput() {
  const int32_t pos = gGame.replayPos;
  if (pos < 1 || pos >= kReplayStreamSize) return;
  const uint8_t b = currentInputBits();
  gReplayStream[pos] = b;
  // Before the first element playback counts on from whatever it started
  // with, which no recording can know.
  if (pos == 1) return;
  const uint8_t before = gReplayStream[pos - 1];
  const struct {
    uint8_t mask;
    int32_t index;
  } bits[6] = {{kInLeft, logicalPadIndex(kDirLeft)},   {kInUp, logicalPadIndex(kDirUp)},
               {kInRight, logicalPadIndex(kDirRight)}, {kInDown, logicalPadIndex(kDirDown)},
               {kInShot, gPadConfig.shot},            {kInBomb, gPadConfig.bomb}};
  // A slot is rewritten only when its bit is set: 1 if the previous element lacked the bit,
  // otherwise at least 2.
  for (const auto& bit : bits) {
    int32_t* p = padSlot(bit.index);
    if (p == nullptr || (b & bit.mask) == 0) continue;
    // Playback sees a press where the stream has one; frames in the pause
    // menu, or a second device taking over, must not make another.
    *p = (before & bit.mask) ? std::max(*p, 2) : 1;
  }
}

// live requires an in-game call, a stage above 0 and no pause; only then are replay bits read or
// written.
void sampleInput(bool inGame, bool withDirectionKeys) {
  const bool live = inGame && gGame.stage > 0 && !gGame.paused;

  if (live && isPlayback()) {
    // Past the end of the stream a replay reads no input.
    const int32_t pos = gGame.replayPos;
    // The playback branch returns before the devices are read, so KeyHeld keeps its values through
    // these frames.
    applyInputBits((pos >= 0 && pos < kReplayStreamSize) ? gReplayStream[pos] : 0);
    return;
  }

  PlatformLayer& kit = platform();
  uint8_t down[256];
  kit.readKeys(down);
  // A taken key reads 0 while still down, and its mark clears on the first frame it is up.
  for (int i = 0; i < 256; ++i) {
    countHeld(KeyHeld[i], down[i] != 0);
    if (!gTaken.key[i]) continue;
    if (down[i])
      KeyHeld[i] = 0;
    else
      gTaken.key[i] = 0;
  }

  const PadState pad = kit.readPad();
  int32_t hat = -1;
  // The first hat not at -1 is used and the rest are ignored.
  for (int32_t h : pad.hat)
    if (h != -1) {
      hat = h;
      break;
    }
  for (int i = 0; i < 16; ++i) {
    bool on = (pad.bits >> i) & 1u;
    switch (i) {
      // Each direction accepts three adjacent hat values; 13500 belongs to both slot 0 and slot 2,
      // so a diagonal presses two slots.
      case 0: on = on || pad.dpadDown || hatIn(hat, 13500, 18000, 22500); break;
      case 1: on = on || pad.dpadLeft || hatIn(hat, 22500, 27000, 31500); break;
      case 2: on = on || pad.dpadRight || hatIn(hat, 4500, 9000, 13500); break;
      case 3: on = on || pad.dpadUp || hatIn(hat, 31500, 0, 4500); break;
      default: break;
    }
    countHeld(PadHeld[i], on);
  }

  // Arrow keys count in every case; the configured direction keys count only when
  // withDirectionKeys is set.
  auto dirKey = [&](int32_t configured, int arrow) {
    const int32_t a = static_cast<int32_t>(KeyHeld[arrow]);
    return withDirectionKeys ? std::max(keyHeldOf(configured), a) : a;
  };
  foldKey(gPadConfig.left, dirKey(gKeyConfig.left, kKeyArrowLeft));
  foldKey(gPadConfig.up, dirKey(gKeyConfig.up, kKeyArrowUp));
  foldKey(gPadConfig.right, dirKey(gKeyConfig.right, kKeyArrowRight));
  foldKey(gPadConfig.down, dirKey(gKeyConfig.down, kKeyArrowDown));
  foldKey(gPadConfig.shot, keyHeldOf(gKeyConfig.shot));
  foldKey(gPadConfig.bomb, keyHeldOf(gKeyConfig.bomb));
  foldKey(gPadConfig.screenshot, keyHeldOf(gKeyConfig.screenshot));
  // Runs after the keys are folded in, so a taken slot stays at 0 even while its mapped key is
  // held.
  for (int i = 0; i < 16; ++i) {
    if (!gTaken.pad[i]) continue;
    if (PadHeld[i] > 0)
      PadHeld[i] = 0;
    else
      gTaken.pad[i] = 0;
  }

  if (live && gGame.playMode == kPlayNormal) {
    // Recording stops at the stream's last element rather than run past it.
    const int32_t pos = gGame.replayPos;
    // replayPos is not advanced here; this only stores the bits at the current position.
    if (pos >= 0 && pos < kReplayStreamSize) gReplayStream[pos] = currentInputBits();
  }
}

// Up wins over down; a move happens on a counter of 1 and on every frame after 16 held. Wrapping:
// with count 3 and first 1, moving up from 1 gives 0, which is below first, so the cursor goes to
// 2.
int menuCursor(int cursor, int count, int first) {
  const int32_t up = logicalHeld(kDirUp), down = logicalHeld(kDirDown);
  int moved = 0;
  if (up == 1 || up > 16)
    moved = -1;
  else if (down == 1 || down > 16)
    moved = 1;
  cursor += moved;
  if (moved) requestSound(0);
  if (cursor < first) cursor = count - 1;
  if (cursor >= count) cursor = first;
  return cursor;
}

// Returns 0 when none of the listed codes is down.
int captureKey() {
  PlatformLayer& kit = platform();
  for (uint8_t code : kCaptureOrder)
    if (kit.keyDown(code)) return code;
  return 0;
}

// Unlike takeConfirm, this leaves the press in place for later checks.
bool confirmPressed() { return padHeld(gPadConfig.shot) == 1 || KeyHeld[kKeyReturn] == 1; }

const char* keyName(int code) {
  for (const KeyNameRow& row : kKeyNames)
    if (row.code == code) return row.label;
  return nullptr;
}

// row is the y position; a code with no label draws nothing.
void drawKeyName(int row, int code, bool highlighted) {
  if (const char* label = keyName(code)) drawText(264, row, label, highlighted);
}

}  // namespace qx
