/*
 * Writes and reads the pack's BMP files by hand and chooses a reader from a file's first bytes.
 * writeBmp fills a 54-byte header through the little-endian put helpers. It then writes rows
 * bottom-up as padded BGR, all inside writeFileAtomically. readImage peeks eight bytes, rewinds,
 * and passes the open stream to readPng or readBmp. readBmp parses the same header layout with the
 * get helpers and fills an RGBA Image.
 */
#include <cstdio>
#include <cstring>
#include <vector>

#include "art/codec.hpp"
#include "art/file_util.hpp"

namespace forge::art {

namespace {

void put16(uint8_t* p, uint32_t v) { p[0] = uint8_t(v), p[1] = uint8_t(v >> 8); }
// The low half goes first, so 0x12345678 is stored as bytes 78 56 34 12, as BMP expects.
void put32(uint8_t* p, uint32_t v) { put16(p, v & 0xffff), put16(p + 2, v >> 16); }
uint32_t get16(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8; }
uint32_t get32(const uint8_t* p) { return get16(p) | get16(p + 2) << 16; }

bool readBmp(FILE* f, Image& img) {
  uint8_t head[54];
  if (std::fread(head, 1, sizeof head, f) != sizeof head || head[0] != 'B' || head[1] != 'M') return false;
  uint32_t offset = get32(head + 10), infoSize = get32(head + 14);
  int32_t w = int32_t(get32(head + 18)), h = int32_t(get32(head + 22));
  uint32_t bpp = get16(head + 28), compression = get32(head + 30);
  if (infoSize < 40 || (bpp != 24 && bpp != 32) || (compression != 0 && compression != 3)) return false;
  // A positive height means rows are stored bottom-up; a negative one means top-down.
  bool bottomUp = h > 0;
  if (h < 0) h = -h;
  if (w <= 0 || h <= 0 || w > 16384 || h > 16384) return false;
  // Rows pad to a multiple of four bytes: width 5 at 24 bits is 15 bytes, rounded up to 16.
  size_t bytes = bpp / 8, stride = (size_t(w) * bytes + 3) & ~size_t(3);
  if (std::fseek(f, long(offset), SEEK_SET) != 0) return false;
  std::vector<uint8_t> row(stride);
  Image out(w, h);
  for (int32_t i = 0; i < h; ++i) {
    if (std::fread(row.data(), 1, stride, f) != stride) return false;
    int y = bottomUp ? h - 1 - i : i;
    for (int32_t x = 0; x < w; ++x) {
      const uint8_t* s = &row[size_t(x) * bytes];
      uint8_t* o = out.at(x, y);
      // File bytes are B, G, R(, A); 24-bit pixels get alpha 255.
      o[0] = s[2], o[1] = s[1], o[2] = s[0], o[3] = bytes == 4 ? s[3] : 255;
    }
  }
  // The caller's image is replaced only after every row is read, so a short file leaves it
  // unchanged.
  img = std::move(out);
  return true;
}

}  // namespace

bool writeBmp(const std::string& path, const Image& img) {
  if (img.w <= 0 || img.h <= 0) return false;
  size_t stride = (size_t(img.w) * 3 + 3) & ~size_t(3);
  size_t dataSize = stride * size_t(img.h);
  uint8_t head[54] = {};
  head[0] = 'B', head[1] = 'M';
  put32(head + 2, uint32_t(54 + dataSize));
  put32(head + 10, 54);
  put32(head + 14, 40);
  put32(head + 18, uint32_t(img.w));
  put32(head + 22, uint32_t(img.h));
  put16(head + 26, 1);
  put16(head + 28, 24);
  put32(head + 34, uint32_t(dataSize));
  // 2835 pixels per metre is about 72 dots per inch.
  put32(head + 38, 2835);
  put32(head + 42, 2835);
  return writeFileAtomically(path, [&](FILE* f) {
    if (std::fwrite(head, 1, sizeof head, f) != sizeof head) return false;
    std::vector<uint8_t> row(stride, 0);
    // The last image row is written first, to match the positive height stored at offset 22.
    for (int y = img.h - 1; y >= 0; --y) {
      for (int x = 0; x < img.w; ++x) {
        const uint8_t* p = img.at(x, y);
        row[size_t(x) * 3] = p[2], row[size_t(x) * 3 + 1] = p[1], row[size_t(x) * 3 + 2] = p[0];
      }
      if (std::fwrite(row.data(), 1, stride, f) != stride) return false;
    }
    return true;
  });
}

bool readImage(const std::string& path, Image& img) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  uint8_t magic[8] = {};
  size_t n = std::fread(magic, 1, sizeof magic, f);
  // Rewinding lets the chosen reader start at byte 0, so readBmp checks "BM" again itself.
  std::rewind(f);
  bool ok = false;
  static const uint8_t kPngMagic[8] = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a};
  if (n == 8 && std::memcmp(magic, kPngMagic, 8) == 0) ok = readPng(f, img);
  else if (n >= 2 && magic[0] == 'B' && magic[1] == 'M') ok = readBmp(f, img);
  std::fclose(f);
  return ok;
}

}  // namespace forge::art
