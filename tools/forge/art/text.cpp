/*
 * Builds cairo font faces for the five Face values and applies them with fixed rendering options,
 * so measured and drawn lettering come out the same on any machine. faceFor loads each face from
 * its DejaVu file through FreeType on first use and caches it in one process-wide FaceCache. If
 * FreeType or the file fails, a cairo toy face of the matching family and weight is cached
 * instead. Call useFace on a context before centredText or textWidth, since both measure with that
 * context's current face and size.
 */
#include "art/text.hpp"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>

namespace forge::art {

namespace {

// Indexed by int(Face), so the order must match the enum: Sans, SansBold, Mono, MonoBold,
// SerifBold. kToyFamilies follows the same order.
constexpr const char* kFaceFiles[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf",
};
constexpr const char* kToyFamilies[] = {"DejaVu Sans", "DejaVu Sans", "DejaVu Sans Mono", "DejaVu Sans Mono",
                                        "DejaVu Serif"};

// Holds one FreeType library for all faces, plus each loaded FT_Face and the cairo face made from
// it; every slot stays null until that face is first requested.
struct FaceCache {
  FT_Library lib = nullptr;
  std::array<FT_Face, 5> ft{};
  std::array<cairo_font_face_t*, 5> cairo{};
};

FaceCache& cache() {
  // A function-local static, created on the first call and shared by every later call.
  static FaceCache c;
  return c;
}

cairo_font_face_t* faceFor(Face face) {
  FaceCache& c = cache();
  int i = int(face);
  // A face already built, whether FreeType or toy, is returned as it is, so each Face is set up at
  // most once.
  if (c.cairo[size_t(i)]) return c.cairo[size_t(i)];
  // If initialising fails, lib stays null, so the face takes the toy fallback and the next
  // uncached request tries initialising again.
  if (!c.lib && FT_Init_FreeType(&c.lib) != 0) c.lib = nullptr;
  if (c.lib && FT_New_Face(c.lib, kFaceFiles[i], 0, &c.ft[size_t(i)]) == 0) {
    c.cairo[size_t(i)] = cairo_ft_font_face_create_for_ft_face(c.ft[size_t(i)], 0);
  } else {
    // Without the font files the build still works, with the toy face.
    bool bold = face == Face::SansBold || face == Face::MonoBold || face == Face::SerifBold;
    c.cairo[size_t(i)] = cairo_toy_font_face_create(kToyFamilies[i], CAIRO_FONT_SLANT_NORMAL,
                                                    bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  }
  return c.cairo[size_t(i)];
}

}  // namespace

void useFace(cairo_t* cr, Face face, double size) {
  cairo_set_font_face(cr, faceFor(face));
  cairo_set_font_size(cr, size);
  // cairo_set_font_options copies the options, so o can be destroyed at once. With hinting off,
  // glyph outlines and advances are not snapped to the pixel grid.
  cairo_font_options_t* o = cairo_font_options_create();
  cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_GRAY);
  cairo_set_font_options(cr, o);
  cairo_font_options_destroy(o);
}

void centredText(cairo_t* cr, const std::string& s, double x, double y) {
  cairo_text_extents_t e;
  cairo_text_extents(cr, s.c_str(), &e);
  // Places the ink box rather than the pen origin: with x_bearing 1 and width 40 the pen starts at
  // x - 21, which puts the ink's centre on x. Only a path is added; the caller fills it.
  cairo_move_to(cr, x - e.x_bearing - e.width / 2, y - e.y_bearing - e.height / 2);
  cairo_text_path(cr, s.c_str());
}

double textWidth(cairo_t* cr, const std::string& s) {
  cairo_text_extents_t e;
  cairo_text_extents(cr, s.c_str(), &e);
  // Returns the advance, how far the pen moves including side bearings, not the ink width that
  // centredText centres on.
  return e.x_advance;
}

}  // namespace forge::art
