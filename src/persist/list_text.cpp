#include "persist/list_text.hpp"

#include "core/angles.hpp"
#include "platform/platform.hpp"
#include "media/asset_tables.hpp"
#include "shell/text.hpp"

namespace qx {

namespace {

constexpr int kAdvance = 16;
constexpr int kHalfX = 8;
constexpr int kHalfY = 10;

}  // namespace

void drawListText(int x, int y, const char* text) {
  PlatformLayer& kit = platform();
  int place = 0;
  for (const char* p = text; *p; ++p) {
    const auto c = static_cast<unsigned char>(*p);
    if (c > 127) continue;
    const int cell = glyphCell(c);
    const double ux = x + kAdvance * place + kHalfX;
    const double uy = y + kHalfY;
    ++place;
    if (cell < 0 || cell >= 96) continue;
    // Upright (ux, uy) lies at canvas (640 - uy, ux), turned a quarter.
    kit.drawRotated(640 - uy, ux, 1.0, kGamePi / 2, gImages.font[kFontSmall2][cell], true, false);
  }
}

void drawListCursor(int canvasX, int canvasY) { platform().drawImage(canvasX, canvasY, gImages.cursor, true); }

}  // namespace qx
