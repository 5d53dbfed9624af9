// Points, extra lives and the best score shown beside the score.
#pragma once

#include <cstdint>

namespace qx {

constexpr int32_t kScoreCap = 99999999;
constexpr int32_t kExtendEvery = 1000000;

// Every point goes through here. At most one extra life per call; with
// allowExtend false a crossed million is used up without a life.
void addScore(int32_t points, bool allowExtend);

// The larger of the score and the stored best of this difficulty.
int32_t shownHiScore();

}  // namespace qx
