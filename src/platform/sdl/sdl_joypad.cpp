/*
 * Reads joypad 1 through SDL. openFirst opens the first device, as a game controller when SDL has
 * a mapping for it and otherwise as a raw joystick, and handleEvent reopens on hot-plug by
 * matching removal events against the stored instance id. read turns the current state into a
 * PadState: the left stick, or raw axes 0 and 1, gives direction bits 0..3; the twelve buttons
 * give bits 4..15, through kPadButtons for a controller or in raw order for a joystick; up to four
 * hats become angles.
 */
#include "platform/sdl/sdl_joypad.hpp"

namespace qx {

// Row k is pad button k+1 and is set as bit 4+k by read. Trigger rows carry
// SDL_CONTROLLER_BUTTON_INVALID because they are read as an axis.
const PadButtonMap kPadButtons[12] = {
    {PadSource::Button, SDL_CONTROLLER_BUTTON_A},              // 1 shot
    {PadSource::Button, SDL_CONTROLLER_BUTTON_B},              // 2 bomb
    {PadSource::Button, SDL_CONTROLLER_BUTTON_X},              // 3
    {PadSource::Button, SDL_CONTROLLER_BUTTON_START},          // 4 pause
    {PadSource::Button, SDL_CONTROLLER_BUTTON_Y},              // 5
    {PadSource::Button, SDL_CONTROLLER_BUTTON_LEFTSHOULDER},   // 6
    {PadSource::Button, SDL_CONTROLLER_BUTTON_BACK},           // 7 screenshot
    {PadSource::Button, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER},  // 8
    {PadSource::LeftTrigger, SDL_CONTROLLER_BUTTON_INVALID},   // 9
    {PadSource::RightTrigger, SDL_CONTROLLER_BUTTON_INVALID},  // 10
    {PadSource::Button, SDL_CONTROLLER_BUTTON_LEFTSTICK},      // 11
    {PadSource::Button, SDL_CONTROLLER_BUTTON_RIGHTSTICK},     // 12
};

namespace {

// Indexed by the SDL_HAT_* bit set; impossible pairs read as centred.
constexpr int kHatAngles[16] = {
    -1,     // 0 centred
    0,      // 1 up
    9000,   // 2 right
    4500,   // 3 right-up
    18000,  // 4 down
    -1,     // 5 up+down
    13500,  // 6 right-down
    -1,     // 7
    27000,  // 8 left
    31500,  // 9 left-up
    -1,     // 10 left+right
    -1,     // 11
    22500,  // 12 left-down
    -1,     // 13
    -1,     // 14
    -1,     // 15
};

}  // namespace

// Masking to four bits keeps any Uint8 inside the table; for example SDL_HAT_RIGHT|SDL_HAT_DOWN is
// 2|4 = 6, which gives 13500.
int hatAngle(Uint8 hat) { return kHatAngles[hat & 15]; }

void SdlJoypad::openFirst() {
  // While a device is open, a newly added one is ignored, so joypad 1 stays on the first device.
  if (joystick_) return;
  const int n = SDL_NumJoysticks();
  // The loop stops at the first index that opens. An index whose controller open fails is tried
  // again as a raw joystick below.
  for (int i = 0; i < n && !joystick_; ++i) {
    if (SDL_IsGameController(i)) {
      controller_ = SDL_GameControllerOpen(i);
      if (controller_) joystick_ = SDL_GameControllerGetJoystick(controller_);
    }
    if (!joystick_) joystick_ = SDL_JoystickOpen(i);
  }
  // This is -1 when nothing opened.
  id_ = joystick_ ? SDL_JoystickInstanceID(joystick_) : -1;
}

void SdlJoypad::close() {
  // Closing the controller also releases its joystick, so the joystick is closed directly only
  // when it was opened raw.
  if (controller_) {
    SDL_GameControllerClose(controller_);
  } else if (joystick_) {
    SDL_JoystickClose(joystick_);
  }
  controller_ = nullptr;
  joystick_ = nullptr;
  id_ = -1;
}

void SdlJoypad::handleEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_JOYDEVICEADDED:
    case SDL_CONTROLLERDEVICEADDED:
      openFirst();
      break;
    // A controller's removal can arrive as both event kinds. The first one closes it and opens the
    // next device, so id_ has changed before the second arrives and that event is ignored.
    case SDL_JOYDEVICEREMOVED:
      if (e.jdevice.which == id_) {
        close();
        openFirst();
      }
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (e.cdevice.which == id_) {
        close();
        openFirst();
      }
      break;
    default:
      break;
  }
}

PadState SdlJoypad::read() const {
  PadState s;
  // With nothing connected, the default PadState is returned.
  if (!joystick_) return s;
  int x = 0, y = 0;
  if (controller_) {
    x = SDL_GameControllerGetAxis(controller_, SDL_CONTROLLER_AXIS_LEFTX);
    y = SDL_GameControllerGetAxis(controller_, SDL_CONTROLLER_AXIS_LEFTY);
    // For example, k = 0 (A) sets bit 4, k = 3 (START) sets bit 7 and k = 8 (left trigger) sets
    // bit 12.
    for (int k = 0; k < 12; ++k) {
      bool down = false;
      switch (kPadButtons[k].source) {
        case PadSource::Button:
          down = SDL_GameControllerGetButton(controller_, kPadButtons[k].button) != 0;
          break;
        case PadSource::LeftTrigger:
          // Trigger axes run from 0 to 32767, so the threshold is half their travel; a value of
          // exactly 16384 does not count as pressed.
          down = SDL_GameControllerGetAxis(controller_, SDL_CONTROLLER_AXIS_TRIGGERLEFT) >
                 kAxisThreshold;
          break;
        case PadSource::RightTrigger:
          down = SDL_GameControllerGetAxis(controller_, SDL_CONTROLLER_AXIS_TRIGGERRIGHT) >
                 kAxisThreshold;
          break;
      }
      if (down) s.bits |= 1u << (4 + k);
    }
    s.dpadUp = SDL_GameControllerGetButton(controller_, SDL_CONTROLLER_BUTTON_DPAD_UP) != 0;
    s.dpadDown = SDL_GameControllerGetButton(controller_, SDL_CONTROLLER_BUTTON_DPAD_DOWN) != 0;
    s.dpadLeft = SDL_GameControllerGetButton(controller_, SDL_CONTROLLER_BUTTON_DPAD_LEFT) != 0;
    s.dpadRight = SDL_GameControllerGetButton(controller_, SDL_CONTROLLER_BUTTON_DPAD_RIGHT) != 0;
  } else {
    // A joystick with fewer than two axes leaves x and y at 0, so it sets no direction bit.
    if (SDL_JoystickNumAxes(joystick_) >= 2) {
      x = SDL_JoystickGetAxis(joystick_, 0);
      y = SDL_JoystickGetAxis(joystick_, 1);
    }
    const int buttons = SDL_JoystickNumButtons(joystick_);
    // Raw button k sets bit 4+k. Buttons beyond the twelfth are ignored.
    for (int k = 0; k < 12 && k < buttons; ++k)
      if (SDL_JoystickGetButton(joystick_, k)) s.bits |= 1u << (4 + k);
  }
  // Bit 0 is down because SDL's y grows downward; bit 1 is left, bit 2 right and bit 3 up. For
  // example, y = 20000 sets bit 0.
  if (y > kAxisThreshold) s.bits |= 1u << 0;
  if (x < -kAxisThreshold) s.bits |= 1u << 1;
  if (x > kAxisThreshold) s.bits |= 1u << 2;
  if (y < -kAxisThreshold) s.bits |= 1u << 3;
  // A controller's D-pad is often also a hat of its joystick; the game ORs
  // the two, so reporting both is harmless.
  const int hats = SDL_JoystickNumHats(joystick_);
  // This reads hats for controllers too, at most four of them.
  for (int i = 0; i < 4 && i < hats; ++i) s.hat[i] = hatAngle(SDL_JoystickGetHat(joystick_, i));
  return s;
}

}  // namespace qx
