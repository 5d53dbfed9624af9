/*
 * Builds FMF map files byte by byte and checks that FmfMap reads each one the same way from memory
 * and from disk, then checks the grid size limits, chip-number decoding and that encodeFmf output
 * reads back unchanged. A hand-made file is a 20-byte header followed by the cell bytes. The
 * header holds four magic bytes, then the data size, width and height as little-endian 32-bit
 * values, then two bytes of 32, the layer count and the bits per cell. Each ReaderCase pairs one
 * such file with whether it must load and with cell queries, where -1 means the cell is absent.
 * Temporary files carry the process id, so two test processes running at once use different files.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <string>
#include <vector>

#include "world/fmf_map.hpp"
#include "world/fmf_writer.hpp"

namespace qx {
namespace {

using Bytes = std::vector<uint8_t>;

// Appends v least significant byte first, so 0x01020304 becomes 04 03 02 01.
void put32(Bytes* b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b->push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// Only the first four characters of magic are copied, never its terminator. dataSize is written as
// given and is not checked against any data, so a case can declare more or fewer bytes than it
// supplies.
Bytes header(uint32_t dataSize, uint32_t w, uint32_t h, uint8_t layers, uint8_t bits,
             const char* magic = "FMF_") {
  Bytes b(magic, magic + 4);
  put32(&b, dataSize);
  put32(&b, w);
  put32(&b, h);
  b.push_back(32);
  b.push_back(32);
  b.push_back(layers);
  b.push_back(bits);
  return b;
}

// b is taken by value, so the caller's header stays as it was and can be reused.
Bytes withData(Bytes b, const Bytes& data) {
  b.insert(b.end(), data.begin(), data.end());
  return b;
}

// Drops the last byte: on a bare header this leaves 19 bytes, one short of a full header. b must
// not be empty.
Bytes shortened(Bytes b) {
  b.pop_back();
  return b;
}

// One cell(layer, x, y) call and the value it must return; -1 stands for an absent or out-of-range
// cell.
struct Query {
  int32_t layer, x, y, expected;
};

// loads is the expected result of both loadFromMemory and load; queries are still run when loading
// fails.
struct ReaderCase {
  const char* name;
  Bytes file;
  bool loads;
  std::vector<Query> queries;
};

// Worked examples: bytes 0x23, 0x01 as one 16-bit cell read 0x0123 = 291, and as two 8-bit cells
// read 35 and 1. Cells sit at layer*w*h + y*w + x, so in the 2x2x2 case (1,1,1) is index 4+2+1 =
// 7, which holds 8. With dataSize 10 and 16-bit cells only 5 cells exist, so layer 1 keeps only
// its first cell. The 0xFFFFFFFF width case queries layer 254 at x = y = 0x7FFFFFFF, where the
// address would overflow 32 bits.
std::vector<ReaderCase> readerCases() {
  return {
      {"16-bit cell is little-endian", withData(header(2, 1, 1, 1, 16), {0x23, 0x01}), true,
       {{0, 0, 0, 291}}},
      {"8-bit cells are single bytes", withData(header(2, 2, 1, 1, 8), {0x23, 0x01}), true,
       {{0, 0, 0, 35}, {0, 1, 0, 1}}},
      {"any width but 8 means 16 bits", withData(header(2, 1, 1, 1, 0), {0xFF, 0xFF}), true,
       {{0, 0, 0, 65535}}},
      {"layers and rows address row-major, layer after layer",
       withData(header(8, 2, 2, 2, 8), {1, 2, 3, 4, 5, 6, 7, 8}), true,
       {{0, 1, 0, 2}, {0, 0, 1, 3}, {1, 0, 0, 5}, {1, 1, 1, 8}}},
      {"queries outside the header's extent give -1",
       withData(header(4, 2, 2, 1, 8), {1, 2, 3, 4}), true,
       {{1, 0, 0, -1}, {0, 2, 0, -1}, {0, 0, 2, -1}, {-1, 0, 0, -1}, {0, -1, 0, -1}, {0, 0, -1, -1}}},
      {"wrong last magic byte", withData(header(1, 1, 1, 1, 8, "FMFX"), {7}), false, {{0, 0, 0, -1}}},
      {"wrong first magic byte", withData(header(1, 1, 1, 1, 8, "fMF_"), {7}), false, {}},
      {"header one byte short", shortened(header(0, 0, 0, 0, 8)), false, {}},
      {"empty file", Bytes{}, false, {}},
      {"data one byte short of dataSize", withData(header(3, 3, 1, 1, 8), {1, 2}), false,
       {{0, 0, 0, -1}}},
      {"dataSize far beyond the file", withData(header(0xFFFFFFFFu, 1, 1, 1, 8), {1}), false, {}},
      {"header only, dataSize 0: every cell is absent", header(0, 3, 3, 2, 16), true,
       {{0, 0, 0, -1}, {1, 2, 2, -1}}},
      {"dataSize smaller than the declared layers: cells past it are absent",
       withData(header(10, 2, 2, 2, 16), {1, 0, 2, 0, 3, 0, 4, 0, 5, 0}), true,
       {{0, 1, 1, 4}, {1, 0, 0, 5}, {1, 1, 0, -1}, {1, 1, 1, -1}}},
      {"odd dataSize with 16-bit cells: the half cell is absent",
       withData(header(3, 2, 1, 1, 16), {9, 0, 7}), true, {{0, 0, 0, 9}, {0, 1, 0, -1}}},
      {"huge width and height do not overflow the address",
       withData(header(4, 0xFFFFFFFFu, 0xFFFFFFFFu, 255, 16), {1, 0, 2, 0}), true,
       {{0, 1, 0, 2}, {0, 0, 1, -1}, {0, -2, 0, -1}, {254, 0x7FFFFFFF, 0x7FFFFFFF, -1}, {1, 0, 0, -1}}},
      {"extra bytes after the data are ignored", withData(header(1, 1, 1, 1, 8), {5, 6, 7}), true,
       {{0, 0, 0, 5}}},
  };
}

// Uses TMPDIR when set and /tmp otherwise.
std::string tempPath(const char* name) {
  const char* dir = std::getenv("TMPDIR");
  return std::string(dir ? dir : "/tmp") + "/qx_fmf_" + name + "_" + std::to_string(::getpid());
}

// ASSERT_NE inside a void helper only returns from the helper, and the calling test then goes on.
// fwrite is skipped for an empty vector, which leaves a zero-length file for the empty-file case.
void writeRaw(const std::string& path, const Bytes& b) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  if (!b.empty()) std::fwrite(b.data(), 1, b.size(), f);
  std::fclose(f);
}

// One path is rewritten for every case and removed once at the end. A failed load must also leave
// cells() null and width() at 0, not just report false.
TEST(FmfMapTest, ReaderCasesFromMemoryAndFromFile) {
  std::string path = tempPath("case");
  for (const ReaderCase& c : readerCases()) {
    SCOPED_TRACE(c.name);
    FmfMap fromMemory;
    EXPECT_EQ(fromMemory.loadFromMemory(c.file.data(), c.file.size()), c.loads);
    writeRaw(path, c.file);
    FmfMap fromFile;
    EXPECT_EQ(fromFile.load(path.c_str()), c.loads);
    // Both maps face identical expectations, so any difference between the two load paths fails
    // here.
    for (const FmfMap* map : {&fromMemory, &fromFile}) {
      EXPECT_EQ(map->loaded(), c.loads);
      if (!c.loads) {
        EXPECT_EQ(map->cells(), nullptr);
        EXPECT_EQ(map->width(), 0u);
      }
      for (const Query& q : c.queries) {
        EXPECT_EQ(map->cell(q.layer, q.x, q.y), q.expected) << "layer " << q.layer << " x " << q.x << " y " << q.y;
      }
    }
  }
  std::remove(path.c_str());
}

// A failed load clears the map that was loaded before it instead of keeping it, so afterwards
// cell() gives -1. release() also returns the map to the unloaded state. Loading a path that does
// not exist fails.
TEST(FmfMapTest, FailedLoadDropsThePreviousMapAndReleaseEmpties) {
  Bytes good = withData(header(1, 1, 1, 1, 8), {42});
  Bytes bad = withData(header(1, 1, 1, 1, 8, "FMF?"), {42});
  FmfMap map;
  ASSERT_TRUE(map.loadFromMemory(good.data(), good.size()));
  EXPECT_EQ(map.cell(0, 0, 0), 42);
  EXPECT_FALSE(map.loadFromMemory(bad.data(), bad.size()));
  EXPECT_EQ(map.cells(), nullptr);
  EXPECT_EQ(map.cell(0, 0, 0), -1);
  ASSERT_TRUE(map.loadFromMemory(good.data(), good.size()));
  map.release();
  EXPECT_FALSE(map.loaded());
  EXPECT_EQ(map.cell(0, 0, 0), -1);
  EXPECT_FALSE(map.load("/nonexistent/quillex/map.fmf"));
}

// The header alone, with dataSize 0, is enough to load, so only the dimensions matter here. By
// these cases, a stage map may be up to 1000 wide and 35 high, and a far map up to 32 wide and 28
// high, both inclusive.
TEST(FmfMapTest, GridLimitChecks) {
  struct Size {
    uint32_t w, h;
    bool stage, far;
  };
  for (const Size& s : {Size{1000, 35, true, false}, Size{1001, 35, false, false}, Size{1000, 36, false, false},
                        Size{32, 28, true, true}, Size{33, 28, true, false}, Size{32, 29, true, false}}) {
    Bytes b = header(0, s.w, s.h, 6, 16);
    FmfMap map;
    ASSERT_TRUE(map.loadFromMemory(b.data(), b.size()));
    EXPECT_EQ(fitsStageMap(map), s.stage) << s.w << " x " << s.h;
    EXPECT_EQ(fitsFarMap(map), s.far) << s.w << " x " << s.h;
  }
}

// A value decodes to high byte * 16 + low byte while the low byte is below 16: 0x0102 gives 1*16+2
// = 18, 0x1F03 gives 31*16+3 = 499 and 0xFF0F gives 4095. 0x0010 and 0xFFFF have a low byte of 16
// or more and are rejected, while -1 passes through as -1. chip starts at 12345, and it is
// compared only when decoding succeeds.
TEST(FmfMapTest, ChipNumbersDecodeAsTheLoaderDoes) {
  struct Case {
    int32_t value;
    bool decoded;
    int32_t chip;
  };
  for (const Case& c : {Case{-1, true, -1}, Case{0, true, 0}, Case{0x0102, true, 18}, Case{0x1F03, true, 499},
                        Case{0x0010, false, 0}, Case{0xFFFF, false, 0}, Case{0xFF0F, true, 4095}}) {
    int32_t chip = 12345;
    EXPECT_EQ(decodeFmfChip(c.value, &chip), c.decoded) << c.value;
    if (c.decoded) {
      EXPECT_EQ(chip, c.chip) << c.value;
    }
  }
  // Every chip from 0 to kFmfMaxChip must encode and then decode back to itself, and kFmfNoChip
  // must never decode.
  for (int32_t chip = 0; chip <= kFmfMaxChip; ++chip) {
    int32_t back = -5;
    ASSERT_TRUE(decodeFmfChip(encodeFmfChip(chip), &back));
    ASSERT_EQ(back, chip);
  }
  int32_t unused = 0;
  EXPECT_FALSE(decodeFmfChip(kFmfNoChip, &unused));
}

// A linear congruential sequence fills the cells. For 8 bits it is masked to the low byte, so
// every value fits its cell.
TEST(FmfWriterTest, RoundTripThroughBytesAndFile) {
  for (uint8_t bits : {uint8_t{8}, uint8_t{16}}) {
    SCOPED_TRACE(bits);
    FmfImage img;
    img.bitsPerCell = bits;
    img.chipWidth = 16;
    img.chipHeight = 24;
    img.reset(7, 3, 4, 0);
    uint32_t seed = 12345;
    for (uint16_t& v : img.cells) {
      seed = seed * 1103515245u + 12345u;
      v = static_cast<uint16_t>(bits == 8 ? (seed >> 16) & 0xFF : seed >> 16);
    }
    Bytes bytes;
    ASSERT_TRUE(encodeFmf(img, &bytes));
    // The encoded size is the header plus one or two bytes per cell: 20 + 84 bytes for 8 bits and
    // 20 + 168 for 16, with 7*3*4 = 84 cells.
    ASSERT_EQ(bytes.size(), kFmfHeaderSize + img.cells.size() * (bits / 8));
    std::string path = tempPath("roundtrip");
    ASSERT_TRUE(writeFileWhole(path, bytes));
    FmfMap map;
    ASSERT_TRUE(map.load(path.c_str()));
    std::remove(path.c_str());
    EXPECT_EQ(map.width(), 7u);
    EXPECT_EQ(map.height(), 3u);
    EXPECT_EQ(map.layerCount(), 4u);
    EXPECT_EQ(map.bitsPerCell(), bits);
    EXPECT_EQ(map.header().chipWidth, 16);
    EXPECT_EQ(map.header().chipHeight, 24);
    for (uint32_t k = 0; k < 4; ++k)
      for (uint32_t y = 0; y < 3; ++y)
        for (uint32_t x = 0; x < 7; ++x) ASSERT_EQ(map.cell(k, x, y), img.at(k, x, y)) << k << " " << x << " " << y;
  }
}

// The value 256 does not fit an 8-bit cell, so encoding fails. The same image encodes with 16
// bits, and fails again once the cell count no longer matches 2*2*1.
TEST(FmfWriterTest, RejectsInconsistentImages) {
  FmfImage img;
  img.bitsPerCell = 8;
  img.reset(2, 2, 1, 0);
  img.at(0, 1, 1) = 256;
  Bytes bytes;
  EXPECT_FALSE(encodeFmf(img, &bytes));
  img.bitsPerCell = 16;
  EXPECT_TRUE(encodeFmf(img, &bytes));
  img.cells.pop_back();
  EXPECT_FALSE(encodeFmf(img, &bytes));
}

// Writing fails when the target directory does not exist.
TEST(FmfWriterTest, FailedWriteLeavesNoFile) {
  EXPECT_FALSE(writeFileWhole("/nonexistent/quillex/dir/map.fmf", Bytes{1, 2, 3}));
}

}  // namespace
}  // namespace qx
