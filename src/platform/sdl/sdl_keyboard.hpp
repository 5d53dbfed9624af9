// Keyboard: SDL scancodes translated to the 256 DirectInput-style scan codes
// the game configures its keys with.
#pragma once

#include <SDL.h>

#include <cstdint>

namespace qx {

struct KeyMapEntry {
  SDL_Scancode sdl;
  uint8_t code;
};

// The translation as data; one row per key, no code or scancode twice.
extern const KeyMapEntry kKeyMap[];
extern const int kKeyMapSize;

// 0 when the scancode has no code.
int scanCodeFromSdl(SDL_Scancode sc);
// SDL_SCANCODE_UNKNOWN when the code has no key.
SDL_Scancode sdlFromScanCode(int code);

// Current state, as of the last event pump. readKeyboard also reports keys
// latched since the last read, so a tap shorter than a frame is not lost.
void readKeyboard(uint8_t down[256], uint8_t latched[256]);
bool keyboardDown(int code);

}  // namespace qx
