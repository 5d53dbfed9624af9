/*
 * Starts a cloud cover and runs its sheets. startCloudCover attaches one upper part per kSheets
 * entry. Each sheet then follows the cover through followParent and takes the cover's aux16a,
 * clamped to 0..255, as its blend alpha.
 */
#include "stages/families/cloud_cover.hpp"

#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"

namespace qx {

namespace {

constexpr int16_t kEverywhere = -1;
constexpr int32_t kSheetKind = 34;
constexpr int16_t kAlphaBlend = 2;
constexpr double kSheetMargin = 320;

// Values: 0 the centre sheet, 1 the banks, 2 the side sheets, 3 the
// overlay over the centre (made last, so drawn on top).
struct SheetPlace {
  int32_t value;
  double forward, side;
};
constexpr SheetPlace kSheets[] = {
    {0, 0, 0},       {1, 160, -144},  {1, 160, 144}, {1, -160, -144}, {1, -160, 144},
    {1, 480, -144},  {1, 480, 144},   {2, 320, 0},   {2, -320, 0},    {3, 0, 0},
};

}  // namespace

bool startCloudCover(EnemyRecord& e) {
  e.state = kEnemyActive;
  e.hitMode = kHitNone;
  e.shadowOffset = -1;
  e.drawMargin = kEverywhere;
  e.cullMargin = kEverywhere;
  e.cell = -1;
  e.aux16a = kCloudCoverOpaque;
  int16_t tag = 0;
  for (const SheetPlace& s : kSheets) {
    attachUpperPart(tag++, kSheetKind, 0, &e, nullptr, s.value, s.forward, s.side);
    // A failed attach ends the start at once; the sheets attached before it stay attached.
    if (e.state != kEnemyActive) return false;
  }
  return true;
}

void updateCloudSheet(EnemyPartRecord& p) {
  if (p.state == 1) {
    p.state = 2;
    p.margin = kSheetMargin;
    p.hitMode = kHitNone;
    p.blendMode = kAlphaBlend;
    p.angle = 0;
  }
  if (p.state != 2) return;
  // A sheet whose cover is gone or no longer active frees itself.
  if (!p.parent || p.parent->state != kEnemyActive) {
    p.state = 0;
    return;
  }
  followParent(p);
  const int16_t a = p.parent->aux16a;
  p.blendAlpha = a < 0 ? 0 : a > 255 ? 255 : a;
}

}  // namespace qx
