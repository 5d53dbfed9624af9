#include "core/angles.hpp"

#include <cmath>

#include "core/game_state.hpp"
#include "core/trig_values.hpp"

namespace qx {

namespace {

// 512 / pi, in the game's pi; atan results are scaled by it and truncated.
constexpr double kRadiansToSteps = 512 / kGamePi;
constexpr double kDrawRadiansPerStep = 0.006135;
constexpr double kFullTurn = 1024.0;

int16_t low16(int32_t v) { return static_cast<int16_t>(static_cast<uint16_t>(v & 0xFFFF)); }

// Repeated adding or subtracting of a full turn. fmod first keeps huge or
// infinite values from looping forever; it is exact, so the result is the
// same as the plain loop (the zero of a negative multiple is made positive,
// as the loop makes it).
double normaliseF(double v) {
  if (v < -kFullTurn || v >= 2 * kFullTurn) {
    v = std::fmod(v, kFullTurn);
    if (v == 0.0) v = 0.0;
  }
  while (v < 0.0) v += kFullTurn;
  while (v >= kFullTurn) v -= kFullTurn;
  return v;
}

// Circular distance of two angles, 0..512.
double arcDistance(double a, double b) {
  double d = normaliseF(std::fabs(a - b));
  if (d > 512.0) d = kFullTurn - d;
  return d;
}

}  // namespace

double SineTable[1024];
double CosineTable[1024];

void buildTrigTables() {
  // The sine and cosine of the angle reached after i steps of pi/512, from
  // a table rather than the C library, whose last bit differs between
  // libraries.
  for (int i = 0; i < 1024; ++i) {
    SineTable[i] = kStepSineCosine[i].sine;
    CosineTable[i] = kStepSineCosine[i].cosine;
    if (i == 0 || i == 512) SineTable[i] = 0.0;
    if (i == 256 || i == 768) CosineTable[i] = 0.0;
  }
}

int16_t normaliseAngle(int16_t v) {
  int32_t r = v;
  if (r < 0) {
    const uint16_t u = static_cast<uint16_t>(v);
    r += 1024 * (((0xFFFF - u) >> 10) + 1);
  }
  if (r >= 1024) r -= 1024 * (r >> 10);
  return static_cast<int16_t>(r);
}

int32_t truncInt(double v) {
  if (!(v > -2147483649.0 && v < 2147483648.0)) return INT32_MIN;
  return static_cast<int32_t>(v);
}

int16_t truncLow16(double v) { return low16(truncInt(v)); }

int16_t angleIndexOf(double angle) { return normaliseAngle(truncLow16(angle)); }

int16_t angleDelta(int16_t a, int16_t b) {
  const int32_t d = static_cast<int32_t>(normaliseAngle(a)) - normaliseAngle(b);
  if (d >= -512 && d <= 512) return static_cast<int16_t>(d);
  return static_cast<int16_t>(d < 0 ? d + 1024 : d - 1024);
}

double angleDeltaF(double a, double b) {
  double d = normaliseF(a) - normaliseF(b);
  if (std::fabs(d) > 512.0) {
    if (d < 0.0) {
      d += kFullTurn;
    } else {
      d -= kFullTurn;
    }
  }
  return d;
}

int16_t directionTo(double x1, double y1, double x2, double y2) {
  double dx = x2 - x1;
  if (dx == 0.0) dx = 0.0001;
  const double dy = y2 - y1;
  int32_t r = low16(truncInt(std::atan(dy / dx) * kRadiansToSteps));
  if (dx < 0.0) {
    r += 512;
  } else if (dx > 0.0 && dy < 0.0) {
    r += 1024;
  }
  return static_cast<int16_t>(low16(r) % 1024);
}

double turnToward(double target, double current, double maxStep) {
  if (maxStep == 0.0) return current;
  const double t = normaliseF(target);
  const double c = normaliseF(current);
  double d = t - c;
  if (std::fabs(d) > 512.0) {
    if (d < 0.0) {
      d += kFullTurn;
    } else {
      d -= kFullTurn;
    }
  }
  const double limit = std::fabs(maxStep);
  if (std::fabs(d) > limit) {
    if (d < 0.0) {
      d = -limit;
    } else if (d > 0.0) {
      d = limit;
    }
  }
  return normaliseF(c + d);
}

double clampToArc(int16_t arcStart, int16_t arcEnd, double angle, int16_t base) {
  const int16_t s = normaliseAngle(static_cast<int16_t>(arcStart + base));
  const int16_t e = normaliseAngle(static_cast<int16_t>(arcEnd + base));
  const double sd = s;
  const double e2 = e < s ? e + 1024.0 : static_cast<double>(e);
  if ((sd <= angle && angle <= e2) || (sd <= angle + kFullTurn && angle + kFullTurn <= e2)) {
    return angle;
  }
  const double toStart = arcDistance(angle, sd);
  const double toEnd = arcDistance(angle, e);
  return normaliseF(toStart < toEnd ? sd : static_cast<double>(e));
}

namespace {

// The side term of polarX/polarY: the table value a quarter turn away,
// times -side, with the sign that turns it into -side x sin (or side x cos).
double sideTerm(const double* table, int16_t i, double side, double* sign) {
  const double negSide = -side;
  if (negSide < 0.0) {
    *sign = -1.0;
    return table[normaliseAngle(static_cast<int16_t>(i + 256))] * negSide;
  }
  if (negSide > 0.0) {
    *sign = 1.0;
    return table[normaliseAngle(static_cast<int16_t>(i - 256))] * negSide;
  }
  *sign = 1.0;
  return 0.0;
}

double polar(const double* table, double origin, double forward, double side, double angle) {
  const int16_t i = angleIndexOf(angle);
  const double p = forward != 0.0 ? forward * table[i] : 0.0;
  double sign = 1.0;
  const double q = sideTerm(table, i, side, &sign);
  return origin + p + sign * q;
}

}  // namespace

double polarX(double x, double forward, double side, double angle) {
  return polar(CosineTable, x, forward, side, angle);
}

double polarY(double y, double forward, double side, double angle) {
  return polar(SineTable, y, forward, side, angle);
}

double approachF(double current, double step, double target) {
  if (target > current) {
    step = std::fabs(step);
  } else if (target < current) {
    step = -std::fabs(step);
  }
  const double n = current + step;
  if (step == 0.0) return n;
  if ((step > 0.0 && n >= target) || (step < 0.0 && n <= target)) return target;
  return n;
}

namespace {

// Shared by the two integer versions; 64-bit so that no step or sum can
// overflow, and the result always lies between current and target.
int64_t approachWide(int64_t current, int64_t step, int64_t target) {
  if (target > current) {
    step = step < 0 ? -step : step;
  } else if (target < current) {
    step = step < 0 ? step : -step;
  }
  const int64_t n = current + step;
  if (step > 0) return n < target ? n : target;
  return n > target ? n : target;
}

}  // namespace

int16_t approachShort(int16_t current, int16_t step, int16_t target) {
  return static_cast<int16_t>(approachWide(current, step, target));
}

int32_t approachInt(int32_t current, int32_t step, int32_t target) {
  return static_cast<int32_t>(approachWide(current, step, target));
}

bool isOffScreen(int16_t margin, double x, double y) {
  if (gGame.stageFrame < 128) return true;
  const int32_t sx = truncInt(x + 320 + gGame.shakeX);
  if (margin > sx || sx > 640 - margin) return true;
  const int32_t sy = truncInt(y + 560 + gGame.viewY + gGame.shakeY);
  if (margin > sy || sy > 480 - margin) return true;
  return false;
}

bool isOutside(double x, double y, double marginX, double marginY) {
  if (marginY < 0.0) marginY = marginX;
  if (marginX < 0.0) return false;
  const int32_t sx = truncInt(x + 320 + gGame.shakeX);
  if (sx < -marginX || sx > 640 + marginX) return true;
  if (marginY >= 0.0) {
    const int32_t sy = truncInt(y + 560 + gGame.viewY + gGame.shakeY);
    if (sy < -marginY || sy > 480 + marginY) return true;
  }
  return false;
}

double angleToRadians(int16_t a) { return static_cast<double>(normaliseAngle(a)) * kDrawRadiansPerStep; }

}  // namespace qx
