// Text of the save and replay lists: the second small font, laid out like
// the big text, and the list cursor.
#pragma once

namespace qx {

// Character i centred at upright (x + 16 i + 8, y + 10).
void drawListText(int x, int y, const char* text);
// The cursor picture with its top-left corner at a canvas position.
void drawListCursor(int canvasX, int canvasY);
// A dim bar behind the selected row, from upright y top, height rows high,
// across the list's width.
void drawListRowBar(int top, int height);
// A list's own remark (an empty row, an empty list) in the small font, dimmer
// than the entries.
void drawListNote(int x, int y, const char* text);

}  // namespace qx
