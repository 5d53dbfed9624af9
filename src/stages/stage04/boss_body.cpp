// The stage-4 main boss's body: a sea skimmer, one of a pair.
//
// Phases (aux32[1]); each attack is announced before it fires:
//
// | phase | enters when              | the body                          | attacks (announced by)                          |
// |-------|--------------------------|-----------------------------------|-------------------------------------------------|
// | 0     | it is placed             | flies in to its station           | none                                            |
// | 1     | it reaches its station   | sways over its half (both flying) | wing guns stream kind 13 (the gun lights);      |
// |       |                          | or the middle (alone)             | side cannons re-aiming kind 11 (the cannon      |
// |       |                          |                                   | lights and recoils back first)                  |
// | 2     | 2/3 of its hit points,   | blows its nose plates off; the    | as 1, and the orb cannon: its hatch opens, the  |
// |       | or both plates are gone  | orb cannon's hatch opens          | glow charges, then large orbs (kind 16)         |
// | 3     | 1/3 of its hit points    | closes in, sways wider and faster | all at once, shorter rests; alone: orb fans     |
//
// Paired or alone: the parts read GameState.bossesLeft. With both skimmers
// up, each keeps to its half and its parts use their lighter sets (single
// orbs, cannon shots one at a time, longer rests); the survivor takes the
// middle and fires its full sets. The gaps: the wing guns stream at where
// the ship was when they lit, the orbs are slow and wide apart, and the
// side cannons rest while the orb cannon fires.
//
// Hit: the nose plates take shots on their own hit points. The hull's
// armour turns shots away except while its gun ports stand open: while a
// side cannon is lit or the orb cannon charges (more often as the phases
// shorten its rests). Retreat: after kSkimmerRetreatFrames it turns away and leaves over
// the far edge, whatever its phase. Death: state 3 -> 5 with the burnt
// hull, drifting back with the sea.
#include "stages/stage04/boss.hpp"

#include <cmath>

#include "core/angles.hpp"
#include "core/game_state.hpp"
#include "enemies/enemy_helpers.hpp"
#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "enemies/kinds_common.hpp"
#include "media/audio.hpp"
#include "stages/stage04/stage04.hpp"
#include "world/effects.hpp"
#include "world/scroll.hpp"

namespace qx::stage04 {

namespace {

constexpr SkimmerPhaseRow kPhases[] = {
    // hp/3  x     paired alone period wing cannon orb
    {3, 560, 0, 0, 1, 0, 0, 0},             // 0 entering
    {3, 200, 50, 120, 300, 100, 240, 0},    // 1 guns
    {2, 180, 60, 140, 260, 105, 275, 320},  // 2 opened
    {1, 130, 80, 170, 200, 80, 210, 260},   // 3 frenzy
};
constexpr int32_t kLastPhase = kSkimmerFrenzy;

constexpr int32_t kSize = 12800;
constexpr HitCircle kCircles[] = {{44, 10, 0}, {30, -56, 0}, {22, -10, -70}, {22, -10, 70}};
constexpr int kCircleCount = sizeof kCircles / sizeof kCircles[0];
constexpr int16_t kDrawMargin = 176;
constexpr int16_t kNeverCulled = -1;
constexpr int16_t kShadow = 48;
constexpr double kShadowScale = 0.7;
constexpr double kEntryX = 560;
constexpr double kFacing = 512;
constexpr double kHalfY = 130;  // each skimmer's lane while both fly
constexpr int16_t kCellWhole = 0, kCellBurnt = 1;
constexpr double kEnterSpeed = 3.0;
constexpr double kFollow = 0.03;  // share of the way to its sway point closed per frame
constexpr double kLeaveAccel = 0.06, kLeaveSpeed = 5.0;
constexpr int32_t kJetEvery = 120;

constexpr PartPlacement kParts[] = {
    {0, 0, 30, -1, -86, -30, 512, kJetFirstCell},  // the jets, under the hull
    {0, 1, 30, -1, -86, 30, 512, kJetFirstCell},
    {1, 0, 29, -1, 8, -58, 0, 0},  // side cannons
    {1, 1, 29, -1, 8, 58, 0, 0},
    {1, 2, 30, -1, 40, 0, 0, kOrbShut},  // the orb cannon in the nose
    {1, 3, 30, -1, -16, -96, 0, kWingGunIdle},  // wing-tip guns
    {1, 4, 30, -1, -16, 96, 0, kWingGunIdle},
    {1, 5, 30, -1, 50, -20, 0, kPlateWhole},  // nose plates over the cannon
    {1, 6, 30, -1, 50, 20, 0, kPlateWhole},
    {1, 7, 30, -1, -70, 0, 0, kFinCell},  // the tail fin, swinging as it turns
    {1, 8, 30, 2, 14, 0, 0, kRingCell},   // the cannon's barrel ring
    {1, 9, 21, 2, 20, 0, 0, 0},           // the cannon's charge glow
};

bool platesGone(const EnemyRecord& e) {
  return upperPiece(e, kPlateFirst) == nullptr && upperPiece(e, kPlateLast) == nullptr;
}

// Its gun ports are open: see the table at the top.
bool exposed(const EnemyRecord& e) {
  if (e.aux16a != kSkimmerFighting) return false;
  const int32_t phase = e.aux32[kSkimmerPhaseSlot];
  if (phase == kSkimmerEntering) return false;
  for (int16_t i = kSideCannonFirst; i <= kSideCannonLast; ++i) {
    const EnemyPartRecord* c = upperPiece(e, i);
    if (c && c->cell == 1) return true;
  }
  const EnemyPartRecord* orb = upperPiece(e, kOrbCannon);
  return orb && orb->aux32[2] == 1;
}

void start(EnemyRecord& e) {
  e.state = kEnemyActive;
  e.hitMode = kHitNone;
  // Counted before the parts: a skimmer that cannot be built vanishes and
  // must still let the stage end.
  e.isBoss = 1;
  setToughness(e, kSize, e.rankAtSpawn);
  setHitCircles(e, kCircles, kCircleCount);
  e.drawMargin = kDrawMargin;
  e.cullMargin = kNeverCulled;
  e.shadowOffset = kShadow;
  e.shadowScale = kShadowScale;
  e.x = kEntryX;
  e.cell = kCellWhole;
  e.angle = static_cast<int16_t>(kFacing);
  e.heading = kFacing;
  e.speed = kEnterSpeed;
  e.aux16a = kSkimmerFighting;
  e.aux16b = static_cast<int16_t>(e.y < 0 ? -1 : 1);  // its lane while paired
  e.aux32[kSkimmerPhaseSlot] = kSkimmerEntering;
  e.aux32[kSkimmerPhaseFrameSlot] = 0;
  e.aux32b = kSkimmerRetreatFrames;
  if (!attachPartTable(e, kParts)) return;
  requestSound(kSoundJetStart);
}

void enterPhase(EnemyRecord& e, int32_t phase) {
  e.aux32[kSkimmerPhaseSlot] = phase;
  e.aux32[kSkimmerPhaseFrameSlot] = 0;
  if (phase == kSkimmerOpened) {
    // The plates are blown off to open the cannon.
    for (int16_t i = kPlateFirst; i <= kPlateLast; ++i) {
      EnemyPartRecord* p = upperPiece(e, i);
      if (p) p->state = 3;
    }
  }
}

void advancePhase(EnemyRecord& e) {
  const int32_t phase = e.aux32[kSkimmerPhaseSlot];
  if (phase == kSkimmerEntering) {
    if (e.x <= kPhases[kSkimmerGuns].stationX) enterPhase(e, kSkimmerGuns);
    return;
  }
  if (phase >= kLastPhase) return;
  const SkimmerPhaseRow& next = kPhases[phase + 1];
  const bool byHp = e.hp * 3 <= e.maxHp * next.enterAtHpThirds;
  const bool byPlates = phase + 1 == kSkimmerOpened && platesGone(e);
  if (byHp || byPlates) enterPhase(e, phase + 1);
}

void fly(EnemyRecord& e) {
  const int32_t phase = e.aux32[kSkimmerPhaseSlot];
  const SkimmerPhaseRow& row = kPhases[phase];
  if (phase == kSkimmerEntering) {
    e.x -= kEnterSpeed;
    const double lane = skimmerAlone() ? 0.0 : e.aux16b * kHalfY;
    e.y += (lane - e.y) * kFollow;
    return;
  }
  const bool alone = skimmerAlone();
  const double lane = alone ? 0.0 : e.aux16b * kHalfY;
  const double half = alone ? row.swayAlone : row.swayPaired;
  // The game's own sine steps, so the sway is the same on every machine.
  const int32_t step = e.aux32[kSkimmerPhaseFrameSlot] % row.swayPeriod * 1024 / row.swayPeriod;
  const double goalY = lane + half * SineTable[step];
  const double oldY = e.y;
  e.x += (row.stationX - e.x) * kFollow;
  e.y += (goalY - e.y) * kFollow;
  // It banks into its sway: the nose leans the way it is sliding.
  const double lean = (e.y - oldY) * 24.0;
  e.angle = static_cast<int16_t>(kFacing - (lean > 48 ? 48 : lean < -48 ? -48 : lean));
}

// True once it has left the field.
bool retreat(EnemyRecord& e) {
  if (e.aux32b != 0) return false;
  e.aux16a = kSkimmerLeaving;
  e.heading = 0;
  e.speed = approachF(e.speed, kLeaveAccel, kLeaveSpeed);
  moveByHeading(e);
  return leaveWhenOutside(e);
}

void fight(EnemyRecord& e) {
  if (retreat(e)) return;
  if (e.aux16a == kSkimmerFighting) {
    advancePhase(e);
    fly(e);
  }
  e.hitMode = exposed(e) ? kHitShotsOnly : kHitNone;
  e.aux32[kSkimmerPhaseFrameSlot] += 1;
  if (e.age % kJetEvery == 0) requestSound(kSoundJet);
}

void blowUp(EnemyRecord& e) {
  spawnExplosionLarge(e.x, e.y, kEffectLayerTop, true, true);
  for (int16_t i : {kSideCannonFirst, kSideCannonLast, kOrbCannon}) {
    const EnemyPartRecord* p = upperPiece(e, i);
    if (p) spawnExplosionMedium(p->x, p->y, kEffectLayerTop, true, true);
  }
  e.state = kEnemyLeaving;
  e.cell = kCellBurnt;
  e.hitMode = kHitNone;
  e.speed = 0.0;
}

}  // namespace

const SkimmerPhaseRow& skimmerPhaseRow(int32_t phase) {
  if (phase < 0) phase = 0;
  if (phase > kLastPhase) phase = kLastPhase;
  return kPhases[phase];
}

int32_t skimmerPhaseOf(const EnemyPartRecord& p) { return p.parent ? p.parent->aux32[kSkimmerPhaseSlot] : 0; }

bool skimmerFighting(const EnemyPartRecord& p) {
  return p.parent && p.parent->state == kEnemyActive && p.parent->aux16a == kSkimmerFighting &&
         p.parent->aux32[kSkimmerPhaseSlot] != kSkimmerEntering;
}

bool skimmerAlone() { return gGame.bossesLeft == 1; }

void updateSkimmer(EnemyRecord& e) {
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
  if (e.state == kEnemyActive && e.aux32b > 0) e.aux32b -= 1;
}

}  // namespace qx::stage04
