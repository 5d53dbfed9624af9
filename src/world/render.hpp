// What every pool shares when it draws a record: the game-to-canvas
// transform, culling, blend and brightness.
#pragma once

#include <cstdint>

#include "core/angles.hpp"  // truncInt
#include "platform/platform.hpp"
#include "core/game_state.hpp"

namespace qx {

// Deliberately shorter than pi / 512: images turn by this per angle step.
constexpr double kRadiansPerAngleStep = 0.006135;

// Game point to canvas point (shake and view pan included).
inline double toCanvasX(double x) { return x + 320.0 + gGame.shakeX; }
inline double toCanvasY(double y) { return y + 560.0 + gGame.viewY + gGame.shakeY; }

// Any angle reduced into 0..1023, then turned into the draw rotation.
double drawRadians(int32_t angle);

// Canvas test with a margin: a negative margin is always on screen;
// otherwise the truncated canvas point must lie in -m..640+m, -m..480+m.
bool onScreen(double x, double y, int32_t margin);

// Field test used to free what left the play field (x -320..320,
// y -400..400). A negative vertical margin takes the horizontal one; a
// negative horizontal margin never reports outside.
bool outsideField(double x, double y, double marginX, double marginY);

// Blend modes as records store them.
enum RecordBlend : int32_t { kRecordNormal = 0, kRecordAdditive = 1, kRecordAlpha = 2 };

// A record's blend and brightness around its draw: begin sets them, end
// puts back normal blending and white where begin changed them.
struct RecordStyle {
  int32_t blendMode = kRecordNormal;
  int32_t alpha = 255;
  int32_t brightness = 255;
};
void beginRecordStyle(const RecordStyle& style);
void endRecordStyle(const RecordStyle& style);

// Draws image h centred on game point (x, y), scaled, turned by the angle
// index, mirrored when flipX; with magenta transparency.
void drawCentred(double x, double y, Handle h, double scale, int32_t angle, bool flipX = false);
// Draws h centred on game point (x, y) with no scale or turn.
void drawCentredPlain(double x, double y, Handle h);

// Four corners in game coordinates: the image's top-left, top-right,
// bottom-right and bottom-left.
void drawQuadAt(const double xs[4], const double ys[4], Handle image);

}  // namespace qx
