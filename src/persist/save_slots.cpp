#include "persist/save_slots.hpp"

namespace qx {

// The slot files and their menus arrive with the player's files; until then
// SAVE and LOAD return at once as if cancelled.
void writeSaveSlot(int) {}
bool saveSlotMenu() { return true; }
bool loadSlotMenu(bool* cancelled) {
  *cancelled = true;
  return true;
}

}  // namespace qx
