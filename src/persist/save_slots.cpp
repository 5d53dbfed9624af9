/*
 * Keeps each save slot as one text line of 23 numbers in its own file, with the long run's slots
 * in a folder of their own. Saving captures the run into a SaveRecord, flattens it through
 * toValues and writes the line atomically. Reading accepts only a fully read regular file, checks
 * every number against kFieldRanges, refills the record through fromValues and rejects stages that
 * cannot be played. scanSlots turns headers into the display rows in gSlotDirectory that the menus
 * draw, and loadSlot pushes a full record into the live stock and the stage-start snapshot.
 */
#include "persist/save_slots.hpp"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "combat/player_ship.hpp"
#include "combat/score.hpp"
#include "platform/paths.hpp"
#include "platform/platform.hpp"
#include "core/game_state.hpp"
#include "shell/stage_access.hpp"
#include "shell/stage_load.hpp"

namespace qx {

// When saving, only 60 rows are filled, so the last row keeps the reset state scanSlots gives it.
SlotRow gSlotDirectory[kSlotCount];

namespace {

// Every value of a save line with the range a loaded run may hold. A file
// outside these is treated as damaged: it would otherwise index the weapon,
// difficulty and stage tables.
struct FieldRange {
  // Both bounds are inclusive.
  int64_t lo, hi;
};
// Indexed in file order, the same order toValues lays out and fromValues reads back, so the three
// must change together. A value is checked before fromValues narrows it, so the fields bounded
// here by INT16_MAX or less keep their value in int16.
constexpr FieldRange kFieldRanges[kSlotValueCount] = {
    {0, 9999}, {1, 12}, {1, 31}, {0, 23}, {0, 59},  // date and time
    {0, 3},                                         // difficulty
    {1, kStageCount},                               // stage: one the game has
    {0, kScoreCap}, {0, kExtendEvery - 1},          // score, extend counter
    {0, 1000},                                      // rank
    {0, INT16_MAX}, {0, INT16_MAX}, {0, INT16_MAX},  // lives, bombs, item cycle
    {0, INT16_MAX}, {0, INT16_MAX},                 // recover credits, owed
    {0, 2}, {0, 2}, {0, 5}, {0, 5},                 // saved weapon kinds, levels
    {0, 2}, {0, 2}, {0, 5}, {0, 5},                 // weapon kinds, levels
};

// Padded to six characters so the column lines up under the %6s in infoText.
const char* const kInfoNames[4] = {"  EASY", "NORMAL", "  HARD", "INSANE"};

// The long run's slots are its own, in a folder beside the ordinary run's.
std::string slotPath(int slot) {
  // Slot 7 of the ordinary run gives "Option/sav/save07.dat".
  char rel[40];
  std::snprintf(rel, sizeof rel, gGame.longRun ? "Option/long/sav/save%02d.dat" : "Option/sav/save%02d.dat", slot);
  return userPath(rel);
}

bool validSlot(int slot) { return slot >= 0 && slot < kSlotCount; }

// Missing, oversized, unreadable and non-regular files all return false alike.
bool readSlotFile(int slot, SaveRecord* out) {
  if (!validSlot(slot)) return false;
  std::string text;
  if (readRegularFile(slotPath(slot), kMaxSaveFileBytes, &text) != ReadStatus::Read) return false;
  // A stage whose cast or map is not there cannot be played: damaged.
  return parseSaveFile(text.data(), text.size(), out) && stageExists(out->stage);
}

void toValues(const SaveRecord& r, int64_t v[kSlotValueCount]) {
  const int64_t all[kSlotValueCount] = {
      r.year, r.month, r.day, r.hour, r.minute, r.difficulty, r.stage, r.score,
      r.extendCounter, r.rank, r.lives, r.bombs, r.itemCycle, r.recoverCredits, r.recoverOwed,
      r.savedWeaponKind[0], r.savedWeaponKind[1], r.savedWeaponLevel[0], r.savedWeaponLevel[1],
      r.weaponKind[0], r.weaponKind[1], r.weaponLevel[0], r.weaponLevel[1]};
  for (int i = 0; i < kSlotValueCount; ++i) v[i] = all[i];
}

void fromValues(const int64_t v[kSlotValueCount], SaveRecord* r) {
  // These casts keep each value unchanged only because parseSaveLine has range-checked it first.
  auto i32 = [&](int i) { return static_cast<int32_t>(v[i]); };
  auto i16 = [&](int i) { return static_cast<int16_t>(v[i]); };
  r->year = i32(0);
  r->month = i32(1);
  r->day = i32(2);
  r->hour = i32(3);
  r->minute = i32(4);
  r->difficulty = i16(5);
  r->stage = i16(6);
  r->score = i32(7);
  r->extendCounter = i32(8);
  r->rank = i16(9);
  r->lives = i16(10);
  r->bombs = i16(11);
  r->itemCycle = i16(12);
  r->recoverCredits = i16(13);
  r->recoverOwed = i16(14);
  r->savedWeaponKind[0] = i16(15);
  r->savedWeaponKind[1] = i16(16);
  r->savedWeaponLevel[0] = i16(17);
  r->savedWeaponLevel[1] = i16(18);
  r->weaponKind[0] = i16(19);
  r->weaponKind[1] = i16(20);
  r->weaponLevel[0] = i16(21);
  r->weaponLevel[1] = i16(22);
}

}  // namespace

// Single spaces between the numbers, none before the first, and a newline at the end. used counts
// the characters already written, so each snprintf appends.
void formatSaveLine(const SaveRecord& r, char* out, int size) {
  if (size <= 0) return;
  int64_t v[kSlotValueCount];
  toValues(r, v);
  int used = 0;
  out[0] = 0;
  for (int i = 0; i < kSlotValueCount && used < size; ++i) {
    const int n = std::snprintf(out + used, static_cast<size_t>(size - used), i == 0 ? "%lld" : " %lld",
                                static_cast<long long>(v[i]));
    if (n < 0) return;
    used += n;
  }
  if (used < size) std::snprintf(out + used, static_cast<size_t>(size - used), "\n");
}

// *out is left untouched on any failure, because fromValues runs only after all 23 numbers pass.
// Text after the 23rd number is ignored.
bool parseSaveLine(const char* text, SaveRecord* out) {
  int64_t v[kSlotValueCount];
  const char* p = text;
  for (int i = 0; i < kSlotValueCount; ++i) {
    while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n') ++p;
    char* end = nullptr;
    // Cleared before each number so an ERANGE left by an earlier call cannot reject this one.
    errno = 0;
    const long long n = std::strtoll(p, &end, 10);
    if (end == p || errno == ERANGE) return false;
    // strtoll accepts a minus sign; negative values are turned away here by the ranges.
    if (n < kFieldRanges[i].lo || n > kFieldRanges[i].hi) return false;
    v[i] = n;
    p = end;
  }
  fromValues(v, out);
  return true;
}

// The file's bytes need not end in a zero, so they are copied into a terminated buffer; a file of
// exactly 512 bytes still fits with its terminator.
bool parseSaveFile(const char* bytes, size_t size, SaveRecord* out) {
  if (size > kMaxSaveFileBytes) return false;
  char text[kMaxSaveFileBytes + 1];
  if (size > 0) std::memcpy(text, bytes, size);
  text[size] = 0;
  return parseSaveLine(text, out);
}

SaveRecord captureSaveRecord(int slot) {
  SaveRecord r;
  const LocalTime t = platform().localTime();
  r.year = t.year;
  r.month = t.month;
  r.day = t.day;
  r.hour = t.hour;
  r.minute = t.minute;
  r.difficulty = gGame.difficulty;
  r.stage = gGame.stage;
  // The AUTO slot keeps the run as it stands; the others the stage start.
  const StageStartSnapshot s = slot == 0 ? liveStock() : gStageSnapshot;
  r.score = s.score;
  r.extendCounter = s.extendCounter;
  r.rank = s.rank;
  r.lives = s.lives;
  r.bombs = s.bombs;
  r.itemCycle = static_cast<int16_t>(s.itemCycle);
  r.recoverCredits = s.recoverCredits;
  r.recoverOwed = s.recoverOwed;
  for (int i = 0; i < 2; ++i) {
    r.savedWeaponKind[i] = s.savedWeaponKind[i];
    r.savedWeaponLevel[i] = s.savedWeaponLevel[i];
    r.weaponKind[i] = s.weaponKind[i];
    r.weaponLevel[i] = s.weaponLevel[i];
  }
  return r;
}

bool writeSaveSlot(int slot) {
  if (!validSlot(slot)) return false;
  char line[400];
  formatSaveLine(captureSaveRecord(slot), line, sizeof line);
  std::string why;
  if (writeFileAtomic(slotPath(slot), line, &why)) return true;
  reportFileProblem("cannot save", slotPath(slot), why);
  return false;
}

// Goes through the full read and validation, so a header is shown only for a slot that loadSlot
// would also accept.
bool readSlotHeader(int slot, SlotHeader* out) {
  SaveRecord r;
  if (!readSlotFile(slot, &r)) return false;
  out->year = r.year;
  out->month = r.month;
  out->day = r.day;
  out->hour = r.hour;
  out->minute = r.minute;
  out->difficulty = r.difficulty;
  out->stage = r.stage;
  out->score = r.score;
  return true;
}

// The loaded values go both to the live stock and to gStageSnapshot, so a manual save made later
// in this stage, which captures the snapshot, stores what was loaded. A failed read changes
// nothing in gGame.
bool loadSlot(int slot) {
  SaveRecord r;
  if (!readSlotFile(slot, &r)) return false;
  gGame.difficulty = r.difficulty;
  gGame.stage = r.stage;
  StageStartSnapshot n;
  n.score = r.score;
  n.extendCounter = r.extendCounter;
  n.rank = r.rank;
  n.lives = r.lives;
  n.bombs = r.bombs;
  n.itemCycle = r.itemCycle;
  n.recoverCredits = r.recoverCredits;
  n.recoverOwed = r.recoverOwed;
  for (int i = 0; i < 2; ++i) {
    n.savedWeaponKind[i] = r.savedWeaponKind[i];
    n.savedWeaponLevel[i] = r.savedWeaponLevel[i];
    n.weaponKind[i] = r.weaponKind[i];
    n.weaponLevel[i] = r.weaponLevel[i];
  }
  applyStock(n);
  gStageSnapshot = n;
  keepLoadedSnapshot();
  return true;
}

// Every row is cleared first, so a row that ends up neither existing nor damaged shows as empty
// with score -1.
void scanSlots(bool saving) {
  const int first = saving ? 1 : 0;
  const int rows = saving ? kSlotCount - 1 : kSlotCount;
  for (SlotRow& row : gSlotDirectory) row = SlotRow{};
  for (int i = 0; i < rows; ++i) {
    SlotHeader h;
    SlotRow& row = gSlotDirectory[i];
    if (!readSlotHeader(first + i, &h)) {
      // Something is there but it is not a save we can use: say so, and
      // let the save list ask before replacing it.
      std::error_code ec;
      // Any entry at the path, a link or a folder included, marks the row damaged; only a missing
      // file leaves it empty. The row keeps score -1, so no score is drawn for it.
      if (std::filesystem::symlink_status(slotPath(first + i), ec).type() !=
          std::filesystem::file_type::not_found) {
        std::snprintf(row.dateText, sizeof row.dateText, "DAMAGED");
        row.damaged = 1;
      }
      continue;
    }
    std::snprintf(row.dateText, sizeof row.dateText, "%04d/%02d/%02d %02d:%02d", h.year, h.month,
                  h.day, h.hour, h.minute);
    // Difficulty 1 on stage 3 gives "NORMAL stage 3"; the mask keeps the table index in 0..3.
    std::snprintf(row.infoText, sizeof row.infoText, "%6s stage%2d", kInfoNames[h.difficulty & 3],
                  h.stage);
    row.score = h.score;
    row.exists = 1;
  }
}

}  // namespace qx
