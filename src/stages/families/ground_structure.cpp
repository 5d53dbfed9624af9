/*
 * Lets a fixed ground body fall through its parts: each frame it rides with the scroll, checks its
 * upper parts against the kind's rule, and on the first frame the rule holds it turns into a wreck
 * and explodes once.
 */
#include "stages/families/ground_structure.hpp"

#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "stages/families/stage_rules.hpp"
#include "world/effects.hpp"

namespace qx {

namespace {

const EnemyPartRecord* upperPart(const EnemyRecord& e, int index) {
  // A missing, out-of-range or foreign part yields null. The callers treat null as dead, so a lost
  // core or target counts toward the fall.
  if (index < 0 || index >= kUpperPartSlots || index >= e.upperPartCount) return nullptr;
  const int16_t slot = e.upperParts[index];
  if (slot < 0 || slot >= kPartSlots) return nullptr;
  const EnemyPartRecord& p = partAt(slot);
  return partBelongsTo(p, e) ? &p : nullptr;
}

bool alive(const EnemyPartRecord* p) { return p && (p->state == 1 || p->state == 2); }

bool fallen(const EnemyRecord& e, const GroundStructure& k) {
  if (k.rule == StructureFalls::WhenCoreFalls) {
    const EnemyPartRecord* core = upperPart(e, k.coreIndex);
    return core == nullptr || core->state > 2;
  }
  // With targets set to 0 the loop never runs, so the structure falls on its first step.
  for (int i = 0; i < k.targets; ++i)
    if (alive(upperPart(e, i))) return false;
  return true;
}

void explode(const EnemyRecord& e, int16_t size) {
  if (size == 0)
    spawnExplosionLarge(e.x, e.y, kEffectLayerLow, true, true);
  else if (size == 1)
    spawnExplosionMedium(e.x, e.y, kEffectLayerLow, true, true);
  else
    spawnExplosionSmall(e.x, e.y, kEffectLayerLow, true, true);
}

}  // namespace

bool stepGroundStructure(EnemyRecord& e, const GroundStructure& k) {
  if (e.state != kEnemyActive && e.state != kEnemyWreck) return false;
  rideWithScroll(e);
  // A wreck only rides, so the explosion happens once.
  if (e.state == kEnemyWreck || !fallen(e, k)) return false;
  e.state = kEnemyWreck;
  e.cell = kStructureWreckCell;
  explode(e, k.explosion);
  return true;
}

}  // namespace qx
