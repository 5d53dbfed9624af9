/*
 * Checks the generated art pack at two levels: the catalogue listing itself, and the picture files
 * that forge::buildImages writes into a scratch directory. BuiltPack builds the pack once for its
 * whole suite and keeps the root and the success flag in static members, so each test that only
 * reads the pack first asserts built_. The tests decode each picture with readImage and compare
 * its size with the grid. They count keyed pixels against inked ones according to the entry's
 * finish, compare two builds byte for byte, and check codec round trips and the refusal of cut,
 * missing or junk files.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "art/catalogue.hpp"
#include "art/codec.hpp"
#include "forge.hpp"

namespace fs = std::filesystem;
using namespace forge::art;

namespace forge_art_test {

// The process id in the name keeps concurrent runs apart, and leftovers from an earlier run are
// removed first, so every call hands back an empty directory.
std::string scratchDir(const std::string& name) {
  fs::path p = fs::temp_directory_path() / ("qx_forge_art_" + name + "_" + std::to_string(::getpid()));
  fs::remove_all(p);
  fs::create_directories(p);
  return p.string();
}

// A file that cannot be opened yields an empty vector, which the size check in the picture test
// then reports.
std::vector<char> fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One build shared by the tests that only read the pack.
class BuiltPack : public ::testing::Test {
 protected:
  // This runs once before the first BuiltPack test. The result is stored rather than asserted, so
  // each test reports a failed build through its own ASSERT_TRUE(built_).
  static void SetUpTestSuite() {
    root_ = scratchDir("pack");
    built_ = forge::buildImages(root_);
  }
  // This runs after the last BuiltPack test, so every read-only test sees the same files.
  static void TearDownTestSuite() { fs::remove_all(root_); }
  static std::string root_;
  static bool built_;
};
// Non-inline static members need these out-of-class definitions.
std::string BuiltPack::root_;
bool BuiltPack::built_ = false;

}  // namespace forge_art_test
using namespace forge_art_test;

TEST(ForgeArtCatalogue, PathsAreUniqueAndGridsConsistent) {
  Catalogue cat = buildCatalogue();
  std::set<std::string> paths;
  for (const ArtEntry& e : cat) {
    SCOPED_TRACE(e.path);
    EXPECT_TRUE(paths.insert(e.path).second) << "listed twice";
    // rfind anchored at position 0 is a prefix test: every path must start with "data/".
    EXPECT_EQ(e.path.rfind("data/", 0), 0u);
    EXPECT_GT(e.cellW, 0);
    EXPECT_GT(e.cellH, 0);
    if (e.count > 0) {
      // The count must end in the last row without leaving it empty. For example, with 4 columns
      // and 3 rows the count may be 9 to 12, and 8 would leave a whole blank row.
      EXPECT_EQ(e.count <= e.cols * e.rows && e.count > (e.cols * e.rows) - e.cols, true);
    } else {
      // A non-positive count marks a single picture, whose grid must be exactly one cell.
      EXPECT_EQ(e.cols * e.rows, 1);
    }
  }
}

TEST_F(BuiltPack, EveryPictureHasItsGridFormatAndContent) {
  ASSERT_TRUE(built_);
  static const unsigned char kPng[4] = {0x89, 'P', 'N', 'G'};
  for (const ArtEntry& e : buildCatalogue()) {
    SCOPED_TRACE(e.path);
    std::string full = root_ + "/" + e.path;
    std::vector<char> bytes = fileBytes(full);
    // At least 8 bytes ensures that the 4-byte signature compare and the two-byte BMP check read
    // inside the buffer.
    ASSERT_GE(bytes.size(), 8u);
    // The format is judged from the leading bytes of the file, not from its name, and then checked
    // against what the extension claims.
    bool png = std::equal(kPng, kPng + 4, reinterpret_cast<const unsigned char*>(bytes.data()));
    EXPECT_EQ(png, isPngPath(e.path)) << "extension and format disagree";
    if (!png) {
      // Any file that is not a PNG must carry the "BM" start of a BMP.
      EXPECT_TRUE(bytes[0] == 'B' && bytes[1] == 'M');
    }
    Image img;
    ASSERT_TRUE(readImage(full, img));
    EXPECT_EQ(img.w, e.cols * e.cellW);
    EXPECT_EQ(img.h, e.rows * e.cellH);
    // A painter that drew nothing, or covered every pixel of a sprite, is a fault.
    size_t key = 0, ink = 0;
    for (int y = 0; y < img.h; ++y)
      for (int x = 0; x < img.w; ++x) {
        const uint8_t* p = img.at(x, y);
        // A pixel counts as background if it is the magenta key colour (255, 0, 255) or is fully
        // transparent.
        bool isKey = (p[0] == 255 && p[1] == 0 && p[2] == 255) || p[3] == 0;
        // With an additive finish, black adds nothing on screen, so black pixels count as
        // background as well.
        bool isBlack = p[0] == 0 && p[1] == 0 && p[2] == 0;
        (isKey || (e.finish == Finish::Additive && isBlack) ? key : ink) += 1;
      }
    EXPECT_GT(ink, 0u) << "nothing drawn";
    // Keyed and alpha pictures need some background. Opaque ones may have none. Additive ones are
    // only required to have ink.
    if (e.finish == Finish::Keyed || e.finish == Finish::Alpha) {
      EXPECT_GT(key, 0u) << "no transparent pixels";
    }
    if (e.finish == Finish::Opaque) {
      EXPECT_EQ(key, 0u) << "holes in an opaque picture";
    }
  }
}

// Rebuilds into a second directory and compares every catalogued file, so any non-deterministic
// step in a painter or an encoder fails here.
TEST_F(BuiltPack, TwoBuildsGiveTheSameBytes) {
  ASSERT_TRUE(built_);
  std::string again = scratchDir("again");
  ASSERT_TRUE(forge::buildImages(again));
  for (const ArtEntry& e : buildCatalogue()) {
    SCOPED_TRACE(e.path);
    EXPECT_TRUE(fileBytes(root_ + "/" + e.path) == fileBytes(again + "/" + e.path));
  }
  fs::remove_all(again);
}

TEST_F(BuiltPack, GalleryShowsTheWholePack) {
  ASSERT_TRUE(built_);
  std::string out = scratchDir("gallery") + "/gallery.png";
  // drawGallery signals success with 0. The sheet has a fixed width of 2400 and must be taller
  // than 1000.
  EXPECT_EQ(forge::drawGallery(root_, out), 0);
  Image sheet;
  ASSERT_TRUE(readImage(out, sheet));
  EXPECT_EQ(sheet.w, 2400);
  EXPECT_GT(sheet.h, 1000);
  // The gallery's scratch directory is the parent of the output file.
  fs::remove_all(fs::path(out).parent_path());
}

TEST(ForgeArtCodec, RoundTripsKeepPixels) {
  struct Case {
    const char* name;
    bool png, alpha;
  };
  // One BMP, one PNG without alpha and one PNG with alpha, so each writer path is read back once.
  const Case cases[] = {{"a.bmp", false, false}, {"b.png", true, false}, {"c.png", true, true}};
  std::string dir = scratchDir("codec");
  Image src(7, 5);  // odd width exercises BMP row padding
  for (int y = 0; y < src.h; ++y)
    for (int x = 0; x < src.w; ++x) {
      uint8_t* p = src.at(x, y);
      // Each channel follows its own pattern in x and y, so swapped channels or misplaced rows
      // show up. For example, at (6, 4) the pixel is 180, 200, 24, 160.
      p[0] = uint8_t(x * 30), p[1] = uint8_t(y * 50), p[2] = uint8_t(x * y), p[3] = uint8_t(40 + x * 20);
    }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // scratchDir does not create "sub", so the writers must create missing parent directories.
    std::string path = dir + "/sub/" + c.name;
    ASSERT_TRUE(c.png ? writePng(path, src, c.alpha) : writeBmp(path, src));
    Image back;
    ASSERT_TRUE(readImage(path, back));
    ASSERT_EQ(back.w, src.w);
    ASSERT_EQ(back.h, src.h);
    for (int y = 0; y < src.h; ++y)
      for (int x = 0; x < src.w; ++x)
        for (int ch = 0; ch < 4; ++ch) {
          // Formats written without alpha come back fully opaque. The pixel at (0, 0), with source
          // alpha 40, reads back 255 from a.bmp and b.png and 40 from c.png.
          int want = ch == 3 && !c.alpha ? 255 : src.at(x, y)[ch];
          EXPECT_EQ(back.at(x, y)[ch], want);
        }
    // A successful write must leave no ".tmp" file next to its output.
    EXPECT_FALSE(fs::exists(path + ".tmp"));
  }
  fs::remove_all(dir);
}

TEST(ForgeArtCodec, RejectsBrokenFilesSafely) {
  std::string dir = scratchDir("broken");
  Image src(16, 16);
  ASSERT_TRUE(writeBmp(dir + "/ok.bmp", src));
  ASSERT_TRUE(writePng(dir + "/ok.png", src, true));
  for (const char* name : {"ok.bmp", "ok.png"}) {
    SCOPED_TRACE(name);
    std::vector<char> bytes = fileBytes(dir + "/" + name);
    std::string cut = dir + "/cut_" + name;
    // Keeps only the first half of the valid file, so the header survives but the data runs short.
    std::ofstream(cut, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size() / 2));
    Image img;
    EXPECT_FALSE(readImage(cut, img));
  }
  Image img;
  EXPECT_FALSE(readImage(dir + "/missing.bmp", img));
  std::ofstream(dir + "/junk.bmp", std::ios::binary) << "not a picture at all";
  EXPECT_FALSE(readImage(dir + "/junk.bmp", img));
  // A default Image has no pixels, and writeBmp must refuse to write it.
  EXPECT_FALSE(writeBmp(dir + "/empty.bmp", Image()));
  fs::remove_all(dir);
}

// The desktop and the window ask for the icon by size; each file must be the
// size its name says, keep its corners clear and have a solid middle.
TEST_F(BuiltPack, IconAtEverySizeTheDesktopAsksFor) {
  ASSERT_TRUE(built_);
  for (int size : {32, 48, 64, 128, 256}) {
    SCOPED_TRACE(size);
    Image img;
    ASSERT_TRUE(readImage(root_ + "/data/icon/quillex_" + std::to_string(size) + ".png", img));
    EXPECT_EQ(img.w, size);
    EXPECT_EQ(img.h, size);
    // Only the alpha channel is checked: two opposite corners must be clear, and the centre pixel
    // must be fully opaque.
    EXPECT_EQ(img.at(0, 0)[3], 0) << "corner not transparent";
    EXPECT_EQ(img.at(size - 1, size - 1)[3], 0) << "corner not transparent";
    EXPECT_EQ(img.at(size / 2, size / 2)[3], 255) << "middle not solid";
  }
}

// A sheet is cut into cells by the game; a cell its painter left blank shows
// nothing in play (an open hatch, a late explosion frame, a tread phase).
// Fonts, chip sheets and fading flashes keep blank cells on purpose.
bool mustFillEveryCell(const std::string& path) {
  // The rule covers sheets under data/enemy/, sheets under data/effect/ whose names start with
  // "bak", and any path containing "hokori".
  return path.rfind("data/enemy/", 0) == 0 || path.rfind("data/effect/bak", 0) == 0 ||
         path.find("hokori") != std::string::npos;
}

TEST_F(BuiltPack, EveryCellOfAMachineOrExplosionSheetHasInk) {
  ASSERT_TRUE(built_);
  for (const ArtEntry& e : buildCatalogue()) {
    // Single pictures are skipped here, along with sheets that keep blank cells on purpose.
    if (e.count <= 1 || !mustFillEveryCell(e.path)) continue;
    Image img;
    ASSERT_TRUE(readImage(root_ + "/" + e.path, img)) << e.path;
    for (int i = 0; i < e.count; ++i) {
      // Cells are numbered row by row. For example, with 4 columns, cellW 32 and cellH 16, cell 6
      // starts at x 64, y 16.
      int x0 = (i % e.cols) * e.cellW, y0 = (i / e.cols) * e.cellH;
      size_t ink = 0;
      for (int y = y0; y < y0 + e.cellH; ++y)
        for (int x = x0; x < x0 + e.cellW; ++x) {
          const uint8_t* p = img.at(x, y);
          bool key = (p[0] == 255 && p[1] == 0 && p[2] == 255) || p[3] == 0;
          bool black = p[0] == 0 && p[1] == 0 && p[2] == 0;
          // Ink is counted with the same rule as the whole-picture test, applied within one cell.
          if (!key && !(e.finish == Finish::Additive && black)) ++ink;
        }
      EXPECT_GT(ink, 0u) << e.path << " cell " << i;
    }
  }
}
