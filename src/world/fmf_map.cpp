#include "world/fmf_map.hpp"

#include <cstdio>
#include <cstring>
#include <new>

namespace qx {

namespace {

constexpr uint8_t kMagic[4] = {'F', 'M', 'F', '_'};

uint32_t readU32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

void FmfMap::release() {
  data_.reset();
  loaded_ = false;
}

bool FmfMap::acceptHeader(const uint8_t* raw) {
  if (std::memcmp(raw, kMagic, 4) != 0) return false;
  std::memcpy(header_.magic, raw, 4);
  header_.dataSize = readU32(raw + 4);
  header_.width = readU32(raw + 8);
  header_.height = readU32(raw + 12);
  header_.chipWidth = raw[16];
  header_.chipHeight = raw[17];
  header_.layerCount = raw[18];
  header_.bitsPerCell = raw[19];
  return true;
}

bool FmfMap::load(const char* path) {
  release();
  header_ = FmfHeader{};
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path, "rb"));
  if (!file) return false;
  uint8_t raw[kFmfHeaderSize];
  if (std::fread(raw, 1, kFmfHeaderSize, file.get()) != kFmfHeaderSize || !acceptHeader(raw)) {
    header_ = FmfHeader{};
    return false;
  }
  // A header may claim up to 4 GiB; refuse before allocating when the file
  // cannot hold it (the read would come up short anyway).
  if (std::fseek(file.get(), 0, SEEK_END) == 0) {
    long end = std::ftell(file.get());
    if (end < static_cast<long>(kFmfHeaderSize) ||
        static_cast<unsigned long>(end) - kFmfHeaderSize < header_.dataSize ||
        std::fseek(file.get(), static_cast<long>(kFmfHeaderSize), SEEK_SET) != 0) {
      header_ = FmfHeader{};
      return false;
    }
  }
  std::unique_ptr<uint8_t[]> buffer;
  if (header_.dataSize > 0) {
    buffer.reset(new (std::nothrow) uint8_t[header_.dataSize]);
    if (!buffer || std::fread(buffer.get(), 1, header_.dataSize, file.get()) != header_.dataSize) {
      header_ = FmfHeader{};
      return false;
    }
  }
  data_ = std::move(buffer);
  loaded_ = true;
  return true;
}

bool FmfMap::loadFromMemory(const uint8_t* bytes, size_t size) {
  release();
  header_ = FmfHeader{};
  if (bytes == nullptr || size < kFmfHeaderSize || !acceptHeader(bytes)) {
    header_ = FmfHeader{};
    return false;
  }
  if (size - kFmfHeaderSize < header_.dataSize) {
    header_ = FmfHeader{};
    return false;
  }
  if (header_.dataSize > 0) {
    data_.reset(new (std::nothrow) uint8_t[header_.dataSize]);
    if (!data_) {
      header_ = FmfHeader{};
      return false;
    }
    std::memcpy(data_.get(), bytes + kFmfHeaderSize, header_.dataSize);
  }
  loaded_ = true;
  return true;
}

int32_t FmfMap::cell(int32_t layer, int32_t x, int32_t y) const {
  uint32_t k = static_cast<uint32_t>(layer);
  uint32_t ux = static_cast<uint32_t>(x);
  uint32_t uy = static_cast<uint32_t>(y);
  if (!loaded_ || k >= header_.layerCount || ux >= header_.width || uy >= header_.height) return -1;
  // Headers are not trusted to match the data: every product stays below
  // 2^64 (width x height does), a layer offset is formed only when that
  // layer starts inside the block, and the final index is bounds-checked.
  uint64_t s = cellBytes();
  uint64_t cellsPerLayer = static_cast<uint64_t>(header_.width) * header_.height;
  uint64_t maxCells = header_.dataSize / s;
  if (cellsPerLayer > maxCells) {
    // The data block is smaller than one layer: only the cells it holds.
    if (k > 0) return -1;
  } else if (k > 0 && cellsPerLayer * k > maxCells) {
    return -1;
  }
  uint64_t index = cellsPerLayer * k + static_cast<uint64_t>(uy) * header_.width + ux;
  if (index >= maxCells) return -1;
  const uint8_t* p = data_.get() + index * s;
  if (s == 1) return p[0];
  return static_cast<int32_t>(p[0] | (p[1] << 8));
}

bool fitsStageMap(const FmfMap& map) {
  return map.width() <= kStageMapMaxWidth && map.height() <= kStageMapMaxHeight;
}

bool fitsFarMap(const FmfMap& map) {
  return map.width() <= kFarMapMaxWidth && map.height() <= kFarMapMaxHeight;
}

}  // namespace qx
