/*
 * Draws the save and replay lists: text in the second small font, the cursor, a translucent bar
 * behind the chosen row, and dimmed notes. Positions are given in the upright layout and turned a
 * quarter onto the canvas, upright (ux, uy) landing at canvas (640 - uy, ux).
 */
#include "persist/list_text.hpp"

#include "core/angles.hpp"
#include "platform/platform.hpp"
#include "media/asset_tables.hpp"
#include "shell/text.hpp"

namespace qx {

namespace {

constexpr int kAdvance = 16;
constexpr int kHalfX = 8;
constexpr int kHalfY = 10;
constexpr int kRowBarLeft = 16, kRowBarRight = 476;
constexpr uint32_t kRowBarColour = 0x1c3a6a;
constexpr int kRowBarAlpha = 150;
constexpr int kNoteLevel = 170;

}  // namespace

void drawListText(int x, int y, const char* text) {
  PlatformLayer& kit = platform();
  int place = 0;
  for (const char* p = text; *p; ++p) {
    const auto c = static_cast<unsigned char>(*p);
    // Bytes above 127 are dropped without taking a place, so "A\x80B" draws B at place 1.
    if (c > 127) continue;
    const int cell = glyphCell(c);
    const double ux = x + kAdvance * place + kHalfX;
    const double uy = y + kHalfY;
    ++place;
    // A character with no glyph cell still used up its place above, leaving a gap.
    if (cell < 0 || cell >= 96) continue;
    // Upright (ux, uy) lies at canvas (640 - uy, ux), turned a quarter.
    kit.drawRotated(640 - uy, ux, 1.0, kGamePi / 2, gImages.font[kFontSmall2][cell], true, false);
  }
}

void drawListCursor(int canvasX, int canvasY) { platform().drawImage(canvasX, canvasY, gImages.cursor, true); }

void drawListRowBar(int top, int height) {
  PlatformLayer& kit = platform();
  kit.setBlend(Blend::Alpha, kRowBarAlpha);
  // Upright (ux, uy) lies at canvas (640 - uy, ux).
  kit.fillRect(640 - (top + height), kRowBarLeft, 640 - top, kRowBarRight, kRowBarColour);
  kit.setBlend(Blend::None, 0);
}

void drawListNote(int x, int y, const char* text) {
  PlatformLayer& kit = platform();
  // Full brightness is set again afterwards so drawing after the note is not dimmed.
  kit.setBrightness(kNoteLevel, kNoteLevel, kNoteLevel);
  drawSmallText(x, y + 2, text);
  kit.setBrightness(255, 255, 255);
}

}  // namespace qx
