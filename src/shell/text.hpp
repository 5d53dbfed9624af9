// Bitmap-font text, laid out in upright coordinates and drawn turned onto
// the canvas.
#pragma once

#include <cstdint>

namespace qx {

// Rows of gImages.font, in the order the common set loads them.
enum FontIndex : int { kFontBigHighlighted = 0, kFontSmall = 1, kFontBigNormal = 2, kFontSmall2 = 3 };

void drawText(int x, int y, const char* text, bool highlighted);
void drawSmallText(int x, int y, const char* text);
void drawNumber(int x, int y, int32_t value, int width, bool highlighted);
void drawSmallNumber(int x, int y, int32_t value, int width);
// A screen's heading: the normal big font over a rule, so it never reads as
// a selected item.
void drawHeading(int x, int y, const char* text);
// Big text at reduced brightness: an item that cannot be chosen now.
void drawUnavailableText(int x, int y, const char* text);

// Cell of a character, or -1 when it is skipped (but still takes its place).
int glyphCell(unsigned char c);

}  // namespace qx
