// Tile-map files in the FMF layout: a 20-byte header, then layers of 8- or
// 16-bit cells. The game reads them at stage load; the forge writes them.
// Depends on nothing else of the core so the forge can share it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace qx {

inline constexpr size_t kFmfHeaderSize = 20;

// Limits of the StageMap grids: bigger files have no room and are refused.
inline constexpr uint32_t kStageMapMaxWidth = 1000;
inline constexpr uint32_t kStageMapMaxHeight = 35;
inline constexpr uint32_t kFarMapMaxWidth = 32;
inline constexpr uint32_t kFarMapMaxHeight = 28;

struct FmfHeader {
  uint8_t magic[4] = {0, 0, 0, 0};
  uint32_t dataSize = 0;
  uint32_t width = 0;
  uint32_t height = 0;
  uint8_t chipWidth = 0;
  uint8_t chipHeight = 0;
  uint8_t layerCount = 0;
  uint8_t bitsPerCell = 0;
};

class FmfMap {
 public:
  FmfMap() = default;
  FmfMap(const FmfMap&) = delete;
  FmfMap& operator=(const FmfMap&) = delete;
  FmfMap(FmfMap&&) = default;
  FmfMap& operator=(FmfMap&&) = default;

  // False on a missing file, short header, wrong magic or short data; no
  // buffer is kept then.
  bool load(const char* path);
  // The same rules over bytes already in memory (tests, fuzzing).
  bool loadFromMemory(const uint8_t* bytes, size_t size);
  void release();

  // Stored value, or -1 for a layer, column or row outside the header's
  // extent (compared unsigned) or a cell the data block does not hold.
  int32_t cell(int32_t layer, int32_t x, int32_t y) const;

  bool loaded() const { return loaded_; }
  const FmfHeader& header() const { return header_; }
  uint32_t width() const { return header_.width; }
  uint32_t height() const { return header_.height; }
  uint32_t layerCount() const { return header_.layerCount; }
  uint32_t bitsPerCell() const { return header_.bitsPerCell; }
  uint32_t dataSize() const { return header_.dataSize; }
  uint32_t cellBytes() const { return header_.bitsPerCell == 8 ? 1u : 2u; }
  const uint8_t* cells() const { return data_.get(); }

 private:
  bool acceptHeader(const uint8_t* raw);

  FmfHeader header_;
  std::unique_ptr<uint8_t[]> data_;
  bool loaded_ = false;  // also true for a valid file with dataSize 0
};

// The stage loader calls these before decoding: the grids have no room for
// larger maps, so such a file fails the load like a malformed one.
bool fitsStageMap(const FmfMap& map);
bool fitsFarMap(const FmfMap& map);

// How the game turns a stored cell into a chip number: lo = v mod 256 and
// hi = v div 256 (truncating), and only lo < 16 names a chip, hi * 16 + lo.
// An absent cell (-1) decodes as chip -1.
inline bool decodeFmfChip(int32_t v, int32_t* chip) {
  int32_t lo = v % 256;
  int32_t hi = v / 256;
  if (lo >= 16) return false;
  *chip = hi * 16 + lo;
  return true;
}

// The inverse for the writer: chip numbers 0..4095 fit a 16-bit cell.
inline constexpr int32_t kFmfMaxChip = 4095;
inline constexpr uint16_t kFmfNoChip = 0xFFFF;  // lo >= 16: left as it was
inline uint16_t encodeFmfChip(int32_t chip) {
  return static_cast<uint16_t>(((chip >> 4) << 8) | (chip & 15));
}

}  // namespace qx
