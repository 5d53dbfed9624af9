// The shelf packer behind the shared textures: pieces never overlap, room
// comes back as pictures leave, and nothing it is handed makes it read
// outside its own lists.
#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/sdl_atlas.hpp"

namespace qx {
namespace {

bool overlap(const ShelfPacker::Spot& a, int aw, int ah, const ShelfPacker::Spot& b, int bw, int bh) {
  return a.texture == b.texture && a.x < b.x + bw && b.x < a.x + aw && a.y < b.y + bh &&
         b.y < a.y + ah;
}

TEST(ShelfPackerTest, PiecesFillATextureWithoutOverlapThenOpenTheNext) {
  ShelfPacker packer(256);
  struct Piece {
    int w, h;
    ShelfPacker::Spot spot;
  };
  std::vector<Piece> placed;
  int opened = 0;
  // Mixed sizes, as a stage's sheets come.
  const int sizes[][2] = {{100, 60}, {30, 30}, {64, 64}, {120, 50}, {40, 32}, {256, 20}, {90, 90}};
  for (int round = 0; round < 6; ++round)
    for (const auto& size : sizes) {
      Piece p{size[0], size[1], {}};
      bool fresh = false;
      ASSERT_TRUE(packer.place(p.w, p.h, &p.spot, &fresh));
      opened += fresh;
      ASSERT_GE(p.spot.x, 0);
      ASSERT_GE(p.spot.y, 0);
      ASSERT_LE(p.spot.x + p.w, 256);
      ASSERT_LE(p.spot.y + p.h, 256);
      for (const Piece& q : placed)
        ASSERT_FALSE(overlap(p.spot, p.w, p.h, q.spot, q.w, q.h)) << p.w << "x" << p.h;
      placed.push_back(p);
    }
  EXPECT_GT(opened, 1);
  EXPECT_EQ(packer.openTextures(), opened);
}

TEST(ShelfPackerTest, RoomComesBackAsPiecesLeave) {
  ShelfPacker packer(256);
  ShelfPacker::Spot a, b, c, d;
  bool fresh = false;
  ASSERT_TRUE(packer.place(200, 100, &a, &fresh));
  EXPECT_TRUE(fresh);
  ASSERT_TRUE(packer.place(200, 100, &b, &fresh));
  EXPECT_FALSE(fresh);
  EXPECT_EQ(packer.usedRows(0), 200);

  // The last shelf gives its rows back; the next piece lands where it was.
  EXPECT_FALSE(packer.release(b));
  EXPECT_EQ(packer.usedRows(0), 100);
  ASSERT_TRUE(packer.place(150, 120, &c, &fresh));
  EXPECT_FALSE(fresh);
  EXPECT_EQ(c.y, 100);

  // A free shelf below another takes a piece of about its height, not a
  // sliver that would waste it.
  EXPECT_FALSE(packer.release(a));
  ASSERT_TRUE(packer.place(10, 10, &d, &fresh));
  EXPECT_NE(d.y, 0) << "a 10-row piece kept out of a free 100-row shelf";
  EXPECT_FALSE(packer.release(d));
  ASSERT_TRUE(packer.place(180, 90, &d, &fresh));
  EXPECT_EQ(d.y, 0);
  EXPECT_EQ(d.x, 0);

  // The texture's last piece empties it; the next piece opens it afresh.
  EXPECT_FALSE(packer.release(c));
  EXPECT_TRUE(packer.release(d));
  EXPECT_EQ(packer.openTextures(), 0);
  ASSERT_TRUE(packer.place(50, 50, &a, &fresh));
  EXPECT_TRUE(fresh);
  EXPECT_EQ(a.texture, 0);
  EXPECT_EQ(a.y, 0);
}

TEST(ShelfPackerTest, RefusesWhatItCannotHoldAndIgnoresSpotsItNeverGave) {
  ShelfPacker packer(128);
  ShelfPacker::Spot s;
  bool fresh = true;
  const int refused[][2] = {{129, 10}, {10, 129}, {0, 10}, {10, -1}};
  for (const auto& size : refused) {
    EXPECT_FALSE(packer.place(size[0], size[1], &s, &fresh));
    EXPECT_FALSE(fresh);
  }
  EXPECT_EQ(packer.openTextures(), 0);

  ASSERT_TRUE(packer.place(20, 20, &s, &fresh));
  ShelfPacker::Spot bogus[] = {{-1, 0, 0, 0}, {5, 0, 0, 0}, {0, 7, 0, 0}, {0, -2, 0, 0}};
  for (const ShelfPacker::Spot& b : bogus) EXPECT_FALSE(packer.release(b));
  EXPECT_TRUE(packer.release(s));
  EXPECT_FALSE(packer.release(s)) << "a second release of the same spot does nothing";
}

}  // namespace
}  // namespace qx
