// The behaviour switches of enemies and parts. The enemy and part pools call
// these once per record and frame; the switches and the kinds themselves
// belong to the kind files (kind_dispatch.cpp holds the switches, owned by
// whoever writes the kinds).
#pragma once

namespace qx {

struct EnemyRecord;
struct EnemyPartRecord;

// Kinds 0-15, 22, 23 their generic procedure (kinds 5, 7 and 13 their second
// variant while GameState.standardSet is 1); 24-34 by (kind, stage);
// anything else nothing.
void updateEnemyKind(EnemyRecord& e);
// Part kinds 0-8, 17, 18, 20-23 (3 and 5 their second variant while
// GameState.standardSet is 1); 24-34 by stage; anything else nothing.
void updatePartKind(EnemyPartRecord& p);

}  // namespace qx
