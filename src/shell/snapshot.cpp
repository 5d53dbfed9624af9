#include "shell/snapshot.hpp"

#include <cstring>
#include <type_traits>

#include "combat/bullets.hpp"
#include "combat/items.hpp"
#include "combat/missiles.hpp"
#include "combat/player_ship.hpp"
#include "combat/popups.hpp"
#include "core/random.hpp"
#include "combat/shots.hpp"
#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "enemies/ground_marks.hpp"
#include "media/audio.hpp"
#include "core/game_state.hpp"
#include "shell/hud.hpp"
#include "shell/input.hpp"
#include "stages/stage_shared.hpp"
#include "world/effects.hpp"
#include "world/scroll.hpp"
#include "world/stage_map.hpp"

namespace qx {

namespace {

struct Region {
  void* at;
  size_t size;
};

template <typename T>
Region region(T& record) {
  // A plain copy must be a faithful copy.
  static_assert(std::is_trivially_copyable_v<T>);
  return Region{&record, sizeof record};
}

// Everything a frame changes. A new record that the simulation changes frame
// to frame belongs here (and in the digest). Left out on purpose: what
// changes only when a stage loads (the map grids other than the codes, the
// chip and far sets, the stage-start stock, the balance table), the replay
// stream's bytes (a frame only writes the element at replayPos, and a
// re-run writes the same byte again), options and key configuration, and
// kit handles owned by the platform.
const Region kRecords[] = {
    region(gGame),
    region(gShip),
    region(gRandomState),
    region(KeyHeld),
    region(PadHeld),
    region(gTaken),
    region(gShots),
    region(gBullets),
    region(gMissiles),
    region(gItems),
    region(gPopups),
    region(gEffects),
    region(gEnemies),
    region(gParts),
    region(gGroundMarks),
    region(gScroll),
    region(gFar),
    region(gShadows),
    region(gChipAnim),
    region(gDrawOrder),
    region(gStageShared),
    region(gAudio),
    region(gHud),
    // Kinds mark and clear map cells (a hangar blocks the ground under it).
    region(gStageMap.codeLayer),
    region(gStageMap.loopState),
    region(gStageMap.activeLoop),
};

size_t totalSize() {
  size_t n = 0;
  for (const Region& r : kRecords) n += r.size;
  return n;
}

}  // namespace

SimulationSnapshot::SimulationSnapshot() : bytes_(new uint8_t[totalSize()]) {}

size_t SimulationSnapshot::size() { return totalSize(); }

void SimulationSnapshot::save() {
  uint8_t* out = bytes_.get();
  for (const Region& r : kRecords) {
    std::memcpy(out, r.at, r.size);
    out += r.size;
  }
}

void SimulationSnapshot::restore() const {
  const uint8_t* in = bytes_.get();
  for (const Region& r : kRecords) {
    std::memcpy(r.at, in, r.size);
    in += r.size;
  }
}

}  // namespace qx
