/*
 * Tests the SDL keyboard and joypad mappings and the backend's reading of keys, pads and window
 * events. The keyboard tests check that game key codes and SDL scancodes convert both ways through
 * the one table. The joypad tests check hat angles and the default button table. The fixture's kit
 * tests push SDL events and then read them back through processMessages, readKeys and readPad.
 */
#include <set>

#include "platform/sdl/sdl_joypad.hpp"
#include "platform/sdl/sdl_keyboard.hpp"
#include "sdl_fixture.hpp"

namespace qx::test {
namespace sdl_input_test {

// Every code the key-configuration screens can name.
constexpr int kNamedCodes[] = {
    1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  11,  12,  14,  15,  16,  17,  18,
    19,  20,  21,  22,  23,  24,  25,  26,  27,  28,  29,  30,  31,  32,  33,  34,  35,
    36,  37,  38,  39,  42,  43,  44,  45,  46,  47,  48,  49,  50,  51,  52,  53,  54,
    55,  56,  57,  58,  59,  60,  61,  62,  63,  64,  65,  66,  67,  68,  70,  71,  72,
    73,  74,  75,  76,  77,  78,  79,  80,  81,  82,  83,  87,  88,  125, 144, 145, 146,
    156, 157, 181, 183, 184, 197, 199, 200, 201, 203, 205, 207, 208, 209, 210, 211,
};

TEST(SdlKeyboard, EveryNamedCodeHasOneKey) {
  // The count is fixed at compile time, so adding or dropping a code breaks the build until the
  // 101 is changed too.
  static_assert(sizeof(kNamedCodes) / sizeof(kNamedCodes[0]) == 101);
  for (int code : kNamedCodes) {
    const SDL_Scancode sc = sdlFromScanCode(code);
    EXPECT_NE(sc, SDL_SCANCODE_UNKNOWN) << "code " << code;
    // Each code must come back unchanged from a round trip through the SDL scancode.
    EXPECT_EQ(scanCodeFromSdl(sc), code) << "code " << code;
  }
}

TEST(SdlKeyboard, TableIsOneToOne) {
  std::set<int> codes, scancodes;
  for (int i = 0; i < kKeyMapSize; ++i) {
    EXPECT_GT(kKeyMap[i].code, 0) << "row " << i;
    EXPECT_NE(kKeyMap[i].sdl, SDL_SCANCODE_UNKNOWN) << "row " << i;
    // set::insert reports false for a value already present, so every code and every scancode may
    // appear in only one row, which keeps the two lookups inverse.
    EXPECT_TRUE(codes.insert(kKeyMap[i].code).second) << "code " << int(kKeyMap[i].code);
    EXPECT_TRUE(scancodes.insert(kKeyMap[i].sdl).second) << "scancode " << kKeyMap[i].sdl;
  }
  EXPECT_EQ(scanCodeFromSdl(SDL_SCANCODE_UNKNOWN), 0);
  EXPECT_EQ(sdlFromScanCode(0), SDL_SCANCODE_UNKNOWN);
  // Codes outside 1..255, such as 256 and -1, give no key. 256 is also the size of the arrays that
  // readKeys fills.
  EXPECT_EQ(sdlFromScanCode(256), SDL_SCANCODE_UNKNOWN);
  EXPECT_EQ(sdlFromScanCode(-1), SDL_SCANCODE_UNKNOWN);
}

TEST(SdlKeyboard, DefaultKeysSitWhereExpected) {
  struct Row {
    SDL_Scancode sdl;
    int code;
  } rows[] = {
      {SDL_SCANCODE_A, 30},      {SDL_SCANCODE_W, 17},     {SDL_SCANCODE_D, 32},
      {SDL_SCANCODE_S, 31},      {SDL_SCANCODE_Z, 44},     {SDL_SCANCODE_X, 45},
      {SDL_SCANCODE_P, 25},      {SDL_SCANCODE_R, 19},     {SDL_SCANCODE_LCTRL, 29},
      {SDL_SCANCODE_ESCAPE, 1},  {SDL_SCANCODE_RETURN, 28}, {SDL_SCANCODE_LEFT, 203},
      {SDL_SCANCODE_UP, 200},    {SDL_SCANCODE_RIGHT, 205}, {SDL_SCANCODE_DOWN, 208},
  };
  for (const Row& r : rows) EXPECT_EQ(scanCodeFromSdl(r.sdl), r.code) << r.code;
}

TEST(SdlJoypad, HatsReadInHundredthsOfADegree) {
  struct Row {
    Uint8 hat;
    int angle;
  } rows[] = {
      {SDL_HAT_CENTERED, -1},  {SDL_HAT_UP, 0},         {SDL_HAT_RIGHTUP, 4500},
      {SDL_HAT_RIGHT, 9000},   {SDL_HAT_RIGHTDOWN, 13500}, {SDL_HAT_DOWN, 18000},
      {SDL_HAT_LEFTDOWN, 22500}, {SDL_HAT_LEFT, 27000},  {SDL_HAT_LEFTUP, 31500},
      {SDL_HAT_UP | SDL_HAT_DOWN, -1}, {SDL_HAT_LEFT | SDL_HAT_RIGHT, -1},
  };
  // The angle runs clockwise from up in hundredths of a degree, so right-up is 4500. Centered and
  // the contradictory up+down and left+right give -1.
  for (const Row& r : rows) EXPECT_EQ(hatAngle(r.hat), r.angle) << int(r.hat);
}

TEST(SdlJoypad, DefaultPadButtonsAreTheUsualOnes) {
  // Pad bit 4 + k is button k + 1; the defaults are shot 4, bomb 5,
  // pause 7, screenshot 10.
  auto at = [](int bit) { return kPadButtons[bit - 4]; };
  EXPECT_EQ(at(4).button, SDL_CONTROLLER_BUTTON_A);
  EXPECT_EQ(at(5).button, SDL_CONTROLLER_BUTTON_B);
  EXPECT_EQ(at(7).button, SDL_CONTROLLER_BUTTON_START);
  EXPECT_EQ(at(10).button, SDL_CONTROLLER_BUTTON_BACK);
  std::set<std::pair<int, int>> seen;
  for (const PadButtonMap& m : kPadButtons)
    EXPECT_TRUE(seen.insert({int(m.source), int(m.button)}).second);
}

TEST_F(SdlBackendTest, NoPadReadsAsNothingPressed) {
  const PadState s = kit.readPad();
  EXPECT_EQ(s.bits, 0u);
  for (int h : s.hat) EXPECT_EQ(h, -1);
  EXPECT_FALSE(s.dpadUp || s.dpadDown || s.dpadLeft || s.dpadRight);
}

TEST_F(SdlBackendTest, TapBetweenTwoReadsCountsOnce) {
  uint8_t down[256];
  kit.readKeys(down);
  EXPECT_EQ(down[44], 0);
  // A press and release that both happened since the last read: the state
  // says up, the event says it was pressed.
  SDL_Event press{};
  press.type = SDL_KEYDOWN;
  press.key.keysym.scancode = SDL_SCANCODE_Z;
  SDL_PushEvent(&press);
  kit.processMessages();
  // keyDown reads the current state, and the pushed event changed none. readKeys still reports the
  // press once, and the next read clears it.
  EXPECT_FALSE(kit.keyDown(44));
  kit.readKeys(down);
  EXPECT_EQ(down[44], 1);
  EXPECT_EQ(down[45], 0);
  kit.readKeys(down);
  EXPECT_EQ(down[44], 0);
}

TEST_F(SdlBackendTest, WindowCloseIsReportedFromThenOn) {
  uint8_t down[256];
  kit.readKeys(down);
  EXPECT_EQ(kit.processMessages(), 0);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  // Once a quit is seen, every later call keeps returning -1.
  EXPECT_EQ(kit.processMessages(), -1);
  EXPECT_EQ(kit.processMessages(), -1);
}

}  // namespace sdl_input_test
}  // namespace qx::test
