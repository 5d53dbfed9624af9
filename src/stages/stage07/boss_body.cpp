// The stage-7 boss's body: the fleet flagship.
//
// Phases (aux32[1]); each attack is announced before it fires:
//
// | phase | enters when           | the body                              | attacks (announced by)                            |
// |-------|-----------------------|---------------------------------------|---------------------------------------------------|
// | 0     | it is placed          | comes down out of the battle line,    | none; ships of the line take station behind it    |
// |       |                       | its drive blazing                     |                                                   |
// | 1     | it reaches its line   | holds far off and sways               | wing cannons: aimed fans of three (lit first);    |
// |       |                       |                                       | heavy turrets: single heavy rounds (lit first)    |
// | 2     | 2/3 of its hit points | the plates open (docking clamps       | beam cannons: warning lines, then two beams       |
// |       |                       | sound); it hops from lane to lane and | straight down the field; the core glows, then a   |
// |       |                       | holds still while its beams burn      | ring with a gap toward the ship; wings fire slower |
// | 3     | 1/3 of its hit points | closes in and sweeps across the view  | the core glows, then a three-armed spiral; point  |
// |       |                       |                                       | defence needles (lit first); heavy pairs          |
//
// The gaps: fans and heavy rounds are aimed, so a steady sidestep clears
// them; beams burn only in the lane the warning lines marked; a ring's gap
// opens toward where the ship was when the core lit; the spiral turns
// slowly enough to walk round with it.
//
// Among the fleets: all fight long the battle goes on behind it: distant
// blasts flare across the background, and at every new phase a squadron
// of the line takes station at the top of the view and fires across.
//
// Every phase lasts at least its hold time (the table's last column): until
// then the armour holds and the hit points go no lower than the next
// phase's threshold, so even a perfect player sees each attack through.
//
// Retreat: after kFlagshipRetreatFrames in play it climbs back out of the
// top of the view whatever its phase. Death: state 3 -> 5 with the burnt
// hull, falling back into the battle.
#include "stages/stage07/boss.hpp"

#include "core/angles.hpp"
#include "core/random.hpp"
#include "enemies/enemy_helpers.hpp"
#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "enemies/kinds_common.hpp"
#include "media/audio.hpp"
#include "stages/stage07/stage07.hpp"
#include "world/effects.hpp"
#include "world/scroll.hpp"

namespace qx::stage07 {

namespace {

constexpr FlagshipPhaseRow kPhases[] = {
    // hp/3 line  sway  spd  wing heavy beam core needle hold
    {3, 190, 0, 0.0, 0, 0, 0, 0, 0, 0},              // 0 arriving
    {3, 190, 150, 0.7, 70, 95, 0, 0, 0, 1300},       // 1 cannons
    {2, 200, 0, 0.0, 130, 0, 320, 180, 0, 1600},     // 2 beams
    {1, 150, 190, 1.4, 0, 100, 0, 190, 110, 1000},   // 3 break
};
// In the last phase the armour holds a ninth of the hit points.
constexpr int32_t kLastHoldNinths = 1;
constexpr int32_t kLastPhase = kFlagshipBreak;

constexpr int32_t kSize = 39000;
constexpr double kEntryX = 560;
constexpr int16_t kDrawMargin = 240;
constexpr int16_t kNeverCulled = -1;
constexpr double kFacing = 512;  // its guns toward the player
constexpr int16_t kCellWhole = 0, kCellBurnt = 1;
constexpr double kDriveStep = 0.05, kSwayStep = 0.03;
constexpr double kArriveSpeed = 2.2, kHoldSpeed = 0.6, kLeaveSpeed = 2.6;
constexpr HitCircle kCircles[] = {{70, 0, 0}, {54, 90, 0}, {50, -100, 0}, {40, 20, -130}, {40, 20, 130}};
constexpr int kCircleCount = sizeof kCircles / sizeof kCircles[0];
constexpr int32_t kDriveEvery = 180;

// Phase 2 lanes: the flagship hops to the next while its beams are cold.
constexpr double kLanes[] = {-130, 110, -20, 150, -160, 40};
constexpr int kLaneCount = sizeof kLanes / sizeof kLanes[0];
constexpr int32_t kLaneSettle = 110;  // frames of a beam cycle spent moving

// The background battle.
constexpr int32_t kBattleBlastEvery = 37;
constexpr int16_t kBlastCells[] = {0, 8, 3};  // near, far (kind 31) and farthest (kind 32)
struct Station {
  int16_t cell;
  double x, y;
};
constexpr Station kSquadron[] = {{4, 330, -300}, {5, 350, -120}, {6, 320, 60}, {7, 345, 240}, {8, 335, 340}};

// The parts in the order they are made (all in the upper list). Offsets
// forward (toward the player) and sideways, from the picture.
constexpr PartPlacement kParts[] = {
    {1, 0, 34, -1, -230, -100, 0, kJetFirst},     {1, 1, 34, -1, -230, 100, 0, kJetFirst + 1},
    {1, 2, 34, -1, -240, -50, 0, kJetFirst + 2},  {1, 3, 34, -1, -240, 50, 0, kJetFirst + 3},
    {1, 4, 34, -1, -246, -16, 0, kJetFirst},      {1, 5, 34, -1, -246, 16, 0, kJetFirst + 1},
    {1, 6, 24, -1, 40, -150, 512, 0},   {1, 7, 24, -1, 40, 150, 512, 0},  // wing cannons
    {1, 8, 24, -1, -50, -180, 512, 0},  {1, 9, 24, -1, -50, 180, 512, 0},
    {1, 10, 24, -1, 120, -60, 512, 3},  {1, 11, 24, -1, 120, 60, 512, 3},  // heavy turrets
    {1, 12, 24, -1, 40, -60, 0, 8},     {1, 13, 24, -1, 40, 60, 0, 8},     // armour plates
    {1, 14, 24, -1, -40, -60, 0, 8},    {1, 15, 24, -1, -40, 60, 0, 8},
    {1, 16, 24, -1, 150, -26, 512, 10}, {1, 17, 24, -1, 150, 26, 512, 10},  // beam cannons
    {1, 18, 24, -1, -110, 0, 0, 13},                                        // reactor core
    {1, 19, 24, -1, 80, -110, 512, 6}, {1, 20, 24, -1, 80, 110, 512, 6},  // point defence
    {1, 21, 24, -1, 0, -110, 512, 6},  {1, 22, 24, -1, 0, 110, 512, 6},
    {1, 23, 24, -1, -90, -120, 512, 6}, {1, 24, 24, -1, -90, 120, 512, 6},
    {1, 25, 24, -1, -160, -80, 512, 6}, {1, 26, 24, -1, -160, 80, 512, 6},
    {1, 27, 34, -1, -150, -200, 0, kBoosterSide}, {1, 28, 34, -1, -150, 200, 0, kBoosterSide},
};

void placeSquadron() {
  for (const Station& s : kSquadron) spawnEnemy(kFleetShipCode, s.cell, s.x, s.y, 512, 0, 0, 0, 0, 0, nullptr);
}

void start(EnemyRecord& e) {
  e.state = kEnemyActive;
  e.hitMode = kHitShotsOnly;
  e.ignoreTerrain = 1;
  setToughness(e, kSize, e.rankAtSpawn);
  setHitCircles(e, kCircles, kCircleCount);
  e.cell = kCellWhole;
  e.shadowOffset = -1;
  e.x = kEntryX;
  e.drawMargin = kDrawMargin;
  e.cullMargin = kNeverCulled;
  // Counted before the parts: a flagship that cannot be built vanishes and
  // must still let the stage end.
  e.isBoss = 1;
  if (!attachPartTable(e, kParts)) return;
  e.angle = static_cast<int16_t>(kFacing);
  e.heading = kFacing;
  e.speed = kArriveSpeed;
  e.aux16a = kFlagshipFighting;
  e.auxF[0] = 1.0;  // sway direction
  e.auxF[1] = e.y;  // the line it sways about
  e.aux32[0] = 0;   // lane of phase 2
  e.aux32[kFlagshipPhaseSlot] = kFlagshipArriving;
  e.aux32[kFlagshipPhaseFrameSlot] = 0;
  e.aux32b = kFlagshipRetreatFrames;
  requestSound(kSoundJetStart);
  placeSquadron();
}

void enterPhase(EnemyRecord& e, int32_t phase) {
  e.aux32[kFlagshipPhaseSlot] = phase;
  e.aux32[kFlagshipPhaseFrameSlot] = 0;
  if (phase >= kFlagshipBeams) {
    spawnExplosionMedium(e.x - 60, e.y, kEffectLayerTop, true, true);
    requestSound(kSoundDocking);
    placeSquadron();
  }
  if (phase == kFlagshipBreak) e.auxF[1] = 0.0;
  requestSound(kSoundJetStart);
}

// Each phase runs its course: until its hold time is over, damage cannot
// take the flagship past the next phase's threshold (or, in the last
// phase, below its last ninth).
void holdArmour(EnemyRecord& e) {
  const int32_t phase = e.aux32[kFlagshipPhaseSlot];
  if (phase == kFlagshipArriving || e.aux32[kFlagshipPhaseFrameSlot] >= kPhases[phase].holdFrames) return;
  const int64_t max = e.maxHp;
  const int64_t floor = phase < kLastPhase ? max * kPhases[phase + 1].enterAtHpThirds / 3 + 1 : max * kLastHoldNinths / 9;
  if (e.hp < floor) e.hp = static_cast<int32_t>(floor);
}

void advancePhase(EnemyRecord& e) {
  const int32_t phase = e.aux32[kFlagshipPhaseSlot];
  if (phase == kFlagshipArriving) {
    if (e.x <= kPhases[kFlagshipCannons].lineX) enterPhase(e, kFlagshipCannons);
    return;
  }
  if (phase >= kLastPhase) return;
  const int64_t hp = e.hp, max = e.maxHp;
  if (hp * 3 <= max * kPhases[phase + 1].enterAtHpThirds) enterPhase(e, phase + 1);
}

// Phase 2: the lane it makes for in this beam cycle.
double laneY(const EnemyRecord& e) {
  const int32_t rest = kPhases[kFlagshipBeams].beamRest;
  return kLanes[(e.aux32[kFlagshipPhaseFrameSlot] / rest) % kLaneCount];
}

void drive(EnemyRecord& e) {
  const int32_t phase = e.aux32[kFlagshipPhaseSlot];
  const FlagshipPhaseRow& row = kPhases[phase];
  const double dx = e.x - row.lineX;
  double vx = 0.0;
  if (phase == kFlagshipArriving)
    vx = -kArriveSpeed;
  else if (dx > 1.0)
    vx = -kHoldSpeed;
  else if (dx < -1.0)
    vx = kHoldSpeed;
  e.speed = approachF(e.speed, kDriveStep, -vx);
  e.x -= e.speed;
  if (phase == kFlagshipBeams) {
    // Between beam volleys it hops lanes; while they burn it holds.
    const bool moving = e.aux32[kFlagshipPhaseFrameSlot] % row.beamRest < kLaneSettle;
    const double target = laneY(e);
    const double want = moving ? (target > e.y + 2 ? 1.6 : target < e.y - 2 ? -1.6 : 0.0) : 0.0;
    e.vy = approachF(e.vy, 0.08, want);
    e.y += e.vy;
    return;
  }
  if (row.swayY > 0.0) {
    if (e.y > e.auxF[1] + row.swayY) e.auxF[0] = -1.0;
    if (e.y < e.auxF[1] - row.swayY) e.auxF[0] = 1.0;
  }
  e.vy = approachF(e.vy, kSwayStep, e.auxF[0] * row.swaySpeed);
  e.y += e.vy;
}

// The battle behind: blasts flare near and far across the background.
void battleGoesOn(const EnemyRecord& e) {
  if (e.age % kBattleBlastEvery != 0) return;
  const double x = 120.0 + nextRandom() % 200;
  const double y = -360.0 + nextRandom() % 720;
  placeDistantBlast(x, y, kBlastCells[nextRandom() % 3]);
}

// True once it has left the field.
bool retreat(EnemyRecord& e) {
  if (e.aux32b != 0) return false;
  e.aux16a = kFlagshipLeaving;
  e.speed = approachF(e.speed, kDriveStep, -kLeaveSpeed);
  e.x -= e.speed;
  return leaveWhenOutside(e);
}

void fight(EnemyRecord& e) {
  battleGoesOn(e);
  if (retreat(e)) return;
  if (e.aux16a == kFlagshipFighting) {
    holdArmour(e);
    advancePhase(e);
    drive(e);
  }
  e.aux32[kFlagshipPhaseFrameSlot] += 1;
  if (e.age % kDriveEvery == 0) requestSound(kSoundJet);
}

void blowUp(EnemyRecord& e) {
  burnOutBoss(e, {kWingFirst, kWingLast, kCore, kBeamFirst, kBeamLast}, kCellBurnt);
  for (int16_t c : kBlastCells) placeDistantBlast(e.x + 40, e.y + (c - 4) * 20, c);
}

}  // namespace

const FlagshipPhaseRow& flagshipPhaseRow(int32_t phase) {
  if (phase < 0) phase = 0;
  if (phase > kLastPhase) phase = kLastPhase;
  return kPhases[phase];
}

int32_t flagshipPhaseOf(const EnemyPartRecord& p) {
  return p.parent ? p.parent->aux32[kFlagshipPhaseSlot] : 0;
}

bool flagshipFighting(const EnemyPartRecord& p) {
  return p.parent && p.parent->state == kEnemyActive && p.parent->aux16a == kFlagshipFighting &&
         p.parent->aux32[kFlagshipPhaseSlot] != kFlagshipArriving;
}

void updateFlagship(EnemyRecord& e) {
  switch (e.state) {
    case kEnemyNew: start(e); return;
    case kEnemyActive: fight(e); break;
    case kEnemyDestroyed: blowUp(e); break;
    case kEnemyLeaving:
      // The burnt hull falls back into the battle.
      e.x += gScroll.speed - 0.6;
      e.angle = static_cast<int16_t>(e.angle + 1);
      leaveWhenOutside(e);
      return;
    default: return;
  }
  if (e.aux32b > 0) e.aux32b -= 1;
}

}  // namespace qx::stage07
