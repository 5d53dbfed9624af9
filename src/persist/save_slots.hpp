// Save slots: the AUTO slot after stage 1 and the 60 manual slots.
#pragma once

namespace qx {

void writeSaveSlot(int slot);
bool saveSlotMenu();
// On return with true and cancelled false, a run was loaded and
// GameState.stage set.
bool loadSlotMenu(bool* cancelled);

}  // namespace qx
