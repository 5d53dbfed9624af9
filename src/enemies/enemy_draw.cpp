/*
 * Draws enemies, their parts and their shadows. An enemy's lower parts go first, then its body,
 * then its upper parts, so the layers stack in that order. Each visible image is drawn in its
 * record style and then, while its flash counter runs, drawn again additively, tinted redder as
 * hit points fall. Flash counters fade by 16 each frame the image is drawn, and onScreen flags are
 * cleared and set again here. Shadows use the same visibility test as the drawing, shifted left
 * and down by shadowOffset, with the scale capped.
 */
#include "enemies/enemy_draw.hpp"

#include <algorithm>

#include "core/angles.hpp"
#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "platform/platform.hpp"
#include "media/asset_tables.hpp"
#include "world/backgrounds.hpp"
#include "world/render.hpp"
#include "world/scroll.hpp"

namespace qx {

namespace {

constexpr int kCells = 16;
constexpr int16_t kFlashStep = 16;

// Kinds or cells out of range give handle 0, which the flash paths skip.
Handle enemyImage(int32_t kind, int32_t cell) {
  if (kind < 0 || kind >= kEnemyKinds || cell < 0 || cell >= kCells) return 0;
  return gImages.enemy[kind][cell];
}

Handle partImage(int32_t kind, int32_t cell) {
  if (kind < 0 || kind >= kPartKinds || cell < 0 || cell >= kCells) return 0;
  return gImages.part[kind][cell];
}

// A flash of 40 fades to 24, then to 8, then to 0.
int16_t fadeFlash(int16_t f) { return f > kFlashStep ? static_cast<int16_t>(f - kFlashStep) : 0; }

// Redder as the hit points run out.
int tint(int32_t hp, int32_t maxHp) {
  if (maxHp < 1) return 255;
  const int64_t t = static_cast<int64_t>(hp) * 255 / maxHp;
  return static_cast<int>(std::clamp<int64_t>(t, 0, 255));
}

// The flash alpha is the flash counter itself, and blend and brightness are reset afterwards so
// that later draws are unaffected.
void drawFlash(double x, double y, Handle h, double scale, int32_t angle, bool mirror, int alpha,
               int t) {
  PlatformLayer& kit = platform();
  kit.setBlend(Blend::Add, alpha);
  kit.setBrightness(255, t, t);
  drawCentred(x, y, h, scale, angle, mirror);
  kit.setBlend(Blend::None, 255);
  kit.setBrightness(255, 255, 255);
}

RecordStyle styleOf(int16_t blendMode, int16_t alpha, int32_t brightness) {
  RecordStyle s;
  s.blendMode = blendMode;
  s.alpha = alpha;
  s.brightness = brightness;
  return s;
}

bool validSlot(int16_t s) { return s >= 0 && s < kPartSlots; }

template <typename Fn>
void eachPart(const int16_t* list, int16_t count, int limit, Fn&& fn) {
  // Stops at the slot array's size even when count is larger, and skips invalid slot numbers.
  for (int i = 0; i < count && i < limit; ++i)
    if (validSlot(list[i])) fn(partAt(list[i]));
}

// What the draw and the shadow of a part both ask of it; the combined
// scale, or 0 when it is not shown.
double partShownScale(const EnemyPartRecord& p, const EnemyRecord& lister) {
  // A part is hidden before state 2, or while the part it is anchored to is below state 2.
  if (p.state < 2 || (p.anchor && p.anchor->state < 2)) return 0.0;
  // A part whose parent is a different enemy is drawn only from its parent's list.
  if (p.parent && p.parent->slot != lister.slot) return 0.0;
  if (p.visible != 1 || p.cell < 0) return 0.0;
  const EnemyRecord& owner = p.parent ? *p.parent : lister;
  // Both scales are percentages: part 50 and owner 200 give 1.0.
  const double s = p.scale / 100.0 * owner.scale / 100.0;
  return s > 0.0 ? s : 0.0;
}

void partShadow(const EnemyPartRecord& p, const EnemyRecord& e) {
  const double s = partShownScale(p, e);
  // A negative shadowOffset means the part casts no shadow.
  if (s <= 0.0 || p.shadowOffset < 0) return;
  const double h = p.shadowOffset;
  if (!onScreen(p.x - h, p.y + h, truncInt(p.margin))) return;
  drawCentred(p.x - h, p.y + h, partImage(p.kind, p.cell), std::min(s, p.shadowScale),
              truncInt(p.angle), p.mirror != 0);
}

}  // namespace

void drawEnemyPart(EnemyPartRecord& p, const EnemyRecord& lister) {
  const double s = partShownScale(p, lister);
  if (s <= 0.0) return;
  if (!onScreen(p.x, p.y, truncInt(p.margin))) return;
  const EnemyRecord& owner = p.parent ? *p.parent : lister;
  // The flash fades only for a part that passed the visibility and screen checks.
  p.flash = fadeFlash(p.flash);
  p.onScreen = 1;
  const int32_t angle = truncInt(p.angle);
  const bool mirror = p.mirror != 0;
  const RecordStyle style = styleOf(p.blendMode, p.blendAlpha, p.brightness);
  beginRecordStyle(style);
  if (p.overlayCell >= 0 && p.overlayCell < kCells) {
    const int16_t a = angleIndexOf(p.angle);
    // The overlay sits at offsets scaled by s and rotated by the part's angle, then is pulled back
    // along the heading by overlayRecoil.
    const double ox = polarX(p.x, p.overlayOffsetX * s, p.overlayOffsetY * s, p.angle) -
                      p.overlayRecoil * CosineTable[a];
    const double oy = polarY(p.y, p.overlayOffsetX * s, p.overlayOffsetY * s, p.angle) -
                      p.overlayRecoil * SineTable[a];
    drawCentred(ox, oy, partImage(p.kind, p.overlayCell), s, angle, mirror);
  }
  const Handle h = partImage(p.kind, p.cell);
  drawCentred(p.x, p.y, h, s, angle, mirror);
  endRecordStyle(style);
  // The owner's flash wins over the part's own.
  const int16_t flash = owner.flash > 0 ? owner.flash : p.flash;
  if (p.blendMode == 0 && flash > 0 && h != 0) {
    // The part's own hit points set the tint only if it takes damage itself from shots and has a
    // maximum; otherwise the owner's do.
    const bool own = p.ownDamage >= 1 && (p.hitMode == kHitBoth || p.hitMode == kHitShotsOnly) &&
                     p.maxHp > 0;
    drawFlash(p.x, p.y, h, s, angle, mirror, flash,
              own ? tint(p.hp, p.maxHp) : tint(owner.hp, owner.maxHp));
  }
}

void drawEnemy(EnemyRecord& e) {
  if (e.state < 2) return;
  const double s = e.scale / 100.0;
  if (s <= 0.0) return;
  // Cleared each frame; set again only if the body is drawn, although parts set their own flags.
  e.onScreen = 0;
  e.flash = fadeFlash(e.flash);
  eachPart(e.lowerParts, e.lowerPartCount, kLowerPartSlots,
           [&](EnemyPartRecord& p) { drawEnemyPart(p, e); });
  if (onScreen(e.x, e.y, e.drawMargin) && e.cell >= 0) {
    e.onScreen = 1;
    const RecordStyle style = styleOf(e.blendMode, e.blendAlpha, e.brightness);
    beginRecordStyle(style);
    const Handle h = enemyImage(e.kind, e.cell);
    drawCentred(e.x, e.y, h, s, e.angle);
    endRecordStyle(style);
    if (e.flash > 0 && e.blendMode == 0 && h != 0)
      drawFlash(e.x, e.y, h, s, e.angle, false, e.flash, tint(e.hp, e.maxHp));
  }
  eachPart(e.upperParts, e.upperPartCount, kUpperPartSlots,
           [&](EnemyPartRecord& p) { drawEnemyPart(p, e); });
}

void drawEnemyShadow(int slot, int pass) {
  (void)pass;
  if (slot < 0 || slot >= kEnemySlots) return;
  const EnemyRecord& e = enemyAt(slot);
  if (e.state < 2 || e.shadowOffset < 0) return;
  const double s = e.scale / 100.0;
  if (s <= 0.0) return;
  const bool high = e.airShadow == 1;
  // High shadows are skipped entirely when their alpha is below 1; otherwise the level is raised
  // for this enemy and restored at the end.
  if (high && gShadows.highAlpha < 1) return;
    if (high) setShadowLevel(gShadows.highAlpha);
  eachPart(e.lowerParts, e.lowerPartCount, kLowerPartSlots,
           [&](EnemyPartRecord& p) { partShadow(p, e); });
  const double h = e.shadowOffset;
  if (e.cell >= 0 && onScreen(e.x - h, e.y + h, e.drawMargin))
    drawCentred(e.x - h, e.y + h, enemyImage(e.kind, e.cell), std::min(s, e.shadowScale), e.angle);
  eachPart(e.upperParts, e.upperPartCount, kUpperPartSlots,
           [&](EnemyPartRecord& p) { partShadow(p, e); });
  if (high) setShadowLevel(kShadowStrength);
}

}  // namespace qx
