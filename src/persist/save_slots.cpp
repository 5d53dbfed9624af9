#include "persist/save_slots.hpp"

namespace qx {

SlotRow gSlotDirectory[kSlotCount];

void formatSaveLine(const SaveRecord&, char* out, int size) {
  if (size > 0) out[0] = 0;
}
bool parseSaveLine(const char*, SaveRecord*) { return false; }
SaveRecord captureSaveRecord(int) { return {}; }
void writeSaveSlot(int) {}
bool readSlotHeader(int, SlotHeader*) { return false; }
bool loadSlot(int) { return false; }
void scanSlots(bool) {}
void drawSlotList(int, int, bool) {}
bool saveSlotMenu() { return true; }
bool loadSlotMenu(bool* cancelled) {
  *cancelled = true;
  return true;
}

}  // namespace qx
