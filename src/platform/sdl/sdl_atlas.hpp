// Places the pictures of many files on a few large square textures, in
// shelves: rows of pieces sharing one height. Draws from any picture on
// one texture can then go to the driver together however the game
// interleaves them. Pure bookkeeping: the textures themselves belong to
// the image table.
//
// A freed piece leaves a hole until its whole shelf is free; a free shelf
// takes new pieces of about its height, and free shelves at the bottom of
// a texture give their rows back. Pictures come and go by stage, last
// loaded first freed, so the space is mostly given back as it was taken.
#pragma once

#include <vector>

namespace qx {

class ShelfPacker {
 public:
  explicit ShelfPacker(int side) : side_(side) {}

  struct Spot {
    int texture = -1;  // the packer's own numbering of its textures
    int shelf = -1;
    int x = 0, y = 0;
  };
  // Finds room for a w x h piece; false when it is larger than a texture.
  // opened says whether the piece starts a new texture.
  bool place(int w, int h, Spot* out, bool* opened);
  // Gives the piece's room back; true when its texture is now empty.
  bool release(const Spot& spot);

  int side() const { return side_; }
  int openTextures() const;
  // Rows of a texture under a piece or a held shelf.
  int usedRows(int texture) const;

 private:
  struct Shelf {
    int y = 0, h = 0, usedW = 0, live = 0;
  };
  struct Texture {
    bool open = false;
    int top = 0;
    int live = 0;
    std::vector<Shelf> shelves;
  };
  bool placeOn(int texture, int w, int h, Spot* out);

  int side_;
  std::vector<Texture> textures_;
};

}  // namespace qx
