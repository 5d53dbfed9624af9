// Keyboard and joypad turned into held-frame counters once per frame, and
// the one input byte per frame that a replay is made of.
#pragma once

#include <cstdint>

#include "core/input_state.hpp"

namespace qx {

constexpr int32_t kReplayStreamSize = 512000;

// Scan codes the shell reads directly.
constexpr int kKeyEscape = 1;
constexpr int kKeyReturn = 28;
constexpr int kKeyArrowUp = 200, kKeyArrowLeft = 203, kKeyArrowRight = 205, kKeyArrowDown = 208;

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
