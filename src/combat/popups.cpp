/*
 * Runs 24 fixed popup slots. spawnPopup fills the first free slot in state 1, and updatePopups
 * promotes it to shown on its next step, toggles its blink every third frame, and clears it once
 * its counter passes 160. Each live plate is drawn in the same pass. The blink bit picks one of
 * two images per kind, and drawPopups draws without stepping.
 */
#include "combat/popups.hpp"

#include <cstring>

#include "core/angles.hpp"
#include "media/asset_tables.hpp"
#include "core/digest.hpp"
#include "world/render.hpp"

namespace qx {

namespace {

constexpr int kPopupKinds = 7;
constexpr int16_t kLevelMargin = 48;
constexpr int16_t kPointsMargin = 56;
constexpr int32_t kShownFrames = 160;
constexpr int32_t kCounterWrap = 65535;
constexpr int32_t kBlinkPeriod = 3;

void drawPopup(const InfoPopup& p) {
  if (p.state != 2 || p.kind < 0 || p.kind >= kPopupKinds) return;
  if (isOutside(p.x, p.y, p.margin, p.margin)) return;
  drawCentredPlain(p.x, p.y, gImages.infoPlate[p.kind][p.blink & 1]);
}

}  // namespace

InfoPopup gPopups[kPopupSlots];

void spawnPopup(int16_t kind, double x, double y) {
  if (kind < 0) return;
  for (InfoPopup& p : gPopups) {
    if (p.state != 0) continue;
    std::memset(&p, 0, sizeof p);
    p.state = 1;
    p.kind = kind;
    p.x = x;
    p.y = y;
    return;
  }
}

void updatePopups() {
  for (InfoPopup& p : gPopups) {
    if (p.state != 1 && p.state != 2) continue;
    p.counter = (p.counter + 1) % kCounterWrap;
    if (p.state == 1) {
      p.state = 2;
      // Points plates get cull margin 56 and level plates 48.
      p.margin = p.kind >= kPopupPts5000 ? kPointsMargin : kLevelMargin;
      p.blink = 0;
    } else {
      if (p.counter % kBlinkPeriod == 0) p.blink = static_cast<int16_t>(p.blink ^ 1);
      // The first step sets the counter to 1, so a plate lasts 161 steps.
      if (p.counter > kShownFrames) {
        std::memset(&p, 0, sizeof p);
        continue;
      }
    }
    drawPopup(p);
  }
}

void drawPopups() {
  for (const InfoPopup& p : gPopups) drawPopup(p);
}

void resetPopups() { std::memset(gPopups, 0, sizeof gPopups); }

void digestPopups(Digest& d) {
  for (int i = 0; i < kPopupSlots; ++i) {
    const InfoPopup& p = gPopups[i];
    if (p.state == 0) continue;
    d.value(static_cast<int32_t>(i));
    d.value(p.state);
    d.value(p.counter);
    d.value(p.kind);
    d.value(p.x);
    d.value(p.y);
    d.value(p.margin);
    d.value(p.blink);
  }
}

}  // namespace qx
