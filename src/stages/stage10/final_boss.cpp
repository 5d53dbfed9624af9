// The final boss (kind 30): the naked core, wearing the weapon set of the
// difficulty. Every frame it runs its common body (motion, jets, phases,
// the set's pieces and banks) and then exactly one weapon set, chosen by
// the difficulty (final_weapon_sets.cpp).
//
// Phases (aux32[1]); every volley is announced before it fires (the set
// piece that carries its bank lights up):
//
// | phase | enters when                        | the body                              |
// |-------|------------------------------------|---------------------------------------|
// | 0     | the flying core sheds its shell    | the set's pieces lock on; no fire     |
// | 1     | the pieces are on                  | sways slowly; the set's first pattern |
// | 2     | at half its hit points, after a    | sways wider and faster; the set's     |
// |       | pause of kFinalBreathFrames        | second pattern                        |
//
// Its weapon set soaks up half of every hit on the core. It never
// retreats: the game ends with it.
#include <cstdint>

#include "core/angles.hpp"
#include "core/game_state.hpp"
#include "enemies/enemy_helpers.hpp"
#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "enemies/kinds_common.hpp"
#include "media/audio.hpp"
#include "stages/stage10/boss.hpp"
#include "stages/stage10/stage10.hpp"
#include "world/effects.hpp"
#include "world/shake.hpp"

namespace qx::stage10 {

namespace {

constexpr int32_t kSize = 43000;
constexpr HitCircle kCore[] = {{36, 0, 0}};
constexpr int16_t kDrawMargin = 200, kShadow = 48;
constexpr int32_t kAssembleFrames = 100, kFinalBreathFrames = 90;
constexpr int kFinalHpSlot = 0;
constexpr int32_t kArmourShare = 2;
constexpr double kLineX = 170;
constexpr double kSwayY[3] = {0, 90, 150}, kSwaySpeed[3] = {0, 0.7, 1.1}, kSwayStep = 0.03;
constexpr double kSurgeX = 40;  // phase 2 lunges forward and back along its line
constexpr int32_t kSurgePeriod = 600;
constexpr int32_t kJet = 20;
constexpr int32_t kCodeMusicCue = 87;  // layer 2, kind 23
constexpr int16_t kLastBossTrack = 2;
// Cells of boss_core.bmp: shut, open, glowing, burnt.
constexpr int16_t kOpenCell = 1, kWreckCell = 3;

// The banks: invisible fire points, each tied to the set piece it lights.
constexpr PartPlacement kBanks[kBankCount] = {
    {1, 8, kBankPart, -1, -10, -110, 512, 0},  // left wing tip
    {1, 9, kBankPart, -1, -10, 110, 512, 1},   // right wing tip
    {1, 10, kBankPart, -1, 40, -44, 512, 0},   // left cheek
    {1, 11, kBankPart, -1, 40, 44, 512, 1},    // right cheek
    {1, 12, kBankPart, -1, 60, 0, 512, 2},     // the nose
    {1, 13, kBankPart, -1, -50, 0, 512, 2},    // the tail
};
constexpr int16_t kFirstBank = 8;

// The set pieces by difficulty: the armour each set wears, in its folder's
// pictures; their cells run idle, lit.
constexpr PartPlacement kEasyPieces[] = {
    {1, 0, kSetPartEasy, -1, -4, -84, 512, 0},
    {1, 1, kSetPartEasy, -1, -4, 84, 512, 0},
    {1, 2, kSetPartEasy, -1, 44, 0, 512, 2},
};
constexpr PartPlacement kNormalPieces[] = {
    {1, 0, kSetPartNormal, -1, -4, -88, 512, 0},
    {1, 1, kSetPartNormal, -1, -4, 88, 512, 0},
    {1, 2, kSetPartNormal, -1, 50, 0, 512, 0},
};
constexpr PartPlacement kHardPieces[] = {
    {1, 0, kSetPartHard, -1, -6, -92, 512, 0},
    {1, 1, kSetPartHard, -1, -6, 92, 512, 2},
    {1, 2, kSetPartHard, -1, 50, 0, 512, 4},
};
constexpr PartPlacement kInsanePieces[] = {
    {1, 0, kSetPartInsane, -1, -8, -96, 512, 0},
    {1, 1, kSetPartInsane, -1, -8, 96, 512, 2},
    {1, 2, kSetPartInsane, -1, 52, 0, 512, 4},
    {1, 3, kSetPartInsane, -1, -46, 0, 512, 6},
};

bool attachSet(EnemyRecord& e, int difficulty) {
  switch (difficulty) {
    case kEasy: return attachPartTable(e, kEasyPieces);
    case kHard: return attachPartTable(e, kHardPieces);
    case kInsane: return attachPartTable(e, kInsanePieces);
    default: return attachPartTable(e, kNormalPieces);
  }
}

void setPhase(EnemyRecord& e, int32_t phase) {
  e.aux32[kFinalPhaseSlot] = phase;
  e.aux32[kFinalPhaseFrameSlot] = 0;
}

void start(EnemyRecord& e) {
  e.state = kEnemyActive;
  e.hitMode = kHitShotsOnly;
  e.ignoreTerrain = 1;
  e.isBoss = 1;
  setToughness(e, kSize, e.rankAtSpawn);
  setHitCircles(e, kCore, 1);
  e.drawMargin = kDrawMargin;
  e.cullMargin = -1;
  e.shadowOffset = kShadow;
  e.heading = 512;
  e.angle = 512;
  e.auxF[0] = 1.0;
  e.auxF[1] = e.x;
  e.cell = kOpenCell;
  e.aux32[kFinalHpSlot] = e.hp;
  setPhase(e, kFinalAssembling);
  e.aux32[kFinalSetSlot] = 0;
  // The last fight has its own theme.
  spawnEnemy(kCodeMusicCue, kLastBossTrack, 0.0, 0.0, 0, 0, 0, 0, 0, 0, nullptr);
  if (!attachJetPair(e, 0, -40, 22, 100)) return;
  if (!attachSet(e, gGame.difficulty)) return;
  attachPartTable(e, kBanks);
}

// The weapon set is armour: it soaks up half of every hit on the core
// (aux32[0] holds the hit points after the last frame's soak).
void soakHits(EnemyRecord& e) {
  const int32_t taken = e.aux32[kFinalHpSlot] - e.hp;
  if (taken > 0) e.hp += taken / kArmourShare;
  e.aux32[kFinalHpSlot] = e.hp;
}

// What every set shares: the motion, the armour, the phases and the breath
// between them.
void commonBody(EnemyRecord& e) {
  soakHits(e);
  const int32_t t = e.aux32[kFinalPhaseFrameSlot]++;
  int32_t phase = e.aux32[kFinalPhaseSlot];
  if (phase == kFinalAssembling) {
    if (t == 0) requestSound(kSoundAssemble);
    if (t >= kAssembleFrames) setPhase(e, kFinalFirst);
  } else if (phase == kFinalFirst && e.hp * 2 <= e.maxHp) {
    setPhase(e, kFinalSecond);
    requestSound(kSoundAssemble);
    startShake(30);
  }
  phase = e.aux32[kFinalPhaseSlot];
  const double centre = viewCentreY();
  if (e.y > centre + kSwayY[phase]) e.auxF[0] = -1.0;
  if (e.y < centre - kSwayY[phase]) e.auxF[0] = 1.0;
  e.vy = approachF(e.vy, kSwayStep, e.auxF[0] * kSwaySpeed[phase]);
  e.y += e.vy;
  double goalX = kLineX;
  if (phase == kFinalSecond) {
    const int32_t s = e.aux32[kFinalPhaseFrameSlot] % kSurgePeriod;
    goalX = kLineX - (s < kSurgePeriod / 2 ? kSurgeX : 0.0);
  }
  e.x = approachF(e.x, 0.6, goalX);
  if (e.age % 240 == 0) requestSound(kSoundDrive);
}

}  // namespace

bool finalFighting(const EnemyRecord& e) {
  if (e.state != kEnemyActive) return false;
  const int32_t phase = e.aux32[kFinalPhaseSlot];
  if (phase == kFinalAssembling) return false;
  return !(phase == kFinalSecond && e.aux32[kFinalPhaseFrameSlot] < kFinalBreathFrames);
}

EnemyPartRecord* bankOf(const EnemyRecord& e, int i) {
  if (i < 0 || i >= kBankCount) return nullptr;
  return upperPiece(e, static_cast<int16_t>(kFirstBank + i));
}

void updateFinalBoss(EnemyRecord& e) {
  switch (e.state) {
    case kEnemyNew: start(e); return;
    case kEnemyActive: {
      commonBody(e);
      const int d = gGame.difficulty;
      weaponSetFor(d)(e);
      e.aux32[kFinalSetSlot] = weaponSetPartFor(d);
      return;
    }
    case kEnemyDestroyed:
      burnOutBoss(e, {0, 1, 2, 3}, kWreckCell);
      return;
    case kEnemyLeaving:
      leaveWhenOutside(e);
      return;
    default: return;
  }
}

// The set's armour: it locks on while the body assembles (grows in), and
// lights while a bank it carries is about to fire (aux32[3] frames).
void updateWeaponSetPart(EnemyPartRecord& p) {
  if (p.state == 1) {
    p.state = 2;
    p.margin = 96;
    p.hitMode = kHitNone;
    p.hp = -1;
    p.aux32[1] = p.cell;
    p.scale = 10.0;
    return;
  }
  if (!bossPartActs(p, p.aux32[1])) return;
  p.scale = approachF(p.scale, 90.0 / kAssembleFrames, 100.0);
  p.cell = p.aux32[1] + (p.aux32[3] > 0 ? 1 : 0);
  if (p.aux32[3] > 0) p.aux32[3] -= 1;
}

// A bank draws nothing; while its countdown (burst) runs it lights the set
// piece named by its cell.
void updateWeaponBank(EnemyPartRecord& p) {
  if (p.state == 1) {
    p.state = 2;
    p.margin = -1;
    p.hitMode = kHitNone;
    p.hp = -1;
    p.aux32[1] = p.cell;
    p.cell = -1;
    return;
  }
  if (!bossPartActs(p, -1)) return;
  p.cell = -1;
  if (p.burst <= 0 || !p.parent) return;
  p.burst -= 1;
  if (EnemyPartRecord* piece = upperPiece(*p.parent, static_cast<int16_t>(p.aux32[1]))) piece->aux32[3] = 2;
}

}  // namespace qx::stage10
