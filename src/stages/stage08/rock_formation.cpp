// Rock formations (kind 34): crags, boulder heaps and rock tables on the
// valley floor far below, drawn at depth 2.8 so they slide past slower
// than the ground the ship flies over. Each is several rock pieces (part
// kind 34) in one of eight layouts, chosen by its cell; the spires shed a
// little grit now and then (harmless debris).
#include <cstdint>

#include "combat/bullets.hpp"
#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "stages/families/pseudo_depth.hpp"
#include "stages/stage08/stage08.hpp"
#include "world/scroll.hpp"

namespace qx::stage08 {

namespace {

constexpr int16_t kDrawMargin = 240, kCullMargin = 280;
constexpr int32_t kPieceKind = 34;
enum PieceCell : int32_t { kSpire = 0, kHeap = 1, kTable = 2 };
constexpr double kPieceMargin = 160;

struct Piece {
  int32_t cell;
  double forward, side;
};
struct Layout {
  Piece pieces[5];
  int count;
};
// Eight layouts, by the formation's cell mod 8.
constexpr Layout kLayouts[kRockLayouts] = {
    {{{kSpire, 0, 0}}, 1},
    {{{kHeap, 0, -40}, {kSpire, 30, 30}}, 2},
    {{{kTable, 0, 0}, {kSpire, -50, -60}, {kSpire, 60, 50}}, 3},
    {{{kHeap, -60, 0}, {kHeap, 60, 20}, {kSpire, 0, -70}}, 3},
    {{{kTable, -40, -40}, {kTable, 50, 40}}, 2},
    {{{kSpire, 0, -90}, {kSpire, 20, 0}, {kSpire, -10, 90}}, 3},
    {{{kTable, 0, 0}, {kHeap, -90, 30}, {kHeap, 90, -30}, {kSpire, 0, 80}}, 4},
    {{{kHeap, 0, 0}, {kSpire, -70, -50}, {kSpire, 70, -50}, {kTable, -40, 70}, {kTable, 40, 70}}, 5},
};

// Grit from the spires.
constexpr int32_t kGrit = 15;
constexpr int32_t kGritEvery = 150;
constexpr double kGritSpeed = 1.2;

}  // namespace

void updateRockFormation(EnemyRecord& e) {
  if (e.state == kEnemyNew) {
    e.state = kEnemyActive;
    e.shadowOffset = -1;
    e.drawMargin = kDrawMargin;
    e.cullMargin = kCullMargin;
    const int32_t layout = ((e.cell % kRockLayouts) + kRockLayouts) % kRockLayouts;
    e.aux32[0] = layout;
    e.cell = -1;  // the pieces are its picture
    e.angle = 0;
    startAtDepth(e, kRockFormationDepth, false);
    showAtDepth(e);
    const Layout& l = kLayouts[layout];
    for (int i = 0; i < l.count; ++i) {
      attachUpperPart(static_cast<int16_t>(i), kPieceKind, 0, &e, nullptr, l.pieces[i].cell, l.pieces[i].forward,
                      l.pieces[i].side);
      if (e.state != kEnemyActive) return;
    }
    return;
  }
  if (e.state != kEnemyActive) return;
  // The ground far below moves past at the scroll's speed in its own world.
  rideAtDepth(e);
}

void updateRockPiece(EnemyPartRecord& p) {
  if (p.state == 1) {
    p.state = 2;
    p.margin = kPieceMargin;
    p.hitMode = kHitNone;
    return;
  }
  if (p.state != 2) return;
  if (!p.parent || p.parent->state != kEnemyActive) {
    p.state = 0;
    return;
  }
  followParent(p);
  if (p.cell == kSpire && p.age % kGritEvery == kGritEvery - 1)
    spawnBullet(kGrit, -1, p.x, p.y, kGritSpeed, p.age % 2 == 0 ? 256 : 768);
}

}  // namespace qx::stage08
