// The two text files of the pack: the difficulty balance table and the
// ending's staff roll.
#include <cstdio>
#include <string>

#include "forge.hpp"
#include "out_file.hpp"
#include "texts.hpp"

namespace forge {

namespace {

constexpr int kBalanceValues = 6;
constexpr int kDifficulties = 4;

// Per mille, one row per value, columns EASY, NORMAL, HARD, INSANE.
constexpr int kBalanceDefaults[kBalanceValues][kDifficulties] = {
    {2050, 1700, 1350, 1000},
    {1525, 1350, 1175, 1000},
    {1525, 1350, 1175, 1000},
    {1525, 1350, 1175, 1000},
    {550, 700, 850, 1000},
    {700, 800, 900, 1000},
};

constexpr const char* kBalanceHeadings[kBalanceValues] = {
    "[0] fire period factor, level 0",
    "[1] fire period factor, level 100",
    "[2] fire period factor, levels 101 to 1999",
    "[3] fire period factor, levels 2000 and up",
    "[4] bullet speed factor, level 0",
    "[5] bullet speed factor, level 100",
};

// The roll is drawn in the big font, 16 pixels a character from x 32, so
// 28 characters fill the width of the upright view. Lines are 30 pixels
// apart and the roll climbs a pixel a frame once the carrier has left, so
// its length in lines sets how long the ending lasts: about 57 lines make
// some half a minute of roll.
constexpr const char* kRollTitle = "QUILLEX";
constexpr const char* kRollCredit = "  THE QUILLEX TEAM";
constexpr const char* kRollRoles[] = {
    "DIRECTION", "GAME DESIGN", "PROGRAMMING", "ART", "SOUND & MUSIC", "STAGE DESIGN", "TESTING",
};
// The libraries the game and its forge are built on, with thanks to their
// makers.
constexpr const char* kRollLibraries[] = {
    "WITH THANKS TO",
    "  SDL2",
    "  SDL2 IMAGE",  // the font has no underscore
    "  SDL2 MIXER",
    "  LIBOGG AND LIBVORBIS",
    "  CAIRO",
    "  FREETYPE",
    "  DEJAVU FONTS",
    "  GOOGLETEST",
    "  GOOGLE BENCHMARK",
    "  EMSCRIPTEN",
    "  AND ALL THEIR MAKERS",
};
constexpr const char* kRollThanks[] = {"SPECIAL THANKS", "  EVERYONE WHO PLAYED"};
constexpr const char* kRollClosing = "THANK YOU FOR PLAYING";
constexpr int kGapAfterTitle = 5;
constexpr int kGapAfterRole = 2;
constexpr int kGapAfterLibraries = 3;
constexpr int kGapBeforeClosing = 4;

}  // namespace

std::string balanceText() {
  std::string text;
  for (int value = 0; value < kBalanceValues; ++value) {
    text += kBalanceHeadings[value];
    text += '\n';
    for (int d = 0; d < kDifficulties; ++d) {
      text += std::to_string(kBalanceDefaults[value][d]);
      text += '\n';
    }
    if (value + 1 < kBalanceValues) text += "----\n";
  }
  return text;
}

std::string staffText() {
  std::string text;
  auto line = [&](const char* l) {
    text += l;
    text += '\n';
  };
  auto gap = [&](int n) {
    for (int i = 0; i < n; ++i) line("");
  };
  line(kRollTitle);
  gap(kGapAfterTitle);
  for (const char* role : kRollRoles) {
    line(role);
    line(kRollCredit);
    gap(kGapAfterRole);
  }
  for (const char* l : kRollLibraries) line(l);
  gap(kGapAfterLibraries);
  for (const char* l : kRollThanks) line(l);
  gap(kGapBeforeClosing);
  line(kRollClosing);
  return text;
}

bool buildTexts(const std::string& outRoot) {
  auto write = [&](const std::string& rel, const std::string& text) {
    return audio::writeWholeFile(outRoot + "/" + rel, audio::Bytes(text.begin(), text.end()));
  };
  return write("data/balance.txt", balanceText()) && write("data/end/staff.txt", staffText());
}

}  // namespace forge
