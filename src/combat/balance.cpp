/*
 * Builds the difficulty tuning table from compiled defaults, optionally overwritten by a text
 * file, and answers factor lookups that blend the current difficulty toward the next harder one as
 * stages advance. The firing period, turn rate, bullet speed and hit-point formulas all read their
 * factors through balance(), so their results follow gGame.difficulty, gGame.stage and the rank.
 * The table holds file values only after loadBalance has run. digestCombat folds the rank, the
 * whole table and the item, missile and popup state into the digest, in a fixed order.
 */
#include "combat/balance.hpp"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/angles.hpp"
#include "combat/bullets.hpp"
#include "combat/items.hpp"
#include "combat/missiles.hpp"
#include "combat/popups.hpp"
#include "combat/player_ship.hpp"
#include "platform/paths.hpp"
#include "core/digest.hpp"
#include "core/game_state.hpp"
#include "world/render.hpp"

namespace qx {

namespace {

// Rows are difficulties and columns are value indices, matching BalanceTable[difficulty][value].
constexpr int32_t kDefaultBalance[kBalanceDifficulties][kBalanceValues] = {
    {2050, 1525, 1525, 1525, 550, 700},   // EASY
    {1700, 1350, 1350, 1350, 700, 800},   // NORMAL
    {1350, 1175, 1175, 1175, 850, 900},   // HARD
    {1000, 1000, 1000, 1000, 1000, 1000}, // INSANE
};

// Share of the next harder difficulty, in percent, by stage 0..10.
constexpr int32_t kBlendByStage[11] = {0, 0, 0, 5, 10, 15, 20, 25, 30, 35, 40};

constexpr int kBalanceLines = 35;
// The kit reads a line into a 64-byte buffer.
constexpr size_t kLineBuffer = 64;
constexpr int kBlockLines = 6;

// The rank rises by one each time the stage frame count is a multiple of this, including frame 0.
constexpr int32_t kRankFramePeriod = 250;
constexpr int32_t kRankWeaponStep = 45;
constexpr double kBaseBulletSpeed = 850.0;

int32_t clampDifficulty(int32_t d) { return d < 0 ? 0 : (d > kInsane ? kInsane : d); }

// The blended period factor between values 0 and 1.
int32_t blendedPeriod(int16_t level) {
  // Level 0 gives factor 0 and level 100 gives factor 1. For example, with 1700 and 1350 at level
  // 50 the result is -350*50/100+1700 = 1525.
  const double b0 = balance(0), b1 = balance(1);
  return truncInt((b1 - b0) * level / 100.0 + b0);
}

}  // namespace

int32_t BalanceTable[kBalanceDifficulties][kBalanceValues];

void resetBalanceDefaults() { std::memcpy(BalanceTable, kDefaultBalance, sizeof BalanceTable); }

void applyBalanceText(const char* text, size_t size) {
  size_t pos = 0;
  for (int line = 0; line < kBalanceLines && pos < size; ++line) {
    char buf[kLineBuffer] = {};
    size_t n = 0;
    while (pos < size && text[pos] != '\n') {
      if (n + 1 < kLineBuffer) buf[n++] = text[pos];
      ++pos;
    }
    if (pos < size) ++pos;  // the line break
    // Heading and separator lines sit at 0 and 5 of each six-line block.
    const int inBlock = line % kBlockLines;
    if (inBlock == 0 || inBlock == 5) continue;
    const int value = line / kBlockLines;
    const int difficulty = inBlock - 1;
    // Decimal conversion as atoi reads it, held to the table's width.
    long read = std::strtol(buf, nullptr, 10);
    // On platforms where long is wider than 32 bits, an out-of-range number saturates at the
    // table's limits instead of wrapping.
    if (read > INT32_MAX) read = INT32_MAX;
    if (read < INT32_MIN) read = INT32_MIN;
    BalanceTable[difficulty][value] = static_cast<int32_t>(read);
  }
}

void loadBalance() {
  resetBalanceDefaults();
  std::string bytes;
  if (!readWholeFile(contentPath("data/balance.txt"), &bytes)) return;
  applyBalanceText(bytes.data(), bytes.size());
}

// Out-of-range k is clamped to 0..5, and stages outside 0..10 get no blend. For example, NORMAL at
// stage 5 with k 0 gives (85*1700 + 15*1350)/100 = 164750/100 = 1647.
int32_t balance(int k) {
  if (k < 0) k = 0;
  if (k >= kBalanceValues) k = kBalanceValues - 1;
  const int32_t d = clampDifficulty(gGame.difficulty);
  const int32_t r = BalanceTable[d][k];
  if (d == kInsane) return r;
  const int32_t n = BalanceTable[d + 1][k];
  const int32_t stage = gGame.stage;
  const int32_t share = stage >= 0 && stage <= 10 ? kBlendByStage[stage] : 0;
  if (share == 0) return r;
  const int64_t mixed = (static_cast<int64_t>(100 - share) * r + static_cast<int64_t>(share) * n) / 100;
  return static_cast<int32_t>(mixed);
}

// Levels up to 100 use the blended factors 0 and 1, higher levels use factor 2, and levels from
// 2000 use factor 3. With m 1000 and base 20, rank 0 gives v 20, w 20 and a period of 20+10+10 =
// 40. Rank 1000 gives w 0 and a period of 35, so a higher rank shortens the period.
int32_t fireInterval(int32_t base, int16_t level, int16_t rank) {
  if (base == 0) return 0;
  int32_t m;
  if (level <= 100) {
    m = blendedPeriod(level);
  } else {
    m = balance(level >= 2000 ? 3 : 2);
  }
  const int64_t v = static_cast<int64_t>(m) * base / 1000;
  const int64_t w = (1000 - static_cast<int64_t>(rank)) * v / 1000;
  const int64_t period = v + v / 2 + (w + v) / 4;
  if (period < 2) return 2;
  return period > INT32_MAX ? INT32_MAX : static_cast<int32_t>(period);
}

// The result is 1.5x + 0.25x*(1+rank/1000), so it ranges from 1.75x at rank 0 to 2x at rank 1000.
// A larger period factor gives a smaller x.
double scaledRate(double value, int16_t level, int16_t rank) {
  if (value == 0.0) return 0.0;
  const int32_t m = level <= 100 ? blendedPeriod(level) : balance(2);
  // A zero factor from a damaged balance file must not make an endless rate.
  if (m == 0) return 0.0;
  const double x = value * 1000.0 / m;
  return (rank * x / 1000.0 + x) * 0.25 + (x * 0.5 + x);
}

// Factors 4 and 5 are blended by level. For example, m 1000 and value 850 give y 1000, and rank
// 1000 adds a sixth, about 1166.7.
double bulletSpeedScale(double value, int16_t level, int16_t rank) {
  const double b4 = balance(4), b5 = balance(5);
  const int32_t m = truncInt((b5 - b4) * level / 100.0 + b4);
  const double y = m * value / kBaseBulletSpeed;
  return rank * y / 1000.0 / 6.0 + y;
}

// The weapon levels are summed with integer division, then half of v is added. For example, base
// 100 at rank 0 gives v 100. With 10 levels the hit points are 50+50 = 100, stored as 10000.
int32_t enemyHitPoints(int32_t base, int16_t rank) {
  if (base == 1) return 1;
  const int64_t q = static_cast<int64_t>(rank) * base / 1000;
  const int64_t v = static_cast<int64_t>(static_cast<double>(q) * 0.25 + base);
  const int64_t levels = gShip.weaponLevel[0] + gShip.weaponLevel[1];
  const int64_t hp = static_cast<int64_t>(static_cast<double>(levels * v / 20) + v * 0.5);
  return static_cast<int32_t>(hp * 100);
}

// Every level up to 100, including 0, rescales the speed and doubles it. Higher levels keep the
// speed already in the record.
void setBulletVelocity(BulletRecord& b, uint16_t level) {
  if (level <= 100) b.speed = 2.0 * bulletSpeedScale(b.speed, static_cast<int16_t>(level), gGame.rank);
  const int16_t h = normaliseAngle(b.heading);
  b.vx = CosineTable[h] * b.speed;
  b.vy = SineTable[h] * b.speed;
}

void raiseRankWithTime() {
  if (gGame.stageFrame % kRankFramePeriod == 0)
    gGame.rank = static_cast<int16_t>(approachInt(gGame.rank, 1, kRankMax));
}

void raiseRankForWeapon() {
  gGame.rank = static_cast<int16_t>(approachInt(gGame.rank, kRankWeaponStep, kRankMax));
}

// The order of the fields fixes the digest, so a reordering changes every printed value.
void digestCombat(Digest& d) {
  d.value(gGame.rank);
  for (const auto& row : BalanceTable)
    for (int32_t v : row) d.value(v);
  digestItems(d);
  digestMissiles(d);
  digestPopups(d);
}

}  // namespace qx
