// Joypad 1: the first connected device, as an SDL game controller when SDL
// knows its layout, else as a raw joystick. Follows hot-plugging.
#pragma once

#include <SDL.h>

#include "platform/platform.hpp"

namespace qx {

// Game-controller button (or trigger) behind each of the pad's buttons 1..12
// (bits 4..15). Chosen so the default configuration lands on the usual
// places: button 1 shot = A, button 2 bomb = B, button 4 pause = START,
// button 7 screenshot = BACK. The first eight are the ones the PAD CONFIG
// screen can assign.
enum class PadSource : int8_t { Button, LeftTrigger, RightTrigger };
struct PadButtonMap {
  PadSource source;
  SDL_GameControllerButton button;
};
extern const PadButtonMap kPadButtons[12];

// A stick or trigger counts as pressed beyond half its travel, as a
// DirectInput pad reports an axis as a direction.
constexpr int kAxisThreshold = 16384;

// SDL_HAT_* bits to hundredths of a degree clockwise from up, -1 centred.
int hatAngle(Uint8 hat);

class SdlJoypad {
 public:
  void openFirst();
  void close();
  // Hot-plug events; everything else is ignored.
  void handleEvent(const SDL_Event& e);
  PadState read() const;
  bool connected() const { return joystick_ != nullptr; }

 private:
  SDL_GameController* controller_ = nullptr;
  SDL_Joystick* joystick_ = nullptr;  // the controller's own when controller_ is set
  SDL_JoystickID id_ = -1;
};

}  // namespace qx
