// Guns of the road carriers: the hatch and ring gun of kind 6 (part kind 4)
// and the turrets and launchers of the heavy carrier (part kind 5, two
// layouts).
#include <cmath>
#include <cstdint>

#include "combat/ship.hpp"
#include "core/angles.hpp"
#include "combat/balance.hpp"
#include "combat/player_ship.hpp"
#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "enemies/kinds_common.hpp"

namespace qx {

namespace {

constexpr double kRecoil = 4.0, kTurn = 4.8;

// --- part kind 4 ---------------------------------------------------------------
constexpr int32_t kRingCell = 4;
constexpr double kHatchMargin = 32, kRingMargin = 16;
constexpr int16_t kHatchPeriod = 113, kHatchPhase = 20;
constexpr int32_t kHatchLevel = 60;
constexpr int32_t kHatchOpenCell = 3;
// On opening, the hatch's burst jumps to this value; the ring gun waits until its parent's aux16a
// reaches it.
constexpr int16_t kHatchHeld = 100;  // open: the ring gun may fire
constexpr int32_t kRingsPerOpening = 3;
// The first ring aims at 64, and each later ring turns 64 further at a turn rate of 16, scaled by
// rank.
constexpr double kRingStart = 64, kRingTurnBetween = 64, kRingTurnRate = 16.0;
// Each ring: eight directions, three bullets each, from an ellipse.
constexpr double kRingAcross = 8, kRingAlong = 38;
struct RingBullet {
  int32_t kind;
  double speed;
};
// The three speeds let the bullets of one direction spread out along it: 24 bullets per ring.
constexpr RingBullet kRingBullets[3] = {{4, 2.6}, {4, 2.8}, {5, 3.0}};

// --- part kind 5 ---------------------------------------------------------------
constexpr double kGunMargin = 32;
constexpr int32_t kTurretCell = 4;
constexpr int32_t kLauncherOpenCell = 3;
struct Volley {
  int count;
  double speed;
  double offsets[3];
};
// The volleys are one straight shot at 4.4, then two at ±64 at 4.0, then three at -128, +128 and 0
// at 3.6.
constexpr Volley kLauncherVolleys[3] = {{1, 4.4, {0, 0, 0}}, {2, 4.0, {-64, 64, 0}}, {3, 3.6, {-128, 128, 0}}};
constexpr int32_t kSecondTurretCell = 1;
constexpr double kSlideIn = 32, kSlideOut = 80, kSlideStep = 1.6;

// State 3 goes to 0 and skips the frame; only state 2 runs the gun.
bool commonStates(EnemyPartRecord& p) {
  if (p.state == 3) {
    p.state = 0;
    return false;
  }
  return p.state == 2;
}

void recoilStep(EnemyPartRecord& p) {
  followParent(p);
  applyRecoil(p);
}

void runCarrierHatch(EnemyPartRecord& p) {
  recoilStep(p);
  // While blocked or off screen, the phase timer is held at zero and no burst can start.
  if (isFireBlocked(p.x, p.y) || isOffScreen(8, p.x, p.y)) {
    p.phaseTimer = 0;
  } else if (partFireTimer(p, kHatchPeriod, kHatchPhase, kHatchLevel, p.rankAtSpawn) && p.burst == 0) {
    p.burst = 1;
    p.aux32[0] = 0;
  }
  if (p.burst >= 1) {
    p.burst += 1;
    // The hatch opens one cell every 4 frames up to cell 3, then holds burst at kHatchHeld.
    if (p.burst % 4 == 0 && p.cell < kHatchOpenCell) {
      p.cell += 1;
      if (p.cell == kHatchOpenCell) p.burst = kHatchHeld;
    }
    // The ring gun has fired its three rings: close.
    if (p.parent->aux32[0] == kRingsPerOpening) {
      p.burst = 0;
      p.aux32[0] = 0;
    }
  } else if (p.burst == 0) {
    p.aux32[0] += 1;
    // Closing waits 8 idle frames, then shuts one cell every 4 frames down to 0.
    if (p.aux32[0] >= 8 && p.aux32[0] % 4 == 0 && p.cell > 0) p.cell -= 1;
  }
}

void runRingGun(EnemyPartRecord& p) {
  recoilStep(p);
  const int16_t hatch = p.parent->aux16a;
  // A zero aux16a on the parent resets the ring gun to angle 0 with no rings fired and a target of
  // kRingStart.
  if (hatch == 0) {
    p.angle = 0;
    p.burst = 0;
    p.aux32[0] = 0;
    p.auxF[0] = kRingStart;
    return;
  }
  if (hatch < kHatchHeld) return;
  const int16_t rank = static_cast<int16_t>(p.rankAtSpawn);
  p.angle = turnToward(p.auxF[0], p.angle, scaledRate(kRingTurnRate, 0, rank));
  // Counting only begins once the gun points exactly at its target.
  if (p.angle != p.auxF[0]) return;
  p.aux32[0] += 1;
  // The wait count must equal the interval exactly; after three rings it keeps counting without
  // firing.
  if (p.aux32[0] == fireInterval(8, 60, rank) && p.burst < kRingsPerOpening) {
    for (int i = 0; i < 8; ++i) {
      // Eight directions 128 apart cover the whole 1024 turn.
      const double d = wrapAngle(static_cast<int32_t>(p.angle) + 128 * i);
      const double bx = polarX(p.x, kRingAcross, 0, d);
      const double by = polarY(p.y, kRingAlong, 0, d);
      for (const RingBullet& r : kRingBullets) fireBullet(r.kind, bx, by, r.speed, d);
    }
    p.aux32[0] = 0;
    p.auxF[0] = wrapAngle(static_cast<int32_t>(p.auxF[0] + kRingTurnBetween));
    p.burst += 1;
  }
}

void runHeavyTurret(EnemyPartRecord& p) {
  recoilStep(p);
  const double mx = muzzleX(p, 28, 0, p.angle);
  const double my = muzzleY(p, 28, 0, p.angle);
  if (partFireTimer(p, 80, 60, 75, p.rankAtSpawn) && !isFireBlocked(mx, my) && !isOffScreen(8, mx, my) &&
      p.burst == 0) {
    p.burst = 1;
    p.aux32[0] = 0;
  }
  if (p.burst >= 1) {
    p.burst += 1;
    if (p.burst % 6 == 0) {
      p.aux32[0] += 1;
      fireBullet(1, mx, my, 4.0, p.angle);
      p.recoil = kRecoil;
      if (p.aux32[0] >= 4) p.burst = 0;
    }
  }
  // The turret turns only when idle, and this includes the frame on which the fourth shot ends the
  // burst.
  if (p.burst == 0) p.angle = turnToward(aimAtShip(p.x, p.y), p.angle, kTurn);
}

void runLauncher(EnemyPartRecord& p) {
  recoilStep(p);
  const int16_t a = aimAtShip(p.x, p.y);
  if (partFireTimer(p, 80, 30, 75, p.rankAtSpawn) && !isFireBlocked(p.x, p.y) && !isOffScreen(8, p.x, p.y) &&
      p.burst == 0) {
    p.burst = 1;
    p.aux32[0] = 0;
    p.aux32[1] = 0;
  }
  if (p.burst == 0) {
    p.aux32[0] += 1;
    if (p.aux32[0] % 4 == 0 && p.cell > 0) p.cell -= 1;
    // baseAngle tracks the ship only while idle, so every volley of a burst aims where the ship
    // was on the last idle frame.
    p.baseAngle = a;
    return;
  }
  p.burst += 1;
  if (p.burst % 4 == 0 && p.cell < kLauncherOpenCell) p.cell += 1;
  if (p.cell != kLauncherOpenCell) return;
  p.aux32[0] += 1;
  const int32_t every = fireInterval(4, 75, static_cast<int16_t>(p.rankAtSpawn));
  // After the hatch has been open for 8 frames, a volley comes every `every` frames; the every > 0
  // test keeps the modulo from dividing by zero.
  if (p.aux32[0] > 8 && every > 0 && p.aux32[0] % every == 0) {
    // The index is capped at 2, although aux32[1] is reset after the third volley.
    const Volley& v = kLauncherVolleys[p.aux32[1] < 3 ? p.aux32[1] : 2];
    for (int i = 0; i < v.count; ++i) fireBullet(4, p.x, p.y, v.speed, p.baseAngle + v.offsets[i]);
    p.aux32[1] += 1;
    if (p.aux32[1] >= 3) {
      p.burst = 0;
      p.aux32[0] = 0;
      p.aux32[1] = 0;
    }
  }
}

void runSecondTurret(EnemyPartRecord& p) {
  recoilStep(p);
  const double mx = muzzleX(p, 8, 0, p.angle);
  const double my = muzzleY(p, 8, 0, p.angle);
  // Aim is taken from the parent's x plus this part's offsetX and from the parent's y, not from
  // the part's own position.
  const int16_t aim = directionTo(p.parent->x + p.offsetX, p.parent->y, shipCentreX(), shipCentreY());
  if (partFireTimer(p, 70, 35, 75, p.rankAtSpawn) && !isFireBlocked(mx, my) && !isOffScreen(8, mx, my) &&
      p.burst == 0) {
    p.burst = 1;
    p.aux32[0] = 0;
  }
  if (p.burst == 0) {
    p.angle = turnToward(aim, p.angle, kTurn);
    return;
  }
  p.burst += 1;
  if (p.burst % 6 == 0) {
    p.aux32[0] += 1;
    fireBullet(1, muzzleX(p, 8, -9, p.angle), muzzleY(p, 8, -9, p.angle), 4.0, p.angle);
    fireBullet(1, muzzleX(p, 8, 9, p.angle), muzzleY(p, 8, 9, p.angle), 4.0, p.angle);
    // This turret's kick goes to overlayRecoil, the overlay set up in updateHeavyCarrierGunSecond,
    // not to recoil.
    p.overlayRecoil = 8.0;
    if (p.aux32[0] >= 4) p.burst = 0;
  }
}

void runSideLauncher(EnemyPartRecord& p) {
  recoilStep(p);
  // baseAngle copies the facing every frame, so the pairs fan out at ±56 around it.
  p.baseAngle = p.angle;
  if (partFireTimer(p, 35, 30, 75, p.rankAtSpawn) && p.burst == 0) {
    p.burst = 1;
    p.aux32[0] = 0;
    p.aux32[1] = 0;
  }
  const double dir = p.tag == 0 ? -1.0 : 1.0;
  if (p.burst == 0) {
    // Tag 0 slides to negative y; when idle, both tags draw back to 32 from the centre.
    p.offsetY = approachF(p.offsetY, kSlideStep, dir * kSlideIn);
    return;
  }
  p.burst += 1;
  if (std::fabs(p.offsetY) < kSlideOut) {
    p.offsetY = approachF(p.offsetY, kSlideStep, dir * kSlideOut);
    // Reaching 80 out triggers a 4-frame jitter.
    if (std::fabs(p.offsetY) >= kSlideOut) p.jitterFrames = 4;
  }
  // Out: counting starts on the very frame it arrives.
  if (std::fabs(p.offsetY) < kSlideOut) return;
  p.aux32[0] += 1;
  // After 8 frames out, a pair every 4 frames, three pairs in all; a blocked pair still counts
  // toward the three.
  if (p.aux32[0] > 8 && p.aux32[0] % 4 == 0) {
    if (!isFireBlocked(p.x, p.y) && !isOffScreen(8, p.x, p.y)) {
      fireBullet(12, p.x, p.y, 2.8, p.baseAngle - 56);
      fireBullet(12, p.x, p.y, 2.8, p.baseAngle + 56);
    }
    p.aux32[1] += 1;
    if (p.aux32[1] >= 3) {
      p.burst = 0;
      p.aux32[0] = 0;
      p.aux32[1] = 0;
    }
  }
}

}  // namespace

void updateCarrierGun(EnemyPartRecord& p) {
  if (p.state == 1) {
    p.state = 2;
    // The ring gun keeps cell 4; a hatch starts at cell 0, shut.
    if (p.cell == kRingCell) {
      p.margin = kRingMargin;
    } else {
      p.cell = 0;
      p.margin = kHatchMargin;
    }
    return;
  }
  if (!commonStates(p)) return;
  if (p.cell == kRingCell) {
    runRingGun(p);
  } else {
    runCarrierHatch(p);
  }
}

void updateHeavyCarrierGun(EnemyPartRecord& p) {
  if (p.state == 1) {
    p.state = 2;
    p.margin = kGunMargin;
    // Launchers start shut at cell 0; the turret keeps its cell.
    if (p.cell != kTurretCell) p.cell = 0;
    return;
  }
  if (!commonStates(p)) return;
  if (p.cell == kTurretCell) {
    runHeavyTurret(p);
  } else {
    runLauncher(p);
  }
}

void updateHeavyCarrierGunSecond(EnemyPartRecord& p) {
  if (p.state == 1) {
    p.state = 2;
    p.margin = kGunMargin;
    // Only the second turret gets an overlay: cell 2, set 32 along x.
    if (p.cell == kSecondTurretCell) {
      p.overlayCell = 2;
      p.overlayOffsetX = 32;
      p.overlayOffsetY = 0;
    }
    return;
  }
  if (!commonStates(p)) return;
  if (p.cell == kSecondTurretCell) {
    runSecondTurret(p);
  } else {
    runSideLauncher(p);
  }
}

}  // namespace qx
