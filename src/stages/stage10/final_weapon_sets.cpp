// The final boss's four weapon sets: one fight in four versions. Each set
// is a table of volleys (which bank, when, how long it is announced, what
// it throws) for each of the boss's two phases. They share the same bones
// (lances from the wings, something from the cheeks, something heavy from
// the nose) but differ in kind, not only in number:
//
// | set        | rounds              | phase 1                                  | phase 2                                     |
// |------------|---------------------|------------------------------------------|---------------------------------------------|
// | EASY 28    | 21, 22 falls, 23    | slow lance fans, fountains that fall     | a lance ring with a wide gap, fountains     |
// |            | (needle)            | back, needle trios                       | from both cheeks, needle trios              |
// | NORMAL 29  | 21, 22 homes, 24    | lance fans, homing pairs, a slow great   | a fan of three orbs, homing fours, wider    |
// |            |                     | orb aimed at the ship                    | lance fans                                  |
// | HARD 30    | 21, 22 homes, 23    | lance rings with a gap, fans that stop   | a turning lance spiral, rings that stop and |
// |            | (stop and re-aim)   | and re-aim, homing pairs                 | re-aim, homing fours                        |
// | INSANE 31  | 21, 22 falls fast,  | falling curtains from both cheeks, rings | denser curtains, rings of 20 that re-aim,   |
// |            | 23 (stop, re-aim)   | that stop and re-aim, a lance spiral     | twin spirals and aimed lance streams        |
//
// Nothing fires kind 23 on NORMAL, nor kind 24 on any other difficulty.
#include <cstdint>

#include "core/angles.hpp"
#include "core/game_state.hpp"
#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "enemies/kinds_common.hpp"
#include "stages/stage10/boss.hpp"

namespace qx::stage10 {

namespace {

constexpr int32_t kLance = 21, kCurver = 22, kPauser = 23, kOrb = 24;
enum Bank : int8_t { kWingL = 0, kWingR = 1, kCheekL = 2, kCheekR = 3, kNose = 4, kTail = 5 };

using Fire = void (*)(EnemyPartRecord& bank, int32_t shot, int32_t round);

// One volley: in its phase (0 both), every period frames at `at` the bank
// lights for warn frames and then fires `repeat` times, `every` apart.
struct Volley {
  int8_t phase;
  int8_t bank;
  int16_t period, at, warn, repeat, every;
  Fire fire;
};

void fan(int32_t kind, const EnemyPartRecord& b, double speed, int32_t aim, int n, int32_t spread) {
  for (int i = 0; i < n; ++i) fireBullet(kind, b.x, b.y, speed, wrapAngle(aim + (2 * i - (n - 1)) * spread / 2));
}
void ring(int32_t kind, const EnemyPartRecord& b, double speed, int32_t from, int n, int gap) {
  for (int i = gap; i < n - gap; ++i) fireBullet(kind, b.x, b.y, speed, wrapAngle(from + i * 1024 / n));
}
int32_t aim(const EnemyPartRecord& b) { return aimAtShip(b.x, b.y); }
// Sideways and a little forward, away from the body's middle.
int32_t outward(const EnemyPartRecord& b) { return b.offsetY < 0 ? 704 : 320; }

// --- EASY -------------------------------------------------------------------------------
void easyLanceFan(EnemyPartRecord& b, int32_t, int32_t) { fan(kLance, b, 2.0, aim(b), 5, 48); }
void easyFountain(EnemyPartRecord& b, int32_t, int32_t) { fan(kCurver, b, 1.5, outward(b), 4, 36); }
void easyNeedles(EnemyPartRecord& b, int32_t shot, int32_t) { fireBullet(kPauser, b.x, b.y, 2.2 + 0.3 * shot, aim(b)); }
void easyLanceRing(EnemyPartRecord& b, int32_t, int32_t) { ring(kLance, b, 1.8, aim(b) + 512, 14, 2); }

constexpr Volley kEasy[] = {
    {1, kWingL, 220, 60, 24, 1, 1, easyLanceFan},
    {1, kWingR, 220, 170, 24, 1, 1, easyLanceFan},
    {1, kCheekL, 300, 120, 30, 1, 1, easyFountain},
    {1, kNose, 180, 30, 20, 3, 10, easyNeedles},
    {2, kNose, 200, 40, 30, 1, 1, easyLanceRing},
    {2, kCheekL, 260, 120, 30, 1, 1, easyFountain},
    {2, kCheekR, 260, 250, 30, 1, 1, easyFountain},
    {2, kTail, 160, 100, 20, 3, 10, easyNeedles},
};

// --- NORMAL -----------------------------------------------------------------------------
void normalLanceFan(EnemyPartRecord& b, int32_t, int32_t) { fan(kLance, b, 2.4, aim(b), 5, 40); }
void normalHomers(EnemyPartRecord& b, int32_t, int32_t) { fan(kCurver, b, 2.4, outward(b), 2, 60); }
void normalOrb(EnemyPartRecord& b, int32_t, int32_t) { fireBullet(kOrb, b.x, b.y, 1.3, aim(b)); }
void normalOrbFan(EnemyPartRecord& b, int32_t, int32_t) { fan(kOrb, b, 1.2, aim(b), 3, 150); }
void normalWideFan(EnemyPartRecord& b, int32_t, int32_t) { fan(kLance, b, 2.6, aim(b), 7, 34); }

constexpr Volley kNormal[] = {
    {1, kWingL, 200, 40, 22, 1, 1, normalLanceFan},
    {1, kWingR, 200, 140, 22, 1, 1, normalLanceFan},
    {1, kCheekL, 240, 90, 28, 1, 1, normalHomers},
    {1, kCheekR, 240, 210, 28, 1, 1, normalHomers},
    {1, kNose, 260, 180, 40, 1, 1, normalOrb},
    {2, kNose, 220, 60, 40, 1, 1, normalOrbFan},
    {2, kCheekL, 200, 120, 26, 2, 16, normalHomers},
    {2, kCheekR, 200, 150, 26, 2, 16, normalHomers},
    {2, kWingL, 150, 20, 20, 1, 1, normalWideFan},
    {2, kWingR, 150, 95, 20, 1, 1, normalWideFan},
};

// --- HARD -------------------------------------------------------------------------------
void hardLanceRing(EnemyPartRecord& b, int32_t, int32_t round) {
  ring(kLance, b, 2.4, aim(b) + 512 + (round % 2) * 32, 16, 2);
}
void hardPausingFan(EnemyPartRecord& b, int32_t, int32_t) { fan(kPauser, b, 2.2, aim(b), 7, 44); }
void hardHomers(EnemyPartRecord& b, int32_t, int32_t) { fan(kCurver, b, 2.6, outward(b), 2, 70); }
void hardSpiral(EnemyPartRecord& b, int32_t shot, int32_t round) {
  const int32_t a = round * 97 + shot * 38;
  fireBullet(kLance, b.x, b.y, 2.4, wrapAngle(a));
  fireBullet(kLance, b.x, b.y, 2.4, wrapAngle(a + 512));
}
void hardPausingRing(EnemyPartRecord& b, int32_t, int32_t round) { ring(kPauser, b, 2.0, round * 41, 12, 0); }

constexpr Volley kHard[] = {
    {1, kNose, 170, 40, 26, 1, 1, hardLanceRing},
    {1, kWingL, 210, 100, 28, 1, 1, hardPausingFan},
    {1, kWingR, 210, 205, 28, 1, 1, hardPausingFan},
    {1, kCheekL, 230, 150, 24, 1, 1, hardHomers},
    {1, kCheekR, 230, 160, 24, 1, 1, hardHomers},
    {2, kTail, 240, 30, 30, 14, 5, hardSpiral},
    {2, kNose, 200, 140, 30, 1, 1, hardPausingRing},
    {2, kCheekL, 210, 110, 24, 2, 14, hardHomers},
    {2, kCheekR, 210, 120, 24, 2, 14, hardHomers},
};

// --- INSANE -----------------------------------------------------------------------------
void insaneCurtain(EnemyPartRecord& b, int32_t shot, int32_t) {
  fan(kCurver, b, 1.8 + 0.15 * shot, outward(b) + (b.offsetY < 0 ? -40 : 40), 4, 40);
}
void insanePausingRing(EnemyPartRecord& b, int32_t, int32_t round) { ring(kPauser, b, 2.2, round * 29, 16, 0); }
void insaneDenseRing(EnemyPartRecord& b, int32_t, int32_t round) { ring(kPauser, b, 2.4, round * 29, 20, 0); }
void insaneSpiral(EnemyPartRecord& b, int32_t shot, int32_t round) {
  const int32_t a = round * 131 + shot * 44;
  for (int arm = 0; arm < 3; ++arm) fireBullet(kLance, b.x, b.y, 2.6, wrapAngle(a + arm * 341));
}
void insaneTwinSpiral(EnemyPartRecord& b, int32_t shot, int32_t round) {
  const int32_t a = round * 131 + shot * 44;
  for (int arm = 0; arm < 3; ++arm) {
    fireBullet(kLance, b.x, b.y, 2.6, wrapAngle(a + arm * 341));
    fireBullet(kLance, b.x, b.y, 2.2, wrapAngle(-a + arm * 341 + 170));
  }
}
void insaneStream(EnemyPartRecord& b, int32_t, int32_t) { fan(kLance, b, 3.2, aim(b), 3, 20); }

constexpr Volley kInsane[] = {
    {1, kCheekL, 190, 30, 26, 2, 12, insaneCurtain},
    {1, kCheekR, 190, 125, 26, 2, 12, insaneCurtain},
    {1, kNose, 200, 80, 30, 1, 1, insanePausingRing},
    {1, kTail, 260, 150, 30, 16, 5, insaneSpiral},
    {2, kCheekL, 150, 20, 22, 3, 10, insaneCurtain},
    {2, kCheekR, 150, 95, 22, 3, 10, insaneCurtain},
    {2, kNose, 170, 60, 28, 1, 1, insaneDenseRing},
    {2, kTail, 230, 110, 30, 18, 5, insaneTwinSpiral},
    {2, kWingL, 120, 40, 18, 3, 8, insaneStream},
    {2, kWingR, 120, 100, 18, 3, 8, insaneStream},
};

template <int N>
void runVolleys(EnemyRecord& e, const Volley (&table)[N]) {
  if (!finalFighting(e)) return;
  const int32_t phase = e.aux32[kFinalPhaseSlot];
  const int32_t t = e.aux32[kFinalPhaseFrameSlot];
  for (const Volley& v : table) {
    if (v.phase != 0 && v.phase != phase) continue;
    EnemyPartRecord* bank = bankOf(e, v.bank);
    if (!bank || bank->state != 2) continue;
    const int32_t round = t / v.period;
    const int32_t inRound = t % v.period;
    if (inRound == v.at - v.warn || (v.at < v.warn && inRound == v.period + v.at - v.warn)) bank->burst = v.warn;
    const int32_t since = inRound - v.at;
    if (since < 0 || since % v.every != 0 || since / v.every >= v.repeat) continue;
    if (round == 0 && v.at < v.warn) continue;  // not yet announced
    v.fire(*bank, since / v.every, round);
  }
}

void runEasy(EnemyRecord& e) { runVolleys(e, kEasy); }
void runNormal(EnemyRecord& e) { runVolleys(e, kNormal); }
void runHard(EnemyRecord& e) { runVolleys(e, kHard); }
void runInsane(EnemyRecord& e) { runVolleys(e, kInsane); }

constexpr WeaponSet kSets[4] = {runEasy, runNormal, runHard, runInsane};
constexpr int32_t kSetParts[4] = {kSetPartEasy, kSetPartNormal, kSetPartHard, kSetPartInsane};

int setIndex(int difficulty) { return difficulty >= 0 && difficulty < 4 ? difficulty : 1; }

}  // namespace

WeaponSet weaponSetFor(int difficulty) { return kSets[setIndex(difficulty)]; }
int32_t weaponSetPartFor(int difficulty) { return kSetParts[setIndex(difficulty)]; }

}  // namespace qx::stage10
