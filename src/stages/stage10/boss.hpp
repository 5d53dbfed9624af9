// The final battle in three forms. The boss base rises out of the ground,
// stops the advance and shakes the field; its body carries the turrets and
// its core sits in the middle. Shot open, the core tears loose (the flight
// effect) and comes back as the flying core, armoured with weapon pods.
// Stripped of them it sheds its shell: what is left is the final boss, the
// naked core wearing one of four weapon sets, by difficulty.
#pragma once

#include <cstdint>

namespace qx {
struct EnemyRecord;
struct EnemyPartRecord;
}  // namespace qx

namespace qx::stage10 {

// Kind 24 by its cell: the base, its wreck, the body, the core.
enum BaseCell : int16_t { kBaseWhole = 0, kBaseWreck = 1, kBaseBody = 2, kBaseCore = 3 };

enum BasePhase : int32_t {
  kBaseRising = 0,   // the body comes up out of the ground
  kBaseTurrets = 1,  // its turrets and launchers fight; the core is shut
  kBaseCoreOpen = 2, // the core is open and fights
};
constexpr int kBasePhaseSlot = 1;       // aux32[1] of the core
constexpr int kBasePhaseFrameSlot = 2;  // aux32[2]: frames since the phase began

enum CorePhase : int32_t {
  kCoreArriving = 0,  // flies in behind its own flame
  kCoreWings = 1,     // wing pods and swing launchers
  kCoreTubes = 2,     // burster tubes and ion emitters
};
constexpr int kCorePhaseSlot = 1;
constexpr int kCorePhaseFrameSlot = 2;

enum FinalPhase : int32_t {
  kFinalAssembling = 0,  // the weapon set locks on; nothing fires
  kFinalFirst = 1,       // the set's first pattern
  kFinalSecond = 2,      // below half its hit points: the set's second pattern
};
constexpr int kFinalPhaseSlot = 1;
constexpr int kFinalPhaseFrameSlot = 2;
// The weapon set that ran on the record's last frame (its part kind).
constexpr int kFinalSetSlot = 3;

// Part kinds of the final boss's weapon sets, by difficulty, and its banks.
constexpr int32_t kSetPartEasy = 28, kSetPartNormal = 29, kSetPartHard = 30, kSetPartInsane = 31;
constexpr int32_t kBankPart = 32;
constexpr int kBankCount = 6;

// boss_base.cpp
void updateBossBase(EnemyRecord& e);         // kind 24 (all four cells)
void updateBaseTurret(EnemyPartRecord& p);   // part kind 24
void updateBaseLauncher(EnemyPartRecord& p); // part kind 25
// flying_core.cpp
void updateFlyingCore(EnemyRecord& e);       // kind 26
void updateCoreWeapon(EnemyPartRecord& p);   // part kind 27
// core_flight.cpp
void updateCoreFlight(EnemyRecord& e);       // kind 31
void updateCoreFlightPiece(EnemyPartRecord& p);  // part kind 26
// final_boss.cpp
void updateFinalBoss(EnemyRecord& e);        // kind 30
void updateWeaponSetPart(EnemyPartRecord& p);  // part kinds 28 to 31
void updateWeaponBank(EnemyPartRecord& p);   // part kind 32

// final_weapon_sets.cpp: one frame of a set's fire, the body given.
using WeaponSet = void (*)(EnemyRecord& e);
// The set the difficulty names; an unknown difficulty gets NORMAL's.
WeaponSet weaponSetFor(int difficulty);
int32_t weaponSetPartFor(int difficulty);

// A bank (upper place 1 + i) announces and then fires: lit for warn frames.
EnemyPartRecord* bankOf(const EnemyRecord& e, int i);
bool finalFighting(const EnemyRecord& e);

}  // namespace qx::stage10
