// Angles (1024 steps a turn), the game's own sine tables and the motion
// helpers every moving object shares. Exact to the bit: replays rely on it.
#pragma once

#include <cstdint>

namespace qx {

constexpr double kGamePi = 3.1415926535898;

extern double SineTable[1024];
extern double CosineTable[1024];

// Double to int32 toward zero, as the x86 conversion does it: NaN and
// values out of range give INT32_MIN instead of undefined behaviour. The
// one truncation of the game; drawing and simulation share it.
int32_t truncInt(double v);
// The low 16 bits of truncInt, signed: an angle held in a double before
// it is normalised.
int16_t truncLow16(double v);

void buildTrigTables();
int16_t normaliseAngle(int16_t v);
// Heading held in a double converted to a table index.
int16_t angleIndexOf(double angle);
int16_t angleDelta(int16_t a, int16_t b);
double angleDeltaF(double a, double b);
int16_t directionTo(double x1, double y1, double x2, double y2);
double turnToward(double target, double current, double maxStep);
double clampToArc(int16_t arcStart, int16_t arcEnd, double angle, int16_t base);
double polarX(double x, double forward, double side, double angle);
double polarY(double y, double forward, double side, double angle);
double approachF(double current, double step, double target);
int16_t approachShort(int16_t current, int16_t step, int16_t target);
int32_t approachInt(int32_t current, int32_t step, int32_t target);
bool isOffScreen(int16_t margin, double x, double y);
bool isOutside(double x, double y, double marginX, double marginY);
double angleToRadians(int16_t a);

}  // namespace qx
