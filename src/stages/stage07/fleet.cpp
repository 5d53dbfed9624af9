// Kind 25 of stage 7: the fleets of the background battle, all at depth.
// Cells 3 to 9 are ships of the line near the top of the view, drifting
// apart and firing volleys across the battle; cells 0 to 2 are formation
// ships at three depths that cross the view, trade distant shots and, one
// by one, go up in distant explosions. Part kind 30: their drive flames.
#include "core/angles.hpp"
#include "core/random.hpp"
#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "stages/families/pseudo_depth.hpp"
#include "stages/stage07/stage07.hpp"
#include "world/scroll.hpp"

namespace qx::stage07 {

namespace {

// Ships of the line (cells 3-9).
constexpr int16_t kLineFirst = 3;
constexpr double kLineDepth = 3.7;
constexpr int16_t kLineMargin = 64;
constexpr double kLineDrift = 0.4;
constexpr double kLineFiresRightOf = 304;
// Far off and dimmed by distance, so nobody takes them for the near line.
constexpr double kLineScale = 55;
constexpr int32_t kLineBrightness = 150;
constexpr int32_t kVolleyEvery = 60;
constexpr int32_t kVolleyAt[] = {0, 15, 30};
constexpr int16_t kShotOfTheLine = 2;  // kind 24 with cell 2
constexpr double kGoneLeftOf = -448;   // never culled by margin; gone once well past
constexpr PartPlacement kLineJet[] = {{1, 0, 34, -1, 2, 60, 768, kJetLast}};

// Formation ships (cells 0-2): depth, scale, the cell of their distant
// shot (kind 32) and of the blast they end in (kind 31 or 32).
struct Formation {
  double depth, scale;
  int16_t shotCell;
  int32_t blastCode;
  int16_t blastCell;
};
constexpr Formation kFormations[] = {
    {1.7, 60, 10, kDistantBlastCode, 0},
    {3.7, 48, 11, kDistantBlastCode, 8},
    {5.4, 36, 12, kDistantFireCode, 0},
};
constexpr double kFormationSpeed = 4.0;
constexpr int32_t kFormationBrightness[] = {150, 120, 95};
constexpr int16_t kFormationMargin = 48, kFormationCull = 96;
constexpr int32_t kFormationShotEvery = 70;
constexpr int32_t kLifeMin = 240, kLifeSpread = 480;
constexpr PartPlacement kFormationJet[] = {{0, 0, 30, -1, -30, 0, 0, 1}};

constexpr int16_t kFadeInStep = 6;

int32_t acrossTheBattle(double y) { return y < 0.0 ? 256 : 768; }

void startLine(EnemyRecord& e) {
  e.state = kEnemyActive;
  e.drawMargin = kLineMargin;
  e.cullMargin = -1;
  e.shadowOffset = -1;
  e.angle = 0;
  e.vx = gScroll.speed;
  e.vy = e.cell == kLineFirst ? -kLineDrift : kLineDrift;
  e.scale = kLineScale;
  e.brightness = kLineBrightness;
  startAtDepth(e, kLineDepth, false);
  startFadeIn(e);
  attachPartTable(e, kLineJet);
}

void runLine(EnemyRecord& e) {
  fadeIn(e);
  e.vx = gScroll.speed;
  e.auxF[0] += e.vx;
  e.auxF[1] += e.vy;
  showAtDepth(e);
  if (e.x < kGoneLeftOf) {
    e.state = kEnemyFree;
    return;
  }
  if (e.x <= kLineFiresRightOf) return;
  const int32_t t = e.age % kVolleyEvery;
  for (int32_t at : kVolleyAt)
    if (t == at) spawnEnemy(kDistantShotCode, kShotOfTheLine, e.x, e.y, acrossTheBattle(e.y), 0, 0, 0, 0, 0, nullptr);
}

void startFormation(EnemyRecord& e) {
  const Formation& f = kFormations[e.cell];
  e.state = kEnemyActive;
  e.drawMargin = kFormationMargin;
  e.cullMargin = kFormationCull;
  e.shadowOffset = -1;
  e.scale = f.scale;
  e.brightness = kFormationBrightness[e.cell];
  e.heading = e.angle;
  e.speed = kFormationSpeed;
  e.aux32[0] = kLifeMin + nextRandom() % kLifeSpread;
  startAtDepth(e, f.depth, false);
  attachPartTable(e, kFormationJet);
}

void runFormation(EnemyRecord& e) {
  const Formation& f = kFormations[e.cell];
  const int16_t h = normaliseAngle(static_cast<int16_t>(e.heading));
  e.auxF[0] += gScroll.speed + CosineTable[h] * e.speed;
  e.auxF[1] += SineTable[h] * e.speed;
  showAtDepth(e);
  if (e.age % kFormationShotEvery == e.slot % kFormationShotEvery && !isOffScreen(0, e.x, e.y))
    placeDistantShot(e.x, e.y, f.shotCell, acrossTheBattle(e.y));
  if (e.age < e.aux32[0]) return;
  if (!isOffScreen(0, e.x, e.y)) {
    if (EnemyRecord* b = spawnEnemy(f.blastCode, f.blastCell, e.x, e.y, 0, 0, 0, 0, 0, 0, nullptr)) {
      b->aux16b = 1;  // it drifts on the way the ship was flying
      b->heading = e.heading;
    }
  }
  e.state = kEnemyFree;
}

}  // namespace

void startFadeIn(EnemyRecord& e) {
  e.blendMode = 2;
  e.blendAlpha = 0;
}

void fadeIn(EnemyRecord& e) {
  if (e.blendMode != 2) return;
  e.blendAlpha = static_cast<int16_t>(e.blendAlpha + kFadeInStep);
  if (e.blendAlpha < 255) return;
  e.blendAlpha = 255;
  e.blendMode = 0;
}

void updateFleetShip(EnemyRecord& e) {
  const bool line = e.cell >= kLineFirst;
  if (!line && (e.cell < 0 || e.cell >= kLineFirst)) return;
  if (e.state == kEnemyNew) {
    line ? startLine(e) : startFormation(e);
    return;
  }
  if (e.state != kEnemyActive) return;
  line ? runLine(e) : runFormation(e);
}

// A formation ship's drive: flickers through cells 1 to 4 behind it.
void updateFleetBooster(EnemyPartRecord& p) {
  if (p.state == 1) {
    p.state = 2;
    p.margin = 48;
    p.hitMode = kHitNone;
    p.blendMode = 1;
    p.blendAlpha = 255;
    p.shadowOffset = -1;
    return;
  }
  if (p.state != 2 || !p.parent || p.parent->state != kEnemyActive) {
    p.state = 0;
    return;
  }
  followParent(p);
  p.angle = p.parent->heading;
  p.cell = 1 + (p.age / 2) % 4;
}

}  // namespace qx::stage07
