// How an enemy and its parts are drawn: lower parts, body, upper parts, with
// the damage flash; and their shadows for the shadow passes.
#pragma once

namespace qx {

struct EnemyRecord;
struct EnemyPartRecord;

// The body and both part lists; sets onScreen and ages the flash.
void drawEnemy(EnemyRecord& e);
// One part as the lister draws it (nothing unless it belongs to lister).
void drawEnemyPart(EnemyPartRecord& p, const EnemyRecord& lister);
// The shadow painter of one slot for the ground (pass 0) and air (pass 1)
// shadow passes.
void drawEnemyShadow(int slot, int pass);

}  // namespace qx
