/*
 * Keeps the player's settings, high scores, start records and screenshot number as text files
 * under Option, each holding one decimal number. Reads go through readNumber and parseNumberText,
 * and readValue stores a value only when it lies within a range, so a missing, damaged or
 * out-of-range file leaves the field as it was. Single records are written by writeNumber;
 * saveOptions gathers every setting into a SettingsBatch that writes changed files aside and
 * renames them all when it goes out of scope. The five screen switches share one file as a packed
 * decimal number.
 */
#include "persist/options.hpp"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/paths.hpp"
#include "core/game_state.hpp"
#include "shell/input.hpp"

namespace qx {

namespace {

// Caps both how much of a file is read and the size of parseNumberText's buffer.
constexpr size_t kMaxNumberFile = 64;
// Start records name stages; anything beyond the last stage is damage.
constexpr int64_t kLastStage = 11;

// One signed decimal integer after leading white space; false on anything
// else, so a damaged file leaves the value as it was.
bool readNumber(const char* rel, int64_t* out) {
  // One number fits well within the first bytes; a huge file is not read
  // whole, and what follows them does not count.
  std::string text;
  switch (readRegularFile(userPath(rel), kMaxNumberFile, &text)) {
    case ReadStatus::Read:
    // A file longer than the cap is still parsed from its first 64 bytes.
    case ReadStatus::TooLong:
      return parseNumberText(text.data(), text.size(), out);
    case ReadStatus::Missing:
      return false;
    case ReadStatus::NotRegular:
      // Anything but a plain file keeps the default, and the player hears why.
      reportFileProblem("ignoring", userPath(rel), "not a regular file");
      return false;
    case ReadStatus::Failed:
      break;
  }
  // errno is taken before userPath and reportFileProblem run, as they could change it.
  const int err = errno;
  reportFileProblem("cannot read", userPath(rel), std::strerror(err));
  return false;
}

}  // namespace

// Copies at most 64 bytes into a NUL-terminated buffer so strtoll cannot run past the data. Text
// after the number is ignored: "42abc\n" gives 42, while "abc" or an empty file gives false.
bool parseNumberText(const char* bytes, size_t size, int64_t* out) {
  char text[kMaxNumberFile + 1];
  const size_t n = size < kMaxNumberFile ? size : kMaxNumberFile;
  std::memcpy(text, bytes, n);
  text[n] = 0;
  const char* p = text;
  while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\v' || *p == '\f') ++p;
  char* end = nullptr;
  errno = 0;
  const long long v = std::strtoll(p, &end, 10);
  // end == p means no digits were found; ERANGE means the number does not fit a long long.
  if (end == p || errno == ERANGE) return false;
  *out = v;
  return true;
}

namespace {

// The range is checked on the 64-bit value before narrowing, so a volume file holding 150 is
// rejected rather than stored.
template <typename T>
bool readValue(const char* rel, T* value, int64_t lo, int64_t hi) {
  int64_t v;
  if (!readNumber(rel, &v) || v < lo || v > hi) return false;
  *value = static_cast<T>(v);
  return true;
}

// Writers give up when the Option folder is absent; nothing here creates it.
bool optionFolderThere() {
  std::error_code ec;
  return std::filesystem::is_directory(userPath("Option"), ec);
}

bool writeNumber(const char* rel, int64_t value) {
  if (!optionFolderThere()) return false;
  std::string why;
  if (writeFileAtomic(userPath(rel), std::to_string(value) + "\n", &why)) return true;
  reportFileProblem("cannot write", userPath(rel), why);
  return false;
}

// The settings go in place together: each changed file is written aside
// first and only then are they all renamed, so a kill in between leaves the
// old settings whole rather than half old and half new. Unchanged files are
// not touched at all.
class SettingsBatch {
 public:
  // A file already holding the same number is neither staged nor rewritten. saveOptions adds
  // exactly 16 values, which fills kMaxFiles.
  void add(const char* rel, int64_t value) {
    int64_t old;
    if (readNumber(rel, &old) && old == value) return;
    if (count_ >= kMaxFiles) return;
    std::string why;
    if (stageFile(userPath(rel), std::to_string(value) + "\n", &files_[count_], &why))
      ++count_;
    else
      reportFileProblem("cannot write", userPath(rel), why);
  }
  // The renames happen here, so in saveOptions the commit point is the end of the batch's scope.
  ~SettingsBatch() {
    for (int i = 0; i < count_; ++i) {
      std::string why;
      // The reported path is rebuilt from the staged file's leaf name under Option.
      const std::string path = userPath("Option/" + files_[i].leaf);
      if (!commitStagedFile(&files_[i], &why)) reportFileProblem("cannot write", path, why);
    }
  }

 private:
  static constexpr int kMaxFiles = 16;
  StagedFile files_[kMaxFiles];
  int count_ = 0;
};

// The member pointer lets one loop both load and save every key field.
struct KeyFile {
  const char* path;
  int32_t KeyConfig::*field;
};
constexpr KeyFile kKeyFiles[9] = {
    {"Option/confKey0.dat", &KeyConfig::left},  {"Option/confKey1.dat", &KeyConfig::right},
    {"Option/confKey2.dat", &KeyConfig::up},    {"Option/confKey3.dat", &KeyConfig::down},
    {"Option/confKey4.dat", &KeyConfig::shot},  {"Option/confKey5.dat", &KeyConfig::bomb},
    {"Option/confKey6.dat", &KeyConfig::screenshot}, {"Option/confKey7.dat", &KeyConfig::reset},
    {"Option/confKey8.dat", &KeyConfig::pause},
};

struct PadFile {
  const char* path;
  int32_t PadConfig::*field;
};
constexpr PadFile kPadFiles[4] = {
    {"Option/confPad0.dat", &PadConfig::shot},
    {"Option/confPad1.dat", &PadConfig::bomb},
    {"Option/confPad2.dat", &PadConfig::screenshot},
    {"Option/confPad3.dat", &PadConfig::pause},
};

const char* const kScoreFiles[4] = {"Option/score0.dat", "Option/score1.dat", "Option/score2.dat",
                                    "Option/score3.dat"};
// The long run's own high scores, in its own folder.
const char* const kLongRunScoreFiles[4] = {"Option/long/score0.dat", "Option/long/score1.dat",
                                           "Option/long/score2.dat", "Option/long/score3.dat"};
const char* const kStartFiles[4] = {"Option/start0.dat", "Option/start1.dat", "Option/start2.dat",
                                    "Option/start3.dat"};

// Aspect 1 with resolution, screenMode and controlMode on and windowed off packs to 11011; the
// largest, aspect 2 with all on, is 21111, within uint16_t.
int packScreen(const Options& o) {
  return o.aspect * 10000 + (o.resolution ? 1000 : 0) + (o.windowed ? 100 : 0) +
         (o.screenMode ? 10 : 0) + (o.controlMode ? 1 : 0);
}

// 11011 unpacks to aspect 1, resolution on, windowed off, screenMode on, controlMode on; an aspect
// digit above 2 leaves every field unchanged.
void unpackScreen(int n, Options* o) {
  const int aspect = n / 10000;
  if (aspect > 2) return;  // no such aspect: keep the settings as they are
  o->aspect = static_cast<int16_t>(aspect);
  o->resolution = (n / 1000) % 10 != 0;
  o->windowed = (n / 100) % 10 != 0;
  o->screenMode = (n / 10) % 10 != 0;
  o->controlMode = n % 10 != 0;
}

}  // namespace

// The volumes are not reset here, so a missing or bad volume file keeps whatever gOptions already
// held.
void loadOptions() {
  gOptions.aspect = 0;
  gOptions.resolution = 1;
  gOptions.windowed = 0;
  gOptions.screenMode = 1;
  gOptions.controlMode = 1;
  gKeyConfig = KeyConfig{};
  gPadConfig = PadConfig{};

  readValue("Option/volumese.dat", &gOptions.seVolume, 0, 100);
  readValue("Option/volumemusic.dat", &gOptions.musicVolume, 0, 100);
  uint16_t screen;
  // Read through a uint16_t, the same width saveOptions writes.
  if (readValue("Option/screen.dat", &screen, 0, 65535)) unpackScreen(screen, &gOptions);
  for (const KeyFile& f : kKeyFiles) readValue(f.path, &(gKeyConfig.*f.field), 0, 255);
  // Pad buttons are accepted only in 4..11; any other number keeps the default from the reset
  // above.
  for (const PadFile& f : kPadFiles) readValue(f.path, &(gPadConfig.*f.field), 4, 11);
}

void saveOptions() {
  if (!optionFolderThere()) return;
  SettingsBatch batch;
  batch.add("Option/volumese.dat", gOptions.seVolume);
  batch.add("Option/volumemusic.dat", gOptions.musicVolume);
  for (const KeyFile& f : kKeyFiles) batch.add(f.path, gKeyConfig.*f.field);
  for (const PadFile& f : kPadFiles) batch.add(f.path, gPadConfig.*f.field);
  batch.add("Option/screen.dat", static_cast<uint16_t>(packScreen(gOptions)));
}

void loadHighScores() {
  for (int d = 0; d < 4; ++d) {
    readValue(kScoreFiles[d], &gRecords.hiScore[d], 0, 99999999);
    readValue(kLongRunScoreFiles[d], &gRecords.longRunHiScore[d], 0, 99999999);
  }
}

void saveHighScore() {
  // Masking keeps the index in 0..3 whatever the difficulty holds.
  const int d = gGame.difficulty & 3;
  runHiScore(d) = gGame.score;
  writeNumber(gGame.longRun ? kLongRunScoreFiles[d] : kScoreFiles[d], gGame.score);
}

void loadStartRecords() {
  for (int d = 0; d < 4; ++d) readValue(kStartFiles[d], &gRecords.startStage[d], 0, kLastStage);
}

// The stored value is written first and only then clamped in memory, so a record of 0 stays 0 on
// disk but becomes 1 here.
void saveStartRecords() {
  for (int d = 0; d < 4; ++d) {
    writeNumber(kStartFiles[d], gRecords.startStage[d]);
    int16_t& s = gRecords.startStage[d];
    if (s < 1) s = 1;
    if (s > kLastRunStage) s = kLastRunStage;
  }
}

void loadScreenshotNumber() {
  // Past eight digits the number is damage; the shots on disk decide then.
  readValue("Option/savess.dat", &gRecords.screenshotNumber, INT32_MIN, 99999999);
}

bool saveScreenshotNumber() { return writeNumber("Option/savess.dat", gRecords.screenshotNumber); }

// Only memory changes here; no settings file is written.
void resetSettingsForDataReset() {
  gPadConfig = PadConfig{};
  gOptions.aspect = 0;
  gOptions.windowed = 0;
  gKeyConfig = KeyConfig{};
  gOptions.resolution = 1;
  gOptions.screenMode = 1;
  gOptions.controlMode = 1;
  gOptions.seVolume = 50;
  gOptions.musicVolume = 50;
  gRecords.screenshotNumber = 1;
}

// Every score file is written as 0; saveStartRecords then writes the zeroed start records and
// raises them to 1 in memory.
void clearRecordsForDataReset() {
  for (int d = 0; d < 4; ++d) {
    gRecords.hiScore[d] = 0;
    writeNumber(kScoreFiles[d], 0);
    gRecords.longRunHiScore[d] = 0;
    writeNumber(kLongRunScoreFiles[d], 0);
    gRecords.startStage[d] = 0;
  }
  saveStartRecords();
}

// The settings count as present once screen.dat exists; otherwise the shipped defaults, windowed
// unlike loadOptions' default, are put in the globals just long enough for saveOptions to write
// them, then the session's own settings are put back.
void seedUserFiles() {
  ensureUserFolders();
  std::error_code ec;
  if (std::filesystem::exists(userPath("Option/screen.dat"), ec)) return;
  Options shipped;
  shipped.seVolume = 50;
  shipped.musicVolume = 50;
  shipped.aspect = 0;
  shipped.resolution = 1;
  shipped.windowed = 1;
  shipped.screenMode = 1;
  shipped.controlMode = 1;
  const Options kept = gOptions;
  gOptions = shipped;
  const KeyConfig keys = gKeyConfig;
  const PadConfig pads = gPadConfig;
  gKeyConfig = KeyConfig{};
  gPadConfig = PadConfig{};
  saveOptions();
  gOptions = kept;
  gKeyConfig = keys;
  gPadConfig = pads;
}

}  // namespace qx
