// The stage-1 boss: a heavy tank (kind 24) built from a body and eighteen
// parts. The body drives, rocks and retreats; the parts read and advance its
// phase (0..5) as armour slides out, turns and the main turret wakes up.
// Two tanks may share the field: the one that starts above the middle
// (y < 0) leads, the other follows, and they agree through StageShared.
#pragma once

#include <cstdint>

namespace qx {
struct EnemyRecord;
struct EnemyPartRecord;
}  // namespace qx

namespace qx::stage01 {

// The body's fields the parts read.
enum BossTankMode : int16_t {
  kBossEntering = 0,
  kBossFighting = 1,
  kBossBraking = 100,
  kBossDrivingOff = 101,
};
constexpr int kBossPhaseSlot = 1;      // aux32[1]: phase 0..5
constexpr int32_t kBossLastPhase = 5;  // also what a destroyed tank shows its partner
constexpr int32_t kBossRetreatFrames = 3600;

// Upper-list indices (the parts' tags) of the pieces others look up.
enum BossTankPiece : int16_t {
  kPieceBarrelFirst = 0,
  kPieceTurret = 3,
  kPieceArmourLeft = 4,
  kPieceArmourRight = 5,
  kPieceSideGunLeft = 6,
  kPieceSideGunRight = 7,
  kPieceFrontPlate = 8,
  kPiecePodUpper = 9,
  kPiecePodLower = 10,
  kPieceFrontGun = 11,
  kPieceLitFirst = 12,
  kPieceLitLast = 15,
};

// Lane 0 leads, lane 1 follows.
int bossLane(const EnemyRecord& e);

// Enemy kind 24 of stage 1.
void updateBossTank(EnemyRecord& e);

// Part kinds 24..28 of stage 1.
void updateBossTurretPart(EnemyPartRecord& p);  // 24: main turret and barrels
void updateBossArmourPart(EnemyPartRecord& p);  // 25: side armour and side guns
void updateBossHullPart(EnemyPartRecord& p);    // 26: front plate, missile pods, front gun
void updateBossLitPart(EnemyPartRecord& p);     // 27: lit turret and barrels
void updateBossTrackPart(EnemyPartRecord& p);   // 28: caterpillar tracks

// The phase as the parts see it (through their parent) and its advance.
int32_t bossPhaseOf(const EnemyPartRecord& p);
void setBossPhase(EnemyPartRecord& p, int32_t phase);
// Another upper-list piece of the same tank, or null when that slot is empty
// or no longer belongs to the tank.
EnemyPartRecord* bossPiece(const EnemyPartRecord& p, int16_t index);
EnemyPartRecord* bossPiece(const EnemyRecord& e, int16_t index);

}  // namespace qx::stage01
