// Player files as an attacker would write them: a save file, an option
// file and the stage unlock file, each as the bytes the readers get from the disk (zero bytes and
// overlong files included), through the game's own parsers, all in memory
// so millions of inputs fit in a run.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "persist/options.hpp"
#include "persist/save_slots.hpp"
#include "persist/stage_unlock.hpp"
#include "stages/stage_table.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const uint8_t kind = data[0] % 3;
  ++data;
  --size;
  if (kind == 0) {
    qx::SaveRecord r;
    if (qx::parseSaveFile(reinterpret_cast<const char*>(data), size, &r)) {
      // Longer than a save can be is never one.
      if (size > qx::kMaxSaveFileBytes) std::abort();
      // Whatever passes must be safe to index the game's tables with (the
      // stage is checked against the stage table; whether it can be played
      // is the loader's question).
      if (r.difficulty < 0 || r.difficulty > 3 || r.stage < 1 || r.stage > qx::kStageCount) std::abort();
      for (int i = 0; i < 2; ++i)
        if (r.weaponKind[i] < 0 || r.weaponKind[i] > 2 || r.weaponLevel[i] < 0 || r.weaponLevel[i] > 5 ||
            r.savedWeaponKind[i] < 0 || r.savedWeaponKind[i] > 2 || r.savedWeaponLevel[i] < 0 ||
            r.savedWeaponLevel[i] > 5)
          std::abort();
      if (r.score < 0 || r.extendCounter < 0 || r.extendCounter >= 1000000) std::abort();
      char back[400];
      qx::formatSaveLine(r, back, sizeof back);
      qx::SaveRecord again;
      if (!qx::parseSaveLine(back, &again)) std::abort();  // what we write we can read
    }
  } else if (kind == 1) {
    int64_t v = 0;
    qx::parseNumberText(reinterpret_cast<const char*>(data), size, &v);
  } else if (qx::parseStageUnlock(reinterpret_cast<const char*>(data), size)) {
    // Only a lone 1 among blanks unlocks.
    int ones = 0;
    for (size_t i = 0; i < size; ++i) {
      const char c = static_cast<char>(data[i]);
      if (c == '1') ++ones;
      else if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\v' && c != '\f') std::abort();
    }
    if (ones != 1) std::abort();
  }
  return 0;
}
