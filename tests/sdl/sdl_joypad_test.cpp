#include "sdl_fixture.hpp"

namespace qx::test {
namespace sdl_joypad_test {

// Pads are SDL virtual joysticks: one SDL knows as a game controller, one it
// does not (read raw).
class PadTest : public SdlBackendTest {
 protected:
  void SetUp() override {
    // The dummy video driver never gives the window focus, and SDL drops
    // presses of an unfocused program.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    SdlBackendTest::SetUp();
  }
  int attachController() {
    return SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                     SDL_CONTROLLER_BUTTON_MAX, 1);
  }
  int attachRaw() { return SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_ARCADE_STICK, 2, 14, 2); }
  // The backend's own opened joystick for a device index.
  SDL_Joystick* opened(int index) {
    return SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
  }
  // Values set on a virtual pad reach SDL at the next event pump.
  PadState read() {
    kit.processMessages();
    return kit.readPad();
  }
};

TEST_F(PadTest, ControllerButtonsSticksHatAndDpad) {
  const int index = attachController();
  ASSERT_GE(index, 0) << SDL_GetError();
  ASSERT_TRUE(SDL_IsGameController(index));
  EXPECT_EQ(read().bits, 0u);
  SDL_Joystick* j = opened(index);
  ASSERT_NE(j, nullptr) << "opened on hot-plug";
  SDL_JoystickSetVirtualButton(j, SDL_CONTROLLER_BUTTON_A, 1);
  SDL_JoystickSetVirtualButton(j, SDL_CONTROLLER_BUTTON_START, 1);
  SDL_JoystickSetVirtualButton(j, SDL_CONTROLLER_BUTTON_BACK, 1);
  SDL_JoystickSetVirtualButton(j, SDL_CONTROLLER_BUTTON_DPAD_UP, 1);
  SDL_JoystickSetVirtualAxis(j, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 30000);
  SDL_JoystickSetVirtualAxis(j, SDL_CONTROLLER_AXIS_LEFTX, -30000);
  SDL_JoystickSetVirtualAxis(j, SDL_CONTROLLER_AXIS_LEFTY, 30000);
  SDL_JoystickSetVirtualHat(j, 0, SDL_HAT_RIGHTUP);
  PadState s = read();
  // down, left; buttons 1 (A), 4 (START), 7 (BACK), 10 (right trigger)
  EXPECT_EQ(s.bits, (1u << 0) | (1u << 1) | (1u << 4) | (1u << 7) | (1u << 10) | (1u << 13));
  EXPECT_TRUE(s.dpadUp);
  EXPECT_FALSE(s.dpadDown || s.dpadLeft || s.dpadRight);
  EXPECT_EQ(s.hat[0], 4500);
  EXPECT_EQ(s.hat[1], -1);
  // Less than half-way is no direction.
  SDL_JoystickSetVirtualAxis(j, SDL_CONTROLLER_AXIS_LEFTX, -16000);
  SDL_JoystickSetVirtualAxis(j, SDL_CONTROLLER_AXIS_LEFTY, 0);
  s = read();
  EXPECT_EQ(s.bits & 15u, 0u);
  SDL_JoystickDetachVirtual(index);
  s = read();
  EXPECT_EQ(s.bits, 0u);
  EXPECT_EQ(s.hat[0], -1);
  EXPECT_FALSE(s.dpadUp);
}

TEST_F(PadTest, RawJoystickButtonsAxesAndHats) {
  const int index = attachRaw();
  ASSERT_GE(index, 0) << SDL_GetError();
  ASSERT_FALSE(SDL_IsGameController(index));
  read();
  SDL_Joystick* j = opened(index);
  ASSERT_NE(j, nullptr);
  SDL_JoystickSetVirtualButton(j, 0, 1);
  SDL_JoystickSetVirtualButton(j, 11, 1);
  SDL_JoystickSetVirtualButton(j, 13, 1);  // beyond the twelve the game has
  SDL_JoystickSetVirtualAxis(j, 0, 30000);
  SDL_JoystickSetVirtualAxis(j, 1, -30000);
  SDL_JoystickSetVirtualHat(j, 1, SDL_HAT_LEFT);
  const PadState s = read();
  EXPECT_EQ(s.bits, (1u << 2) | (1u << 3) | (1u << 4) | (1u << 15));
  EXPECT_EQ(s.hat[0], -1);
  EXPECT_EQ(s.hat[1], 27000);
  EXPECT_FALSE(s.dpadUp || s.dpadDown || s.dpadLeft || s.dpadRight);
  SDL_JoystickDetachVirtual(index);
}

TEST_F(PadTest, TheFirstDeviceIsReadAndTheNextTakesOver) {
  const int raw = attachRaw();
  const int pad = attachController();
  ASSERT_GE(raw, 0);
  ASSERT_GE(pad, 0);
  read();
  SDL_JoystickSetVirtualButton(opened(raw), 1, 1);
  EXPECT_EQ(read().bits, 1u << 5);
  EXPECT_EQ(opened(pad), nullptr) << "only the first device is opened";
  SDL_JoystickDetachVirtual(raw);
  read();
  // The controller is now device 0.
  SDL_Joystick* j = opened(0);
  ASSERT_NE(j, nullptr);
  SDL_JoystickSetVirtualButton(j, SDL_CONTROLLER_BUTTON_B, 1);
  EXPECT_EQ(read().bits, 1u << 5);
  SDL_JoystickDetachVirtual(0);
}

}  // namespace sdl_joypad_test
}  // namespace qx::test
