// Items the ship collects, the popups that name what was taken.
#include <cmath>
#include <string>

#include "art/catalogue.hpp"
#include "art/draw.hpp"
#include "art/text.hpp"
#include "art/upright.hpp"

namespace forge::art {

namespace {

// A capsule's colour is picked by kind k % 3.
constexpr Col kKindColours[3] = {pal::kWeaponRed, pal::kWeaponGreen, pal::kWeaponBlue};

// A capsule that turns over four frames, with a letter the player reads.
void capsule(Cell& c, Col col, const std::string& letter) {
  // The frame index drives the band and the glint, so the four cells animate one turn.
  cairo_t* cr = c.cr;
  double turn = std::cos(c.index * kPi / 2);  // 1, 0, -1, 0: the band slides round
  glow(cr, 0, 0, 30, col, 0.55);
  roundRectPath(cr, -22, -16, 44, 32, 14);
  litFill(cr, col.shade(0.8), 24, 2);
  // The band's x shifts by 6 * turn, and its brightness rises with turn.
  roundRectPath(cr, -22 + 6 * turn, -16, 10, 32, 3);
  setCol(cr, pal::kWhite, 0.35 + 0.15 * turn);
  cairo_fill(cr);
  roundRectPath(cr, -18, -12, 36, 24, 10);
  setCol(cr, col.mix(pal::kWhite, 0.25), 0.5);
  cairo_fill(cr);
  cairo_save(cr);
  toUpright(cr);
  useFace(cr, Face::SansBold, 22);
  centredText(cr, letter, 0, 0);
  setCol(cr, pal::kBlack, 0.7);
  cairo_set_line_width(cr, 3.5);
  cairo_stroke_preserve(cr);
  setCol(cr, pal::kWhite);
  cairo_fill(cr);
  cairo_restore(cr);
  // Glint moves with the frame.
  sparkStar(cr, 7, 8, 0.2 * c.index, pal::kWhite, 0.5 + 0.5 * (c.index == 1));
}

void medal(Cell& c, double size, Col col) {
  cairo_t* cr = c.cr;
  double squash = std::fabs(std::cos(c.index * kPi / 4));  // spins on its axis
  cairo_save(cr);
  // The height goes from 25% to 100%: frame 0 is full height and frame 2, where cos(pi/2) = 0, is
  // thinnest.
  cairo_scale(cr, 1, 0.25 + 0.75 * squash);
  circlePath(cr, 0, 0, size);
  litFill(cr, col, size, 2);
  circlePath(cr, 0, 0, size * 0.72);
  litFill(cr, col.shade(0.85), size, 1);
  // Star
  std::vector<Pt> star;
  for (int i = 0; i < 10; ++i) {
    // Ten points alternate between 0.62 and 0.28 of the size, starting from the top.
    double a = -kPi / 2 + i * kPi / 5, r = (i % 2 ? 0.28 : 0.62) * size;
    star.push_back({std::cos(a) * r + 0, std::sin(a) * r});
  }
  cairo_rotate(cr, kPi / 2);
  polyPath(cr, star);
  flatFill(cr, col.mix(pal::kWhite, 0.6), 1);
  cairo_restore(cr);
}

void plate(Cell& c, const std::string& text, Col col) {
  cairo_t* cr = c.cr;
  // Frame 1 is the lit plate with black text. Frame 0 is the dim plate, at 35% brightness, with
  // white text.
  bool lit = c.index == 1;
  cairo_save(cr);
  toUpright(cr);
  // w comes from the cell height and h from its width, so a 16 x 96 cell gives a 92 x 14 plate.
  double w = c.h - 4, h = c.w - 2;
  roundRectPath(cr, -w / 2, -h / 2, w, h, 4);
  flatFill(cr, lit ? col : col.shade(0.35), 1);
  useFace(cr, Face::SansBold, 12);
  centredText(cr, text, 0, 0);
  setCol(cr, lit ? pal::kBlack : pal::kWhite);
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace

// Each item sheet is count 4 in 2 columns by 2 rows of 64 x 64 cells. Items 0 to 2 show "L" and
// items 3 to 5 show "R".
void addItemArt(Catalogue& c) {
  for (int k = 0; k < 6; ++k) {
    std::string path = "data/item/item" + std::to_string(k) + ".bmp";
    addSheet(c, path, 4, 2, 2, 64, 64, Finish::Keyed,
             [k](Cell& cell) { capsule(cell, kKindColours[k % 3], k < 3 ? "L" : "R"); });
  }
  addSheet(c, "data/item/item_bomb.bmp", 4, 2, 2, 64, 64, Finish::Keyed,
           [](Cell& cell) { capsule(cell, rgb(255, 200, 40), "B"); });
  addSheet(c, "data/item/item_bonus_s.bmp", 4, 2, 2, 64, 64, Finish::Keyed,
           [](Cell& cell) { medal(cell, 15, rgb(230, 180, 60)); });
  addSheet(c, "data/item/item_bonus_l.bmp", 4, 2, 2, 64, 64, Finish::Keyed,
           [](Cell& cell) { medal(cell, 24, rgb(250, 210, 70)); });
  addSheet(c, "data/item/item_recover.bmp", 4, 2, 2, 64, 64, Finish::Keyed,
           [](Cell& cell) { capsule(cell, rgb(240, 240, 255), "+"); });
  // Level plates 1 to 5 are two frames, 16 x 96 each.
  for (int lv = 1; lv <= 5; ++lv) {
    addSheet(c, "data/info/level" + std::to_string(lv) + ".bmp", 2, 2, 1, 16, 96, Finish::Keyed,
             [lv](Cell& cell) { plate(cell, "LEVEL " + std::to_string(lv), rgb(90, 230, 255)); });
  }
  addSheet(c, "data/info/pts5000.bmp", 2, 2, 1, 16, 112, Finish::Keyed,
           [](Cell& cell) { plate(cell, "5000 PTS", rgb(255, 210, 60)); });
  addSheet(c, "data/info/pts100.bmp", 2, 2, 1, 16, 112, Finish::Keyed,
           [](Cell& cell) { plate(cell, "100 PTS", rgb(255, 210, 60)); });
}

}  // namespace forge::art
