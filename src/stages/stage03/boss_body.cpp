// The stage-3 boss's body: a siege crawler on two broad tracks.
//
// Phases (aux32[1]); each attack is announced before it fires:
//
// | phase | enters when               | the body                       | attacks (announced by)                       |
// |-------|---------------------------|--------------------------------|----------------------------------------------|
// | 0     | it is placed              | drives in from beyond the edge | deck guns (each lights before its shell)     |
// | 1     | it reaches its fight line | rocks far off, skirts on       | deck guns; pods fire 3-way fans (hatch opens)|
// | 2     | 2/3 of its hit points, or | halts while its skirts are     | pods; the turret swings round and fires      |
// |       | every deck gun is gone    | blown off, then rocks nearer   | needle bursts down a held line (its core     |
// |       |                           |                                | glows while it aims)                         |
// | 3     | 1/3 of its hit points     | closes in, rocks faster        | pods fire 5-way fans; needles and rings      |
// |       |                           |                                | (the glow pulses, the turret stops turning)  |
//
// Where it can be hurt: while its armour is on (phases 0 and 1, and the halt
// while the skirts go) only the deck guns, each on its own hit points; so
// the first phase ends with the last deck gun. From then on the turret's
// core, while it glows, and the pods, while their hatches stand open, are
// its weak points (hit areas of the body); the hull itself turns shots away.
//
// Retreat: after kCrawlerRetreatFrames in play it brakes and drives off
// toward the player's edge, whatever its phase. Death: state 3 -> 5 with
// the burnt hull, riding off with the ground.
#include "stages/stage03/boss.hpp"

#include "core/angles.hpp"
#include "core/random.hpp"
#include "enemies/enemy_helpers.hpp"
#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "enemies/kinds_common.hpp"
#include "media/audio.hpp"
#include "world/effects.hpp"
#include "world/scroll.hpp"

namespace qx::stage03 {

namespace {

constexpr CrawlerPhaseRow kPhases[] = {
    // hp/3  near  far   fwd   back   guns  pods shots turret rings
    {3, 0, 0, 0.6, 0.6, 90, 0, 0, 0, false},          // 0 entering
    {3, 150, 230, 0.3, -1.8, 90, 150, 3, 0, false},    // 1 armoured
    {2, 110, 200, 0.4, -1.9, 110, 130, 3, 80, false},  // 2 stripped
    {1, 50, 150, 0.7, -2.2, 110, 100, 5, 50, true},    // 3 cornered
};
constexpr int32_t kLastPhase = kCrawlerCornered;

constexpr int32_t kSize = 25600;
constexpr int16_t kShadow = 10;
constexpr double kEntryX = 520;
constexpr int16_t kDrawMargin = 224;
constexpr int16_t kNeverCulled = -1;
constexpr double kFacing = 512;  // its nose toward the player
constexpr int16_t kCellWhole = 0, kCellBurnt = 1;
constexpr double kRockStep = 0.08;
constexpr double kBrakeStep = 0.1, kDriveOffSpeed = 2.4;
// Phase 2 opens with a halt while the skirts go.
constexpr int32_t kStripHalt = 60;

// Concrete dust thrown up at the ends of the tracks when it reverses and
// when it halts to shed its skirts (the stage's dust, effect kind 30).
constexpr int32_t kDustEffect = 30, kDustLayer = 3;
constexpr double kTrackEnd = 132, kTrackSide = 112;

constexpr int kSoundEngineStart = 36, kSoundEngine = 37;
constexpr int32_t kEngineEvery = 96;

// The parts in the order they are made. Lists: 0 lower, 1 upper. Offsets
// forward (toward the nose) and sideways, chosen from the picture.
constexpr PartPlacement kParts[] = {
    {0, 0, 28, -1, 0, -112, 0, 0},  // tracks
    {0, 1, 28, -1, 0, 112, 0, 0},
    {1, 0, 24, -1, 108, -112, 0, 0},  // skirts over the tracks, nose to tail
    {1, 1, 24, -1, 108, 112, 0, 0},
    {1, 2, 24, -1, 36, -112, 0, 0},
    {1, 3, 24, -1, 36, 112, 0, 0},
    {1, 4, 24, -1, -36, -112, 0, 0},
    {1, 5, 24, -1, -36, 112, 0, 0},
    {1, 6, 24, -1, -108, -112, 0, 0},
    {1, 7, 24, -1, -108, 112, 0, 0},
    {1, 8, 25, -1, 118, -40, 0, 0},  // deck guns along both edges of the deck
    {1, 9, 25, -1, 118, 40, 0, 0},
    {1, 10, 25, -1, 70, -52, 0, 0},
    {1, 11, 25, -1, 70, 52, 0, 0},
    {1, 12, 25, -1, 14, -56, 0, 0},
    {1, 13, 25, -1, 14, 56, 0, 0},
    {1, 14, 25, -1, -88, -52, 0, 0},
    {1, 15, 25, -1, -88, 52, 0, 0},
    {1, 16, 25, -1, -132, -30, 0, 0},
    {1, 17, 25, -1, -132, 30, 0, 0},
    {1, 18, 26, -1, 76, -16, 0, 0},  // mortar pods behind the nose
    {1, 19, 26, -1, 76, 16, 0, 0},
    {1, 20, 26, 18, 0, 0, 0, 2},  // their hatches
    {1, 21, 26, 19, 0, 0, 0, 2},
    {1, 22, 27, -1, -40, 0, 512, 0},  // main turret, asleep facing aft
    {1, 23, 27, 22, 60, -14, 0, 1},  // its barrels
    {1, 24, 27, 22, 60, 14, 0, 1},
    {1, 25, 27, 22, 10, 0, 0, 3},  // the glow in its core
};

bool attachParts(EnemyRecord& e) { return attachPartTable(e, kParts); }

void start(EnemyRecord& e) {
  e.state = kEnemyActive;
  e.hitMode = kHitNone;  // armoured
  e.ignoreTerrain = 1;
  setToughness(e, kSize, e.rankAtSpawn);
  e.cell = kCellWhole;
  e.shadowOffset = kShadow;
  e.x = kEntryX;
  e.drawMargin = kDrawMargin;
  e.cullMargin = kNeverCulled;
  // Counted before the parts: a crawler that cannot be built vanishes and
  // must still let the stage end.
  e.isBoss = 1;
  if (!attachParts(e)) return;
  e.angle = static_cast<int16_t>(kFacing);
  e.heading = kFacing;
  e.speed = kPhases[kCrawlerEntering].driveForward;
  e.aux16a = kCrawlerFighting;
  e.aux32[0] = 0;
  e.aux32[kCrawlerPhaseSlot] = kCrawlerEntering;
  e.aux32[kCrawlerPhaseFrameSlot] = 0;
  e.aux32b = kCrawlerRetreatFrames;
  requestSound(kSoundEngineStart);
}

// Dust at the track ends on one end of the crawler (+1 its nose, -1 its
// tail), or at both.
void raiseDust(const EnemyRecord& e, int end) {
  for (int a = -1; a <= 1; a += 2) {
    if (end != 0 && a != end) continue;
    for (int s = -1; s <= 1; s += 2) {
      const double x = polarX(e.x, a * kTrackEnd, s * kTrackSide, e.angle);
      const double y = polarY(e.y, a * kTrackEnd, s * kTrackSide, e.angle);
      spawnEffect(kDustEffect, x, y, 0, 0.0, kDustLayer, 1.0, nextRandom() % 1024);
    }
  }
}

bool allDeckGunsGone(const EnemyRecord& e) {
  for (int16_t i = kDeckGunFirst; i <= kDeckGunLast; ++i) {
    const EnemyPartRecord* g = crawlerPiece(e, i);
    if (g && g->state == 2) return false;
  }
  return true;
}

void enterPhase(EnemyRecord& e, int32_t phase) {
  e.aux32[kCrawlerPhaseSlot] = phase;
  e.aux32[kCrawlerPhaseFrameSlot] = 0;
  if (phase == kCrawlerStripped) {
    requestSound(kSoundEngineStart);
    raiseDust(e, 0);
  }
}

void advancePhase(EnemyRecord& e) {
  const int32_t phase = e.aux32[kCrawlerPhaseSlot];
  if (phase == kCrawlerEntering) {
    if (e.x <= kPhases[kCrawlerArmoured].rockFar) enterPhase(e, kCrawlerArmoured);
    return;
  }
  if (phase >= kLastPhase) return;
  const int64_t hp = e.hp, max = e.maxHp;
  const CrawlerPhaseRow& next = kPhases[phase + 1];
  const bool worn = hp * 3 <= max * next.enterAtHpThirds;
  if (worn || (phase == kCrawlerArmoured && allDeckGunsGone(e))) enterPhase(e, phase + 1);
}

// Rocks between the phase's lines; the first frames of phase 2 it halts.
// Speeds are along its heading (toward the player), on top of the ground.
void drive(EnemyRecord& e) {
  const int32_t phase = e.aux32[kCrawlerPhaseSlot];
  const CrawlerPhaseRow& row = kPhases[phase];
  int32_t& backing = e.aux32[0];
  if (phase == kCrawlerEntering) {
    e.speed = row.driveForward;
  } else if (phase == kCrawlerStripped && e.aux32[kCrawlerPhaseFrameSlot] < kStripHalt) {
    e.speed = approachF(e.speed, kRockStep, gScroll.speed);
  } else if (backing == 0) {
    e.speed = approachF(e.speed, kRockStep, row.driveForward);
    if (e.x < row.rockNear) {
      backing = 1;
      raiseDust(e, 1);
    }
  } else {
    e.speed = approachF(e.speed, kRockStep, row.driveBack);
    if (e.x > row.rockFar) {
      backing = 0;
      raiseDust(e, -1);
    }
  }
}

// True once it has left the field.
bool retreat(EnemyRecord& e) {
  if (e.aux32b != 0) return false;
  if (leaveWhenOutside(e)) return true;
  if (e.aux16a == kCrawlerFighting) {
    e.aux16a = kCrawlerBraking;
  } else if (e.aux16a == kCrawlerBraking) {
    e.speed = approachF(e.speed, kBrakeStep, 0.0);
    if (e.speed == 0.0) e.aux16a = kCrawlerDrivingOff;
  } else {
    e.speed = approachF(e.speed, kBrakeStep, kDriveOffSpeed);
  }
  return false;
}

// Armoured until its skirts are off: see the table at the top.
bool armoured(const EnemyRecord& e) {
  const int32_t phase = e.aux32[kCrawlerPhaseSlot];
  return phase < kCrawlerStripped || (phase == kCrawlerStripped && e.aux32[kCrawlerPhaseFrameSlot] < kStripHalt);
}

void fight(EnemyRecord& e) {
  if (retreat(e)) return;
  if (e.aux16a == kCrawlerFighting) {
    advancePhase(e);
    drive(e);
  }
  e.hitMode = armoured(e) ? kHitNone : kHitShotsOnly;
  moveByHeading(e);
  e.x += gScroll.speed;
  e.aux32[kCrawlerPhaseFrameSlot] += 1;
  if (e.age % kEngineEvery == 0) requestSound(kSoundEngine);
}

void blowUp(EnemyRecord& e) { burnOutBoss(e, {kTurret, kPodFirst, kPodLast}, kCellBurnt); }

}  // namespace

const CrawlerPhaseRow& crawlerPhaseRow(int32_t phase) {
  if (phase < 0) phase = 0;
  if (phase > kLastPhase) phase = kLastPhase;
  return kPhases[phase];
}

EnemyPartRecord* crawlerPiece(const EnemyRecord& e, int16_t index) { return upperPiece(e, index); }

int32_t crawlerPhaseOf(const EnemyPartRecord& p) { return p.parent ? p.parent->aux32[kCrawlerPhaseSlot] : 0; }

bool crawlerFighting(const EnemyPartRecord& p) {
  return p.parent && p.parent->state == kEnemyActive && p.parent->aux16a == kCrawlerFighting;
}

void updateCrawler(EnemyRecord& e) {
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

}  // namespace qx::stage03
