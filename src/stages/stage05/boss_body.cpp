// The stage-5 boss's body: a rail fortress, an armoured gun carriage.
//
// Phases (aux32[1]); each attack is announced before it fires:
//
// | phase | enters when               | the body                         | attacks (announced by)                          |
// |-------|---------------------------|----------------------------------|-------------------------------------------------|
// | 0     | it is placed              | rolls in from beyond the edge    | none                                            |
// | 1     | it reaches its line       | holds far off, sways slowly      | turrets fire aimed pairs (muzzle lights first); |
// |       |                           |                                  | pods lob 3-way fans (lids open first)           |
// | 2     | 2/3 of its hit points     | closes a little, sways wider     | the upper cannon opens, the reactor glows, then |
// |       |                           |                                  | three tailed rail rounds; turrets slow down     |
// | 3     | 1/3 of its hit points     | closes in, sways fast            | the upper cannon turns on the ship behind a     |
// |       |                           |                                  | warning line, then holds a beam down it; the    |
// |       |                           |                                  | lower cannon opens and fires rings with a gap   |
// |       |                           |                                  | where the player is aimed at                    |
//
// The gaps: the turrets' pairs pass either side of a ship that holds still;
// the rail rounds come in a fan whose middle lane is aimed, so a sidestep
// of one lane clears them; the beam's line shows for 42 frames before it
// fires and is gone before the ring comes; a ring always leaves an arc
// open, centred on the ship as it was when the lower cannon opened.
//
// Retreat: after kFortressRetreatFrames in play it backs off the right edge
// whatever its phase. Death: state 3 -> 5 with the burnt carriage, riding
// off with the ground.
#include "stages/stage05/boss.hpp"

#include "core/angles.hpp"
#include "enemies/enemy_helpers.hpp"
#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "enemies/kinds_common.hpp"
#include "media/audio.hpp"
#include "stages/stage05/stage05.hpp"
#include "world/effects.hpp"
#include "world/scroll.hpp"

namespace qx::stage05 {

namespace {

constexpr FortressPhaseRow kPhases[] = {
    // hp/3  line  sway  swaySpd turret pods cannon lower
    {3, 200, 0, 0.0, 0, 0, 0, false},           // 0 entering
    {3, 200, 110, 0.6, 80, 120, 0, false},      // 1 batteries
    {2, 170, 150, 0.8, 120, 150, 150, false},   // 2 cannon
    {1, 130, 170, 1.1, 110, 0, 170, true},      // 3 overdrive
};
constexpr int32_t kLastPhase = kFortressOverdrive;

constexpr int32_t kSize = 96000;
constexpr int16_t kShadow = 10;
constexpr double kEntryX = 500;
constexpr int16_t kDrawMargin = 176;
constexpr int16_t kNeverCulled = -1;
constexpr double kFacing = 512;  // its guns toward the player
constexpr int16_t kCellWhole = 0, kCellBurnt = 1;
constexpr double kRollSpeed = 1.6, kRollStep = 0.04, kSwayStep = 0.03;
constexpr double kLeaveSpeed = 2.0;
// From the picture: the carriage, the cannon housing at its front, the
// reactor behind.
constexpr HitCircle kCircles[] = {{64, 0, 0}, {44, 70, 0}, {40, -84, 0}, {30, 0, -86}, {30, 0, 86}};
constexpr int kCircleCount = sizeof kCircles / sizeof kCircles[0];
constexpr int32_t kEngineEvery = 150;

// The parts in the order they are made. Lists: 0 lower, 1 upper. Offsets
// forward (toward the player) and sideways, chosen from the picture.
constexpr PartPlacement kParts[] = {
    {1, 0, 25, -1, 46, -92, 512, 0},  // flank turrets on the sponsons
    {1, 1, 25, -1, 46, 92, 512, 0},
    {1, 2, 25, -1, -50, -92, 512, 0},
    {1, 3, 25, -1, -50, 92, 512, 0},
    {1, 4, 26, -1, 10, -52, 0, 0},  // small mortar pods along the deck
    {1, 5, 26, -1, 10, 52, 0, 0},
    {1, 6, 26, -1, -30, -52, 0, 0},
    {1, 7, 26, -1, -30, 52, 0, 0},
    {1, 8, 26, -1, -96, -34, 0, 3},  // large pods by the reactor
    {1, 9, 26, -1, -96, 34, 0, 3},
    {1, 10, 24, -1, 64, -22, 0, 0},  // the two rail cannons
    {1, 11, 24, -1, 64, 22, 0, 4},
    {1, 12, 21, -1, -64, 0, 0, 0},  // reactor glow
};

void start(EnemyRecord& e) {
  e.state = kEnemyActive;
  e.hitMode = kHitShotsOnly;
  e.ignoreTerrain = 1;
  setToughness(e, kSize, e.rankAtSpawn);
  setHitCircles(e, kCircles, kCircleCount);
  e.cell = kCellWhole;
  e.shadowOffset = kShadow;
  e.x = kEntryX;
  e.drawMargin = kDrawMargin;
  e.cullMargin = kNeverCulled;
  // Counted before the parts: a fortress that cannot be built vanishes and
  // must still let the stage end.
  e.isBoss = 1;
  if (!attachPartTable(e, kParts)) return;
  e.angle = static_cast<int16_t>(kFacing);
  e.heading = kFacing;
  e.speed = kRollSpeed;
  e.aux16a = kFortressFighting;
  e.auxF[0] = 1.0;  // sway direction
  e.auxF[1] = e.y;  // the line it sways about
  e.aux32[kFortressPhaseSlot] = kFortressEntering;
  e.aux32[kFortressPhaseFrameSlot] = 0;
  e.aux32b = kFortressRetreatFrames;
  requestSound(kSoundBossEngine);
}

void enterPhase(EnemyRecord& e, int32_t phase) {
  e.aux32[kFortressPhaseSlot] = phase;
  e.aux32[kFortressPhaseFrameSlot] = 0;
  // Each new phase shakes something loose off the armour.
  if (phase > kFortressBatteries) spawnExplosionMedium(e.x + 40, e.y, kEffectLayerTop, true, true);
  requestSound(kSoundBossEngine);
}

void advancePhase(EnemyRecord& e) {
  const int32_t phase = e.aux32[kFortressPhaseSlot];
  if (phase == kFortressEntering) {
    if (e.x <= kPhases[kFortressBatteries].lineX) enterPhase(e, kFortressBatteries);
    return;
  }
  if (phase >= kLastPhase) return;
  const int64_t hp = e.hp, max = e.maxHp;
  if (hp * 3 <= max * kPhases[phase + 1].enterAtHpThirds) enterPhase(e, phase + 1);
}

// Rolls toward its line and sways about its middle; speeds are its own,
// on top of the ground's.
void drive(EnemyRecord& e) {
  const FortressPhaseRow& row = kPhases[e.aux32[kFortressPhaseSlot]];
  const double dx = e.x - row.lineX;
  double vx = 0.0;
  if (e.aux32[kFortressPhaseSlot] == kFortressEntering)
    vx = -kRollSpeed;
  else if (dx > 1.0)
    vx = -0.5;
  else if (dx < -1.0)
    vx = 0.5;
  e.speed = approachF(e.speed, kRollStep, -vx);
  e.x -= e.speed;
  if (row.swayY > 0.0) {
    if (e.y > e.auxF[1] + row.swayY) e.auxF[0] = -1.0;
    if (e.y < e.auxF[1] - row.swayY) e.auxF[0] = 1.0;
  }
  e.vy = approachF(e.vy, kSwayStep, e.auxF[0] * row.swaySpeed);
  e.y += e.vy;
}

// True once it has left the field.
bool retreat(EnemyRecord& e) {
  if (e.aux32b != 0) return false;
  e.aux16a = kFortressLeaving;
  e.speed = approachF(e.speed, kRollStep, -kLeaveSpeed);
  e.x -= e.speed;
  return leaveWhenOutside(e);
}

void fight(EnemyRecord& e) {
  if (retreat(e)) return;
  // The cannons light the reactor again each frame they charge.
  if (EnemyPartRecord* glow = upperPiece(e, kReactorGlow)) glow->burst = 0;
  if (e.aux16a == kFortressFighting) {
    advancePhase(e);
    drive(e);
  }
  e.aux32[kFortressPhaseFrameSlot] += 1;
  if (e.age % kEngineEvery == 0) requestSound(kSoundBossEngine);
}

void blowUp(EnemyRecord& e) { burnOutBoss(e, {kUpperCannon, kLowerCannon, kReactorGlow}, kCellBurnt); }

}  // namespace

const FortressPhaseRow& fortressPhaseRow(int32_t phase) {
  if (phase < 0) phase = 0;
  if (phase > kLastPhase) phase = kLastPhase;
  return kPhases[phase];
}

int32_t fortressPhaseOf(const EnemyPartRecord& p) {
  return p.parent ? p.parent->aux32[kFortressPhaseSlot] : 0;
}

bool fortressFighting(const EnemyPartRecord& p) {
  return p.parent && p.parent->state == kEnemyActive && p.parent->aux16a == kFortressFighting &&
         p.parent->aux32[kFortressPhaseSlot] != kFortressEntering;
}

void updateRailFortress(EnemyRecord& e) {
  switch (e.state) {
    case kEnemyNew: start(e); return;
    case kEnemyActive: fight(e); break;
    case kEnemyDestroyed: blowUp(e); break;
    case kEnemyLeaving:
      e.x += gScroll.speed;
      leaveWhenOutside(e);
      return;
    default: return;
  }
  if (e.aux32b > 0) e.aux32b -= 1;
}

}  // namespace qx::stage05
