// Small one-hit fighters: the diving fighter (0), the hovering fighter (8),
// the hunter (12) and the small fighter of the second set (13).
#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "combat/ship.hpp"
#include "core/angles.hpp"
#include "combat/player_ship.hpp"
#include "enemies/enemy_helpers.hpp"
#include "enemies/enemy_pool.hpp"
#include "enemies/kinds_common.hpp"
#include "world/effects.hpp"

namespace qx {

namespace {

// Aircraft shadows fall far below and small.
constexpr int16_t kAirShadowOffset = 64;
constexpr double kAirShadowScale = 0.6;
// The jets are drawn at scale 50, half the bombers' 100, set 3 behind the body and 8 to either
// side.
constexpr int32_t kJetScale = 50;
constexpr double kJetForward = -3.0, kJetSide = 8.0;

// Kind 0: dive, brake and hover while firing, leave.
struct DiverTable {
  int16_t radius = 25, drawMargin = 32, cullMargin = 64;
  double entryMargin = 32, speed = 6.4;
  // The approach distance is 224 plus 48 for each cell the record was spawned with. The diver
  // starts to hover once it is this close to the ship.
  double approachBase = 224, approachPerCell = 48;
  // Within 1.5 times the approach distance the dive slows toward 3.2. Farther out the diver keeps
  // its entry speed of 6.4.
  double diveSpeed = 3.2, diveStep = 0.1, diveReach = 1.5;
  // The negative hover speed makes the diver drift backward, away from its heading, while it
  // fires.
  double hoverSpeed = -1.2, hoverStep = 0.2;
  int32_t hoverFrames = 160;
  double leaveSpeed = 4.8, leaveStep = 0.05;
  double turnAngle = 4, diveTurnHeading = 1;
  double muzzleForward = 16, muzzleSide = 12;
  // period and phase are passed with level to fireTimer, together with the record's rank at spawn.
  int16_t period = 18, phase = 9;
  int32_t level = 50;
  int32_t bulletKind = 13;
  double bulletSpeed = 4.0;
};
constexpr DiverTable kDiver{};

// Kind 8: fly in, brake to a hover, leave turning away.
struct HoverTable {
  int16_t radius = 19, drawMargin = 32, cullMargin = 64;
  double entryMargin = 32, speed = 5.6, cruise = 3.6, cruiseStep = 0.1;
  // The hover reach shrinks with the cell. For example, cell 2 gives 224 − 96 = 128 of travel
  // before the fighter brakes.
  double reachBase = 224, reachPerCell = 48;
  double brakeSpeed = -0.4, brakeStep = 0.2;
  int32_t hoverFrames = 80;
  double leaveSpeed = 6.4, leaveStep = 0.08, turn = 4;
  double muzzle = 24;
  int16_t period = 14, phase = 7;
  int32_t level = 80;
  int32_t bulletKind = 4;
  double bulletSpeed = 4.0;
};
constexpr HoverTable kHover{};

// Kind 12: straight run, turn, home, leave.
struct HunterTable {
  int16_t radius = 18, drawMargin = 32, cullMargin = 64;
  double entryMargin = 32, speed = 6.4;
  // The straight run is 48 plus 48 for each cell, measured as the sum of the speeds over frames.
  double runBase = 48, runPerCell = 48;
  double turnSpeed = 1.6, turnStep = 0.2, turnRate = 4.8;
  double homeSpeed = 2.8, homeStep = 0.05;
  int32_t homeFrames = 160;
  double leaveSpeed = 5.6, leaveStep = 0.05;
  double aimArc = 64, muzzle = 20;
  int16_t period = 14, phase = 7;
  int32_t level = 50;
  int32_t bulletKind = 4;
  double bulletSpeed = 4.0;
};
constexpr HunterTable kHunter{};

// Kind 13 of the second set: a slow turn toward the ship, then away.
struct SmallFighterTable {
  int16_t radius = 13, drawMargin = 24, cullMargin = 48;
  double entryMargin = 24;
  double cruise = 3.2, cruiseStep = 0.05, turn = 4;
  int32_t chaseFrames = 160;
  double leaveSpeed = 6.4, leaveStep = 0.08;
  double muzzle = 18;
  int16_t period = 10, phase = 6;
  int32_t level = 50;
  int32_t bulletKind = 13;
  double bulletSpeed = 4.2;
};
constexpr SmallFighterTable kSmall{};

// One hit point, 200 points, the shared aircraft shadow and two jets.
bool startOneHitAircraft(EnemyRecord& e, int16_t radius, int16_t drawMargin, int16_t cullMargin,
                         double entryMargin) {
  e.state = kEnemyActive;
  setToughness(e, 1, e.rankAtSpawn);
  const HitCircle circle{radius, 0, 0};
  setHitCircles(e, &circle, 1);
  e.drawMargin = drawMargin;
  e.cullMargin = cullMargin;
  placeAtEdgeView(e, entryMargin);
  e.shadowOffset = kAirShadowOffset;
  e.shadowScale = kAirShadowScale;
  return attachJetPair(e, 0, kJetForward, kJetSide, kJetScale);
}

// Only the drawn angle turns here; the heading is left to each caller.
void turnAngleToward(EnemyRecord& e, double target, double rate) {
  e.angle = toAngle(turnToward(target, e.angle, rate));
}

}  // namespace

void updateDivingFighter(EnemyRecord& e) {
  const DiverTable& k = kDiver;
  if (e.state == kEnemyNew) {
    if (!startOneHitAircraft(e, k.radius, k.drawMargin, k.cullMargin, k.entryMargin)) return;
    e.speed = k.speed;
    const int16_t t = aimAtShip(e.x, e.y);
    e.heading = t;
    e.angle = t;
    // The cell is read here as a spawn parameter before it is cleared. For example, cell 2 gives
    // an approach distance of 48·2 + 224 = 320.
    e.auxF[0] = k.approachPerCell * e.cell + k.approachBase;
    e.cell = 0;
    return;
  }
  if (e.state == kEnemyDestroyed) {
    destroyEnemy(e, 2, 2);
    return;
  }
  if (e.state != kEnemyActive) return;

  moveByHeading(e);
  const int16_t t = aimAtShip(e.x, e.y);
  const double dist = distanceToShip(e.x, e.y);
  switch (e.aux32[0]) {
    case 0:
      // The nose turns by 4 a frame, but the heading only by 1, so the path bends slowly behind
      // where the diver faces.
      if (dist < k.diveReach * e.auxF[0]) e.speed = approachF(e.speed, k.diveStep, k.diveSpeed);
      turnAngleToward(e, t, k.turnAngle);
      e.heading = turnToward(t, e.heading, k.diveTurnHeading);
      break;
    case 1:
      e.speed = approachF(e.speed, k.hoverStep, k.hoverSpeed);
      e.aux32[1] += 1;
      // The hover ends after 160 frames, or at once while the ship's death timer runs.
      if (e.aux32[1] > k.hoverFrames || gShip.deathTimer != 0) e.aux32[0] = 2;
      turnAngleToward(e, t, k.turnAngle);
      e.heading = turnToward(t, e.heading, k.turnAngle);
      // The facing is stored on every hover frame. The leave phase then flies toward that facing
      // plus 512, the opposite direction.
      e.aux32[2] = e.angle;
      break;
    default:
      e.speed = approachF(e.speed, k.leaveStep, k.leaveSpeed);
      turnAngleToward(e, e.aux32[2] + 512, k.turnAngle);
      e.heading = turnToward(e.aux32[2] + 512, e.heading, k.turnAngle);
      break;
  }
  // This check runs after the switch, so the hover behaviour starts on the next frame. It needs
  // the diver to be on screen and within the approach distance.
  if (!isOffScreen(0, e.x, e.y) && e.aux32[0] == 0 && dist < e.auxF[0]) e.aux32[0] = 1;

  if (e.aux32[0] == 1) {
    const double cx = polarX(e.x, k.muzzleForward, 0, e.angle);
    const double cy = polarY(e.y, k.muzzleForward, 0, e.angle);
    // Both muzzles share one blocked test at the centre point and one fireTimer tick, so the pair
    // always fires together.
    if (!isFireBlocked(cx, cy) && fireTimer(e, k.period, k.phase, k.level, e.rankAtSpawn)) {
      for (double side : {-k.muzzleSide, k.muzzleSide}) {
        fireBullet(k.bulletKind, polarX(e.x, k.muzzleForward, side, e.angle),
                   polarY(e.y, k.muzzleForward, side, e.angle), k.bulletSpeed, e.angle);
      }
    }
  }
}

void updateFighter(EnemyRecord& e) {
  const HoverTable& k = kHover;
  if (e.state == kEnemyNew) {
    if (!startOneHitAircraft(e, k.radius, k.drawMargin, k.cullMargin, k.entryMargin)) return;
    e.speed = k.speed;
    e.auxF[1] = 0;
    // auxF[1] counts the distance flown and auxF[2] holds the reach that ends the approach.
    e.auxF[2] = k.reachBase - k.reachPerCell * e.cell;
    e.cell = 0;
    return;
  }
  if (e.state == kEnemyDestroyed) {
    destroyEnemy(e, 2, 2);
    return;
  }
  if (e.state != kEnemyActive) return;

  moveByHeading(e);
  const int16_t t = aimAtShip(e.x, e.y);
  switch (e.aux32[0]) {
    case 0:
      e.speed = approachF(e.speed, k.cruiseStep, k.cruise);
      // The size of the speed is added, so a negative brake speed still counts as travel.
      e.auxF[1] += std::fabs(e.speed);
      if (e.auxF[1] >= e.auxF[2]) e.aux32[0] = 1;
      break;
    case 1:
      e.speed = approachF(e.speed, k.brakeStep, k.brakeSpeed);
      turnAngleToward(e, t, k.turn);
      e.aux32[1] += 1;
      // The facing is saved once, when the fighter leaves, and the fighter turns to fly opposite
      // to it.
      if (e.aux32[1] >= k.hoverFrames || gShip.deathTimer != 0) {
        e.aux32[0] = 2;
        e.aux32[2] = e.angle;
      }
      break;
    default:
      e.speed = approachF(e.speed, k.leaveStep, k.leaveSpeed);
      turnAngleToward(e, e.aux32[2] + 512, k.turn);
      e.heading = turnToward(e.aux32[2] + 512, e.heading, k.turn);
      break;
  }
  // The fighter fires during approach and hover but never while leaving. It only aims during the
  // hover, through the drawn angle.
  if (e.aux32[0] <= 1) {
    const double mx = polarX(e.x, k.muzzle, 0, e.angle);
    const double my = polarY(e.y, k.muzzle, 0, e.angle);
    if (!isFireBlocked(mx, my) && fireTimer(e, k.period, k.phase, k.level, e.rankAtSpawn))
      fireBullet(k.bulletKind, mx, my, k.bulletSpeed, e.angle);
  }
}

void updateHunter(EnemyRecord& e) {
  const HunterTable& k = kHunter;
  if (e.state == kEnemyNew) {
    if (!startOneHitAircraft(e, k.radius, k.drawMargin, k.cullMargin, k.entryMargin)) return;
    e.speed = k.speed;
    e.auxF[1] = 0;
    e.auxF[2] = k.runPerCell * e.cell + k.runBase;
    e.cell = 0;
    return;
  }
  if (e.state == kEnemyDestroyed) {
    destroyEnemy(e, 2, 2);
    return;
  }
  if (e.state != kEnemyActive) return;

  switch (e.aux32[0]) {
    case 0:
      moveByHeading(e);
      e.auxF[1] += e.speed;
      if (e.auxF[1] >= e.auxF[2]) e.aux32[0] = 1;
      break;
    case 1: {
      moveByHeading(e);
      const int16_t t = aimAtShip(e.x, e.y);
      e.speed = approachF(e.speed, k.turnStep, k.turnSpeed);
      e.heading = turnToward(t, e.heading, k.turnRate);
      e.angle = toAngle(e.heading);
      // The run ends once the turn speed of 1.6 has been reached. By then the heading has been
      // turning toward the ship at 4.8 a frame.
      if (e.speed == k.turnSpeed) e.aux32[0] = 2;
      break;
    }
    case 2: {
      e.speed = approachF(e.speed, k.homeStep, k.homeSpeed);
      // homeAndMove moves the hunter itself, so this phase does not call moveByHeading. The angle
      // it returns is used as the aim for the firing test.
      const int16_t t = homeAndMove(e, k.turnRate);
      e.angle = toAngle(e.heading);
      const double mx = polarX(e.x, k.muzzle, 0, e.angle);
      const double my = polarY(e.y, k.muzzle, 0, e.angle);
      // The hunter fires only while the aim is within 64 of its facing, and homes for 160 frames
      // before leaving on its last heading.
      if (std::fabs(angleDeltaF(t, e.angle)) < k.aimArc && !isFireBlocked(mx, my) &&
          fireTimer(e, k.period, k.phase, k.level, e.rankAtSpawn))
        fireBullet(k.bulletKind, mx, my, k.bulletSpeed, e.angle);
      e.aux32[1] += 1;
      if (e.aux32[1] >= k.homeFrames) e.aux32[0] = 3;
      break;
    }
    default:
      moveByHeading(e);
      e.speed = approachF(e.speed, k.leaveStep, k.leaveSpeed);
      break;
  }
}

void updateSmallFighter(EnemyRecord& e) {
  const SmallFighterTable& k = kSmall;
  if (e.state == kEnemyNew) {
    if (!startOneHitAircraft(e, k.radius, k.drawMargin, k.cullMargin, k.entryMargin)) return;
    // The entry speed grows with the cell, for example 2.5 at cell 0 and 4.0 at cell 3. The chase
    // then eases it toward 3.2.
    e.speed = (5.0 * e.cell + 25.0) / 10.0;
    e.cell = 0;
    return;
  }
  if (e.state == kEnemyDestroyed) {
    // Unlike the other fighters, it does not go through destroyEnemy: it shows a small explosion
    // and frees its slot at once.
    spawnExplosionSmall(e.x, e.y, kEffectLayerTop, true, true);
    e.state = kEnemyFree;
    return;
  }
  if (e.state != kEnemyActive) return;

  moveByHeading(e);
  // For 160 frames the heading turns toward the ship by 4 a frame, and the facing follows the
  // heading.
  if (e.aux32[0] == 0) {
    const int16_t t = aimAtShip(e.x, e.y);
    e.speed = approachF(e.speed, k.cruiseStep, k.cruise);
    e.heading = turnToward(t, e.heading, k.turn);
    e.angle = toAngle(e.heading);
    const double mx = polarX(e.x, k.muzzle, 0, e.angle);
    const double my = polarY(e.y, k.muzzle, 0, e.angle);
    if (!isFireBlocked(mx, my) && fireTimer(e, k.period, k.phase, k.level, e.rankAtSpawn))
      fireBullet(k.bulletKind, mx, my, k.bulletSpeed, e.angle);
    e.aux32[1] += 1;
    if (e.aux32[1] >= k.chaseFrames) e.aux32[0] = 1;
  } else {
    // When leaving, the heading is kept from the last chase frame, and only the speed rises toward
    // 6.4.
    e.speed = approachF(e.speed, k.leaveStep, k.leaveSpeed);
  }
}

}  // namespace qx
