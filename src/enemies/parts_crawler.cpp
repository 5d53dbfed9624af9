// Crawler parts: walking leg pieces, the body gun with its side gun (part
// kind 6), and the large crawler's turrets and hatch guns (part kind 7).
#include <cmath>
#include <cstdint>

#include "core/angles.hpp"
#include "combat/balance.hpp"
#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "enemies/ground_marks.hpp"
#include "enemies/kinds_common.hpp"
#include "world/effects.hpp"
#include "world/scroll.hpp"

namespace qx {

namespace {

struct Gait {
  int16_t legs, swing;
  double pace, follow;
};
constexpr Gait kFourLegs{4, 80, 5.6, 2.8};
constexpr Gait kSixLegs{6, 48, 4.5, 2.25};
constexpr double kLegMargin = 48, kGunMargin = 96, kTurretMargin = 32;
constexpr int32_t kFootCell = 3;
constexpr double kTurn = 4.8;

// Part kind 6 body gun: two streams that start square to its facing and
// close in on it.
constexpr int32_t kBodyShut = 4, kBodyOpen = 7, kSideGun = 8;
constexpr double kBodyForward = 16, kBodySide = 25, kHalfSpread = 256;
constexpr int32_t kSideGunEvery = 8, kSideGunCycle = 12;

// Part kind 7.
constexpr int32_t kLargeTurret = 4, kLargeHatchShut = 5, kLargeHatchOpen = 9, kLargeWreck = 10;

// For the crawler, cells 0 to 3 and 9 and up are legs, and 4 to 8 are guns; for the large crawler,
// cells 0 to 3 and 11 and up are legs, and 4 to 10 are guns and wrecks.
bool isLegCell(int32_t cell, int32_t firstNonLeg, int32_t firstLegAgain) {
  return cell < firstNonLeg || cell >= firstLegAgain;
}

void runLeg(EnemyPartRecord& p, const Gait& g) {
  // The margin is set on state 1, but the state itself is left for walkLeg to move on.
  if (p.state == 1) p.margin = kLegMargin;
  walkLeg(p, g.legs, g.swing, g.pace, g.follow);
  // In state 0, every frame with a cell of 1 or more leaves a ground mark; the foot cell also adds
  // a small explosion.
  if (p.state == 0 && p.cell >= 1) {
    if (p.cell == kFootCell) spawnExplosionSmall(p.x, p.y, kEffectLayerMid, false, false);
    spawnGroundMark(0, p.x, p.y);
  }
}

void runBodyGun(EnemyPartRecord& p) {
  followParent(p);
  // The two muzzles sit 16 ahead and 25 to either side of the facing.
  const double lx = muzzleX(p, kBodyForward, -kBodySide, p.angle), ly = muzzleY(p, kBodyForward, -kBodySide, p.angle);
  const double rx = muzzleX(p, kBodyForward, kBodySide, p.angle), ry = muzzleY(p, kBodyForward, kBodySide, p.angle);
  const int16_t a = aimAtShip(p.x, p.y);
  // A stream only starts when both muzzles are on screen and no burst is running.
  if (partFireTimer(p, 96, 32, 75, p.rankAtSpawn) && !isOffScreen(8, lx, ly) && !isOffScreen(8, rx, ry) &&
      p.burst == 0) {
    p.burst = 1;
    // The spread starts at 256 each side; the flame code's whole turn is 1024, so each stream
    // starts square to the facing.
    p.auxF[0] = kHalfSpread;
    p.aux32[0] = 0;
  }
  if (p.burst >= 1) {
    p.aux32[0] += 1;
    if (p.aux32[0] % 3 == 0 && p.cell < kBodyOpen) p.cell += 1;
    // burst stays at 1 until the hatch is fully open, so the first pair goes on the first open
    // frame.
    if (p.cell != kBodyOpen) return;
    const int16_t rank = static_cast<int16_t>(p.rankAtSpawn);
    const int32_t every = fireInterval(8, 100, rank);
    // The every > 0 test keeps the modulo from dividing by zero.
    if (every > 0 && (p.burst - 1) % every == 0) {
      fireBullet(12, lx, ly, 3.1, p.angle - p.auxF[0]);
      fireBullet(12, rx, ry, 3.1, p.angle + p.auxF[0]);
      // The pair fired at spread 0 flies along the facing and is the last; -1 plus the increment
      // below leaves burst at 0.
      if (p.auxF[0] <= 0) p.burst = -1;
    }
    p.auxF[0] = turnToward(0, p.auxF[0], scaledRate(3.2, 0, rank));
    p.burst += 1;
    return;
  }
  // The facing only turns toward the ship while the gun is idle, so it holds its aim for the whole
  // stream.
  if (p.age % 3 == 0 && p.cell > kBodyShut) p.cell -= 1;
  p.angle = turnToward(a, p.angle, kTurn);
}

void runSideGun(EnemyPartRecord& p) {
  followAnchor(p);
  applyRecoil(p);
  if (p.anchor != nullptr) p.angle = p.anchor->angle;
  // The side gun fires only while its anchor's burst is positive, which is the case during the
  // body gun's stream.
  if (p.anchor != nullptr && p.anchor->burst > 0) {
    p.burst += 1;
    if (p.burst % kSideGunEvery == 0) {
      fireBullet(13, muzzleX(p, 16, -10, p.angle), muzzleY(p, 16, -10, p.angle), 3.6, p.angle);
      fireBullet(13, muzzleX(p, 16, 10, p.angle), muzzleY(p, 16, 10, p.angle), 3.6, p.angle);
      p.recoil = 16.0;
    }
    // A pair at count 8, then a reset at 12, gives one pair every 12 frames of the anchor's
    // stream.
    if (p.burst >= kSideGunCycle) p.burst = 0;
  } else {
    p.burst = 0;
  }
}

void runLargeTurret(EnemyPartRecord& p) {
  followParent(p);
  applyRecoil(p);
  const double mx = muzzleX(p, 25, 0, p.angle), my = muzzleY(p, 25, 0, p.angle);
  // The turret also waits until it is at x -80 or more.
  if (partFireTimer(p, 80, 60, 75, p.rankAtSpawn) && p.x >= -80 && !isOffScreen(8, mx, my) && p.burst == 0) {
    p.burst = 1;
    p.aux32[0] = 0;
  }
  if (p.burst >= 1) {
    p.burst += 1;
    if (p.burst % 6 == 0) {
      p.aux32[0] += 1;
      fireBullet(13, muzzleX(p, 25, -14, p.angle), muzzleY(p, 25, -14, p.angle), 4.2, p.angle);
      fireBullet(13, muzzleX(p, 25, 14, p.angle), muzzleY(p, 25, 14, p.angle), 4.2, p.angle);
      p.recoil = 4.0;
      // Six pairs, six frames apart; the early return keeps the turret from turning during them.
      if (p.aux32[0] >= 6) p.burst = 0;
    }
    return;
  }
  p.angle = turnToward(aimAtShip(p.x, p.y), p.angle, kTurn);
}

void runLargeHatch(EnemyPartRecord& p) {
  followParent(p);
  // Each tag gets its own phase: 16 for tag 0, 32 for tag 1, and so on.
  if (partFireTimer(p, 80, static_cast<int16_t>(16 * (p.tag + 1)), 100, p.rankAtSpawn) && p.burst == 0) {
    p.burst = 1;
    p.aux32[0] = 0;
    p.aux32[1] = 0;
    p.auxF[0] = 0;
  }
  if (p.burst == 0) {
    p.aux32[0] += 1;
    if (p.cell > kLargeHatchShut && p.aux32[0] % 3 == 0) p.cell -= 1;
    return;
  }
  p.burst += 1;
  if (p.burst % 3 == 0 && p.cell < kLargeHatchOpen) {
    p.cell += 1;
    // On opening, the spread is set from the tag: 0 for tag 0 and 32 for tag 1.
    if (p.cell == kLargeHatchOpen) p.auxF[0] = 32.0 * p.tag;
  }
  if (p.cell != kLargeHatchOpen) return;
  p.aux32[0] += 1;
  if (p.aux32[0] % 7 != 0) return;
  if (!isOffScreen(8, p.x, p.y)) {
    // The pair leaves 7 above and 7 below the hatch, mirrored about angle 512 by the spread.
    fireBullet(4, p.x, p.y - 7, 3.5, p.auxF[0] + 512);
    fireBullet(4, p.x, p.y + 7, 3.5, 512 - p.auxF[0]);
  }
  p.aux32[1] += 1;
  // Four pairs, seven frames apart, then the hatch shuts.
  if (p.aux32[1] >= 4) {
    p.burst = 0;
    p.aux32[0] = 0;
    p.aux32[1] = 0;
  }
}

}  // namespace

void updateCrawlerPart(EnemyPartRecord& p) {
  if (isLegCell(p.cell, kBodyShut, 9)) {
    runLeg(p, kFourLegs);
    return;
  }
  if (!partIsActive(p, kGunMargin, noPartSetUp, freePart)) return;
  if (p.cell == kSideGun) {
    runSideGun(p);
  } else {
    runBodyGun(p);
  }
}

void updateLargeCrawlerPart(EnemyPartRecord& p) {
  if (isLegCell(p.cell, kLargeTurret, 11)) {
    runLeg(p, kSixLegs);
    return;
  }
  if (p.state == 1) {
    p.state = 2;
    p.margin = kTurretMargin;
    return;
  }
  if (p.state >= 3) {
    // A wreck that rides with the ground until the crawler goes.
    p.x += gScroll.speed;
    p.cell = kLargeWreck;
    return;
  }
  if (p.cell == kLargeTurret) {
    runLargeTurret(p);
  } else {
    runLargeHatch(p);
  }
}

}  // namespace qx
