// Ground structures (stage 1 kind 28, stage 3 and 9 kind 29, stage 4 kind
// 29): bodies fixed on the ground that are never hit themselves; their parts
// are the targets, and the structure falls with them.
#pragma once

#include <cstdint>

namespace qx {

struct EnemyRecord;

enum class StructureFalls : uint8_t {
  WhenCoreFalls,     // its core part (upper list index coreIndex) leaves state 2
  WhenNoTargetLeft,  // none of the upper parts 0..targets-1 is alive
};

struct GroundStructure {
  StructureFalls rule;
  int16_t coreIndex;  // WhenCoreFalls
  int16_t targets;    // WhenNoTargetLeft
  int16_t explosion;  // 0 large, 1 medium, else small
};

// Wreck picture and state once fallen.
constexpr int16_t kStructureWreckCell = 1;

// The frame of a standing or wrecked structure after its first update:
// rides with the scroll; once its parts say so it explodes and becomes a
// wreck (state 4, cell 1). True on the frame it falls.
bool stepGroundStructure(EnemyRecord& e, const GroundStructure& k);

}  // namespace qx
