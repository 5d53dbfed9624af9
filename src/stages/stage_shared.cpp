/*
 * Owns the one shared scratch record: a load resets it whole, a restart sets only the flags to -1,
 * and the digest reads flags, value and reals in that order.
 */
#include "stages/stage_shared.hpp"

#include "core/digest.hpp"

namespace qx {

StageShared gStageShared;

void resetStageSharedForLoad() { gStageShared = StageShared{}; }

void resetStageSharedFlags() {
  for (int16_t& f : gStageShared.flag) f = -1;
}

void digestStageShared(Digest& d) {
  for (int16_t f : gStageShared.flag) d.value(f);
  d.value(gStageShared.value);
  for (double r : gStageShared.real) d.value(r);
}

}  // namespace qx
