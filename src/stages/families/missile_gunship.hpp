// Missile gunships (kind 28 of stages 3 and 6): a heavy twin-rotor craft
// that comes down the field, banks in toward the ship's line and empties
// four pods of missile tubes (part kind 30 of the same stages) one bank at
// a time.
#pragma once

namespace qx {

struct EnemyRecord;
struct EnemyPartRecord;

// The whole frame of a gunship.
void updateMissileGunship(EnemyRecord& e);
// One missile tube: opens when its bank is called, launches, stays empty.
void updateMissileGunshipTube(EnemyPartRecord& p);

}  // namespace qx
