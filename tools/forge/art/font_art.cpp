// The four bitmap fonts: 96 cells, 16 x 6, the cell index being the
// character code (letters upper case; 91 stands for codes 91..96).
#include <string>

#include "art/catalogue.hpp"
#include "art/draw.hpp"
#include "art/text.hpp"

namespace forge::art {

namespace {

// Drawing settings for one font; edge is read only for the glowing halo.
struct FontLook {
  double size;
  Col fill, edge;
  bool glowing;
  // A dark outline of this width and a shadow below right keep the glyphs
  // readable over bright ground, beams and white bosses.
  double outline = 2.2;
  double shadow = 0;
};

void glyph(Cell& c, const FontLook& look) {
  int code = c.index;
  // Codes up to 32, the space included, leave their cell empty.
  if (code <= 32) return;
  std::string s(1, char(code));
  cairo_t* cr = c.cr;
  useFace(cr, Face::SansBold, look.size);
  // A wide soft halo in the edge colour goes down first, beneath the glyph.
  if (look.glowing) {
    centredText(cr, s, 0, 0);
    setCol(cr, look.edge, 0.55);
    cairo_set_line_width(cr, 4);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
  }
  if (look.shadow > 0) {
    // The shadow copy is outlined and filled black at 75%, offset down and right by look.shadow.
    centredText(cr, s, look.shadow, look.shadow);
    setCol(cr, rgb(0, 0, 0), 0.75);
    cairo_set_line_width(cr, look.outline);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
  }
  centredText(cr, s, 0, 0);
  setCol(cr, rgb(0, 0, 0), 0.95);
  cairo_set_line_width(cr, look.outline);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // The fill below covers the inner half of this stroke, so only half of look.outline shows
  // outside the glyph.
  cairo_stroke_preserve(cr);
  // Vertical gradient over the cell: a flat lightened fill above 0.2 of the height, a flat darker
  // fill below 0.8, and a blend between them.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, -c.h / 2, 0, c.h / 2);
  Col top = look.fill.mix(pal::kWhite, 0.45), bottom = look.fill.shade(0.8);
  cairo_pattern_add_color_stop_rgb(g, 0.2, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(g, 0.8, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

}  // namespace

void addFontArt(Catalogue& c) {
  // Fields in order: size, fill, edge, glowing, outline, shadow. font.png takes the glowing lit
  // look, and font2.png the plain one.
  const FontLook normal{15, rgb(215, 225, 240), rgb(0, 0, 0), false, 3.0, 1.5};
  const FontLook lit{15, rgb(255, 200, 60), rgb(255, 120, 20), true, 3.0, 1.5};
  const FontLook small{12, rgb(235, 240, 250), rgb(0, 0, 0), false, 3.2, 1.3};
  const FontLook list{14, rgb(150, 230, 255), rgb(0, 0, 0), false, 2.6, 1.2};
  addSheet(c, "data/font.png", 96, 16, 6, 20, 20, Finish::Alpha, [=](Cell& cell) { glyph(cell, lit); });
  addSheet(c, "data/font_small.png", 96, 16, 6, 16, 16, Finish::Alpha, [=](Cell& cell) { glyph(cell, small); });
  addSheet(c, "data/font2.png", 96, 16, 6, 20, 20, Finish::Alpha, [=](Cell& cell) { glyph(cell, normal); });
  addSheet(c, "data/font_small2.png", 96, 16, 6, 20, 20, Finish::Alpha, [=](Cell& cell) { glyph(cell, list); });
}

}  // namespace forge::art
