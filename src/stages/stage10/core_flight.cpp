// The core's flight (kind 31 with three part-26 pieces): the moment the core
// tears loose from the wrecked base. A white flash, a red glow fading over
// the view, and the core itself streaking forward on its own fire while
// the advance starts again at a run; once it is out of sight ahead it
// comes back as the flying core.
#include <cstdint>

#include "core/angles.hpp"
#include "core/game_state.hpp"
#include "enemies/enemy_helpers.hpp"
#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "enemies/kinds_common.hpp"
#include "media/audio.hpp"
#include "stages/stage10/boss.hpp"
#include "stages/stage10/stage10.hpp"
#include "world/effects.hpp"
#include "world/scroll.hpp"

namespace qx::stage10 {

namespace {

constexpr int32_t kPieceKind = 26;
enum PieceValue : int32_t { kEscapingCore = 9, kRedGlow = 10, kWhiteFlash = 11 };
// Cells of part row 26.
enum PieceCell : int32_t { kCellClamp = 0, kCellCoreFly = 1, kCellFire = 2, kCellRed = 3, kCellWhite = 4 };
constexpr int32_t kEscapeSize = 240;
constexpr double kEscapeAccel = 0.12, kEscapeGone = 470.0, kComeBackX = 470.0;
constexpr double kChaseSpeed = -4.0, kAfterSpeed = -2.0;
constexpr int32_t kSpitEvery = 9;
constexpr int32_t kSpitRound = 12;
constexpr double kSpitSpeed = 1.8;
constexpr double kFlashScale = 2400.0;
constexpr int16_t kRedAlpha = 180, kRedFade = 4, kWhiteFade = 10;

void endPiece(EnemyPartRecord& p) {
  p.state = 0;
}

// The escaping core: shootable for a bonus (S 240), spitting rounds behind
// it, setting the pace of the chase; out of sight, it sends the flying
// core back.
void escapingCore(EnemyPartRecord& p) {
  const int32_t t = p.age;
  p.auxF[0] += kEscapeAccel;
  p.x += p.auxF[0];
  p.y = approachF(p.y, 2.0, viewCentreY());
  p.angle = 0;
  if (t % kSpitEvery == 0 && !isOffScreen(0, p.x, p.y)) fireBullet(kSpitRound, p.x, p.y, kSpitSpeed, 512);
  if (p.x > kEscapeGone || p.state == 3) {
    if (p.state == 3) spawnExplosionMedium(p.x, p.y, kEffectLayerTop, true, false);
    gScroll.targetSpeed = kAfterSpeed;
    spawnEnemy(kCodeFlyingCore, 0, kComeBackX, viewCentreY(), 512, 0, 0, 0, 0, 0, nullptr);
    requestSound(kSoundDrive);
    p.parent->aux32[0] = 1;  // the flight is over
    endPiece(p);
  }
}

void flash(EnemyPartRecord& p, int16_t fade) {
  p.x = 0.0;
  p.y = viewCentreY();
  p.blendAlpha = static_cast<int16_t>(approachInt(p.blendAlpha, fade, 0));
  if (p.blendAlpha == 0) endPiece(p);
}

}  // namespace

void updateCoreFlight(EnemyRecord& e) {
  if (e.state == kEnemyNew) {
    e.state = kEnemyActive;
    e.hitMode = kHitNone;
    e.drawMargin = -1;
    e.cullMargin = -1;
    e.cell = -1;
    e.x = 0.0;
    e.y = 0.0;
    e.aux32[0] = 0;
    for (int32_t v : {kEscapingCore, kRedGlow, kWhiteFlash})
      attachUpperPart(static_cast<int16_t>(v - kEscapingCore), kPieceKind, 0, &e, nullptr, v, 0, 0);
    return;
  }
  if (e.state == kEnemyActive && e.aux32[0] == 1) {
    bool any = false;
    for (int16_t i = 0; i < 3; ++i)
      if (upperPiece(e, i)) any = true;
    if (!any) e.state = kEnemyFree;
  }
}

void updateCoreFlightPiece(EnemyPartRecord& p) {
  if (p.state == 1) {
    p.state = 2;
    p.margin = -1;
    p.aux32[1] = p.cell;
    p.age = 0;
    if (p.cell == kEscapingCore) {
      p.cell = kCellCoreFly;
      setPartToughness(p, kEscapeSize, p.rankAtSpawn);
      p.hitRadius[0] = 30;
      p.ownDamage = 1;
      p.hitMode = kHitShotsOnly;
      p.auxF[0] = 0.0;
      p.x = p.parent->auxF[0];
      p.y = viewCentreY();
      gScroll.speed = -1.0;
      gScroll.targetSpeed = kChaseSpeed;
    } else {
      p.hitMode = kHitNone;
      p.blendMode = 1;
      p.scale = kFlashScale;
      p.cell = p.cell == kRedGlow ? kCellRed : kCellWhite;
      p.blendAlpha = p.cell == kCellRed ? kRedAlpha : 255;
    }
    return;
  }
  if (!p.parent || p.parent->state != kEnemyActive) {
    p.state = 0;
    return;
  }
  if (p.state != 2 && p.state != 3) return;
  switch (p.aux32[1]) {
    case kEscapingCore: escapingCore(p); break;
    case kRedGlow: flash(p, kRedFade); break;
    default: flash(p, kWhiteFade); break;
  }
}

}  // namespace qx::stage10
