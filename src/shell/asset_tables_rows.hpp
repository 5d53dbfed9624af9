// The load lists behind the image tables: one row per file, with where its
// handles go. Loading and unloading walk the same rows.
#pragma once

#include "shell/asset_tables.hpp"

namespace qx {

struct ImageLoad {
  ImageSpec entry;
  Handle* target;  // first of max(count, 1) consecutive handles
};

struct ImageLoadList {
  const ImageLoad* rows;
  int count;
};

template <int N>
constexpr ImageLoadList listOf(const ImageLoad (&rows)[N]) {
  return ImageLoadList{rows, N};
}

constexpr ImageLoad wholeImage(const char* path, Handle* target) {
  return ImageLoad{ImageSpec{path, 0, 0, 0, 0, 0}, target};
}
constexpr ImageLoad sheet(const char* path, int count, int cols, int rows, int cellW, int cellH,
                          Handle* target) {
  return ImageLoad{ImageSpec{path, count, cols, rows, cellW, cellH}, target};
}

inline int cellsOf(const ImageSpec& entry) { return entry.count > 0 ? entry.count : 1; }

ImageLoadList commonSetLoads();
// Set 0 or 1; empty for anything else.
ImageLoadList standardSetLoads(int set);
ImageLoadList standardSharedLoads();
// Empty for stages without a list.
ImageLoadList stageSetLoads(int stage);

void loadRows(ImageLoadList list);
void unloadRows(ImageLoadList list);

}  // namespace qx
