// The two text files, read back the way the game reads them.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "texts.hpp"

namespace forge {
namespace {

// getline splits at '\n'. A final newline therefore adds no empty element, while a '\r' would stay
// inside its line.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) out.push_back(line);
  return out;
}

TEST(BalanceText, ThirtyFiveLinesThatReadBackAsTheDefaultTable) {
  const std::string text = balanceText();
  ASSERT_FALSE(text.empty());
  // The last line must end in a newline like every other line.
  EXPECT_EQ(text.back(), '\n');
  auto rows = lines(text);
  ASSERT_EQ(rows.size(), 35u);
  for (const std::string& row : rows) {
    EXPECT_LT(row.size(), 64u) << "the reader takes at most 64 bytes a line";
    EXPECT_EQ(row.find('\r'), std::string::npos);
  }
  // The reader skips a heading and a separator around each block of four.
  const int kValueLines[6] = {1, 7, 13, 19, 25, 31};
  const int kDefaults[6][4] = {{2050, 1700, 1350, 1000}, {1525, 1350, 1175, 1000}, {1525, 1350, 1175, 1000},
                               {1525, 1350, 1175, 1000}, {550, 700, 850, 1000},   {700, 800, 900, 1000}};
  for (int value = 0; value < 6; ++value) {
    for (int d = 0; d < 4; ++d) {
      // atoi reads only the leading number, so a value line may carry text after it.
      EXPECT_EQ(std::atoi(rows[kValueLines[value] + d].c_str()), kDefaults[value][d])
          << "value " << value << " difficulty " << d;
    }
  }
}

TEST(StaffText, FitsTheRollAndOnlyUsesDrawableCharacters) {
  const std::string text = staffText();
  auto rows = lines(text);
  ASSERT_FALSE(rows.empty());
  // The roll holds at most 64 lines.
  EXPECT_LE(rows.size(), 64u);
  EXPECT_EQ(rows.front(), "QUILLEX");
  for (const std::string& row : rows) {
    EXPECT_LE(row.size(), 28u) << "wider than the upright view: " << row;
    for (char c : row) {
      // Letters are upper-cased before the range check, so 'a' is judged as 65. The cast to
      // unsigned char keeps toupper defined for bytes above 127.
      int code = std::toupper(static_cast<unsigned char>(c));
      EXPECT_TRUE(code >= 32 && code <= 96) << "no glyph for '" << c << "' in: " << row;
      // Codes 92 to 96 all draw the glyph of 91, '['.
      EXPECT_FALSE(code > 91 && code <= 96) << "drawn as '[': '" << c << "' in: " << row;
    }
  }
  EXPECT_NE(text.find("THE QUILLEX TEAM"), std::string::npos);
  // Each listed name must appear somewhere in the text, in upper case.
  for (const char* library : {"SDL2", "SDL2 IMAGE", "SDL2 MIXER", "LIBVORBIS", "CAIRO", "FREETYPE", "DEJAVU",
                              "GOOGLETEST", "GOOGLE BENCHMARK", "EMSCRIPTEN"})
    EXPECT_NE(text.find(library), std::string::npos) << "thanks to " << library;
}

}  // namespace
}  // namespace forge
