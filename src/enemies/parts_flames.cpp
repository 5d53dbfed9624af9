// Light and motion parts: jet flames of scroll-riding (20) and free-flying
// (22) aircraft, the glow overlay of bosses (21) and caterpillar tracks (23).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "core/angles.hpp"
#include "combat/player_ship.hpp"
#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "enemies/kinds_common.hpp"
#include "world/scroll.hpp"

namespace qx {

namespace {

constexpr double kJetMargin = 48;
constexpr int32_t kMaxFlame = 13, kMaxLevel = 7;
constexpr double kFlameUnit = 0.4;
constexpr double kJetTurn = 16;

constexpr double kGlowMargin = 600;
constexpr int16_t kGlowFall = 48, kGlowRise = 12;
constexpr int32_t kGlowLitCell = 12;

constexpr double kTrackMargin = 64, kTrackStepBase = 2400;

// An angle kept as a double brought into 0 <= a < 1024 by whole turns.
double wrapTurn(double a) {
  while (a < 0.0) a += 1024.0;
  while (a >= 1024.0) a -= 1024.0;
  return a;
}

// Both flames start alike; the angle is set by the caller.
void startFlame(EnemyPartRecord& p) {
  p.state = 2;
  p.margin = kJetMargin;
  p.blendMode = 1;
  p.blendAlpha = 255;
  p.shadowOffset = -1;
  p.scale = p.cell;
  p.cell = 0;
  p.aux32[0] = 0;
  p.aux32[1] = 2;
  p.aux32[2] = 1;
}

void follow(EnemyPartRecord& p) {
  if (p.anchor != nullptr) {
    followAnchor(p);
  } else {
    followParent(p);
  }
  applyRecoil(p);
}

// The cell steps every other frame and bounces between low and high.
void flicker(EnemyPartRecord& p, int32_t low) {
  const int32_t high = low + 2;
  if (p.age % 2 == 0) p.cell += p.aux32[2];
  if (p.cell >= high) {
    p.cell = high;
    p.aux32[2] = -1;
  }
  if (p.cell <= low) {
    p.cell = low;
    p.aux32[2] = 1;
  }
}

bool endStates(EnemyPartRecord& p) {
  if (p.state == 3) {
    p.state = 0;
    return false;
  }
  return p.state == 2;
}

}  // namespace

void updateScrollJet(EnemyPartRecord& p) {
  if (p.state == 1) {
    startFlame(p);
    p.angle = 512;
    return;
  }
  if (!endStates(p)) return;
  follow(p);
  const double d = std::max(0.0, p.x - p.prevX);
  int32_t level = static_cast<int32_t>(std::fabs(gScroll.speed)) - 1;
  if (gShip.jetOverride >= 0) level = gShip.jetOverride;
  level = std::clamp(level, 0, kMaxLevel);
  const int32_t low = std::abs(std::min(kMaxFlame, level + static_cast<int32_t>(d / kFlameUnit)));
  flicker(p, low);
}

void updateJet(EnemyPartRecord& p) {
  if (p.state == 1) {
    startFlame(p);
    p.angle = wrapTurn(p.parent->heading + 512.0);
    return;
  }
  if (!endStates(p)) return;
  follow(p);
  const EnemyRecord& e = *p.parent;
  const int32_t s = std::clamp(static_cast<int32_t>(e.speed / kFlameUnit), -kMaxFlame, kMaxFlame);
  // The heading keeps its fraction: a flame follows it exactly.
  const double target = wrapTurn(s >= 0 ? e.heading + 512.0 : e.heading);
  p.angle = turnToward(target, p.angle, kJetTurn);
  flicker(p, std::abs(s));
}

void updateGlowOverlay(EnemyPartRecord& p) {
  if (p.state == 1) {
    p.state = 2;
    p.blendMode = 1;
    p.blendAlpha = p.cell == kGlowLitCell ? 255 : 0;
    p.margin = kGlowMargin;
    p.aux32[3] = p.cell;
    p.shadowOffset = -1;
    return;
  }
  if (!endStates(p)) return;
  followAnchor(p);
  if (p.anchor != nullptr) p.angle = p.anchor->angle;
  if (p.burst < 1) {
    p.blendAlpha = static_cast<int16_t>(std::max(0, p.blendAlpha - kGlowFall));
  } else {
    p.blendAlpha = static_cast<int16_t>(std::min(255, p.blendAlpha + kGlowRise));
  }
}

void updateTrack(EnemyPartRecord& p) {
  if (p.state == 1) {
    p.hitMode = 0;
    p.margin = kTrackMargin;
    p.hp = -1;
    p.aux32[2] = p.cell % 100;
    p.auxF[0] = p.cell / 100;
    p.cell = 0;
  }
  // A track without a size has nothing to roll.
  const int16_t step = p.auxF[0] > 0 ? static_cast<int16_t>(static_cast<int32_t>(kTrackStepBase / p.auxF[0])) : 0;
  animateTracks(p, step, false, std::trunc(p.auxF[0]));
}

}  // namespace qx
