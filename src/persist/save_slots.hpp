// Save slots: the AUTO slot after stage 1 and the 60 manual slots.
#pragma once

#include <cstddef>
#include <cstdint>

namespace qx {

constexpr int kSlotCount = 61;        // 0 AUTO, 1..60 manual
constexpr int kSlotValueCount = 23;
// A save line is short; a file longer than this is not a save.
constexpr size_t kMaxSaveFileBytes = 512;

// The 23 numbers of one save line, in file order.
struct SaveRecord {
  int32_t year = 0, month = 0, day = 0, hour = 0, minute = 0;
  int16_t difficulty = 0, stage = 0;
  int32_t score = 0, extendCounter = 0;
  int16_t rank = 0, lives = 0, bombs = 0, itemCycle = 0;
  int16_t recoverCredits = 0, recoverOwed = 0;
  int16_t savedWeaponKind[2] = {}, savedWeaponLevel[2] = {};
  int16_t weaponKind[2] = {}, weaponLevel[2] = {};
};

// Values 1..8 of a slot, as the lists show them.
struct SlotHeader {
  int32_t year = 0, month = 0, day = 0, hour = 0, minute = 0;
  int16_t difficulty = 0, stage = 0;
  int32_t score = 0;
};

struct SlotRow {
  char dateText[24] = {};
  char infoText[24] = {};
  int32_t score = -1;
  uint8_t exists = 0;
  uint8_t damaged = 0;  // a file that does not read as a save
};
extern SlotRow gSlotDirectory[kSlotCount];

// The save line with its line break; out must hold 400 bytes.
void formatSaveLine(const SaveRecord& r, char* out, int size);
// Parses one save line. False unless all 23 numbers are there and each lies
// in the range its field allows.
bool parseSaveLine(const char* text, SaveRecord* out);
// A whole save file as read from disk: false when it is longer than a save
// can be, otherwise as parseSaveLine (a zero byte ends the line).
bool parseSaveFile(const char* bytes, size_t size, SaveRecord* out);
// The record the slot would hold now: live values for slot 0, the stage-start
// snapshot for 1..60.
SaveRecord captureSaveRecord(int slot);

// False (and a line on standard error) when the slot could not be written;
// the old file is then untouched.
bool writeSaveSlot(int slot);
bool readSlotHeader(int slot, SlotHeader* out);
bool loadSlot(int slot);
// Saving: rows 0..59 from slots 1..60. Loading: rows 0..60 from slots 0..60.
void scanSlots(bool saving);
void drawSlotList(int top, int selected, bool saving);
// A save row's score: "%8dpts" as far as the row's room allows, its leading
// blanks and then its unit dropped first.
void scoreText(int32_t score, char* out, int size);
bool saveSlotMenu();
// On return with true and cancelled false, a run was loaded and
// GameState.stage set.
bool loadSlotMenu(bool* cancelled);

}  // namespace qx
