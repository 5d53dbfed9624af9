// The procedures of stage 2's cast besides the walker (walker.hpp).
#pragma once

namespace qx {
struct EnemyRecord;
struct EnemyPartRecord;
}  // namespace qx

namespace qx::stage02 {

void updateSwayingGunship(EnemyRecord& e);      // kind 25
void updateFootprint(EnemyRecord& e);    // kind 28
void updateGunshipGun(EnemyPartRecord& p);  // part kind 29

}  // namespace qx::stage02
