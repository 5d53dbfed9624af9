// Stage 1's mid-boss (kind 30, a swaying aircraft) and its wreck (kind 31)
// with the wreck's two halves (part kind 33). The mid-boss rises from below
// the field growing to full size, sways across the field firing with every
// piece (mid_boss_guns.cpp), and leaves forward once the stage has passed
// its leave position; shot down it breaks in two and sinks burning.
#include <cstdint>

#include "core/angles.hpp"
#include "enemies/enemy_helpers.hpp"
#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "enemies/kinds_common.hpp"
#include "stages/families/swaying_aircraft.hpp"
#include "stages/stage01/mid_boss_pieces.hpp"
#include "stages/stage01/stage01.hpp"
#include "world/effects.hpp"

namespace qx::stage01 {

namespace {

// --- kind 30 -----------------------------------------------------------------
constexpr int32_t kMidBossSize = 10800;
constexpr HitCircle kMidBossCircles[] = {{96, 32, 0},    {64, 32, -128}, {64, 32, 128}, {64, 32, -224},
                                         {64, 32, 244},  {60, 25, -279}, {60, 25, 279}};
constexpr double kEntryMargin = 352;
constexpr int16_t kMidBossDrawMargin = 352, kMidBossCullMargin = 704;
constexpr int16_t kMidBossShadowOffset = 128;
constexpr double kMidBossShadowScale = 0.6;
constexpr double kStartX = 0, kStartY = -750;
constexpr double kStartScale = 75, kFullScale = 100, kGrowth = 0.15;

constexpr SwayingAircraft kMidBossFlight{{{-64, 64}, {-64, 64}}, 5375, true, true};

constexpr int32_t kJetKind = 20;
constexpr int32_t kJetScale = 250;
constexpr double kJetForward = -64, kJetSide = 45;

constexpr int32_t kPieceKind = 30, kBeamGunKind = 31;
struct Piece {
  int32_t kind;
  int32_t cell;
  int32_t angle;
  double forward, side;
  int16_t anchor;  // upper-list index of the piece it hangs from, -1 the body
};
// Upper list: wing launchers, hatch guns, the nose with its gun, then each
// mount followed by the three barrels and the beam gun that hang from it.
constexpr Piece kPieces[] = {
    {kPieceKind, kWingLauncherCell, 512, -29, -199, -1}, {kPieceKind, kWingLauncherCell, 512, -29, 199, -1},
    {kPieceKind, kWingLauncherCell, 512, -29, -168, -1}, {kPieceKind, kWingLauncherCell, 512, -29, 168, -1},
    {kPieceKind, kWingLauncherCell, 512, -29, -137, -1}, {kPieceKind, kWingLauncherCell, 512, -29, 137, -1},
    {kPieceKind, kHatchGunCell, 512, 61, -51, -1},       {kPieceKind, kHatchGunCell, 512, 61, 51, -1},
    {kPieceKind, kNoseCell, 0, 86, 0, -1},               {kPieceKind, kNoseGunCell, 512, -32, 0, 8},
    {kPieceKind, kMountCell, 0, 68, -98, -1},            {kPieceKind, kBarrelCell, 640, -35, -17, 10},
    {kPieceKind, kBarrelCell, 512, -35, 0, 10},          {kPieceKind, kBarrelCell, 384, -35, 17, 10},
    {kBeamGunKind, 0, 512, -35, 0, 10},                  {kPieceKind, kMountCell, 0, 68, 98, -1},
    {kPieceKind, kBarrelCell, 640, -35, -17, 15},        {kPieceKind, kBarrelCell, 512, -35, 0, 15},
    {kPieceKind, kBarrelCell, 384, -35, 17, 15},         {kBeamGunKind, 0, 512, -35, 0, 15},
};
constexpr int16_t kPieceCount = sizeof kPieces / sizeof kPieces[0];

constexpr double kMediumBlasts[2][2] = {{16, -180}, {16, 180}};
constexpr int32_t kWreckCode = 1031;  // layer 6, kind 31

// --- kind 31 -----------------------------------------------------------------
constexpr int32_t kHalfKind = 33;
constexpr double kHalfSide[2] = {-144, 208};
constexpr double kHalvesDrift = 0.4;  // per frame, each half outward
constexpr double kWreckBrake = 0.5, kWreckSinkSpeed = 2.4, kWreckSinkHeading = 512;
constexpr double kWreckShrink = 0.3, kWreckGround = 60, kWreckLowBlastsFrom = 80;
constexpr int32_t kWreckBlastEvery = 6;
constexpr double kHalfMargin = 208;
// Where the extra blasts go on each half while the wreck is still high.
constexpr double kExtraBlast[2][2] = {{-60, -40}, {50, 40}};

enum WreckPhase : int32_t { kBraking = 0, kSinking = 1 };

bool attachPieces(EnemyRecord& e) {
  for (int16_t i = 0; i < kPieceCount; ++i) {
    const Piece& p = kPieces[i];
    EnemyPartRecord* anchor = p.anchor >= 0 ? &partAt(e.upperParts[p.anchor]) : nullptr;
    if (attachUpperPart(i, p.kind, p.angle, &e, anchor, p.cell, p.forward, p.side) < 0) return false;
  }
  return true;
}

void startMidBoss(EnemyRecord& e) {
  e.state = kEnemyActive;
  setToughness(e, kMidBossSize, e.rankAtSpawn);
  setHitCircles(e, kMidBossCircles, sizeof kMidBossCircles / sizeof kMidBossCircles[0]);
  placeAtEdge(e, kEntryMargin);
  e.drawMargin = kMidBossDrawMargin;
  e.cullMargin = kMidBossCullMargin;
  e.shadowOffset = kMidBossShadowOffset;
  e.shadowScale = kMidBossShadowScale;
  // Its own start wins over the family's entry at the edge.
  e.x = kStartX;
  e.y = kStartY;
  e.scale = kStartScale;
  // The picture faces forward; the headings below are its flight only.
  e.angle = 0;
  attachLowerPart(0, kJetKind, 512, &e, nullptr, kJetScale, kJetForward, -kJetSide);
  if (e.state == kEnemyFree) return;
  attachLowerPart(1, kJetKind, 512, &e, nullptr, kJetScale, kJetForward, kJetSide);
  if (e.state == kEnemyFree || !attachPieces(e)) return;
  startSwaying(e, kMidBossFlight);
}

void leaveWreck(const EnemyRecord& e) {
  int32_t code = kWreckCode;
  EnemyRecord* w = allocEnemy(code, 0);
  if (!w) return;
  w->kind = code;
  w->parent = nullptr;
  w->delayClass = 0;
  w->fromMap = 0;
  w->x = e.x;
  w->y = e.y;
  w->angle = e.angle;
  w->heading = e.heading;
  w->speed = e.speed;
  w->drawMargin = e.drawMargin;
  w->cullMargin = e.cullMargin;
  w->shadowOffset = e.shadowOffset;
  w->shadowScale = e.shadowScale;
}

// --- the wreck ---------------------------------------------------------------

EnemyPartRecord* half(EnemyRecord& e, int i) {
  if (i >= e.upperPartCount) return nullptr;
  const int16_t slot = e.upperParts[i];
  if (slot < 0 || slot >= kPartSlots || !partBelongsTo(partAt(slot), e)) return nullptr;
  return &partAt(slot);
}

void startWreck(EnemyRecord& e) {
  e.state = kEnemyActive;
  e.aux32[0] = kBraking;
  e.auxF[0] = e.scale;         // the height it falls from
  e.auxF[1] = e.shadowOffset;  // and its shadow there
  for (int i = 0; i < 2 && e.state != kEnemyFree; ++i)
    attachUpperPart(static_cast<int16_t>(i), kHalfKind, e.angle, &e, nullptr, i, 0, kHalfSide[i]);
}

void stepWreck(EnemyRecord& e) {
  if (e.aux32[0] == kBraking) {
    e.speed = approachF(e.speed, kWreckBrake, 0.0);
    if (e.speed == 0.0) {
      e.aux32[0] = kSinking;
      e.heading = kWreckSinkHeading;
    }
  } else {
    e.speed = approachF(e.speed, kWreckBrake, kWreckSinkSpeed);
  }
  moveByHeading(e);
  e.scale = approachF(e.scale, kWreckShrink, kWreckGround);
  const double height = e.auxF[0] > kWreckGround ? (e.scale - kWreckGround) / (e.auxF[0] - kWreckGround) : 0.0;
  e.shadowOffset = static_cast<int16_t>(e.auxF[1] * height);
  e.aux32[1] += 1;
  for (int i = 0; i < 2; ++i) {
    EnemyPartRecord* h = half(e, i);
    if (!h) continue;
    h->offsetY += i == 0 ? -kHalvesDrift : kHalvesDrift;
    h->shadowOffset = e.shadowOffset;
    if (e.aux32[1] % kWreckBlastEvery != 0) continue;
    spawnExplosionSmall(h->x, h->y, kEffectLayerMid, false, false);
    if (e.scale >= kWreckLowBlastsFrom) {
      spawnExplosionSmall(h->x + kExtraBlast[0][0], h->y + kExtraBlast[0][1], kEffectLayerMid, false, false);
      spawnExplosionSmall(h->x + kExtraBlast[1][0], h->y + kExtraBlast[1][1], kEffectLayerMid, false, false);
    }
  }
  if (e.scale > kWreckGround) return;
  for (int i = 0; i < 2; ++i)
    if (EnemyPartRecord* h = half(e, i)) spawnExplosionMedium(h->x, h->y, kEffectLayerLow, true, true);
  e.state = kEnemyFree;
}

}  // namespace

void updateMidBoss(EnemyRecord& e) {
  if (e.state == kEnemyNew) {
    startMidBoss(e);
    return;
  }
  if (e.state == kEnemyDestroyed) {
    spawnExplosionLarge(e.x, e.y, kEffectLayerTop, true, true);
    for (const auto& b : kMediumBlasts) spawnExplosionMedium(e.x + b[0], e.y + b[1], kEffectLayerTop, true, true);
    leaveWreck(e);
    e.state = kEnemyFree;
    return;
  }
  if (e.state != kEnemyActive) return;
  e.scale = approachF(e.scale, kGrowth, kFullScale);
  stepSwaying(e, kMidBossFlight);
}

void updateMidBossWreck(EnemyRecord& e) {
  if (e.state == kEnemyNew) {
    startWreck(e);
    return;
  }
  if (e.state == kEnemyActive) stepWreck(e);
}

void updateMidBossWreckHalf(EnemyPartRecord& p) {
  if (p.state == 1) {
    p.state = 2;
    p.margin = kHalfMargin;
  }
  followParent(p);
}

}  // namespace qx::stage01
