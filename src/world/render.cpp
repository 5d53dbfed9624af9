/*
 * Maps game coordinates onto the 640 by 480 canvas and wraps the platform's draw and blend calls
 * for every pool. Points shift by 320 horizontally and 560 plus the view pan vertically, with
 * screen shake added. Culling tests in canvas space, while outsideField tests in game space. Angle
 * indices in 0..1023 become radians through a fixed step.
 */
#include "world/render.hpp"

#include <cstdint>

namespace qx {

double drawRadians(int32_t angle) {
  // The % operator keeps the sign of a negative angle, so -1 becomes -1 and then 1023.
  int32_t a = angle % 1024;
  if (a < 0) a += 1024;
  return a * kRadiansPerAngleStep;
}

bool onScreen(double x, double y, int32_t margin) {
  if (margin < 0) return true;
  const int64_t m = margin;
  // Truncation is toward zero, so -0.7 counts as 0 and stays inside a margin of 0.
  const int64_t sx = truncInt(toCanvasX(x));
  const int64_t sy = truncInt(toCanvasY(y));
  return sx >= -m && sx <= 640 + m && sy >= -m && sy <= 480 + m;
}

bool outsideField(double x, double y, double marginX, double marginY) {
  if (marginX < 0.0) return false;
  if (marginY < 0.0) marginY = marginX;
  return x < -320.0 - marginX || x > 320.0 + marginX || y < -400.0 - marginY ||
         y > 400.0 + marginY;
}

void beginRecordStyle(const RecordStyle& style) {
  PlatformLayer& kit = platform();
  // A normal blend mode makes no blend call, and an unknown mode is treated the same way.
  if (style.blendMode == kRecordAdditive)
    kit.setBlend(Blend::Add, style.alpha);
  else if (style.blendMode == kRecordAlpha)
    kit.setBlend(Blend::Alpha, style.alpha);
  // The same value goes to all three channels, so 128 darkens the image evenly.
  if (style.brightness < 255) kit.setBrightness(style.brightness, style.brightness, style.brightness);
}

void endRecordStyle(const RecordStyle& style) {
  PlatformLayer& kit = platform();
  if (style.blendMode != kRecordNormal) kit.setBlend(Blend::None, 255);
  if (style.brightness < 255) kit.setBrightness(255, 255, 255);
}

void drawCentred(double x, double y, Handle h, double scale, int32_t angle, bool flipX) {
  // Handle 0 means no image and is skipped.
  if (h == 0) return;
  platform().drawRotated(toCanvasX(x), toCanvasY(y), scale, drawRadians(angle), h, true, flipX);
}

void drawCentredPlain(double x, double y, Handle h) {
  if (h == 0) return;
  platform().drawRotated(toCanvasX(x), toCanvasY(y), 1.0, 0.0, h, true, false);
}

void drawQuadAt(const double xs[4], const double ys[4], Handle image) {
  // The same offsets as toCanvasX and toCanvasY, applied to all four corners.
  const double ox = 320.0 + gGame.shakeX;
  const double oy = 560.0 + gGame.viewY + gGame.shakeY;
  platform().drawQuad(xs[0] + ox, ys[0] + oy, xs[1] + ox, ys[1] + oy, xs[2] + ox, ys[2] + oy,
                      xs[3] + ox, ys[3] + oy, image, true);
}

}  // namespace qx
