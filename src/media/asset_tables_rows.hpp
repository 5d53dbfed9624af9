// The load lists behind the image tables: one row per file, with where its
// handles go. Loading and unloading walk the same rows.
#pragma once

#include "media/asset_tables.hpp"

namespace qx {

ImageLoadList commonSetLoads();
// Set 0 or 1; empty for anything else.
ImageLoadList standardSetLoads(int set);
ImageLoadList standardSharedLoads();

void loadRows(ImageLoadList list);
void unloadRows(ImageLoadList list);

}  // namespace qx
