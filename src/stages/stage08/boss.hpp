// The stage-8 boss: a tracked rock crusher (kind 24) that rebuilds itself
// between phases. Each phase is a new machine on the same tracks: when the
// parts that make a build are shot away, the crusher sheds what is left
// (its armour plates fall and stay behind on the ground), stands still
// while the next build rises out of its deck, and fights on as something
// else: the ram, the drill, the reactor.
#pragma once

#include <cstdint>

namespace qx {
struct EnemyRecord;
struct EnemyPartRecord;
}  // namespace qx

namespace qx::stage08 {

enum CrusherPhase : int32_t {
  kCrusherEntering = 0,  // rolls in as the ram
  kCrusherRam = 1,       // plough plates, six turrets, two launchers
  kCrusherDrill = 2,     // two drill arms, two beam emitters, four fan turrets
  kCrusherReactor = 3,   // the reactor (its heart) and four ring launchers
};
constexpr int kCrusherPhaseSlot = 1;       // aux32[1]
constexpr int kCrusherPhaseFrameSlot = 2;  // aux32[2]: frames since the phase began
constexpr int kCrusherRebuildSlot = 3;     // aux32[3]: frames left of a rebuild, 0 fighting
constexpr int32_t kCrusherRetreatFrames = 7200;  // aux32b
constexpr int32_t kCrusherRebuildFrames = 150;
// Its parts grow out of the deck over this many frames of a rebuild.
constexpr int32_t kCrusherGrowFrames = 90;

// The body's motion (aux16a), as the parts see it.
enum CrusherMode : int16_t { kCrusherFighting = 0, kCrusherLeaving = 101 };

// Upper-list indices: a build's parts from 0; the plough plates of the ram
// keep their own places so that, shed, they stay drawn until left behind.
constexpr int16_t kCrusherBuildParts = 12;
constexpr int16_t kCrusherPlateFirst = 12, kCrusherPlateLast = 14;
// The heart's place in the reactor build.
constexpr int16_t kCrusherHeart = 0;

// One build: its parts, which of them must fall to end the phase.
struct CrusherBuild {
  int32_t phase;
  int firstRow, rowCount;  // rows of the part table (boss_body.cpp)
};
// Live parts of the running build that still hold the phase (its targets).
int crusherTargetsLeft(const EnemyRecord& e);

void updateCrusher(EnemyRecord& e);                // kind 24
void updateCrusherPlate(EnemyPartRecord& p);       // part kind 24
void updateCrusherTurret(EnemyPartRecord& p);      // part kind 25
void updateCrusherDrill(EnemyPartRecord& p);       // part kind 26
void updateCrusherWeapon(EnemyPartRecord& p);      // part kind 27
void updateCrusherTrack(EnemyPartRecord& p);       // part kind 28

int32_t crusherPhaseOf(const EnemyPartRecord& p);
// True while the body fights (not entering, rebuilding or leaving).
bool crusherFighting(const EnemyPartRecord& p);

}  // namespace qx::stage08
