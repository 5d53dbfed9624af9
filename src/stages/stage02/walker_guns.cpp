// The walker's nose weapons: the two opening guns (part kind 25) that open
// for a volley of eight and shut again, and the twin-barrelled front gun
// (part kind 26) that tracks the ship between its bursts.
#include <cstdint>
#include <initializer_list>

#include "core/angles.hpp"
#include "combat/balance.hpp"
#include "combat/bullets.hpp"
#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "enemies/kinds_common.hpp"
#include "stages/stage02/walker.hpp"
#include "world/effects.hpp"

namespace qx::stage02 {

namespace {

// Runs the walker's two nose gun parts through a state switch. State 1 sets the margin, toughness
// and a single hit circle, state 2 runs the gun, state 3 blows it into its wreck cell and state 4
// rides along with the parent. A burst starts only when the fire timer trips, no burst is running
// and the part is on screen. The opening gun animates open, fires and shuts, while the front gun
// tracks the ship only between bursts.
constexpr int16_t kBulletMargin = 64;

// Opening guns.
constexpr double kOpeningMargin = 32;
constexpr int32_t kOpeningSize = 480;
constexpr int16_t kOpeningRadius = 23, kOpeningCircleX = -14;
constexpr int16_t kOpeningPeriod = 128, kOpeningPhase = 0;
constexpr int32_t kOpeningLevel = 100;
constexpr int32_t kOpeningShut = 0, kOpeningOpen = 4, kOpeningWreck = 5;
constexpr int32_t kOpeningBullet = 12;
constexpr double kOpeningSpeed = 3.3, kOpeningMuzzleBack = 8, kOpeningAngle = 512;
constexpr int32_t kOpeningVolley = 8;

// Front gun.
constexpr double kFrontMargin = 32;
constexpr int32_t kFrontSize = 1280;
constexpr int16_t kFrontRadius = 24;
constexpr int16_t kFrontPeriod = 128, kFrontPhase = 64;
constexpr int32_t kFrontLevel = 100;
constexpr int32_t kFrontEvery = 6;  // base of the rank-scaled shot interval
constexpr int32_t kFrontPairs = 6;
constexpr int32_t kFrontBullet = 13;
constexpr double kFrontSpeed = 2.9, kFrontMuzzle = 19, kFrontBarrel = 8;
constexpr double kFrontTurn = 4.8;
constexpr int32_t kFrontWreck = 1;

void setOneCircle(EnemyPartRecord& p, int16_t radius, int16_t forward) {
  p.hitRadius[0] = radius;
  p.hitOffsetX[0] = forward;
  p.hitOffsetY[0] = 0;
}

void blowUpInPlace(EnemyPartRecord& p, int32_t wreckCell) {
  spawnExplosionSmall(p.x, p.y, kEffectLayerLow, true, true);
  followParent(p);
  p.cell = wreckCell;
  p.state = kEnemyWreck;
}

void runOpeningGun(EnemyPartRecord& p) {
  followParent(p);
  if (partFireTimer(p, kOpeningPeriod, kOpeningPhase, kOpeningLevel, p.rankAtSpawn) && p.burst == 0 &&
      !isOffScreen(8, p.x, p.y)) {
    // burst doubles as a frame count from 1; aux32[0] counts frames and aux32[1] shots, both
    // restarted for each new burst.
    p.burst = 1;
    p.aux32[0] = 0;
    p.aux32[1] = 0;
  }
  if (p.burst == 0) {
    p.aux32[0] += 1;
    // While idle the cell closes one step every third frame, so a fully open gun (cell 4) is shut
    // again after 12 frames.
    if (p.aux32[0] % 3 == 0 && p.cell > kOpeningShut) p.cell -= 1;
  } else {
    p.burst += 1;
    // burst is already 2 on the first burst frame, so from shut the cell opens at burst 3, 6, 9
    // and 12.
    if (p.burst % 3 == 0 && p.cell < kOpeningOpen) p.cell += 1;
    if (p.cell == kOpeningOpen) {
      p.aux32[0] += 1;
      // Shots come at open-frame counts 12, 18, … 54: the first waits out more than 8 frames, then
      // one follows every 6.
      if (p.aux32[0] > 8 && p.aux32[0] % 6 == 0) {
        spawnBullet(kOpeningBullet, kBulletMargin, p.x - kOpeningMuzzleBack, p.y, kOpeningSpeed, kOpeningAngle);
        p.aux32[1] += 1;
      }
      // The eighth shot ends the burst; resetting aux32[0] lets the idle branch count its closing
      // steps from zero.
      if (p.aux32[1] >= kOpeningVolley) {
        p.burst = 0;
        p.aux32[0] = 0;
        p.aux32[1] = 0;
      }
    }
  }
  // Only a gun whose cell is past shut can be hit, and then only by shots.
  p.hitMode = p.cell > kOpeningShut ? kHitShotsOnly : kHitNone;
}

void runFrontGun(EnemyPartRecord& p) {
  followParent(p);
  // The aim is read every frame but steers only between bursts, so a burst fires along the angle
  // held when it began.
  const int16_t aim = aimAtShip(p.x, p.y);
  if (partFireTimer(p, kFrontPeriod, kFrontPhase, kFrontLevel, p.rankAtSpawn) && p.burst == 0 &&
      !isOffScreen(8, p.x, p.y)) {
    p.burst = 1;
    p.aux32[0] = 0;
  }
  if (p.burst == 0) {
    p.baseAngle = turnToward(aim, p.baseAngle, kFrontTurn);
  } else {
    p.burst += 1;
    // The interval depends on the spawn rank; if it returned 6, pairs would fire at burst 6, 12, …
    // 36 and the sixth pair would end the burst.
    const int32_t every = fireInterval(kFrontEvery, kBalanceTwo, static_cast<int16_t>(p.rankAtSpawn));
    if (p.burst % every == 0) {
      p.aux32[0] += 1;
      for (double side : {-kFrontBarrel, kFrontBarrel})
        spawnBullet(kFrontBullet, kBulletMargin, muzzleX(p, kFrontMuzzle, side, p.baseAngle),
                    muzzleY(p, kFrontMuzzle, side, p.baseAngle), kFrontSpeed, p.baseAngle);
      if (p.aux32[0] >= kFrontPairs) p.burst = 0;
    }
  }
  p.angle = keepInTurn(p.baseAngle);
}

}  // namespace

void updateWalkerOpeningGun(EnemyPartRecord& p) {
  switch (p.state) {
    case 1:
      p.state = 2;
      p.margin = kOpeningMargin;
      setPartToughness(p, kOpeningSize, p.rankAtSpawn);
      setOneCircle(p, kOpeningRadius, kOpeningCircleX);
      p.hitMode = kHitShotsOnly;
      break;
    case 2: runOpeningGun(p); break;
    case 3: blowUpInPlace(p, kOpeningWreck); break;
    case 4: followParent(p); break;
    default: break;
  }
}

void updateWalkerFrontGun(EnemyPartRecord& p) {
  switch (p.state) {
    case 1:
      p.state = 2;
      p.margin = kFrontMargin;
      setPartToughness(p, kFrontSize, p.rankAtSpawn);
      setOneCircle(p, kFrontRadius, 0);
      p.hitMode = kHitShotsOnly;
      break;
    case 2: runFrontGun(p); break;
    case 3: blowUpInPlace(p, kFrontWreck); break;
    case 4: followParent(p); break;
    default: break;
  }
}

}  // namespace qx::stage02
