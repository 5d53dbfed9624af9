// The hangar of stage 1 (kind 28, a ground structure), its pieces (part kind
// 29: four guns, the centre, the twin beam gun on it, the shadow sheet) and
// the tanks it lets out when it falls (kind 29). Its 7 x 7 map block is solid
// while it stands, so the ground units parked inside stay hidden.
#include <cmath>
#include <cstdint>

#include "combat/ship.hpp"
#include "core/angles.hpp"
#include "combat/bullets.hpp"
#include "enemies/enemy_helpers.hpp"
#include "enemies/enemy_kinds.hpp"
#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "enemies/ground_marks.hpp"
#include "enemies/kinds_common.hpp"
#include "media/audio.hpp"
#include "stages/families/ground_structure.hpp"
#include "stages/families/stage_rules.hpp"
#include "stages/stage01/stage01.hpp"
#include "world/effects.hpp"
#include "world/stage_map.hpp"

namespace qx::stage01 {

namespace {

// --- kind 28 -----------------------------------------------------------------
constexpr double kHangarPlaceX = 432, kHangarShiftX = 112;
constexpr int16_t kHangarDrawMargin = 112, kHangarCullMargin = 224;
// Code that markBlock writes into all 49 cells of the 7 x 7 block when the hangar starts; after
// the fall only the inner 3 x 3 is reset to 0, so the outer ring keeps this code.
constexpr int16_t kSolidCode = 18;
// The solid block: its column and the six to its right, three rows up and
// down; the inner block cleared after the fall.
constexpr int32_t kBlockColumns[2] = {0, 6}, kBlockRows[2] = {-3, 3};
constexpr int32_t kInnerColumns[2] = {2, 4}, kInnerRows[2] = {-1, 1};
// The frame of the fall zeroes aux32[0] and each wreck frame adds one, so this equality test
// clears the inner block once, 64 frames after the fall.
constexpr int32_t kClearAfter = 64;

constexpr int32_t kPieceKind = 29;
// updateHangarPiece dispatches on these cells; a gun or the centre that is shot down has its cell
// set to -1 and from then on only follows the hangar.
enum PieceCell : int32_t { kGunCell = 0, kCentreCell = 1, kBeamGunCell = 2, kShadowCell = 3 };
// Upper-list indices: guns take 0 to 3, the centre 4, and the beam gun 5, which hangs from the
// centre piece rather than from the hangar.
constexpr int16_t kGuns = 4, kCentreIndex = 4, kBeamGunIndex = 5;
constexpr double kGunOffsets[kGuns][2] = {{-72, -72}, {-72, 72}, {72, -72}, {72, 72}};
// Chosen from the picture: the dome sits in the middle of the roof and the
// dish turns on it.
constexpr double kCentreOffset[2] = {0, 0};
constexpr double kBeamGunOffset[2] = {0, 0};

// stepGroundStructure is handed the count of guns plus centre; its returning true is taken as the
// fall, which starts the wreck counter and lets out the tanks.
constexpr GroundStructure kHangarStructure{StructureFalls::WhenNoTargetLeft, 0, kGuns + 1, 0};

// Nine tanks from the 3 x 3 grid, driving outward.
struct ReleasedTank {
  double dx, dy;
  int32_t angle;
  int16_t cell;
};
// Angles run 1024 to a turn, so the three tanks at dx -64 head 512, the three at dx 64 head 0, the
// top-centre one 768 and the bottom-centre one 256; the middle tank alone gets cell 2.
constexpr ReleasedTank kReleasedTanks[9] = {
    {-64, -64, 512, 0}, {-64, 0, 512, 0}, {-64, 64, 512, 0},
    {0, -64, 768, 0},   {0, 0, 0, 2},     {0, 64, 256, 0},
    {64, -64, 0, 0},    {64, 0, 0, 0},    {64, 64, 0, 0},
};
constexpr int32_t kReleasedTankCode = 93;  // layer 2, kind 29
constexpr int32_t kWreckMark = 7;
constexpr double kMarkOffsets[4][2] = {{-32, -32}, {-32, 32}, {32, -32}, {32, 32}};

// --- part kind 29 --------------------------------------------------------------
constexpr double kShadowMargin = 112;
constexpr int16_t kShadowBlend = 2, kShadowAlpha = 128;

constexpr double kGunMargin = 32;
constexpr int32_t kGunSize = 100;
constexpr HitCircle kGunCircle{22, 0, 0};
constexpr double kGunMuzzle = 21;
constexpr int16_t kGunPeriod = 32, kGunPhase = 20;
constexpr int32_t kGunLevel = 0;
constexpr int32_t kGunBullet = 1;
constexpr double kGunBulletSpeed = 2.9, kGunTurn = 4.8;

constexpr double kCentreMargin = 48;
constexpr int32_t kCentreSize = 240;
constexpr HitCircle kCentreCircle{38, 0, 0};

constexpr double kBeamGunMargin = 48;
// While the beam gun's x is below -160 its clock is held at 0, so it cannot start a burst there.
constexpr double kBeamGunQuietLeftOf = -160;
constexpr int16_t kBeamPeriod = 120, kBeamPhase = 20;
constexpr int32_t kBeamLevel = 0;
// A burst fires warning beams on its first frame and real beams 30 frames later at 50, then runs
// 49 more frames in which the gun holds its aim before turning again.
constexpr int16_t kBurstFrames = 80, kRealBeamsAt = 50;
constexpr int32_t kBeamBullet = 9;
constexpr double kBeamSpeed = 15.0;
constexpr double kBeamForward = 48, kBeamSide = 23;
constexpr int16_t kWarningWidth = 0, kBeamWidth = 16;
constexpr int kWarningSound = 25, kBeamSound = 27;
constexpr double kBeamGunTurn = 3.2;

// --- kind 29 -----------------------------------------------------------------
constexpr int16_t kTankStandsFor = -96;
// Distance, summed from the tank's absolute speed in auxF[2], during which a cell-0 tank holds its
// first upper part's clock at 0; at a speed of 1 per frame that is 64 frames.
constexpr double kTankQuietUntil = 64;

// Rows and columns are offsets from the hangar's map cell (spawnParam2 row, spawnParam1 column),
// both bounds inclusive; the column wraps through loopColumn and a negative mapIndex is skipped,
// so {0,6} by {-3,3} covers 7 x 7 = 49 cells.
void markBlock(const EnemyRecord& e, const int32_t (&columns)[2], const int32_t (&rows)[2], int16_t code) {
  for (int32_t dr = rows[0]; dr <= rows[1]; ++dr) {
    for (int32_t dc = columns[0]; dc <= columns[1]; ++dc) {
      const int32_t i = mapIndex(e.spawnParam2 + dr, loopColumn(e.spawnParam1 + dc));
      if (i >= 0) gStageMap.codeLayer[i] = code;
    }
  }
}

// The block is made solid first, then the shadow goes on the lower list and guns, centre and beam
// gun on the upper list; attaching stops once the hangar's state reads free, and the beam gun goes
// on only if the centre got a slot, since it is anchored to it.
void startHangar(EnemyRecord& e) {
  e.state = kEnemyActive;
  markBlock(e, kBlockColumns, kBlockRows, kSolidCode);
  e.hitMode = kHitNone;
  placeOrShift(e, kHangarPlaceX, kHangarShiftX);
  e.drawMargin = kHangarDrawMargin;
  e.cullMargin = kHangarCullMargin;
  e.ignoreTerrain = 1;
  attachLowerPart(0, kPieceKind, 512, &e, nullptr, kShadowCell, 0, 0);
  for (int16_t i = 0; i < kGuns && e.state != kEnemyFree; ++i)
    attachUpperPart(i, kPieceKind, 512, &e, nullptr, kGunCell, kGunOffsets[i][0], kGunOffsets[i][1]);
  if (e.state == kEnemyFree) return;
  const int32_t centre =
      attachUpperPart(kCentreIndex, kPieceKind, 512, &e, nullptr, kCentreCell, kCentreOffset[0], kCentreOffset[1]);
  if (centre < 0) return;
  attachUpperPart(kBeamGunIndex, kPieceKind, 512, &e, &partAt(centre), kBeamGunCell, kBeamGunOffset[0],
                  kBeamGunOffset[1]);
}

// Each tank also receives the hangar's spawnParam1 and spawnParam2; four wreck marks then go 32
// off the centre on each diagonal.
void releaseTanks(const EnemyRecord& e) {
  for (const ReleasedTank& t : kReleasedTanks)
    spawnEnemy(kReleasedTankCode, t.cell, e.x + t.dx, e.y + t.dy, t.angle, e.spawnParam1, e.spawnParam2, 0,
               0, 0, nullptr);
  for (const auto& m : kMarkOffsets) spawnGroundMark(kWreckMark, e.x + m[0], e.y + m[1]);
}

// --- the pieces ------------------------------------------------------------------

void setOwnCircle(EnemyPartRecord& p, const HitCircle& c) {
  p.hitRadius[0] = c.radius;
  p.hitOffsetX[0] = c.forward;
  p.hitOffsetY[0] = c.side;
  p.hitMode = kHitShotsOnly;
  p.ownDamage = 1;
}

// The shot leaves along the baseAngle held before this frame's turn; the turned baseAngle is
// copied to angle wrapped into 0 to 1023, so -10 becomes 1014. A blocked or off-screen muzzle
// resets phaseTimer to 0.
void runGun(EnemyPartRecord& p) {
  followParent(p);
  const double mx = muzzleX(p, kGunMuzzle, 0, p.baseAngle);
  const double my = muzzleY(p, kGunMuzzle, 0, p.baseAngle);
  if (isFireBlocked(mx, my) || isOffScreen(8, mx, my)) {
    p.phaseTimer = 0;
  } else if (partFireTimer(p, kGunPeriod, kGunPhase, kGunLevel, p.rankAtSpawn)) {
    fireBullet(kGunBullet, mx, my, kGunBulletSpeed, p.baseAngle);
  }
  p.baseAngle = turnToward(aimAtShip(p.x, p.y), p.baseAngle, kGunTurn);
  p.angle = p.baseAngle;
  while (p.angle < 0.0) p.angle += 1024.0;
  while (p.angle >= 1024.0) p.angle -= 1024.0;
}

// Both beams start at the piece along its angle and are attached 48 ahead and 23 to either side;
// width 0 makes the warning pair, 16 the real one.
void fireBeamPair(EnemyPartRecord& p, int16_t width) {
  for (const double side : {-kBeamSide, kBeamSide}) {
    BulletRecord* b = spawnBullet(kBeamBullet, -1, p.x, p.y, kBeamSpeed, p.angle);
    attachBeam(b, &p, kBeamForward, side, width);
  }
}

void runBeamGun(EnemyPartRecord& p) {
  followAnchor(p);
  applyRecoil(p);
  p.baseAngle = p.angle;
  if (p.x < kBeamGunQuietLeftOf || isFireBlocked(p.x, p.y) || isOffScreen(8, p.x, p.y)) {
    p.phaseTimer = 0;
  } else if (partFireTimer(p, kBeamPeriod, kBeamPhase, kBeamLevel, p.rankAtSpawn) && p.burst == 0) {
    p.burst = kBurstFrames;
  }
  if (p.burst >= 1) {
    if (p.burst == kBurstFrames) {
      requestSound(kWarningSound);
      fireBeamPair(p, kWarningWidth);
    }
    if (p.burst == kRealBeamsAt) {
      p.aux32[3] = 1;
      requestSound(kBeamSound);
      fireBeamPair(p, kBeamWidth);
    }
    p.burst -= 1;
  } else {
    p.burst = 0;
    p.aux32[3] = 0;
    p.angle = turnToward(aimAtShip(p.x, p.y), p.angle, kBeamGunTurn);
  }
  // The centre piece, as anchor, is given the same burst count and angle every frame.
  if (p.anchor) {
    p.anchor->burst = p.burst;
    p.anchor->angle = p.angle;
  }
}

void startPiece(EnemyPartRecord& p) {
  p.state = 2;
  switch (p.cell) {
    case kShadowCell:
      p.margin = kShadowMargin;
      p.blendMode = kShadowBlend;
      p.blendAlpha = kShadowAlpha;
      break;
    case kGunCell:
      p.margin = kGunMargin;
      setPartToughness(p, kGunSize, p.rankAtSpawn);
      setOwnCircle(p, kGunCircle);
      break;
    case kCentreCell:
      p.margin = kCentreMargin;
      setPartToughness(p, kCentreSize, p.rankAtSpawn);
      setOwnCircle(p, kCentreCircle);
      break;
    case kBeamGunCell:
      p.margin = kBeamGunMargin;
      break;
    default:
      break;
  }
}

}  // namespace

void updateHangar(EnemyRecord& e) {
  if (e.state == kEnemyNew) {
    startHangar(e);
    return;
  }
  if (e.state == kEnemyWreck) {
    rideWithScroll(e);
    e.aux32[0] += 1;
    if (e.aux32[0] == kClearAfter) markBlock(e, kInnerColumns, kInnerRows, 0);
    return;
  }
  if (stepGroundStructure(e, kHangarStructure)) {
    e.aux32[0] = 0;
    releaseTanks(e);
  }
}

// A destroyed gun or the centre spends one frame in state 3 (explosion, cell -1, state 4) and
// afterwards only follows the hangar; the shadow and the beam gun are routed before that cell
// test.
void updateHangarPiece(EnemyPartRecord& p) {
  if (p.state == 1) {
    startPiece(p);
    return;
  }
  if (p.cell == kShadowCell) {
    followParent(p);
    return;
  }
  if (p.cell == kBeamGunCell) {
    if (p.state == 2) runBeamGun(p);
    else if (p.state == 3) p.state = 4;
    else if (p.state >= 4) p.state = 0;
    return;
  }
  if (p.cell < 0) {
    followParent(p);
    return;
  }
  if (p.state == 3) {
    p.state = 4;
    const bool centre = p.cell == kCentreCell;
    p.cell = -1;
    if (centre)
      spawnExplosionMedium(p.x, p.y, kEffectLayerLow, true, true);
    else
      spawnExplosionSmall(p.x, p.y, kEffectLayerLow, true, true);
    return;
  }
  if (p.state != 2) return;
  if (p.cell == kGunCell)
    runGun(p);
  else
    followParent(p);
}

void updateHangarTank(EnemyRecord& e) {
  // Read before updateTank, which may move the state off kEnemyNew.
  const bool first = e.state == kEnemyNew;
  updateTank(e);
  if (first) {
    e.aux16a = kTankStandsFor;
    return;
  }
  if (e.state != kEnemyActive || e.auxF[2] >= kTankQuietUntil) return;
  e.auxF[2] += std::fabs(e.speed);
  if (e.cell != 0 || e.upperPartCount < 1) return;
  const int16_t slot = e.upperParts[0];
  // The slot is range-checked and must still belong to this tank before its clock is touched.
  if (slot >= 0 && slot < kPartSlots && partBelongsTo(partAt(slot), e)) partAt(slot).phaseTimer = 0;
}

}  // namespace qx::stage01
