// Keyboard and joypad turned into held-frame counters once per frame, and
// the one input byte per frame that a replay is made of.
#pragma once

#include <cstdint>

namespace qx {

constexpr int32_t kHeldMax = 9999;
constexpr int32_t kReplayStreamSize = 512000;

// Scan codes the shell reads directly.
constexpr int kKeyEscape = 1;
constexpr int kKeyReturn = 28;
constexpr int kKeyArrowUp = 200, kKeyArrowLeft = 203, kKeyArrowRight = 205, kKeyArrowDown = 208;

// InputBits
constexpr uint8_t kInLeft = 0x01, kInUp = 0x02, kInRight = 0x04, kInDown = 0x08;
constexpr uint8_t kInShot = 0x10, kInBomb = 0x20;

// Logical directions as passed to logicalHeld.
enum LogicalDir : int { kDirDown = 0, kDirLeft = 1, kDirRight = 2, kDirUp = 3 };

struct KeyConfig {
  int32_t left = 30, up = 17, right = 32, down = 31;
  int32_t shot = 44, bomb = 45, screenshot = 25, reset = 19, pause = 29;
};

struct PadConfig {
  int32_t left = 1, up = 3, right = 2, down = 0;
  int32_t shot = 4, bomb = 5, screenshot = 10, pause = 7;
};

extern uint32_t KeyHeld[256];
extern int32_t PadHeld[16];
extern KeyConfig gKeyConfig;
extern PadConfig gPadConfig;
// Element 0 is the difficulty, then one InputBits per played frame.
extern uint8_t gReplayStream[kReplayStreamSize];

// Presses a screen has acted on. A taken key or pad counter reads 0 to every
// screen until it is let go, so an outer screen never acts on a press an
// inner one has used (Escape that closed a list must not also close the
// title; the reset key that cancelled a list must not also end the run).
struct TakenPresses {
  uint8_t key[256] = {};
  uint8_t pad[16] = {};
};
extern TakenPresses gTaken;

// Clears the counters and forgets what was taken: after a restart a key
// still held reads as a fresh press.
void clearHeldCounters();
void takeKey(int code);
void takePadCounter(int index);
// The confirm input (the shot button or Return pressed this frame): true,
// and taken, when it was given.
bool takeConfirm();
// A list's cancel input (Escape, the reset key or the bomb button pressed
// this frame): true, and taken, when it was given.
bool takeCancel();
void sampleInput(bool inGame, bool withDirectionKeys);
bool isPlayback();
int32_t logicalHeld(int direction);
int32_t padHeld(int index);
// The pad counter index behind a logical direction under the control mode.
int logicalPadIndex(int direction);
uint8_t currentInputBits();
// The pad counters behind the six input bits, counted from one stream byte
// the way playback rebuilds them.
void applyInputBits(uint8_t bits);
int menuCursor(int cursor, int count, int first);
int captureKey();
bool confirmPressed();
// Clears the stream and starts a new recording at element 1.
void startRecording();
// Recorded play, once a frame is sure to run unpaused: the stream takes this
// frame's input, and the counters behind it read as playback will rebuild
// them from the stream, whatever happened in the pause menu between.
void recordPlayedInput();

// Key-name table: label of a scan code, or nullptr.
const char* keyName(int code);
void drawKeyName(int row, int code, bool highlighted);

// Scan codes a key-configuration slot can take, in the order they are tested.
extern const uint8_t kCaptureOrder[81];

}  // namespace qx
