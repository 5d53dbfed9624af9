// Crawlers on jointed legs that follow the roads: four legs (10) or six (11).
#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "core/angles.hpp"
#include "enemies/enemy_helpers.hpp"
#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "enemies/ground_marks.hpp"
#include "enemies/kinds_common.hpp"
#include "world/effects.hpp"
#include "world/scroll.hpp"

namespace qx {

namespace {

struct Hip {
  double forward, side;
  int32_t restAngle;
};

struct CrawlerTable {
  int32_t size;
  int16_t drawMargin, cullMargin;
  int32_t legKind;
  int legs;
  const Hip* hips;
  double fastBelowY;  // the 1.2 boost applies while y is at most this
  int32_t markType;
};

// Legs in walking order: the first half on the left (swinging one way), the
// rest on the right.
constexpr Hip kFourHips[4] = {{20, -22, 768}, {-25, -24, 768}, {20, 22, 256}, {-25, 24, 256}};
constexpr Hip kSixHips[6] = {{40, -50, 768}, {0, -56, 768}, {-40, -50, 768},
                             {40, 50, 256},  {0, 56, 256},  {-40, 50, 256}};
constexpr CrawlerTable kCrawler{3200, 64, 256, 6, 4, kFourHips, 200, 1};
constexpr CrawlerTable kLargeCrawler{5600, 96, 320, 7, 6, kSixHips, 160, 2};
constexpr HitCircle kCrawlerCircles[] = {{32, -25, -24}, {32, -25, 24}, {32, 20, -22}, {32, 20, 22}};
constexpr HitCircle kLargeCrawlerCircle{82, 0, 0};
constexpr int16_t kCrawlerShadow = 12;

// Leg cells: hip, segments, foot (100 and up: it makes step sounds).
constexpr int32_t kHipCell = 2, kSegmentCell = 1, kFootCell = 103;
constexpr double kLegReach = 64;

constexpr int32_t kBrakeFrames = 20;
constexpr double kBrakeStep = 0.05, kSpeedStep = 0.05, kBoost = 1.2;
// The body swings round to the road's new direction at most this much a
// frame; legs and guns hang from it, so they swing with it.
constexpr double kFacingTurn = 4.0;

// Kind 10's guns: the body gun and the side gun hanging 34 ahead of it.
constexpr int32_t kBodyGunCell = 4, kSideGunCell = 8;
constexpr double kSideGunForward = 34;
// Kind 11's guns: three hatches down the back, then two turrets.
constexpr double kHatchForward[3] = {47, 25, 3};
constexpr int32_t kHatchCell = 5, kTurretCell = 4;
constexpr double kTurretForward = -48, kTurretSide = 35;

bool attachLegs(EnemyRecord& e, const CrawlerTable& k) {
  for (int leg = 0; leg < k.legs; ++leg) {
    const int16_t base = static_cast<int16_t>(leg * 6);
    const Hip& h = k.hips[leg];
    const int32_t hipSlot =
        attachLowerPart(static_cast<int16_t>(base + 5), k.legKind, h.restAngle, &e, nullptr, kHipCell, h.forward, h.side);
    if (e.state == 0 || hipSlot < 0) return false;
    EnemyPartRecord* hip = &partAt(hipSlot);
    int32_t lastSegment = -1;
    for (int16_t s = 1; s <= 4; ++s) {
      lastSegment = attachLowerPart(static_cast<int16_t>(base + s), k.legKind, h.restAngle, &e, hip, kSegmentCell,
                                    kLegReach, 0);
      if (e.state == 0 || lastSegment < 0) return false;
    }
    attachLowerPart(base, k.legKind, h.restAngle, &e, &partAt(lastSegment), kFootCell, 0, 0);
    if (e.state == 0) return false;
  }
  return true;
}

bool startCrawler(EnemyRecord& e, const CrawlerTable& k) {
  e.state = kEnemyActive;
  e.hitMode = kHitShotsOnly;
  setToughness(e, k.size, e.rankAtSpawn);
  e.drawMargin = k.drawMargin;
  e.cullMargin = k.cullMargin;
  e.shadowOffset = kCrawlerShadow;
  placeAtEdge(e, k.drawMargin);
  e.auxF[0] = wrapAngle(static_cast<int32_t>(e.heading));
  e.heading = e.auxF[0];
  e.speed = 0;
  return attachLegs(e, k);
}

// Brake for 20 frames at every turn of the road; otherwise keep pace with
// the ground, faster when walking toward the ship's side of the field. A
// road's end changes nothing: the crawler walks on in its last direction.
void walkCrawler(EnemyRecord& e, const CrawlerTable& k) {
  if (moveOnGround(e, RoadMode::Copy)) e.aux32[1] = kBrakeFrames;
  e.angle = toAngle(turnToward(e.heading, e.angle, kFacingTurn));
  if (e.aux32[1] > 0) {
    e.aux32[1] -= 1;
    e.speed = approachF(e.speed, kBrakeStep, 0.0);
    return;
  }
  // The ground's pace is the scroll speed's size: the scroll speed itself is
  // negative going forward, and the ground motion adds it on its own, so a
  // crawler walking along +x at this speed stands still on screen.
  double target = std::fabs(gScroll.speed);
  if (e.heading > 256 && e.heading < 768) target *= 2;
  if (e.y <= k.fastBelowY) target *= kBoost;
  e.speed = approachF(e.speed, kSpeedStep, target);
}

void crawlerDeath(EnemyRecord& e, const CrawlerTable& k) {
  spawnExplosionMedium(e.x, e.y, kEffectLayerLow, true, true);
  spawnGroundMark(k.markType, e.x, e.y);
  e.state = kEnemyWreck;
}

}  // namespace

void updateCrawler(EnemyRecord& e) {
  const CrawlerTable& k = kCrawler;
  if (e.state == kEnemyNew) {
    if (!startCrawler(e, k)) return;
    setHitCircles(e, kCrawlerCircles, 4);
    const int32_t gun = attachUpperPart(0, k.legKind, e.angle, &e, nullptr, kBodyGunCell, 0, 0);
    if (e.state == 0 || gun < 0) return;
    attachUpperPart(1, k.legKind, e.angle, &e, &partAt(gun), kSideGunCell, kSideGunForward, 0);
    return;
  }
  if (e.state == kEnemyDestroyed) {
    crawlerDeath(e, k);
    return;
  }
  if (e.state == kEnemyWreck) {
    e.state = kEnemyFree;
    return;
  }
  if (e.state == kEnemyActive) walkCrawler(e, k);
}

void updateLargeCrawler(EnemyRecord& e) {
  const CrawlerTable& k = kLargeCrawler;
  if (e.state == kEnemyNew) {
    if (!startCrawler(e, k)) return;
    setHitCircles(e, &kLargeCrawlerCircle, 1);
    int16_t index = 0;
    for (double f : kHatchForward) {
      attachUpperPart(index++, k.legKind, e.angle, &e, nullptr, kHatchCell, f, 0);
      if (e.state == 0) return;
    }
    for (double side : {-kTurretSide, kTurretSide}) {
      attachUpperPart(index++, k.legKind, e.angle, &e, nullptr, kTurretCell, kTurretForward, side);
      if (e.state == 0) return;
    }
    return;
  }
  if (e.state == kEnemyDestroyed) {
    crawlerDeath(e, k);
    return;
  }
  if (e.state == kEnemyWreck) {
    e.state = kEnemyFree;
    return;
  }
  if (e.state == kEnemyActive) walkCrawler(e, k);
}

}  // namespace qx
