// The stage-3 boss: a tracked siege crawler (kind 24) and its twenty-eight
// parts. The body drives and decides the phase (aux32[1]); the parts read
// it and change what they do: armour skirts that are blown off, deck guns,
// two mortar pods under hatches, and a main turret that wakes up halfway.
#pragma once

#include <cstdint>

namespace qx {
struct EnemyRecord;
struct EnemyPartRecord;
}  // namespace qx

namespace qx::stage03 {

enum CrawlerPhase : int32_t {
  kCrawlerEntering = 0,  // drives in from beyond the right edge
  kCrawlerArmoured = 1,  // skirts on; deck guns and pods
  kCrawlerStripped = 2,  // skirts blown off; the turret wakes
  kCrawlerCornered = 3,  // closes in; the turret adds its rings
};
constexpr int kCrawlerPhaseSlot = 1;  // aux32[1]
constexpr int kCrawlerPhaseFrameSlot = 2;  // aux32[2]: frames since the phase began
constexpr int32_t kCrawlerRetreatFrames = 5400;  // aux32b

// The body's motion (aux16a), as the parts see it.
enum CrawlerMode : int16_t { kCrawlerFighting = 0, kCrawlerBraking = 100, kCrawlerDrivingOff = 101 };

// Upper-list indices (the parts' tags).
constexpr int16_t kSkirtFirst = 0, kSkirtLast = 7;
constexpr int16_t kDeckGunFirst = 8, kDeckGunLast = 17;
constexpr int16_t kPodFirst = 18, kPodLast = 19;
constexpr int16_t kHatchFirst = 20, kHatchLast = 21;
constexpr int16_t kTurret = 22;
constexpr int16_t kBarrelFirst = 23, kBarrelLast = 24;
constexpr int16_t kTurretGlow = 25;

// What changes from phase to phase, one row each (boss_body.cpp).
struct CrawlerPhaseRow {
  int32_t enterAtHpThirds;  // entered once hp <= maxHp * this / 3 (3: by position)
  double rockNear, rockFar;  // the x it rocks between
  double driveForward, driveBack;  // drive speeds toward the player and away
  int16_t deckGunPeriod;  // 0: the deck guns hold fire
  int16_t podPeriod;      // 0: the pods stay shut
  int16_t podShots;       // bullets in a pod's fan
  int16_t turretRest;     // frames between turret attacks; 0: asleep
  bool turretRings;       // the turret alternates needles and rings
};
const CrawlerPhaseRow& crawlerPhaseRow(int32_t phase);

void updateCrawler(EnemyRecord& e);                // kind 24
void updateCrawlerSkirt(EnemyPartRecord& p);       // part kind 24
void updateCrawlerDeckGun(EnemyPartRecord& p);     // part kind 25
void updateCrawlerPod(EnemyPartRecord& p);         // part kind 26: pods and their hatches
void updateCrawlerTurretPart(EnemyPartRecord& p);  // part kind 27: turret, barrels, glow
void updateCrawlerTrack(EnemyPartRecord& p);       // part kind 28

// The phase as the parts see it, and another piece of the same crawler
// (null when the slot is empty or no longer the crawler's).
int32_t crawlerPhaseOf(const EnemyPartRecord& p);
EnemyPartRecord* crawlerPiece(const EnemyRecord& e, int16_t index);
// The body is on the field and fighting (not retreating, not destroyed).
bool crawlerFighting(const EnemyPartRecord& p);

}  // namespace qx::stage03
