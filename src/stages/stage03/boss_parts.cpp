// The stage-3 crawler's parts (part kinds 24 to 28). They read the body's
// phase and only fire while it is fighting; every gun shows that it is about
// to fire (a lit muzzle, an opening hatch, a glowing turret core) before the
// shot leaves.
#include <cstdint>

#include "combat/balance.hpp"
#include "core/angles.hpp"
#include "enemies/enemy_helpers.hpp"
#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "enemies/kinds_common.hpp"
#include "stages/stage03/boss.hpp"
#include "world/effects.hpp"
#include "world/scroll.hpp"

namespace qx::stage03 {

namespace {

constexpr int32_t kEffectLayerBoss = kEffectLayerTop;

// Part kind 24: armour skirts over the tracks, part of the armoured hull
// (hit areas of a body that takes no shots while they are on) until phase 2
// blows them off, one after another from the nose; then they lie on the
// ground.
constexpr double kSkirtMargin = 64;
constexpr HitCircle kSkirtCircle{30, 0, 0};
constexpr int32_t kSkirtOn = 0, kSkirtFallen = 1;
constexpr int32_t kSkirtFallEvery = 6;  // frames between two skirts going

// Part kind 25: deck guns, each with its own hit points.
constexpr double kGunMargin = 32;
constexpr int32_t kGunSize = 120;
constexpr HitCircle kGunCircle{16, 0, 0};
constexpr int32_t kGunIdle = 0, kGunLit = 1, kGunWreck = 2;
constexpr double kGunTurn = 3.0, kGunMuzzle = 18;
constexpr int32_t kGunLevel = 60;
constexpr int16_t kGunPhaseStep = 9;  // the guns fire in a ripple, not together
constexpr int16_t kGunWarn = 14;
constexpr int32_t kGunBullet = 3;
constexpr double kGunSpeed = 3.0, kGunRecoil = 6;

// Part kind 26: mortar pods and their hatches.
constexpr double kPodMargin = 48;
constexpr HitCircle kPodCircle{22, 0, 0};
constexpr int16_t kPodPhase = 40;
constexpr int32_t kPodLevel = 60;
constexpr int32_t kHatchShutCell = 2, kHatchOpenCells = 3;  // cells 2..5, shut to open
constexpr int16_t kHatchStep = 5;  // frames per hatch cell
constexpr int16_t kPodFireAt = kHatchStep * kHatchOpenCells + 6;
constexpr int16_t kPodDoneAt = kPodFireAt + kHatchStep * kHatchOpenCells;
constexpr int32_t kPodBullet = 6;
constexpr double kPodSpeed = 2.2;
constexpr int32_t kPodSpread = 40;

// Part kind 27: the main turret, its barrels and the glow in its core.
constexpr double kTurretMargin = 96;
constexpr HitCircle kTurretCircle{44, 0, 0};
constexpr double kTurretWake = 3.0, kTurretTrack = 1.6;
enum TurretAttack : int32_t { kNeedles = 0, kRings = 1 };
constexpr int16_t kNeedleCharge = 24, kNeedleEvery = 6, kNeedleShots = 6;
constexpr int32_t kNeedleBullet = 10;
constexpr double kNeedleSpeed = 4.0, kBarrelMuzzle = 44, kBarrelRecoil = 10;
constexpr int16_t kRingCharge = 36, kRingEvery = 14, kRingCount = 3, kRingBullets = 14;
constexpr int32_t kRingBullet = 4;
constexpr double kRingSpeed = 2.4;
constexpr int32_t kGlowCells = 4;  // cells 3..6 of the sheet, dim to bright
constexpr int32_t kGlowFirst = 3;
constexpr int32_t kBarrelIdle = 1, kBarrelFired = 2;

// Part kind 28: tracks, rolled by the ground they cover.
constexpr int16_t kTrackStep = 19;
constexpr double kTrackMargin = 160, kTrackScale = 300;

void setCircle(EnemyPartRecord& p, const HitCircle& c, int16_t ownDamage) {
  p.hitRadius[0] = c.radius;
  p.hitOffsetX[0] = c.forward;
  p.hitOffsetY[0] = c.side;
  p.hitMode = kHitShotsOnly;
  p.ownDamage = ownDamage;
}

double bodyAngle(const EnemyPartRecord& p) { return p.parent ? p.parent->angle : 512.0; }

// A part of a destroyed crawler goes with it (the burnt hull shows it).
bool bodyGone(EnemyPartRecord& p) {
  if (p.parent && (p.parent->state == kEnemyActive)) return false;
  p.state = 0;
  return true;
}

// True for a part in play on a crawler in play. A part that the body's
// fall has marked destroyed (state 3), or whose body has gone, is freed.
bool onLiveBody(EnemyPartRecord& p) {
  if (p.state == 3 || bodyGone(p)) {
    p.state = 0;
    return false;
  }
  return p.state == 2;
}

// --- part kind 24 --------------------------------------------------------------

void updateSkirt(EnemyPartRecord& p) {
  if (p.state == 1) {
    p.state = 2;
    p.margin = kSkirtMargin;
    setCircle(p, kSkirtCircle, 0);
    return;
  }
  if (p.state == 4) {  // fallen: it stays where it dropped
    p.x += gScroll.speed;
    return;
  }
  if (!onLiveBody(p)) return;
  followParent(p);
  p.angle = bodyAngle(p);
  const EnemyRecord& body = *p.parent;
  if (body.aux32[kCrawlerPhaseSlot] < kCrawlerStripped) return;
  if (body.aux32[kCrawlerPhaseSlot] == kCrawlerStripped &&
      body.aux32[kCrawlerPhaseFrameSlot] < kSkirtFallEvery * (p.tag - kSkirtFirst))
    return;
  spawnExplosionSmall(p.x, p.y, kEffectLayerBoss, true, true);
  p.state = 4;
  p.cell = kSkirtFallen;
  p.hitMode = kHitNone;
  p.hitRadius[0] = -1;
}

// --- part kind 25 --------------------------------------------------------------

void updateDeckGun(EnemyPartRecord& p) {
  if (p.state == 1) {
    p.state = 2;
    p.margin = kGunMargin;
    setPartToughness(p, kGunSize, p.rankAtSpawn);
    setCircle(p, kGunCircle, 1);
    p.baseAngle = p.angle = bodyAngle(p);
    return;
  }
  if (p.state == 3) {
    spawnExplosionSmall(p.x, p.y, kEffectLayerBoss, true, true);
    p.state = 4;
    p.cell = kGunWreck;
    p.hitMode = kHitNone;
    return;
  }
  if ((p.state != 2 && p.state != 4) || bodyGone(p)) return;
  followParent(p);
  applyRecoil(p);
  if (p.state == 4) return;
  const CrawlerPhaseRow& row = crawlerPhaseRow(crawlerPhaseOf(p));
  p.baseAngle = turnToward(aimAtShip(p.x, p.y), p.baseAngle, kGunTurn);
  p.angle = p.baseAngle;
  if (!crawlerFighting(p) || row.deckGunPeriod == 0) {
    p.burst = 0;
    p.cell = kGunIdle;
    return;
  }
  const int16_t phase = static_cast<int16_t>((p.tag - kDeckGunFirst) * kGunPhaseStep % row.deckGunPeriod);
  const bool due = partFireTimer(p, row.deckGunPeriod, phase, kGunLevel, p.rankAtSpawn);
  if (p.burst == 0) {
    p.cell = kGunIdle;
    if (due && !isOffScreen(8, p.x, p.y)) p.burst = 1;
    return;
  }
  p.cell = kGunLit;
  if (++p.burst < kGunWarn) return;
  p.burst = 0;
  p.cell = kGunIdle;
  fireBullet(kGunBullet, muzzleX(p, kGunMuzzle, 0, p.baseAngle), muzzleY(p, kGunMuzzle, 0, p.baseAngle), kGunSpeed,
             p.baseAngle);
  p.recoil = kGunRecoil;
}

// --- part kind 26 --------------------------------------------------------------

void podFan(const EnemyPartRecord& p, int16_t shots) {
  const int32_t aim = aimAtShip(p.x, p.y);
  for (int i = 0; i < shots; ++i) {
    const int32_t offset = (2 * i - (shots - 1)) * kPodSpread / 2;
    fireBullet(kPodBullet, p.x, p.y, kPodSpeed, wrapAngle(aim + offset));
  }
}

// burst counts the pod's round: the hatch opens, the fan leaves, it shuts.
void updatePod(EnemyPartRecord& p) {
  if (p.state == 1) {
    p.state = 2;
    p.margin = kPodMargin;
    setCircle(p, kPodCircle, 0);
    return;
  }
  if (!onLiveBody(p)) return;
  followParent(p);
  p.angle = bodyAngle(p);
  const CrawlerPhaseRow& row = crawlerPhaseRow(crawlerPhaseOf(p));
  if (p.burst == 0) {
    if (!crawlerFighting(p) || row.podPeriod == 0) {
      p.phaseTimer = 0;
      return;
    }
    const int16_t phase = static_cast<int16_t>(kPodPhase + (p.tag - kPodFirst) * row.podPeriod / 2);
    if (partFireTimer(p, row.podPeriod, static_cast<int16_t>(phase % row.podPeriod), kPodLevel, p.rankAtSpawn) &&
        !isOffScreen(8, p.x, p.y))
      p.burst = 1;
    return;
  }
  p.burst += 1;
  if (p.burst == kPodFireAt && crawlerFighting(p)) podFan(p, row.podShots);
  if (p.burst >= kPodDoneAt) p.burst = 0;
}

// A pod can be hurt only while its hatch stands open.
void exposePod(EnemyPartRecord& p) {
  const bool open = p.burst > kHatchStep && p.burst < kPodDoneAt - kHatchStep;
  p.hitMode = open ? kHitShotsOnly : kHitNone;
}

// Shows its pod's round: opening up to the shot, then closing.
void updateHatch(EnemyPartRecord& p) {
  if (p.state == 1) {
    p.state = 2;
    p.margin = kPodMargin;
    return;
  }
  if (!onLiveBody(p)) return;
  followAnchor(p);
  const EnemyPartRecord* pod = p.anchor;
  if (pod == nullptr || pod->state != 2) {
    p.state = 0;
    return;
  }
  p.angle = pod->angle;
  const int16_t b = pod->burst;
  int32_t open = 0;
  if (b > 0 && b < kPodFireAt)
    open = b / kHatchStep;
  else if (b >= kPodFireAt)
    open = (kPodDoneAt - b) / kHatchStep;
  if (open > kHatchOpenCells) open = kHatchOpenCells;
  if (open < 0) open = 0;
  p.cell = kHatchShutCell + open;
}

// --- part kind 27 --------------------------------------------------------------

EnemyPartRecord* barrel(const EnemyPartRecord& turret, int16_t index) {
  return turret.parent ? crawlerPiece(*turret.parent, index) : nullptr;
}

void needleShot(EnemyPartRecord& turret, int shot) {
  EnemyPartRecord* b = barrel(turret, shot % 2 == 0 ? kBarrelFirst : kBarrelLast);
  if (b == nullptr) return;
  fireBullet(kNeedleBullet, muzzleX(*b, kBarrelMuzzle, 0, turret.angle), muzzleY(*b, kBarrelMuzzle, 0, turret.angle),
             kNeedleSpeed, turret.angle);
  b->recoil = kBarrelRecoil;
}

void ringShot(const EnemyPartRecord& turret, int ring) {
  const double step = 1024.0 / kRingBullets;
  const double first = turret.angle + (ring % 2) * step / 2;
  for (int i = 0; i < kRingBullets; ++i) fireBullet(kRingBullet, turret.x, turret.y, kRingSpeed, first + i * step);
}

// aux32[0] rest count, aux32[1] the attack under way, burst its frame.
void runTurretAttack(EnemyPartRecord& t, const CrawlerPhaseRow& row) {
  if (t.burst == 0) {
    if (++t.aux32[0] < row.turretRest || isOffScreen(8, t.x, t.y)) return;
    t.aux32[0] = 0;
    t.burst = 1;
    return;
  }
  t.burst += 1;
  if (t.aux32[1] == kNeedles) {
    const int16_t k = static_cast<int16_t>(t.burst - kNeedleCharge);
    if (k >= 0 && k % kNeedleEvery == 0) needleShot(t, k / kNeedleEvery);
    if (k >= kNeedleEvery * (kNeedleShots - 1)) {
      t.burst = 0;
      if (row.turretRings) t.aux32[1] = kRings;
    }
    return;
  }
  const int16_t k = static_cast<int16_t>(t.burst - kRingCharge);
  if (k >= 0 && k % kRingEvery == 0) ringShot(t, k / kRingEvery);
  if (k >= kRingEvery * (kRingCount - 1)) {
    t.burst = 0;
    t.aux32[1] = kNeedles;
  }
}

void updateTurret(EnemyPartRecord& p) {
  if (p.state == 1) {
    p.state = 2;
    p.margin = kTurretMargin;
    setCircle(p, kTurretCircle, 0);
    p.aux32[0] = 0;
    p.aux32[1] = kNeedles;
    return;
  }
  if (!onLiveBody(p)) return;
  followParent(p);
  const CrawlerPhaseRow& row = crawlerPhaseRow(crawlerPhaseOf(p));
  if (row.turretRest == 0) {
    p.angle = wrapAngle(static_cast<int32_t>(bodyAngle(p)) + 512);  // asleep, facing aft
    p.hitMode = kHitNone;
    return;
  }
  // It tracks the ship while its core charges, then holds that line for the
  // whole burst: the needles fly straight where the ship was, so a sidestep
  // clears them, and the rings keep their gaps where they were aimed.
  const bool ringing = p.aux32[1] == kRings && p.burst > 0;
  const bool needling = p.aux32[1] == kNeedles && p.burst >= kNeedleCharge;
  const double turn = p.burst > 0 ? kTurretTrack : kTurretWake;
  if (!ringing && !needling) p.angle = turnToward(aimAtShip(p.x, p.y), p.angle, turn);
  if (!crawlerFighting(p)) {
    p.burst = 0;
  } else {
    runTurretAttack(p, row);
  }
  // Its core is its weak point, open only while it charges and fires.
  p.hitMode = p.burst > 0 ? kHitShotsOnly : kHitNone;
}

void updateBarrel(EnemyPartRecord& p) {
  if (p.state == 1) {
    p.state = 2;
    p.margin = kTurretMargin;
    return;
  }
  if (!onLiveBody(p)) return;
  followAnchor(p);
  applyRecoil(p);
  if (p.anchor) p.angle = p.baseAngle = p.anchor->angle;
  p.cell = p.recoil > 0 ? kBarrelFired : kBarrelIdle;
}

// Dark while the turret rests; brightens through the needle charge, pulses
// through the ring charge.
void updateGlow(EnemyPartRecord& p) {
  if (p.state == 1) {
    p.state = 2;
    p.margin = kTurretMargin;
    p.blendMode = 1;
    return;
  }
  if (!onLiveBody(p)) return;
  followAnchor(p);
  const EnemyPartRecord* t = p.anchor;
  if (t == nullptr || t->burst == 0) {
    p.cell = -1;
    return;
  }
  p.angle = t->angle;
  int32_t level = kGlowCells - 1;
  if (t->aux32[1] == kNeedles && t->burst < kNeedleCharge)
    level = t->burst * kGlowCells / kNeedleCharge;
  else if (t->aux32[1] == kRings && t->burst < kRingCharge)
    level = (t->burst / 4) % 2 == 0 ? kGlowCells - 1 : kGlowCells - 2;
  p.cell = kGlowFirst + level;
}

}  // namespace

void updateCrawlerSkirt(EnemyPartRecord& p) { updateSkirt(p); }
void updateCrawlerDeckGun(EnemyPartRecord& p) { updateDeckGun(p); }

void updateCrawlerPod(EnemyPartRecord& p) {
  if (p.tag >= kHatchFirst && p.tag <= kHatchLast) {
    updateHatch(p);
    return;
  }
  updatePod(p);
  if (p.state == 2) exposePod(p);
}

void updateCrawlerTurretPart(EnemyPartRecord& p) {
  if (p.tag == kTurret)
    updateTurret(p);
  else if (p.tag == kTurretGlow)
    updateGlow(p);
  else
    updateBarrel(p);
}

void updateCrawlerTrack(EnemyPartRecord& p) {
  if (p.state == 1) {
    p.hitMode = kHitNone;
    p.hp = -1;
    p.margin = kTrackMargin;
    p.aux32[2] = p.cell;
  }
  // A burnt crawler's tracks stay on the ground with it.
  if (p.state == 2 && p.parent && p.parent->state != kEnemyActive) p.state = 3;
  if (p.state == 4 && (p.parent == nullptr || p.parent->state == kEnemyFree)) {
    p.state = 0;
    return;
  }
  animateTracks(p, kTrackStep, false, kTrackScale);
}

}  // namespace qx::stage03
