// Text of the save and replay lists: the second small font, laid out like
// the big text, and the list cursor.
#pragma once

namespace qx {

// Character i centred at upright (x + 16 i + 8, y + 10).
void drawListText(int x, int y, const char* text);
// The cursor picture with its top-left corner at a canvas position.
void drawListCursor(int canvasX, int canvasY);

}  // namespace qx
