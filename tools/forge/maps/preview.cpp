/*
 * Draws a PNG preview of a compiled stage. The map is first decoded back from its FMF image, so
 * the marks show what the game reads, not what the source meant. The map is cut into strips of 100
 * columns stacked downward. Each strip has a header band for column labels, one row of 16-pixel
 * cells per map row, and a footer for switch labels. Painter::paint fills the background and
 * blends half-size chips straight into the surface pixels. It then uses cairo to draw the title
 * and, per strip, the shading outside the field, the ruler, column marks and enemies, taking its
 * marks from previewMarks. previewStage compiles a stage folder, prints its messages and writes
 * the image.
 */
#include "maps/preview.hpp"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "art/catalogue.hpp"
#include "art/codec.hpp"
#include "art/text.hpp"
#include "maps/kind_names.hpp"
#include "maps/map_decode.hpp"
#include "maps/preview_marks.hpp"

namespace forge {

namespace {

// Layout, in preview pixels.
constexpr int kCell = 16;          // a 32-pixel map cell at half scale
// Example: a 250-column map needs three strips, the last holding 50 columns.
constexpr int kStripColumns = 100;
constexpr int kLeft = 40;          // row numbers
constexpr int kRight = 24;
constexpr int kTitle = 56;
constexpr int kHeader = 46;        // ruler, speeds, restart/loop/goal labels
constexpr int kFooter = 28;        // switches
// Rows 5 through 29 form the field. Rows above and below it are shaded.
constexpr int kFieldFirstRow = 5;  // rows the 800-high field shows
constexpr int kFieldEndRow = 30;

// The sheets the stages of chip set 1 draw from.
constexpr const char* kBackSheet = "data/map/stage01/haikei.bmp";
// The sheets are found by exact path in the art catalogue. A sheet that is not listed keeps count
// 0, so none of its chips are drawn.
constexpr const char* kTerrainSheet = "data/map/stage01/chikei.bmp";
constexpr const char* kShadowSheet = "data/map/shadow.bmp";

struct Rgb {
  double r, g, b;
};
constexpr Rgb kGroundUnit = {1.0, 0.78, 0.2};
constexpr Rgb kAircraft = {0.3, 0.9, 1.0};
constexpr Rgb kStageCast = {1.0, 0.3, 0.3};
constexpr Rgb kMarker = {0.85, 0.45, 1.0};
constexpr Rgb kRestart = {0.3, 1.0, 0.4};
constexpr Rgb kSpeed = {1.0, 0.65, 0.2};
constexpr Rgb kLoop = {0.35, 0.55, 1.0};
constexpr Rgb kBoss = {1.0, 0.15, 0.15};
constexpr Rgb kGoal = {1.0, 1.0, 1.0};

// Invisible controllers: they place others or change the music.
bool isMarkerKind(int stage, int kind) { return kind == 23 || ((stage == 1 || stage == 2) && (kind == 26 || kind == 27)); }

// 16 x 16 chips averaged from the 32 x 32 sheet cells; keyed magenta is
// see-through.
struct SmallChips {
  // Stays 0 until a sheet is shrunk, which makes every chip number out of range.
  int count = 0;
  std::vector<uint8_t> rgba;  // count x 16 x 16 x 4
  // Chips lie one after another, each 16 rows of 16 RGBA pixels.
  const uint8_t* at(int chip, int x, int y) const {
    return &rgba[((static_cast<size_t>(chip) * kCell + y) * kCell + x) * 4];
  }
};

// Sheet chips are numbered left to right, then top to bottom. Each preview pixel averages the
// non-magenta pixels of its 2 x 2 source block; alpha is the opaque share, so 3 of 4 gives 191. A
// chip whose row would pass the sheet's bottom ends the loop, and it and the chips after it stay
// fully transparent.
SmallChips shrinkSheet(const art::Image& sheet, int count) {
  SmallChips s;
  s.count = count;
  s.rgba.assign(static_cast<size_t>(count) * kCell * kCell * 4, 0);
  const int cols = sheet.w / 32;
  for (int chip = 0; chip < count; ++chip) {
    int sx = (chip % cols) * 32, sy = (chip / cols) * 32;
    if (sy + 32 > sheet.h) break;
    for (int y = 0; y < kCell; ++y)
      for (int x = 0; x < kCell; ++x) {
        int sum[3] = {0, 0, 0}, solid = 0;
        for (int dy = 0; dy < 2; ++dy)
          for (int dx = 0; dx < 2; ++dx) {
            const uint8_t* p = sheet.at(sx + 2 * x + dx, sy + 2 * y + dy);
            if (p[0] == 255 && p[1] == 0 && p[2] == 255) continue;
            for (int k = 0; k < 3; ++k) sum[k] += p[k];
            ++solid;
          }
        uint8_t* o = &s.rgba[((static_cast<size_t>(chip) * kCell + y) * kCell + x) * 4];
        for (int k = 0; k < 3; ++k) o[k] = static_cast<uint8_t>(solid ? sum[k] / solid : 0);
        o[3] = static_cast<uint8_t>(solid * 255 / 4);
      }
  }
  return s;
}

struct Sheets {
  SmallChips back, terrain, shadow;
};

// Renders and shrinks only the three sheets the preview needs; every other catalogue entry is
// skipped.
Sheets renderSheets() {
  Sheets s;
  for (const art::ArtEntry& e : art::buildCatalogue()) {
    if (e.path == kBackSheet) s.back = shrinkSheet(art::renderEntry(e), e.count);
    if (e.path == kTerrainSheet) s.terrain = shrinkSheet(art::renderEntry(e), e.count);
    if (e.path == kShadowSheet) s.shadow = shrinkSheet(art::renderEntry(e), e.count);
  }
  return s;
}

class Painter {
 public:
  // There is always at least one strip. The image width is fixed for a full strip of 100 columns,
  // whatever the map width.
  Painter(const DecodedMap& map, int stage, const std::string& title)
      : map_(map), stage_(stage), title_(title), marks_(previewMarks(map, stage)) {
    strips_ = std::max(1, (map.width + kStripColumns - 1) / kStripColumns);
    stripH_ = kHeader + map.height * kCell + kFooter;
    w_ = kLeft + kStripColumns * kCell + kRight;
    h_ = kTitle + strips_ * stripH_;
  }

  // flush before the direct pixel writes and mark_dirty after them are cairo's rule for changing
  // image data outside its own calls. Without them, the later drawing could work on stale pixels.
  art::Image paint() {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w_, h_);
    cr_ = cairo_create(s);
    cairo_set_source_rgb(cr_, 0.12, 0.12, 0.14);
    cairo_paint(cr_);
    cairo_surface_flush(s);
    paintChips(s);
    cairo_surface_mark_dirty(s);
    drawTitle();
    for (int k = 0; k < strips_; ++k) drawStrip(k);
    cairo_destroy(cr_);
    art::Image img = art::finishSurface(s, art::Finish::Opaque);
    cairo_surface_destroy(s);
    return img;
  }

 private:
  int stripY(int k) const { return kTitle + k * stripH_; }
  int mapY(int k) const { return stripY(k) + kHeader; }
  int firstColumn(int k) const { return k * kStripColumns; }
  int stripOf(int col) const { return col / kStripColumns; }
  double cellX(int col) const { return kLeft + (col % kStripColumns) * kCell; }
  double cellY(int col, int row) const { return mapY(stripOf(col)) + row * kCell; }

  // Works on packed ARGB32 pixels. The strength is the chip alpha times the layer opacity, and the
  // result is always opaque. Example: source red 200 at full alpha, opacity 0.5, over red 100
  // gives 150.
  static void blend(uint32_t* px, const uint8_t* src, double alpha) {
    double a = src[3] / 255.0 * alpha;
    if (a <= 0) return;
    uint32_t v = *px;
    double r = (v >> 16) & 255, g = (v >> 8) & 255, b = v & 255;
    r = r + (src[0] - r) * a;
    g = g + (src[1] - g) * a;
    b = b + (src[2] - b) * a;
    *px = 0xFF000000u | (uint32_t(r) << 16) | (uint32_t(g) << 8) | uint32_t(b);
  }

  // Back chips are blended at full strength, shadow at half, then terrain at full, so terrain
  // covers the shadow. Chip numbers outside a sheet's count are skipped.
  void paintChips(cairo_surface_t* s) {
    Sheets sheets = renderSheets();
    uint8_t* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    for (int c = 0; c < map_.width; ++c)
      for (int r = 0; r < map_.height; ++r) {
        size_t i = map_.at(c, r);
        int x0 = static_cast<int>(cellX(c)), y0 = static_cast<int>(cellY(c, r));
        for (int y = 0; y < kCell; ++y) {
          // Each surface row is stride bytes long, so row y0 + y starts at that offset and x0 then
          // counts in whole pixels.
          uint32_t* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y0 + y) * stride) + x0;
          for (int x = 0; x < kCell; ++x) {
            if (map_.back[i] >= 0 && map_.back[i] < sheets.back.count) blend(row + x, sheets.back.at(map_.back[i], x, y), 1.0);
            if (map_.shadow[i] >= 0 && map_.shadow[i] < sheets.shadow.count)
              blend(row + x, sheets.shadow.at(map_.shadow[i], x, y), 0.5);
            if (map_.terrain[i] >= 0 && map_.terrain[i] < sheets.terrain.count)
              blend(row + x, sheets.terrain.at(map_.terrain[i], x, y), 1.0);
          }
        }
      }
  }

  void colour(Rgb c, double a = 1.0) { cairo_set_source_rgba(cr_, c.r, c.g, c.b, a); }

  // White or coloured lettering with a dark rim, readable on any ground.
  void label(const std::string& text, double x, double y, Rgb c, double size = 9.0) {
    art::useFace(cr_, art::Face::SansBold, size);
    cairo_move_to(cr_, x, y);
    cairo_text_path(cr_, text.c_str());
    cairo_set_source_rgba(cr_, 0, 0, 0, 0.85);
    cairo_set_line_width(cr_, 2.5);
    cairo_stroke_preserve(cr_);
    colour(c);
    cairo_fill(cr_);
  }

  // Only marks of type Enemy count toward the title's enemy total. Legend keys are spaced 110
  // pixels apart, and the help text follows the last key.
  void drawTitle() {
    int enemies = 0;
    for (const PreviewMark& m : marks_) enemies += m.type == PreviewMark::Type::Enemy;
    char buf[160];
    std::snprintf(buf, sizeof buf, "%s  -  %d columns x %d rows, %d enemies, %zu boss markers", title_.c_str(),
                  map_.width, map_.height, enemies, map_.bossCells.size());
    label(buf, kLeft, 22, kGoal, 14);
    struct Key {
      Rgb c;
      const char* text;
    } keys[] = {{kGroundUnit, "ground unit"}, {kAircraft, "aircraft"}, {kStageCast, "stage cast"},
                {kMarker, "marker / cue"},   {kRestart, "restart"},   {kSpeed, "speed"},
                {kLoop, "loop"},             {kBoss, "boss cell"},    {kGoal, "goal"}};
    double x = kLeft;
    for (const Key& k : keys) {
      colour(k.c);
      cairo_arc(cr_, x + 5, 40, 5, 0, 2 * M_PI);
      cairo_fill(cr_);
      label(k.text, x + 14, 44, kGoal, 10);
      x += 110;
    }
    label("+N delay in columns   pN parameter   * preset   tick = facing", x, 44, kGoal, 10);
  }

  // c1 is clipped to the map width, so the last strip may be narrower. The max(0, ...) keeps the
  // lower shading empty on maps of 30 rows or fewer.
  void drawStrip(int k) {
    int c0 = firstColumn(k), c1 = std::min(map_.width, c0 + kStripColumns);
    double top = mapY(k), bottom = top + map_.height * kCell;
    double left = kLeft, right = kLeft + (c1 - c0) * kCell;
    // Rows outside the field: where enemies wait before they come in.
    cairo_set_source_rgba(cr_, 0, 0, 0, 0.4);
    cairo_rectangle(cr_, left, top, right - left, kFieldFirstRow * kCell);
    cairo_rectangle(cr_, left, top + kFieldEndRow * kCell, right - left,
                    std::max(0, map_.height - kFieldEndRow) * kCell);
    cairo_fill(cr_);
    // Ruler and row numbers.
    for (int c = c0; c < c1; c += 5) {
      double x = cellX(c);
      cairo_set_source_rgba(cr_, 1, 1, 1, c % 10 == 0 ? 0.35 : 0.15);
      cairo_set_line_width(cr_, 1);
      cairo_move_to(cr_, x + 0.5, top - 4);
      cairo_line_to(cr_, x + 0.5, bottom);
      cairo_stroke(cr_);
      if (c % 10 == 0) label(std::to_string(c), x + 2, stripY(k) + 12, kGoal, 10);
    }
    for (int r = 0; r < map_.height; r += 5) label(std::to_string(r), 6, top + r * kCell + 11, kGoal, 9);
    // Column marks are drawn before enemies, so enemies stay on top.
    for (const PreviewMark& m : marks_) drawColumnMark(m, k, c0, c1, top, bottom);
    for (const PreviewMark& m : marks_)
      if (m.type == PreviewMark::Type::Enemy && m.col >= c0 && m.col < c1) drawEnemy(m);
  }

  // The dash is reset after each stroke so later strokes are solid.
  void vertical(double x, double top, double bottom, Rgb c, double width, bool dashed) {
    colour(c, 0.9);
    cairo_set_line_width(cr_, width);
    if (dashed) {
      double dash[] = {6, 4};
      cairo_set_dash(cr_, dash, 2, 0);
    }
    cairo_move_to(cr_, x, top);
    cairo_line_to(cr_, x, bottom);
    cairo_stroke(cr_);
    cairo_set_dash(cr_, nullptr, 0, 0);
  }

  void drawColumnMark(const PreviewMark& m, int k, int c0, int c1, double top, double bottom) {
    using T = PreviewMark::Type;
    double headerY = stripY(k);
    // A loop is clipped to each strip. Example: loop 95..130 shows columns 95..99 in strip 0 with
    // its left edge and label, and 100..130 in strip 1 with only its right edge.
    if (m.type == T::Loop) {
      int a = std::max(m.col, c0), b = std::min(m.endCol, c1);
      if (a >= b) return;
      double x0 = cellX(a), x1 = cellX(a) + (b - a) * kCell;
      colour(kLoop, 0.18);
      cairo_rectangle(cr_, x0, top, x1 - x0, bottom - top);
      cairo_fill(cr_);
      colour(kLoop, 0.9);
      cairo_rectangle(cr_, x0, headerY + 32, x1 - x0, 4);
      cairo_fill(cr_);
      if (m.col >= c0) {
        vertical(x0, top, bottom, kLoop, 2, false);
        label(m.label + " (" + std::to_string(m.col) + ".." + std::to_string(m.endCol - 1) + ")", x0 + 3,
              headerY + 44, kLoop, 10);
      }
      if (m.endCol <= c1) vertical(x1, top, bottom, kLoop, 2, false);
      return;
    }
    // Every other type is drawn only in the strip holding its column.
    if (m.col < c0 || m.col >= c1) return;
    double x = cellX(m.col);
    switch (m.type) {
      case T::Restart:
        vertical(x + 0.5, headerY + 14, bottom, kRestart, 2, false);
        label(m.label, x + 3, headerY + 31, kRestart, 11);
        break;
      case T::Speed:
        colour(kSpeed);
        cairo_move_to(cr_, x, headerY + 15);
        cairo_line_to(cr_, x + 6, headerY + 19);
        cairo_line_to(cr_, x, headerY + 23);
        cairo_fill(cr_);
        label(m.label, x + 7, headerY + 23, kSpeed, 9);
        break;
      case T::Goal:
        vertical(x + 0.5, headerY + 14, bottom, kGoal, 3, true);
        label("GOAL", x + 3, headerY + 31, kGoal, 11);
        break;
      case T::Boss: {
        double y = cellY(m.col, m.row);
        colour(kBoss);
        cairo_set_line_width(cr_, 2);
        cairo_rectangle(cr_, x + 1, y + 1, kCell - 2, kCell - 2);
        cairo_stroke(cr_);
        label("BOSS", x + kCell + 2, y + 12, kBoss, 10);
        break;
      }
      case T::Switch:
        label(m.label, x + 2, bottom + 16, kGoal, 9);
        break;
      default:
        break;
    }
  }

  // The colour is chosen in order: marker kind, then stage cast (kind 24 and up), then ground or
  // aircraft. Grey replaces it when the code has no behaviour in this stage. The facing line is
  // drawn dark and wide, then coloured and narrow, giving it an outline; dir 4 gives a = pi/2,
  // pointing down.
  void drawEnemy(const PreviewMark& m) {
    int layer, kind;
    decodeSpawnCode(m.code, &layer, &kind);
    Rgb c = isMarkerKind(stage_, kind) ? kMarker
            : kind >= 24                ? kStageCast
            : m.ground                  ? kGroundUnit
                                        : kAircraft;
    if (!codeHasBehaviour(stage_, m.code)) c = {0.6, 0.6, 0.6};
    double cx = cellX(m.col) + kCell / 2.0, cy = cellY(m.col, m.row) + kCell / 2.0;
    // Facing: sixteenths of a turn from +x, growing toward +y; 8 faces the
    // player (toward the left of the picture).
    double a = m.dir * 2 * M_PI / 16;
    cairo_set_source_rgba(cr_, 0, 0, 0, 0.9);
    cairo_set_line_width(cr_, 4);
    cairo_move_to(cr_, cx, cy);
    cairo_line_to(cr_, cx + 11 * std::cos(a), cy + 11 * std::sin(a));
    cairo_stroke(cr_);
    colour(c);
    cairo_set_line_width(cr_, 2);
    cairo_move_to(cr_, cx, cy);
    cairo_line_to(cr_, cx + 11 * std::cos(a), cy + 11 * std::sin(a));
    cairo_stroke(cr_);
    cairo_arc(cr_, cx, cy, 5.5, 0, 2 * M_PI);
    cairo_fill_preserve(cr_);
    cairo_set_source_rgba(cr_, 0, 0, 0, 0.9);
    cairo_set_line_width(cr_, 1.2);
    cairo_stroke(cr_);
    // Labels alternate above and below the mark so neighbours stay apart.
    double ly = m.row % 2 == 0 ? cy - 6 : cy + 14;
    label(m.label, cx + 7, ly, c, 9);
  }

  const DecodedMap& map_;
  int stage_;
  std::string title_;
  std::vector<PreviewMark> marks_;
  int strips_ = 1, stripH_ = 0, w_ = 0, h_ = 0;
  cairo_t* cr_ = nullptr;
};

}  // namespace

art::Image drawPreview(const CompiledStage& stage, int stageNumber, const std::string& title) {
  DecodedMap map = decodeMap(stage.map);
  return Painter(map, stageNumber, title).paint();
}

// Returns 1 when compiling fails (after printing messages) or the PNG cannot be written. Example:
// "content/stages/stage03/" gives the title "stage03" and stage number 3.
int previewStage(const std::string& stageDir, const std::string& outPng) {
  Diagnostics diag;
  CompiledStage stage;
  bool ok = compileStageDir(stageDir, &stage, &diag);
  for (const std::string& w : diag.warnings) std::fprintf(stderr, "%s\n", w.c_str());
  for (const std::string& e : diag.errors) std::fprintf(stderr, "%s\n", e.c_str());
  if (!ok) return 1;
  std::string name = stageDir;
  while (!name.empty() && name.back() == '/') name.pop_back();
  name = name.substr(name.find_last_of('/') + 1);
  art::Image img = drawPreview(stage, stageNumberOfDir(stageDir), name);
  if (!art::makeParentDirs(outPng) || !art::writePng(outPng, img, false)) {
    std::fprintf(stderr, "%s: cannot write the preview\n", outPng.c_str());
    return 1;
  }
  return 0;
}

}  // namespace forge
