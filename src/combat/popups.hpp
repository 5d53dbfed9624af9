// The information popups: level and points plates shown where an item was
// taken. They neither move nor scroll.
#pragma once

#include <cstdint>

namespace qx {

class Digest;

constexpr int kPopupSlots = 24;

// Kinds 0..4: weapon level 1..5; 5: 5000 points; 6: 100 points.
enum PopupKind : int16_t { kPopupLevel1 = 0, kPopupPts5000 = 5, kPopupPts100 = 6 };

struct InfoPopup {
  int32_t state;  // 0 free, 1 new, 2 shown
  int32_t counter;
  int32_t kind;
  double x, y;
  int16_t margin;
  int16_t blink;
};

extern InfoPopup gPopups[kPopupSlots];

// Negative kinds and a full pool show nothing.
void spawnPopup(int16_t kind, double x, double y);
// Steps and draws all slots (the live frame).
void updatePopups();
// Draws only (the paused frame).
void drawPopups();
void resetPopups();
void digestPopups(Digest& d);

}  // namespace qx
