/*
 * Runs the ship's firing once per frame: it ticks cooldowns, decays and drains the side pods' beam
 * and laser charges, keeps the shot-hold timer, releases bombs, then fires the main gun and each
 * pod's weapon by its kind. Every shot lives in a fixed slot range of the shared shot pool, and a
 * weapon fires only when its slot group is free. A main-gun volley's index also picks the RED fan
 * group fired beside it. Tables give right-pod angles and the left pod negates them. spawnShot
 * clears and starts a slot, the firing helpers then fill its offset and source, and offerTarget
 * feeds homing shots their nearest target.
 */
#include "combat/weapons.hpp"

#include <cstring>

#include "core/angles.hpp"
#include "combat/bomb.hpp"
#include "combat/player_ship.hpp"
#include "combat/shots.hpp"
#include "core/game_state.hpp"
#include "core/input_state.hpp"

namespace qx {

namespace {

// --- firing tables (angles for the right side; the left side mirrors them) --

constexpr int16_t kFireCooldown[4] = {3, 96, 0, 54};
// Cooldowns are frame counts that updateWeapons lowers by one each live frame; any entry outside
// 0..3 gets this value.
constexpr int16_t kOtherCooldown = 64;

// dy is the bullet's vertical offset from the ship, kept as offsetY after spawning.
struct MainBullet {
  int16_t dy, variant;
};
constexpr int kMainVolleys = 4;
constexpr int kMainVolleySize = 4;
constexpr double kMainMuzzleX = 12.0;
// By level 1..5; level 1 fires two bullets.
constexpr int kMainCount[5] = {2, 4, 4, 4, 4};
// Row level-1, of which only the first kMainCount entries are used; at level 4 the outer pair at
// dy ±16 is variant 1 and the inner pair at ±8 is variant 2.
constexpr MainBullet kMainVolley[5][4] = {
    {{-8, 1}, {8, 1}, {0, 0}, {0, 0}},
    {{-16, 0}, {16, 0}, {-8, 1}, {8, 1}},
    {{-16, 1}, {16, 1}, {-8, 1}, {8, 1}},
    {{-16, 1}, {16, 1}, {-8, 2}, {8, 2}},
    {{-16, 2}, {16, 2}, {-8, 2}, {8, 2}},
};

// slot is the position inside the weapon's slot group, and angle is for the right pod.
struct Spread {
  int16_t slot, angle, variant;
};

constexpr int kFanGroupSize = 5;
constexpr int16_t kFanVariant = 1;
constexpr int kFanCount[5] = {1, 2, 3, 4, 5};
// Row level-1, first level entries; at level 3 the right pod fans out at 125, 75 and 25, and the
// left pod at -125, -75 and -25, which spawnShot normalises to 899, 949 and 999.
constexpr int16_t kFanAngles[5][5] = {
    {30}, {75, 25}, {125, 75, 25}, {175, 125, 75, 25}, {225, 175, 125, 75, 25}};

constexpr int kMissileGroups = 2;
constexpr int kMissileGroupSize = 3;
// Level 1's single missile flies from the third slot of its group.
constexpr int kMissileCount[5] = {1, 2, 2, 3, 3};
constexpr Spread kMissileSpread[5][3] = {
    {{2, 32, 1}},
    {{0, 144, 0}, {1, 32, 0}},
    {{0, 144, 1}, {1, 32, 1}},
    {{0, 256, 0}, {1, 144, 0}, {2, 32, 0}},
    {{0, 256, 1}, {1, 144, 1}, {2, 32, 1}},
};

// Beam charge is set to full on firing, and the beam can fire again only once the charge is back
// at 0; blue lasers reuse the full value as their armed mark.
constexpr int16_t kBeamAngle = 8;
constexpr int16_t kBeamFullCharge = 128;
constexpr int16_t kChargeDrainCap = 64;
constexpr int16_t kChargeDrain = 5;
constexpr int16_t kBeamChargeFall = 2;

constexpr int kLaserCount[5] = {1, 2, 2, 3, 3};
constexpr Spread kLaserSpread[5][3] = {
    {{0, 15, 1}},
    {{0, 15, 1}, {1, 50, 0}},
    {{0, 15, 1}, {1, 50, 1}},
    {{0, 15, 1}, {1, 50, 1}, {2, 85, 0}},
    {{0, 15, 1}, {1, 50, 1}, {2, 85, 1}},
};

int clampLevel(int level) { return level < 1 ? 1 : (level > 5 ? 5 : level); }

// Caps the charge at 64, then steps it 5 toward 0 without passing it: 128 gives 59, and 3 gives 0.
int16_t drained(int16_t charge) {
  const int32_t capped = charge > kChargeDrainCap ? kChargeDrainCap : charge;
  return static_cast<int16_t>(approachInt(capped, kChargeDrain, 0));
}

bool slotsFree(int first, int count) {
  for (int s = first; s < first + count; ++s)
    if (!shotSlotFree(s)) return false;
  return true;
}

bool isRed(int side) { return gShip.weaponKind[side] == kWeaponRed; }

// Pod shots start at the pod with zero offsets and record their side and angle.
void fireFromPod(int slot, int32_t kind, int16_t variant, int side, int16_t angle) {
  spawnShot(slot, kind, variant, gShip.podX[side], gShip.podY[side], angle, 0, 0.0);
  gShots.offsetX[slot] = 0.0;
  gShots.offsetY[slot] = 0.0;
  gShots.source[slot] = side == 0 ? kSourceLeftPod : kSourceRightPod;
  gShots.sourceAngle[slot] = angle;
}

// The first volley whose own slots and every RED side's fan group are free;
// -1 when the four volleys are all still flying.
int freeMainVolley() {
  for (int g = 0; g < kMainVolleys; ++g) {
    if (!slotsFree(kMainGunFirst + kMainVolleySize * g, kMainVolleySize)) continue;
    bool ok = true;
    for (int side = 0; side < 2 && ok; ++side)
      if (isRed(side)) ok = slotsFree(kSideBase + kSideShift * side + kFanGroupSize * g, kFanGroupSize);
    if (ok) return g;
  }
  return -1;
}

int fireMainGun() {
  const int g = freeMainVolley();
  if (g < 0) return -1;
  // The level is the integer mean of both pods, clamped: pods at 3 and 4 give 3, and pods at 0 and
  // 0 give 1.
  const int level = clampLevel((gShip.weaponLevel[0] + gShip.weaponLevel[1]) / 2);
  for (int i = 0; i < kMainCount[level - 1]; ++i) {
    const MainBullet& b = kMainVolley[level - 1][i];
    const int slot = kMainGunFirst + kMainVolleySize * g + i;
    spawnShot(slot, kShotMain, b.variant, gShip.x + kMainMuzzleX, gShip.y + b.dy, 0, 0, 0.0);
    gShots.offsetX[slot] = kMainMuzzleX;
    gShots.offsetY[slot] = b.dy;
    gShots.source[slot] = kSourceShip;
    gShots.sourceAngle[slot] = 0;
  }
  gShip.mainCooldown = fireCooldownFor(0);
  return g;
}

// Returns the first group free for every RED pod; with no RED pod, group 0 passes at once.
int freeMissileGroup() {
  for (int h = 0; h < kMissileGroups; ++h) {
    bool ok = true;
    for (int side = 0; side < 2 && ok; ++side)
      if (isRed(side))
        ok = slotsFree(kMissileFirst + kSideShift * side + kMissileGroupSize * h, kMissileGroupSize);
    if (ok) return h;
  }
  return -1;
}

void fireMissiles(int side, int group) {
  const int level = clampLevel(gShip.weaponLevel[side]);
  const int sign = side == 0 ? -1 : 1;
  // Missile slots are per side (kSideShift) and per group, three to a group.
  const int first = kMissileFirst + kSideShift * side + kMissileGroupSize * group;
  for (int i = 0; i < kMissileCount[level - 1]; ++i) {
    const Spread& m = kMissileSpread[level - 1][i];
    fireFromPod(first + m.slot, kShotMissile, m.variant, side, static_cast<int16_t>(sign * m.angle));
  }
  gShip.missileCooldown = fireCooldownFor(3);
}

void fireFan(int side, int volley) {
  const int level = clampLevel(gShip.weaponLevel[side]);
  const int sign = side == 0 ? -1 : 1;
  const int first = kSideBase + kSideShift * side + kFanGroupSize * volley;
  for (int i = 0; i < kFanCount[level - 1]; ++i)
    fireFromPod(first + i, kShotFan, kFanVariant, side, static_cast<int16_t>(sign * kFanAngles[level - 1][i]));
  gShip.mainCooldown = fireCooldownFor(0);
}

void fireBeam(int side) {
  const int slot = kSideBase + kSideShift * side;
  // Fires only from empty charge and a free first slot, so a beam cannot overlap the previous one.
  if (gShip.beamCharge[side] > 0 || !shotSlotFree(slot)) return;
  const int16_t angle = side == 0 ? -kBeamAngle : kBeamAngle;
  fireFromPod(slot, kShotBeam, gShip.weaponLevel[side], side, angle);
  gShip.beamCharge[side] = kBeamFullCharge;
  gShip.beamCooldown = fireCooldownFor(1);
}

// Each laser slot is checked on its own, so a volley may come out partial while earlier lasers
// still fly.
void fireLasers(int side) {
  const int16_t charge = gShip.laserCharge[side];
  if (charge == kBeamFullCharge) {
    const int level = clampLevel(gShip.weaponLevel[side]);
    const int sign = side == 0 ? -1 : 1;
    const int base = kSideBase + kSideShift * side;
    for (int i = 0; i < kLaserCount[level - 1]; ++i) {
      const Spread& l = kLaserSpread[level - 1][i];
      if (shotSlotFree(base + l.slot))
        fireFromPod(base + l.slot, kShotLaser, l.variant, side, static_cast<int16_t>(sign * l.angle));
    }
  }
  // Armed on the first held frame, firing from the next.
  if (charge == 0) gShip.laserCharge[side] = kBeamFullCharge;
}

}  // namespace

int16_t fireCooldownFor(int entry) {
  return entry >= 0 && entry < 4 ? kFireCooldown[entry] : kOtherCooldown;
}

void spawnShot(int slot, int32_t kind, int16_t variant, double x, double y, int32_t heading,
               int16_t counter, double turnRate) {
  // Out-of-range slots are ignored without error.
  if (slot < 0 || slot >= kShotSlots) return;
  PlayerShotPool& p = gShots;
  // Zeroes every field of the slot first, so nothing from the shot that held it before survives.
  forEachShotField(p, slot, [](auto& field) { std::memset(&field, 0, sizeof field); });
  p.state[slot] = kShotSpawned;
  p.kind[slot] = kind;
  p.variant[slot] = variant;
  p.x[slot] = x;
  p.y[slot] = y;
  // The heading is normalised to 0..1023 and stored both as the current and the spawn heading.
  p.spawnHeading[slot] = p.heading[slot] = normaliseAngle(static_cast<int16_t>(heading));
  p.anim[slot] = 4;
  p.age[slot] = 0;
  p.vanishing[slot] = 0;
  p.counter[slot] = counter;
  p.turnRate[slot] = turnRate;
}

void offerTarget(int slot, double x, double y) {
  if (slot < 0 || slot >= kShotSlots) return;
  PlayerShotPool& p = gShots;
  // Homing state 1 takes the first offer of the frame and moves to 2; in state 2 only a strictly
  // nearer offer replaces it (squared distances, so ties keep the earlier one); other states
  // ignore offers.
  if (p.homing[slot] == 1) {
    p.homeX[slot] = x;
    p.homeY[slot] = y;
    p.homing[slot] = 2;
  } else if (p.homing[slot] == 2) {
    const double ox = p.homeX[slot] - p.x[slot], oy = p.homeY[slot] - p.y[slot];
    const double nx = x - p.x[slot], ny = y - p.y[slot];
    if (nx * nx + ny * ny < ox * ox + oy * oy) {
      p.homeX[slot] = x;
      p.homeY[slot] = y;
    }
  }
}

void updateWeapons() {
  PlayerShip& s = gShip;
  // During scenes or the death timer, cooldowns freeze and the charges only drain.
  if (gGame.sceneMode != 0 || s.deathTimer != 0) {
    for (int side = 0; side < 2; ++side) {
      s.beamCharge[side] = drained(s.beamCharge[side]);
      s.laserCharge[side] = drained(s.laserCharge[side]);
    }
    return;
  }

  for (int i = 0; i < kCooldownCount; ++i)
    if (s.cooldown(i) > 0) s.cooldown(i) -= 1;
  // Beam charge falls by 2 every live frame; held GREEN fire is exempt from the drain below, so
  // from 128 the charge takes 64 frames to empty.
  for (int side = 0; side < 2; ++side)
    s.beamCharge[side] = static_cast<int16_t>(approachInt(s.beamCharge[side], kBeamChargeFall, 0));

  // The first 30 stage frames read no input and fire nothing.
  if (gGame.stageFrame < 30) return;

  if (s.shotHold > 0) s.shotHold -= 1;
  // Holding shot keeps the hold at 12, so firing continues 12 frames after release; the pad index
  // is masked to 0..15.
  if (PadHeld[gPadConfig.shot & 15] > 0) s.shotHold = kShotHoldFrames;

  for (int side = 0; side < 2; ++side) {
    const bool firing = s.shotHold > 0;
    if (!(firing && s.weaponKind[side] == kWeaponGreen)) s.beamCharge[side] = drained(s.beamCharge[side]);
    // Laser charge stays full only while BLUE fire is held and already armed; otherwise it drains,
    // so lasers re-arm on the next press.
    if (!(firing && s.weaponKind[side] == kWeaponBlue && s.laserCharge[side] >= kBeamFullCharge))
      s.laserCharge[side] = drained(s.laserCharge[side]);
  }

  // Bomb release runs before the hold check, so it works without the shot input.
  tryReleaseBomb();

  if (s.shotHold == 0) return;

  // Every weapon below tests the cooldowns as they stood before this
  // frame's firing, so both sides can start together.
  int16_t ready[kCooldownCount];
  for (int i = 0; i < kCooldownCount; ++i) ready[i] = s.cooldown(i);

  int volley = -1;
  // volley stays -1 when the main gun cannot fire, which also stops RED fans this frame.
  if (ready[0] == 0) volley = fireMainGun();

  int missileGroup = -1;
  for (int side = 0; side < 2; ++side) {
    if (s.weaponLevel[side] == 0) continue;
    const int kind = s.weaponKind[side];
    if (kind == kWeaponRed && ready[1] == 0) {
      const int h = freeMissileGroup();
      // If the second RED pod finds no free group, because the first pod's missiles now fill its
      // slots, missileGroup keeps the first pod's group and both pods use the same group index on
      // their own sides.
      if (h >= 0) missileGroup = h;
      if (missileGroup >= 0) fireMissiles(side, missileGroup);
    }
    // Only kinds RED..BLUE continue, each gated by ready entry 2*kind.
    if (kind < kWeaponRed || kind > kWeaponBlue || ready[2 * kind] != 0) continue;
    if (kind == kWeaponRed) {
      if (volley >= 0) fireFan(side, volley);
    } else if (kind == kWeaponGreen) {
      fireBeam(side);
    } else {
      fireLasers(side);
    }
  }
}

}  // namespace qx
