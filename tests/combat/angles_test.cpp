#include "combat/ship.hpp"
#include "core/angles.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "combat/player_ship.hpp"
#include "core/game_state.hpp"

namespace qx {
namespace {

class AnglesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    buildTrigTables();
    gGame = GameState{};
    gShip = PlayerShip{};
  }
};

TEST_F(AnglesTest, TablesAccumulateTheAngleAndForceExactZeros) {
  EXPECT_EQ(SineTable[0], 0.0);
  EXPECT_EQ(SineTable[512], 0.0);
  EXPECT_EQ(CosineTable[256], 0.0);
  EXPECT_EQ(CosineTable[768], 0.0);
  EXPECT_EQ(SineTable[256], 1.0);
  EXPECT_EQ(CosineTable[512], -1.0);
  EXPECT_EQ(SineTable[768], -1.0);
  EXPECT_EQ(CosineTable[0], 1.0);

  // The step is the game's pi over 512, and the angle is summed, not
  // multiplied: the two differ in the last bits somewhere in the table.
  EXPECT_EQ(kGamePi / 512, 0.0061359231515425786);
  double a = 0.0;
  int differsFromProduct = 0;
  for (int i = 0; i < 1024; ++i) {
    if (i != 0 && i != 512) {
      EXPECT_EQ(SineTable[i], std::sin(a)) << i;
    }
    if (i != 256 && i != 768) {
      EXPECT_EQ(CosineTable[i], std::cos(a)) << i;
    }
    if (std::sin(i * (kGamePi / 512)) != std::sin(a)) ++differsFromProduct;
    a += kGamePi / 512;
  }
  EXPECT_GT(differsFromProduct, 0);
  // Without the forced zeros these would be tiny non-zero values.
  double at512 = 0.0;
  for (int i = 0; i < 512; ++i) at512 += kGamePi / 512;
  EXPECT_NE(std::sin(at512), 0.0);
}

TEST_F(AnglesTest, NormaliseAndIndexConversion) {
  struct Case {
    int16_t in, out;
  };
  const Case cases[] = {{0, 0},     {1023, 1023}, {-1, 1023},   {-1024, 0}, {-1025, 1023},
                        {1024, 0},  {1500, 476},  {32767, 1023}, {-32768, 0}, {-513, 511}};
  for (const Case& c : cases) EXPECT_EQ(normaliseAngle(c.in), c.out) << c.in;

  struct DCase {
    double in;
    int16_t out;
  };
  const DCase dcases[] = {{1023.9, 1023},  {-0.5, 0},           {-1.5, 1023},
                          {65541.0, 5},    {32768.0, 0},        {98303.0, 1023},
                          {1e12, 0},       {-1e12, 0},          {std::numeric_limits<double>::quiet_NaN(), 0},
                          {700.25, 700}};
  for (const DCase& c : dcases) EXPECT_EQ(angleIndexOf(c.in), c.out) << c.in;
}

TEST_F(AnglesTest, Deltas) {
  struct Case {
    int16_t a, b, out;
  };
  const Case cases[] = {{0, 1023, 1}, {1023, 0, -1}, {512, 0, 512}, {0, 512, -512},
                        {600, 0, -424}, {-1, 1, -2},  {2048, 1030, -6}};
  for (const Case& c : cases) EXPECT_EQ(angleDelta(c.a, c.b), c.out) << c.a << " " << c.b;

  struct FCase {
    double a, b, out;
  };
  const FCase fcases[] = {{0.0, 1023.5, 0.5}, {1023.5, 0.0, -0.5}, {512.0, 0.0, 512.0},
                          {0.0, 512.0, -512.0}, {-10.0, 2038.0, 0.0}, {700.0, 100.0, -424.0}};
  for (const FCase& c : fcases) EXPECT_EQ(angleDeltaF(c.a, c.b), c.out) << c.a << " " << c.b;
}

TEST_F(AnglesTest, DirectionToTruncatesTowardZero) {
  struct Case {
    double x2, y2;
    int16_t out;
  };
  const Case cases[] = {{0, 10, 255},    {0, -10, 769},   {-10, 0, 512},  {0, 0, 0},
                        {10, 0, 0},      {10, 10, 127},   {-10, 10, 385}, {-10, -10, 639},
                        {10, -10, 897},  {10, -0.001, 0}, {100, 1, 1}};
  for (const Case& c : cases) EXPECT_EQ(directionTo(0, 0, c.x2, c.y2), c.out) << c.x2 << "," << c.y2;
  // Only the difference matters.
  EXPECT_EQ(directionTo(50, -20, 50, -10), 255);
  EXPECT_EQ(512 / kGamePi, 162.97466172610046);
}

TEST_F(AnglesTest, TurnToward) {
  struct Case {
    double target, current, step, out;
  };
  const Case cases[] = {
      {10, 1020, 4, 0},    {512, 0, 8, 8},      {0, 512, 8, 504},   {20, 10, 4, 14},
      {20, 10, -4, 14},    {12, 10, 4, 12},     {0, 1000, 100, 0},  {-10, 5, 100, 1014},
      {5, 3, 1, 4},        {2000, 0, 8, 1016},  {300, 1023.5, 1, 0.5},
  };
  for (const Case& c : cases)
    EXPECT_EQ(turnToward(c.target, c.current, c.step), c.out) << c.target << " " << c.current;
  // A zero step leaves the heading exactly as it was, even out of range.
  EXPECT_EQ(turnToward(10, 2000.5, 0), 2000.5);
  EXPECT_EQ(turnToward(10, -3, 0), -3);
}

TEST_F(AnglesTest, ClampToArc) {
  struct Case {
    int16_t start, end;
    double angle;
    int16_t base;
    double out;
  };
  const Case cases[] = {
      {384, 640, 100, 0, 384},    // start 284 away, end 484
      {769, 255, 10, 0, 10},      // inside the wrapped arc
      {769, 255, 1000, 0, 1000},  // inside, before the wrap
      {384, 640, 700, 0, 640},    // nearer the end
      {384, 640, 1000, 0, 640},   // 408 and 360 away
      {384, 640, 0, 0, 640},      // 384 either way: a tie gives the end
      {0, 100, 900, 50, 50},      // arc 50..150 from the base
      {-10, 10, 512, 0, 10},      // start normalised to 1014; tie again
      {384, 640, 500.5, 0, 500.5},
  };
  for (const Case& c : cases)
    EXPECT_EQ(clampToArc(c.start, c.end, c.angle, c.base), c.out) << c.start << " " << c.end << " " << c.angle;
}

TEST_F(AnglesTest, PolarOffsets) {
  EXPECT_EQ(polarX(7.0, 10, 0, 0), 17.0);
  EXPECT_EQ(polarY(7.0, 0, 5, 0), 12.0);
  EXPECT_EQ(polarX(7.0, 0, 5, 0), 7.0);
  EXPECT_EQ(polarY(7.0, 10, 0, 0), 7.0);
  // Heading down the screen: forward is +y, positive side is -x.
  EXPECT_EQ(polarX(100.0, 10, 5, 256), 95.0);
  EXPECT_EQ(polarY(100.0, 10, 5, 256), 110.0);
  // Negative side goes the other way.
  EXPECT_EQ(polarX(100.0, 0, -5, 256), 105.0);
  EXPECT_EQ(polarY(0.0, 0, -5, 0), -5.0);
  // Angles are converted like every table index: truncated, wrapped.
  EXPECT_EQ(polarX(0.0, 10, 0, 1024.7), 10.0);
  EXPECT_EQ(polarX(0.0, 10, 0, -1.5), 10 * CosineTable[1023]);
  EXPECT_EQ(polarY(0.0, 3, 2, 100.9), 3 * SineTable[100] - SineTable[356] * -2);
  EXPECT_EQ(polarX(0.0, 3, 2, 100.9), 3 * CosineTable[100] - CosineTable[356] * -2);
}

TEST_F(AnglesTest, Approach) {
  struct FCase {
    double cur, step, target, out;
  };
  const FCase fcases[] = {{5, 2, 6, 6},  {5, 0, 6, 5},   {5, -2, 0, 3}, {5, 2, 0, 3},
                          {5, 9, 0, 0},  {5, 1, 5, 5},   {5, -1, 5, 5}, {0.5, 0.25, 1, 0.75}};
  for (const FCase& c : fcases) EXPECT_EQ(approachF(c.cur, c.step, c.target), c.out) << c.cur << " " << c.step;

  struct ICase {
    int32_t cur, step, target, out;
  };
  const ICase icases[] = {{5, 0, 6, 6},  {7, 0, 6, 7},  {5, 2, 6, 6},  {10, 3, 0, 7},
                          {10, -30, 0, 0}, {5, 0, 5, 5}, {5, 1, 5, 5}, {5, -1, 5, 5},
                          {INT32_MIN, INT32_MIN, INT32_MAX, 0},
                          {INT32_MAX, 5, INT32_MIN, INT32_MAX - 5}};
  for (const ICase& c : icases) {
    EXPECT_EQ(approachInt(c.cur, c.step, c.target), c.out) << c.cur << " " << c.step << " " << c.target;
    if (c.cur >= INT16_MIN && c.cur <= INT16_MAX && c.step >= INT16_MIN && c.step <= INT16_MAX &&
        c.target >= INT16_MIN && c.target <= INT16_MAX) {
      EXPECT_EQ(approachShort(static_cast<int16_t>(c.cur), static_cast<int16_t>(c.step),
                              static_cast<int16_t>(c.target)),
                c.out);
    }
  }
  EXPECT_EQ(approachShort(32000, 32000, 32767), 32767);
  EXPECT_EQ(approachShort(-32000, -32768, -32768), -32768);
}

TEST_F(AnglesTest, ScreenTests) {
  gGame.viewY = -320;  // field y 0 sits on screen row 240
  gGame.stageFrame = 127;
  EXPECT_TRUE(isOffScreen(8, 0, 0));
  gGame.stageFrame = 128;
  EXPECT_FALSE(isOffScreen(8, 0, 0));
  EXPECT_TRUE(isOffScreen(8, -320, 0));   // screen x 0 < 8
  EXPECT_FALSE(isOffScreen(8, -312, 0));  // screen x 8
  EXPECT_FALSE(isOffScreen(8, 312, 0));   // 632
  EXPECT_TRUE(isOffScreen(8, 312.5 + 0.6, 0));
  EXPECT_TRUE(isOffScreen(8, 0, -233));   // screen y 7
  EXPECT_FALSE(isOffScreen(8, 0, -232));
  gGame.shakeX = 5;
  EXPECT_FALSE(isOffScreen(8, -317, 0));

  gGame.shakeX = 0;
  EXPECT_FALSE(isOutside(0, 0, 0, 0));
  EXPECT_TRUE(isOutside(321, 0, 0, 0));
  EXPECT_FALSE(isOutside(321, 0, 1, 1));
  EXPECT_TRUE(isOutside(0, 241, 0, 0));
  EXPECT_TRUE(isOutside(0, 241, 0, -1));  // vertical margin takes the horizontal one
  EXPECT_FALSE(isOutside(5000, 5000, -1, 0));  // never outside
  EXPECT_FALSE(isOutside(-330.5, 0, 10, 10));  // screen x -10.5 truncates to -10
  gGame.stageFrame = 0;
  EXPECT_FALSE(isOutside(0, 0, 0, 0));  // ignores the stage frame
}

TEST_F(AnglesTest, IsOffScreenTruncatesTowardZero) {
  gGame.viewY = -320;
  gGame.stageFrame = 500;
  // Screen x 7.9 truncates to 7: off with margin 8.
  EXPECT_TRUE(isOffScreen(8, -312.1, 0));
  // Screen x -0.5 truncates to 0, not -1: on screen with margin 0.
  EXPECT_FALSE(isOffScreen(0, -320.5, 0));
}

TEST_F(AnglesTest, FireBlocked) {
  gShip.x = 100;
  gShip.y = 0;
  gShip.centreOffsetX = 10;
  EXPECT_TRUE(isFireBlocked(110 + 63.9, 0));
  EXPECT_FALSE(isFireBlocked(110 + 64, 0));
  EXPECT_FALSE(isFireBlocked(110, 64));
  // With both weapons off, anything left of the centre line is blocked.
  EXPECT_TRUE(isFireBlocked(-1, 200));
  EXPECT_FALSE(isFireBlocked(1, 200));
  gShip.weaponLevel[0] = 3;
  gShip.weaponLevel[1] = 2;
  EXPECT_TRUE(isFireBlocked(-100.5, 200));
  EXPECT_FALSE(isFireBlocked(-100, 200));
}

TEST_F(AnglesTest, RadiansForDrawing) {
  EXPECT_EQ(angleToRadians(0), 0.0);
  EXPECT_EQ(angleToRadians(1023), 1023 * 0.006135);
  EXPECT_EQ(angleToRadians(-1), 1023 * 0.006135);
  EXPECT_EQ(angleToRadians(1280), 256 * 0.006135);
}

}  // namespace
}  // namespace qx
