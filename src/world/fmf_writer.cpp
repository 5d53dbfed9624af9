/*
 * Turns an FmfImage into the exact byte layout FmfMap reads back, and writes those bytes to disk
 * all at once. The layout is four magic bytes, then dataSize, width and height as little-endian
 * 32-bit values, then chip size, layer count and cell width, 20 bytes in all. After that come the
 * cells, layer after layer. encodeFmf builds the bytes and writeFileWhole stores them.
 */
#include "world/fmf_writer.hpp"

#include <cstdio>
#include <limits>

#include "world/fmf_map.hpp"

namespace qx {

namespace {

void putU32(std::vector<uint8_t>* out, uint32_t v) {
  // Low byte first: 0x00000140 is pushed as 40 01 00 00.
  for (int i = 0; i < 4; ++i) out->push_back(static_cast<uint8_t>(v >> (8 * i)));
}

}  // namespace

void FmfImage::reset(uint32_t w, uint32_t h, uint8_t layers, uint16_t fill) {
  width = w;
  height = h;
  layerCount = layers;
  // Every layer gets the same fill. For example, reset(3, 2, 2, f) holds 12 cells.
  cells.assign(static_cast<size_t>(w) * h * layers, fill);
}

bool encodeFmf(const FmfImage& image, std::vector<uint8_t>* bytes) {
  // Computed in 64 bits so a huge width times height cannot wrap around before the size check.
  uint64_t count = static_cast<uint64_t>(image.width) * image.height * image.layerCount;
  if (count != image.cells.size()) return false;
  uint64_t cellSize = image.bitsPerCell == 8 ? 1 : 2;
  uint64_t dataSize = count * cellSize;
  // dataSize must fit the header's 32-bit field.
  if (dataSize > std::numeric_limits<uint32_t>::max()) return false;
  // Clearing happens only after the size checks, so an early false leaves the caller's bytes
  // alone.
  bytes->clear();
  bytes->reserve(kFmfHeaderSize + dataSize);
  for (char c : {'F', 'M', 'F', '_'}) bytes->push_back(static_cast<uint8_t>(c));
  putU32(bytes, static_cast<uint32_t>(dataSize));
  putU32(bytes, image.width);
  putU32(bytes, image.height);
  bytes->push_back(image.chipWidth);
  bytes->push_back(image.chipHeight);
  bytes->push_back(image.layerCount);
  bytes->push_back(image.bitsPerCell);
  for (uint16_t v : image.cells) {
    if (cellSize == 1) {
      // A false here leaves bytes partly written.
      if (v > 255) return false;
      bytes->push_back(static_cast<uint8_t>(v));
    } else {
      bytes->push_back(static_cast<uint8_t>(v & 0xFF));
      bytes->push_back(static_cast<uint8_t>(v >> 8));
    }
  }
  return true;
}

bool writeFileWhole(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::string temp = path + ".tmp";
  std::FILE* f = std::fopen(temp.c_str(), "wb");
  if (f == nullptr) return false;
  // For an empty vector no write happens and an empty file is still produced.
  bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // fclose is checked even after a failed write, since buffered data can still fail at close.
  ok = (std::fclose(f) == 0) && ok;
  if (ok) ok = std::rename(temp.c_str(), path.c_str()) == 0;
  // On any failure the old file at path is left untouched.
  if (!ok) std::remove(temp.c_str());
  return ok;
}

}  // namespace qx
