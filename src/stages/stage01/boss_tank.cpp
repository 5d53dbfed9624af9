// The stage-1 boss tank's body: entry from beyond the right edge, the rocking
// fight over the left half, the transformation once both side guns are gone,
// the timed retreat, and the burnt hull it leaves behind.
#include "stages/stage01/boss_tank.hpp"

#include "core/angles.hpp"
#include "enemies/enemy_helpers.hpp"
#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "enemies/kinds_common.hpp"
#include "stages/stage_shared.hpp"
#include "world/effects.hpp"
#include "world/scroll.hpp"

namespace qx::stage01 {

namespace {

constexpr int32_t kBossSize = 9600;
constexpr int16_t kBossShadow = 10;
constexpr double kBossEntryX = 448.0;
constexpr int16_t kBossDrawMargin = 128;
constexpr int16_t kBossNeverCulled = -1;
constexpr double kBossDriveSpeed = 2.4;
constexpr double kBossHeading = 512.0;
constexpr int16_t kCellTank = 0, kCellBurntHull = 1;

// Entering ends here; rocking turns at the near and far lines (the fourth
// pass reaches further forward, the third turns back earlier).
constexpr double kFightLine = 96.0;
constexpr double kRockNear = 80.0, kRockNearPass4 = 40.0;
constexpr double kRockFar = 200.0, kRockFarPass3 = 160.0;
constexpr double kRockForward = 1.1, kRockBackward = -1.5, kRockStep = 0.4;
constexpr int32_t kRockPasses = 5;
constexpr double kBrakeStep = 0.5;

constexpr int32_t kEffectLayerBoss = kEffectLayerTop;

// The parts in the order they are made. Lists: 0 lower, 1 upper.
constexpr PartPlacement kBossParts[] = {
    {0, 0, 28, -1, 0, -64, 0, 0},          // caterpillar tracks
    {0, 1, 28, -1, 0, 64, 0, 0},
    {1, kPieceTurret, 24, -1, -60, 0, 0, 0},  // main turret
    {1, 0, 24, kPieceTurret, 25, -19, 0, 1},  // its barrels
    {1, 1, 24, kPieceTurret, 25, 0, 0, 1},
    {1, 2, 24, kPieceTurret, 25, 19, 0, 1},
    {1, kPieceFrontPlate, 26, -1, 54, 0, 0, 0},  // front hull plate, carrying:
    {1, kPieceArmourLeft, 25, kPieceFrontPlate, -45, -16, 0, 0},
    {1, kPieceArmourRight, 25, kPieceFrontPlate, -45, 16, 0, 1},
    {1, kPieceSideGunLeft, 25, kPieceArmourLeft, -80, -17, 512, 2},
    {1, kPieceSideGunRight, 25, kPieceArmourRight, -80, 17, 512, 2},
    {1, kPiecePodUpper, 26, kPieceFrontPlate, -32, -52, 0, 2},
    {1, kPiecePodLower, 26, kPieceFrontPlate, -32, 52, 0, 2},
    {1, kPieceFrontGun, 26, kPieceFrontPlate, 0, 0, 512, 6},
    {1, 15, 27, -1, -60, 0, 0, 0},  // lit copies of the turret and barrels
    {1, 12, 27, -1, 25, -19, 0, 1},
    {1, 13, 27, -1, 25, 0, 0, 1},
    {1, 14, 27, -1, 25, 19, 0, 1},
};

// False when a part could not be made (the tank has freed itself).
bool attachBossParts(EnemyRecord& e) { return attachPartTable(e, kBossParts); }

bool sideGunGone(const EnemyRecord& e, int16_t index) {
  const EnemyPartRecord* gun = bossPiece(e, index);
  return gun == nullptr || gun->state != 2;
}

void startBoss(EnemyRecord& e) {
  e.aux16b = static_cast<int16_t>(bossLane(e));
  e.state = kEnemyActive;
  e.hitMode = kHitShotsOnly;
  setToughness(e, kBossSize, e.rankAtSpawn);
  e.cell = kCellTank;
  e.shadowOffset = kBossShadow;
  e.x = kBossEntryX;
  e.drawMargin = kBossDrawMargin;
  e.cullMargin = kBossNeverCulled;
  // Flagged before the parts: a tank that cannot get its parts vanishes at
  // once, and it must still count down, or the stage could never be cleared.
  e.isBoss = 1;
  if (!attachBossParts(e)) return;
  e.speed = kBossDriveSpeed;
  e.heading = kBossHeading;
  e.angle = 0;
  if (e.aux16b == 0) {
    e.aux32b = kBossRetreatFrames;
  } else {
    // The follower leaves with its leader. Without a leader on the field
    // nothing would ever start its clock, so it keeps its own.
    const int16_t leaderClock = gStageShared.flag[2];
    e.aux32b = leaderClock >= 0 ? leaderClock : kBossRetreatFrames;
  }
}

// True when the tank has left the field and is gone.
bool retreat(EnemyRecord& e) {
  if (e.aux32b != 0) return false;
  if (leaveWhenOutside(e)) return true;
  if (e.aux16a < kBossBraking) {
    e.aux16a = kBossBraking;
  } else if (e.aux16a == kBossBraking) {
    e.speed = approachF(e.speed, kBrakeStep, 0.0);
    if (e.speed == 0.0) e.aux16a = kBossDrivingOff;
  } else if (e.aux16a == kBossDrivingOff) {
    e.speed = approachF(e.speed, kBrakeStep, kBossDriveSpeed);
    e.heading = kBossHeading;
  }
  return false;
}

void rock(EnemyRecord& e) {
  int32_t& backing = e.aux32[0];
  int32_t& pass = e.aux32[2];
  if (backing == 0) {
    e.speed = approachF(e.speed, kRockStep, kRockForward);
    if (e.x < (pass == 4 ? kRockNearPass4 : kRockNear)) {
      backing = 1;
      pass = (pass + 1) % kRockPasses;
    }
  } else {
    e.speed = approachF(e.speed, kRockStep, kRockBackward);
    if (e.x > (pass == 3 ? kRockFarPass3 : kRockFar)) backing = 0;
  }
}

void fight(EnemyRecord& e, int lane) {
  moveByHeading(e);
  if (retreat(e)) return;
  if (e.aux16a == kBossEntering) {
    if (e.x <= kFightLine) e.aux16a = kBossFighting;
  } else {
    rock(e);
  }
  e.x += gScroll.speed;
  int32_t& phase = e.aux32[kBossPhaseSlot];
  const bool mayTransform = lane == 0 || gStageShared.flag[0] == kBossLastPhase;
  if (phase == 0 && sideGunGone(e, kPieceSideGunLeft) && sideGunGone(e, kPieceSideGunRight) &&
      mayTransform)
    phase = 1;
  gStageShared.flag[lane] = static_cast<int16_t>(phase);
}

}  // namespace

// Kept from the first frame: a tank started on the middle line (y = 0) would
// otherwise change lanes on the rounding of its own motion.
int bossLane(const EnemyRecord& e) {
  if (e.state == kEnemyNew) return e.y >= 0.0 ? 1 : 0;
  return e.aux16b;
}

EnemyPartRecord* bossPiece(const EnemyRecord& e, int16_t index) { return upperPiece(e, index); }

EnemyPartRecord* bossPiece(const EnemyPartRecord& p, int16_t index) {
  return p.parent ? bossPiece(*p.parent, index) : nullptr;
}

int32_t bossPhaseOf(const EnemyPartRecord& p) {
  return p.parent ? p.parent->aux32[kBossPhaseSlot] : 0;
}

void setBossPhase(EnemyPartRecord& p, int32_t phase) {
  if (p.parent) p.parent->aux32[kBossPhaseSlot] = phase;
}

void updateBossTank(EnemyRecord& e) {
  const int lane = bossLane(e);
  switch (e.state) {
    case kEnemyNew:
      startBoss(e);
      // A tank that could not be built never ran a clock to share.
      if (e.state == kEnemyFree) return;
      break;
    case kEnemyActive:
      fight(e, lane);
      break;
    case kEnemyDestroyed:
      gStageShared.flag[lane] = kBossLastPhase;
      spawnExplosionSmall(e.x, e.y, kEffectLayerBoss, true, true);
      e.state = kEnemyLeaving;
      e.cell = kCellBurntHull;
      e.x += gScroll.speed;
      break;
    case kEnemyLeaving:
      e.x += gScroll.speed;
      leaveWhenOutside(e);
      break;
    default:
      break;
  }
  gStageShared.flag[2 + lane] = static_cast<int16_t>(e.aux32b);
  if (e.aux32b > 0) e.aux32b -= 1;
}

}  // namespace qx::stage01
