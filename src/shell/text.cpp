/*
 * Draws bitmap-font text and numbers laid out in upright coordinates on a canvas turned a quarter
 * turn. Each glyph's upright centre (ux, uy) is drawn at canvas (640 - uy, ux), rotated by
 * kQuarterTurn. glyphCell picks a character's cell in a font row. The public functions choose the
 * font row, the advance per character and the half-cell offsets, with big fonts stepping 16 and
 * small ones 11.
 */
#include "shell/text.hpp"

#include <cstring>

#include "core/angles.hpp"
#include "platform/platform.hpp"
#include "media/asset_tables.hpp"

namespace qx {

namespace {

constexpr double kQuarterTurn = kGamePi / 2;
constexpr uint32_t kHeadingRule = 0x5aa0ff;
constexpr int kRuleTop = 23, kRuleBottom = 25;
constexpr int kUnavailableLevel = 110;

// Cells outside 0..95, including the -1 that glyphCell gives skipped characters, draw nothing.
void drawGlyph(int font, int cell, double canvasX, double canvasY) {
  if (cell < 0 || cell >= 96) return;
  platform().drawRotated(canvasX, canvasY, 1.0, kQuarterTurn, gImages.font[font][cell], true, false);
}

// Upright (ux, uy) lies at canvas (640 - uy, ux).
void drawLine(int font, int x, int y, const char* text, int advance, int half, int halfY) {
  // Bytes above 127 are dropped without taking a place; other unprintable
  // codes leave a gap.
  int place = 0;
  for (const char* p = text; *p; ++p) {
    const auto c = static_cast<unsigned char>(*p);
    if (c > 127) continue;
    const double ux = x + advance * place + half;
    const double uy = y + halfY;
    drawGlyph(font, glyphCell(c), 640 - uy, ux);
    ++place;
  }
}

// Digits are drawn from place width leftward, least significant first, with no sign and no leading
// zeros, though zero still prints one digit. For 305 with width 5 the digits go to places 5, 4 and
// 3. A value needing more than width + 1 digits loses its high digits. The magnitude is widened to
// 64 bits so negating INT32_MIN cannot overflow.
void drawDigits(int font, int x, int y, int32_t value, int width, int advance, int half, int halfY) {
  int64_t v = value < 0 ? -static_cast<int64_t>(value) : value;
  for (int i = 0; i <= width; ++i) {
    const double ux = x + advance * (width - i) + half;
    drawGlyph(font, '0' + static_cast<int>(v % 10), 640 - (y + halfY), ux);
    v /= 10;
    if (v == 0) break;
  }
}

}  // namespace

// Lowercase folds to uppercase and codes 91..96 all share cell 91; otherwise the cell is the code
// itself, so 'a' gives 65.
int glyphCell(unsigned char c) {
  if (c > 127) return -1;
  if (c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 'a' + 'A');
  if (c >= 91 && c <= 96) return 91;
  if (c < 17 || c > 96) return -1;
  return c;
}

void drawText(int x, int y, const char* text, bool highlighted) {
  drawLine(highlighted ? kFontBigHighlighted : kFontBigNormal, x, y, text, 16, 8, 10);
}

void drawSmallText(int x, int y, const char* text) { drawLine(kFontSmall, x, y, text, 11, 5, 8); }

void drawNumber(int x, int y, int32_t value, int width, bool highlighted) {
  drawDigits(highlighted ? kFontBigHighlighted : kFontBigNormal, x, y, value, width, 16, 8, 10);
}

void drawSmallNumber(int x, int y, int32_t value, int width) {
  drawDigits(kFontSmall, x, y, value, width, 11, 5, 8);
}

void drawHeading(int x, int y, const char* text) {
  drawText(x, y, text, false);
  // The rule's length counts 16 per byte, bytes above 127 included, though drawLine skips those.
  const int width = 16 * static_cast<int>(std::strlen(text));
  // Upright rows y + 23 .. y + 25 under the glyphs, on the turned canvas.
  platform().fillRect(640 - (y + kRuleBottom), x, 640 - (y + kRuleTop), x + width, kHeadingRule);
}

void drawUnavailableText(int x, int y, const char* text) {
  PlatformLayer& kit = platform();
  kit.setBrightness(kUnavailableLevel, kUnavailableLevel, kUnavailableLevel);
  drawText(x, y, text, false);
  // Brightness goes back to full, not to whatever it was before the call.
  kit.setBrightness(255, 255, 255);
}

}  // namespace qx
