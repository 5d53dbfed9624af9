// The stage-4 warship (kind 24): a long battleship that steams in along
// the harbour channel, holds its place beside the player's line for two
// minutes with its deck guns, bridge and launch decks working, and then
// goes on its way. It is a first boss in all but the count: the stage goes
// on whether it sinks or sails off.
//
// Its bridge (part 26) is its core: sink the bridge and the whole ship
// burns. The deck guns (part 27) come in four sizes with their own hit
// points; each lights up before it fires. The launch decks (part 28) open
// a hatch and call a small attacker into the fight, twice each (it flies in
// from the field's edge the way that kind always enters).
//
// Sounds: the bow wave (38) when it appears, then the engines' churn (39)
// looped for as long as it is in play, and the stage's fifth sound (40, the
// heavy clang of stage 1's trans.wav) as it passes out behind the player.
#include "stages/stage04/warship.hpp"

#include <cmath>
#include <cstdint>

#include "core/angles.hpp"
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

constexpr double kShiftX = 448;
constexpr int16_t kDrawMargin = 384, kCullMargin = 960;
constexpr int16_t kShadow = 10;
constexpr int16_t kCellWhole = 0, kCellSunk = 1;
constexpr double kApproachStep = 0.02;

// --- the pieces ------------------------------------------------------------------
// Deck guns by size: cell 2 x size (+1 while lit), toughness, bullet, shots
// per volley, spread between them, speed, period and phase of its cycle.
// The rows name bullets 2, 8, 13 and "48" for these guns; 8 is the beam's
// body (spawned by a beam head only) and 48 no kind at all: the heavy guns
// fire kind 3 (the largest tailed shell) instead of 8, the launchers a
// spread of kind 4 (small round shots) instead of 48.
struct GunSize {
  int32_t toughness;
  int32_t bullet;
  int16_t shots;
  int16_t spread;
  double speed;
  int16_t period, phase;
  int16_t radius;
};
constexpr GunSize kGunSizes[4] = {
    {240, 13, 2, 24, 3.0, 150, 0, 12},  // 0 twin light gun: aimed pair
    {480, 2, 1, 0, 3.6, 170, 40, 14},   // 1 medium gun: a tailed shell
    {720, 3, 3, 40, 2.6, 210, 80, 18},  // 2 heavy turret: three heavy shells
    {960, 4, 5, 48, 2.2, 240, 120, 16}, // 3 launcher: a fan of small rounds
};
constexpr int16_t kLitFrames = 24;

struct GunPlace {
  double forward, side;
  int16_t size;
};
constexpr GunPlace kGuns[kWarshipGunLast - kWarshipGunFirst + 1] = {
    {360, -40, 0}, {360, 40, 0}, {230, -62, 0}, {230, 62, 0}, {-30, -66, 0}, {-30, 66, 0},
    {-300, -58, 0}, {-300, 58, 0}, {120, -58, 1}, {120, 58, 1}, {-210, -62, 1}, {-210, 62, 1},
    {180, 0, 2},   {-40, 0, 2},  {-150, -48, 3}, {-150, 48, 3},
};
constexpr double kSections[kWarshipSectionLast - kWarshipSectionFirst + 1] = {300, 40, -250, -340};
constexpr double kCoreForward = -100;

constexpr PartPlacement kHull[] = {{0, 0, 31, -1, 0, 0, 0, 0}};

bool attachParts(EnemyRecord& e) {
  if (!attachPartTable(e, kHull)) return false;
  if (attachUpperPart(kWarshipCore, 26, 0, &e, nullptr, 0, kCoreForward, 0) < 0) return false;
  for (int s = kWarshipSectionFirst; s <= kWarshipSectionLast; ++s) {
    const int t = s - kWarshipSectionFirst;
    if (attachUpperPart(static_cast<int16_t>(s), 28, 0, &e, nullptr, 2 * t, kSections[t], 0) < 0) return false;
  }
  for (int g = kWarshipGunFirst; g <= kWarshipGunLast; ++g) {
    const GunPlace& p = kGuns[g - kWarshipGunFirst];
    if (attachUpperPart(static_cast<int16_t>(g), 27, 512, &e, nullptr, 2 * p.size, p.forward, p.side) < 0)
      return false;
  }
  return e.state != kEnemyFree;
}

void start(EnemyRecord& e) {
  e.state = kEnemyActive;
  e.hitMode = kHitNone;
  e.drawMargin = kDrawMargin;
  e.cullMargin = kCullMargin;
  e.shadowOffset = kShadow;
  e.ignoreTerrain = 1;
  e.x += kShiftX;
  e.heading = 0;
  e.angle = 0;
  e.speed = 0;
  e.cell = kCellWhole;
  e.aux16a = kWarshipSteaming;
  e.aux16b = 0;
  e.aux32b = 0;
  if (!attachParts(e)) return;
  requestSound(kSoundWaterIn);
}

void steerScrollForLeaving() {
  if (gScroll.targetSpeed > kWarshipFastScroll) gScroll.targetSpeed = kWarshipLeaveScroll;
}

// Its own speed along heading 0 is added to the ground's motion: half the
// scroll's pace lets it drift in, the full pace holds it in place.
void steam(EnemyRecord& e) {
  if (e.age > kWarshipDriftAfter) {
    const double pace = std::fabs(gScroll.speed);
    const double goal = e.x <= kWarshipHoldX ? pace : pace / 2;
    e.speed = approachF(e.speed, kApproachStep, goal);
  }
  moveByHeading(e);
}

void keepSounding(EnemyRecord& e) {
  if (e.aux16b == kWarshipPassed) return;
  if (e.x < kWarshipPassedX) {
    e.aux16b = kWarshipPassed;
    requestSound(kSoundPassing);
    return;
  }
  if (!soundSlotPlaying(kSoundWaterIn)) requestSoundLoop(kSoundWater);
}

void sink(EnemyRecord& e) {
  gScroll.targetSpeed = kWarshipLeaveScroll;
  spawnExplosionLarge(e.x + 160, e.y, kEffectLayerTop, true, true);
  spawnExplosionLarge(e.x - 160, e.y, kEffectLayerTop, true, true);
  e.state = kEnemyWreck;
  e.cell = kCellSunk;
  e.aux16a = kWarshipSunk;
  e.speed = 0;
}

bool coreStands(const EnemyRecord& e) {
  const int16_t slot = e.upperParts[kWarshipCore];
  if (slot < 0 || slot >= kPartSlots) return false;
  const EnemyPartRecord& p = partAt(slot);
  return partBelongsTo(p, e) && p.state == 2;
}

}  // namespace

void updateWarship(EnemyRecord& e) {
  switch (e.state) {
    case kEnemyNew: start(e); return;
    case kEnemyActive: break;
    case kEnemyWreck:
      e.x += gScroll.speed;
      keepSounding(e);
      return;
    default: return;
  }
  e.x += gScroll.speed;
  // The core counts only once it has been made (its first frame turns it
  // active).
  if (e.age > 1 && !coreStands(e)) {
    sink(e);
    keepSounding(e);
    return;
  }
  if (e.aux16a == kWarshipSteaming) {
    steam(e);
    e.aux32b += 1;
    if (e.aux32b >= kWarshipStayFrames) {
      e.aux16a = kWarshipLeaving;
      steerScrollForLeaving();
    }
  } else {
    e.speed = approachF(e.speed, kApproachStep, 0.0);
    moveByHeading(e);
    if (leaveWhenOutside(e)) return;
  }
  keepSounding(e);
}

// --- part kind 26: the bridge ----------------------------------------------------------
// Its cycle: a ring of small shots, a fan of medium shots at the ship,
// then one heavy shot; its windows flash before each. The rows name
// bullets 4, 5 and 8; 8 is the beam's body, so the heavy shot is kind 6.
namespace {

constexpr int32_t kCoreToughness = 9600;
constexpr HitCircle kCoreCircle{44, 0, 0};
enum CoreCell : int32_t { kCoreCalm = 0, kCoreFlash = 1, kCoreBattered = 2 };
struct CoreShot {
  int16_t at;
  int32_t bullet;
  int16_t shots;
  int16_t spread;  // 0 for a ring
  double speed;
};
constexpr int16_t kCoreCycle = 360;
constexpr CoreShot kCoreShots[] = {
    {60, 4, 16, 0, 2.0},
    {180, 5, 5, 32, 2.6},
    {300, 6, 1, 0, 3.2},
};
constexpr int16_t kCoreWarn = 30;

bool shipFighting(const EnemyPartRecord& p) {
  return p.parent && p.parent->state == kEnemyActive && p.parent->aux16a == kWarshipSteaming;
}

void fireSpread(double x, double y, int32_t bullet, int16_t shots, int16_t spread, double speed, double aim) {
  if (spread == 0 && shots > 1) {
    for (int i = 0; i < shots; ++i) fireBullet(bullet, x, y, speed, aim + i * 1024.0 / shots);
    return;
  }
  const double first = aim - spread * (shots - 1) / 2.0;
  for (int i = 0; i < shots; ++i) fireBullet(bullet, x, y, speed, first + i * spread);
}

void dropWithParent(EnemyPartRecord& p) {
  if (p.parent == nullptr || (p.parent->state != kEnemyActive && p.parent->state != kEnemyNew)) p.state = 0;
}

}  // namespace

void updateWarshipCore(EnemyPartRecord& p) {
  if (!partIsActive(p, 96,
                    [](EnemyPartRecord& part) {
                      setPartToughness(part, kCoreToughness, part.rankAtSpawn);
                      part.hitRadius[0] = kCoreCircle.radius;
                      part.hitMode = kHitShotsOnly;
                      part.ownDamage = 1;
                      part.aux32[0] = 0;
                    },
                    [](EnemyPartRecord& part) {
                      // Left standing as a wreck so the ship sees its core has gone.
                      spawnExplosionMedium(part.x, part.y, kEffectLayerTop, true, true);
                      part.state = 4;
                      part.hitMode = kHitNone;
                    }))
    return;
  dropWithParent(p);
  if (p.state == 0) return;
  followParent(p);
  p.angle = p.parent->angle;
  const bool battered = p.hp * 2 < p.maxHp;
  p.cell = battered ? kCoreBattered : kCoreCalm;
  if (!shipFighting(p) || isOffScreen(0, p.x, p.y)) return;
  const int16_t c = static_cast<int16_t>(p.aux32[0] % kCoreCycle);
  p.aux32[0] += 1;
  for (const CoreShot& s : kCoreShots) {
    if (c >= s.at - kCoreWarn && c < s.at && (c / 4) % 2 == 0) p.cell = kCoreFlash;
    if (c == s.at) fireSpread(p.x, p.y, s.bullet, s.shots, s.spread, s.speed, aimAtShip(p.x, p.y));
  }
}

// --- part kind 27: the deck guns --------------------------------------------------------
void updateWarshipGun(EnemyPartRecord& p) {
  if (!partIsActive(p, 32,
                    [](EnemyPartRecord& part) {
                      const GunSize& g = kGunSizes[(part.cell / 2) & 3];
                      setPartToughness(part, g.toughness, part.rankAtSpawn);
                      part.hitRadius[0] = g.radius;
                      part.hitMode = kHitShotsOnly;
                      part.ownDamage = 1;
                      part.aux32[1] = part.cell / 2;  // size
                      part.aux32[0] = 0;
                    },
                    [](EnemyPartRecord& part) {
                      spawnExplosionSmall(part.x, part.y, kEffectLayerTop, true, true);
                      part.state = 0;
                    }))
    return;
  dropWithParent(p);
  if (p.state == 0) return;
  followParent(p);
  const int32_t size = p.aux32[1] & 3;
  const GunSize& g = kGunSizes[size];
  const int16_t aim = aimAtShip(p.x, p.y);
  p.angle = turnToward(aim, p.angle, 4.0);
  p.cell = 2 * size;
  if (!shipFighting(p) || isOffScreen(0, p.x, p.y)) return;
  // The first shot comes a whole period (less its phase) after it starts, so
  // it is always lit first.
  const int16_t c = static_cast<int16_t>((p.aux32[0] + g.phase + 1) % g.period);
  p.aux32[0] += 1;
  if (c >= g.period - kLitFrames) p.cell = 2 * size + 1;
  if (c != 0) return;
  const double mx = muzzleX(p, 14, 0, p.angle), my = muzzleY(p, 14, 0, p.angle);
  fireSpread(mx, my, g.bullet, g.shots, g.spread, g.speed, p.angle);
  p.recoil = 4;
}

// --- part kind 28: the launch decks -----------------------------------------------------
// A deck's hatch opens (cell + 1) for a while before a small attacker
// (code 175: layer 4, kind 15) is called in; two launches per deck.
namespace {
constexpr int32_t kAttackerCode = 175;
constexpr int16_t kLaunchPeriod = 420, kHatchOpenFor = 50;
constexpr int16_t kLaunchPhase[4] = {90, 300, 200, 390};
constexpr int32_t kLaunches = 2;
}  // namespace

void updateWarshipSection(EnemyPartRecord& p) {
  if (!partIsActive(p, 160,
                    [](EnemyPartRecord& part) {
                      part.hitMode = kHitNone;
                      part.aux32[1] = part.cell / 2;  // which deck
                      part.aux32[0] = 0;
                      part.aux32[2] = 0;  // launches
                    },
                    freePart))
    return;
  dropWithParent(p);
  if (p.state == 0) return;
  followParent(p);
  p.angle = p.parent->angle;
  const int32_t deck = p.aux32[1] & 3;
  p.cell = 2 * deck;
  if (!shipFighting(p) || isOffScreen(0, p.x, p.y) || p.aux32[2] >= kLaunches) return;
  const int16_t c = static_cast<int16_t>((p.aux32[0] + kLaunchPhase[deck]) % kLaunchPeriod);
  p.aux32[0] += 1;
  if (c >= kLaunchPeriod - kHatchOpenFor) p.cell = 2 * deck + 1;
  if (c != 0) return;
  spawnEnemy(kAttackerCode, 0, p.x, p.y, 512, 0, 0, 0, 0, 0, nullptr);
  p.aux32[2] += 1;
}

}  // namespace qx::stage04
