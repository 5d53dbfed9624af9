/*
 * Shelf packing of pieces onto square textures of side_ by side_ pixels. place tries every open
 * texture in index order, then reopens the first closed slot or appends a new one. placeOn picks
 * or opens a shelf and hands out that shelf's next free x. release counts a piece off and trims
 * empty shelves from the bottom of the used rows. The per-shelf and per-texture live counts alone
 * decide when room comes back, so each placed Spot must be released exactly once.
 */
#include "platform/sdl/sdl_atlas.hpp"

namespace qx {

bool ShelfPacker::placeOn(int texture, int w, int h, Spot* out) {
  Texture& t = textures_[texture];
  // The lowest shelf that takes the piece without wasting more than its
  // own height above it.
  int best = -1;
  for (int i = 0; i < static_cast<int>(t.shelves.size()); ++i) {
    const Shelf& s = t.shelves[i];
    // The shortest shelf at least h tall, at most 2h tall and with w columns still free wins; e.g.
    // for h = 10, shelves of 15 or 20 rows qualify but one of 21 does not.
    if (s.h < h || s.h > 2 * h || side_ - s.usedW < w) continue;
    if (best < 0 || s.h < t.shelves[best].h) best = i;
  }
  // With no shelf fitting, a new shelf of exactly h rows opens at top, provided that many rows
  // remain below it.
  if (best < 0) {
    if (side_ - t.top < h) return false;
    Shelf s;
    s.y = t.top;
    s.h = h;
    t.shelves.push_back(s);
    t.top += h;
    best = static_cast<int>(t.shelves.size()) - 1;
  }
  Shelf& s = t.shelves[best];
  *out = Spot{texture, best, s.usedW, s.y};
  // Pieces go left to right on a shelf; the x handed out is the width used before this one.
  s.usedW += w;
  s.live += 1;
  t.live += 1;
  return true;
}

bool ShelfPacker::place(int w, int h, Spot* out, bool* opened) {
  *opened = false;
  // Empty sizes and pieces larger than a texture never fit anywhere, so no texture is opened for
  // them.
  if (w <= 0 || h <= 0 || w > side_ || h > side_) return false;
  for (int i = 0; i < static_cast<int>(textures_.size()); ++i)
    if (textures_[i].open && placeOn(i, w, h, out)) return true;
  int fresh = -1;
  for (int i = 0; i < static_cast<int>(textures_.size()) && fresh < 0; ++i)
    if (!textures_[i].open) fresh = i;
  if (fresh < 0) {
    textures_.emplace_back();
    fresh = static_cast<int>(textures_.size()) - 1;
  }
  // A reused slot starts with no shelves and top 0, so nothing of its previous use survives.
  textures_[fresh] = Texture{};
  textures_[fresh].open = true;
  *opened = true;
  return placeOn(fresh, w, h, out);
}

bool ShelfPacker::release(const Spot& spot) {
  if (spot.texture < 0 || spot.texture >= static_cast<int>(textures_.size())) return false;
  Texture& t = textures_[spot.texture];
  if (!t.open || spot.shelf < 0 || spot.shelf >= static_cast<int>(t.shelves.size())) return false;
  Shelf& s = t.shelves[spot.shelf];
  // A spot whose shelf holds no live piece is refused, so counts never go negative.
  if (s.live <= 0) return false;
  s.live -= 1;
  t.live -= 1;
  // Only a shelf with no live piece gets its width back; a hole in the middle of a shelf stays
  // until then.
  if (s.live == 0) s.usedW = 0;
  // Empty shelves at the end of the list give their rows back, so top falls to where the last live
  // shelf ends.
  while (!t.shelves.empty() && t.shelves.back().live == 0) {
    t.top = t.shelves.back().y;
    t.shelves.pop_back();
  }
  if (t.live > 0) return false;
  // Resetting marks the slot closed, so place can hand it out again as a fresh texture.
  t = Texture{};
  return true;
}

int ShelfPacker::openTextures() const {
  int n = 0;
  for (const Texture& t : textures_) n += t.open;
  return n;
}

int ShelfPacker::usedRows(int texture) const {
  if (texture < 0 || texture >= static_cast<int>(textures_.size())) return 0;
  return textures_[texture].top;
}

}  // namespace qx
