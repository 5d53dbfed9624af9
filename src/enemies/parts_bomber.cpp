// The heavy bomber's wings (part kind 3): they release the bomber's fan
// attack, slide open and shut around it; the larger bomber of the second set
// also carries hatch guns of the same kind.
#include <cmath>
#include <cstdint>

#include "core/angles.hpp"
#include "combat/balance.hpp"
#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "enemies/kinds_common.hpp"

namespace qx {

namespace {

// kWingMargin goes to partIsActive; kHatchMargin is set on a hatch gun's first update. The two
// counter bounds split the bomber's aux32[1]: below kCounterOpen the wings wait, from kCounterOpen
// up to kCounterClose they open, and from kCounterClose on they close.
constexpr double kWingMargin = 80, kHatchMargin = 32;
constexpr int32_t kCounterOpen = 1000, kCounterClose = 1048;

// Wing moves: the stroke out along x, then across; jitter frames on each stop.
struct WingMoves {
  int32_t level;
  bool slideX;  // the first set slides out along x first
  double openX, restX, stepX;
  double openY, restY, stepY;
};
// The first set strokes x from restX -16 out to openX -8 at 1.6 per frame, then y out to 80 and
// back to 64 at 2.0.
constexpr WingMoves kFirstWings{80, true, -8, -16, 1.6, 80, 64, 2.0};
// With slideX false, stages 0 and 1 pass without moving, so the second set only strokes y, between
// 48 and 68.
constexpr WingMoves kSecondWings{75, false, 0, 0, 0, 68, 48, 2.0};
constexpr int32_t kSettle = 8;
constexpr int16_t kJitterShort = 4, kJitterLong = 8;

constexpr int32_t kHatchShut = 2, kHatchOpen = 5, kHatchWreck = 4;
constexpr int16_t kHatchPeriod = 30;
constexpr int32_t kHatchLevel = 75;
constexpr int32_t kHatchBullet = 4;
constexpr double kHatchSpeed = 2.8;

// Tag 0 mirrors a wing to negative y, so the stop checks compare std::fabs(offsetY) with the
// unsigned stop.
double side(const EnemyPartRecord& p, double v) { return p.tag == 0 ? -v : v; }

void runWing(EnemyPartRecord& p, const WingMoves& m) {
  if (!partIsActive(p, kWingMargin, noPartSetUp, freePart)) return;
  followParent(p);
  EnemyRecord& b = *p.parent;
  // The counter is read once, so the wing that moves it to kCounterOpen still runs the waiting
  // branch this frame.
  const int32_t c = b.aux32[1];
  if (c < kCounterOpen) {
    // Either wing can move the shared counter to kCounterOpen once it reaches this interval.
    if (c >= fireInterval(10, static_cast<int16_t>(m.level), static_cast<int16_t>(p.rankAtSpawn)))
      b.aux32[1] = kCounterOpen;
  } else if (c < kCounterClose) {
    if (p.burst == 0) {
      if (!m.slideX) {
        p.burst = 1;
      } else {
        p.offsetX = approachF(p.offsetX, m.stepX, m.openX);
        // The stage only ends when approachF lands exactly on openX.
        if (p.offsetX == m.openX) {
          p.burst = 1;
          p.jitterFrames = kJitterShort;
        }
      }
    } else if (p.burst == 1) {
      // aux32[0] counts settle frames; y starts moving only on the ninth frame after stage 1
      // begins.
      p.aux32[0] += 1;
      if (p.aux32[0] > kSettle) {
        p.offsetY = approachF(p.offsetY, m.stepY, side(p, m.openY));
        if (std::fabs(p.offsetY) == m.openY) {
          p.burst = 2;
          p.aux32[0] = 0;
          p.jitterFrames = kJitterLong;
        }
      }
    }
  } else {
    if (p.burst == 2) {
      p.offsetY = approachF(p.offsetY, m.stepY, side(p, m.restY));
      if (std::fabs(p.offsetY) == m.restY) {
        p.burst = 1;
        p.jitterFrames = kJitterShort;
      }
    } else if (p.burst == 1) {
      // Without an x stroke, closing ends straight away at stage 0 with the long jitter.
      if (!m.slideX) {
        p.burst = 0;
        p.aux32[0] = 0;
        p.jitterFrames = kJitterLong;
      } else {
        p.aux32[0] += 1;
        if (p.aux32[0] > kSettle) {
          p.offsetX = approachF(p.offsetX, m.stepX, m.restX);
          if (p.offsetX == m.restX) {
            p.burst = 0;
            p.aux32[0] = 0;
            p.jitterFrames = kJitterLong;
          }
        }
      }
    }
  }
}

// State 1 only sets the margin; states 3 and up show the wreck cell; state 2 opens, fires and
// closes the hatch.
void runHatch(EnemyPartRecord& p) {
  if (p.state == 1) {
    p.state = 2;
    p.margin = kHatchMargin;
    return;
  }
  if (p.state >= 3) {
    // The shut wreck stays on the bomber until it goes.
    followParent(p);
    p.cell = kHatchWreck;
    return;
  }
  followParent(p);
  // A negative aux16a on the bomber freezes the hatch where it is, with no firing and no closing.
  if (p.parent->aux16a < 0) return;
  // Integer division pairs the tags: tags 0 and 1 get phase 2, tags 2 and 3 get phase 4.
  const int16_t phase = static_cast<int16_t>(2 * (p.tag / 2) + 2);
  if (partFireTimer(p, kHatchPeriod, phase, kHatchLevel, p.rankAtSpawn) && p.burst == 0) {
    p.burst = 1;
    p.aux32[0] = 0;
    p.aux32[1] = 0;
  }
  if (p.burst == 0) {
    p.aux32[0] += 1;
    // While idle the hatch shuts one cell every third frame, down to kHatchShut.
    if (p.cell > kHatchShut && p.aux32[0] % 3 == 0) p.cell -= 1;
    return;
  }
  p.burst += 1;
  // From cell 2, cells 3, 4 and 5 come at burst values 3, 6 and 9.
  if (p.burst % 3 == 0 && p.cell < kHatchOpen) p.cell += 1;
  if (p.cell == kHatchOpen) {
    p.aux32[0] += 1;
    // One aimed bullet on the fourth open frame, then the burst resets, so each opening fires once
    // before the idle branch shuts the hatch.
    if (p.aux32[0] % 4 == 0) {
      if (!isOffScreen(8, p.x, p.y)) fireBullet(kHatchBullet, p.x, p.y, kHatchSpeed, aimAtShip(p.x, p.y));
      p.aux32[1] += 1;
      p.burst = 0;
      p.aux32[0] = 0;
      p.aux32[1] = 0;
    }
  }
}

}  // namespace

void updateBomberWing(EnemyPartRecord& p) { runWing(p, kFirstWings); }

void updateBomberWingSecond(EnemyPartRecord& p) {
  // Cells 2 to 5 are hatch guns; the wreck cell 4 falls in this range, so a wreck keeps going
  // through runHatch.
  if (p.cell >= 2 && p.cell <= 5) {
    runHatch(p);
  } else {
    runWing(p, kSecondWings);
  }
}

}  // namespace qx
