// Firing: the main gun, the two side weapons and the bomb release.
#pragma once

#include <cstdint>

namespace qx {

enum WeaponKind : int16_t { kWeaponRed = 0, kWeaponGreen = 1, kWeaponBlue = 2 };

// Frames of firing left after the shot input is let go.
constexpr int16_t kShotHoldFrames = 12;
// Cooldown set after firing, by entry: 0 main gun and RED fan, 1 GREEN
// beam, 2 BLUE, 3 RED missiles, any other (the bomb) 64.
int16_t fireCooldownFor(int entry);

// Once per frame from the ship update while the ship is alive.
void updateWeapons();

// Clears the slot and starts a shot there; slots outside 0..217 are ignored.
// The caller then sets offsetX, offsetY, source and sourceAngle.
void spawnShot(int slot, int32_t kind, int16_t variant, double x, double y, int32_t heading,
               int16_t counter, double turnRate);

// A target on screen with hit points left offers its position to a
// circle-tested shot; missiles steer toward the nearest offer of a frame.
void offerTarget(int slot, double x, double y);

}  // namespace qx
