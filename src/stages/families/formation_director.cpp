#include "stages/families/formation_director.hpp"

#include "enemies/enemy_pool.hpp"
#include "stages/families/stage_rules.hpp"
#include "stages/stage_shared.hpp"

namespace qx {

namespace {

struct Station {
  double x, y;
};
constexpr Station kStations[kDirectorSlots] = {{80, -250}, {240, 0}, {80, 250}};
constexpr int16_t kFirstCountDown[kDirectorSlots] = {0, 280, 320};
constexpr int32_t kFirstVariant[kDirectorSlots] = {0, 1, 0};
constexpr int kStationNumberFlag = 3;  // flag[3..5]

constexpr int32_t kGunshipCode = 188;  // layer 4, kind 28 of the stage
constexpr int16_t kResend = 300;
constexpr int32_t kRotateEvery = 640;
constexpr int32_t kSendsBefore = 2976, kFreedAt = 3680;
constexpr int kFrameCount = 3;  // aux32[3]

// The shadow sheet.
constexpr int16_t kSheetCell = 4, kSheetBlend = 2, kSheetAlpha = 128;
constexpr int16_t kSheetDrawMargin = 32, kSheetCullMargin = 48;
constexpr double kSheetShift = 32;

void rotateStations() {
  StageShared& s = gStageShared;
  const double x0 = s.real[0], y0 = s.real[1];
  const int16_t n0 = s.flag[kStationNumberFlag];
  for (int k = 0; k + 1 < kDirectorSlots; ++k) {
    s.real[2 * k] = s.real[2 * k + 2];
    s.real[2 * k + 1] = s.real[2 * k + 3];
    s.flag[kStationNumberFlag + k] = s.flag[kStationNumberFlag + k + 1];
  }
  s.real[2 * (kDirectorSlots - 1)] = x0;
  s.real[2 * (kDirectorSlots - 1) + 1] = y0;
  s.flag[kStationNumberFlag + kDirectorSlots - 1] = n0;
}

void clearShared() {
  for (int16_t& f : gStageShared.flag) f = -1;
  gStageShared.value = -1;
  for (double& r : gStageShared.real) r = 0.0;
}

}  // namespace

void startFormationDirector(EnemyRecord& e) {
  for (int k = 0; k < kDirectorSlots; ++k) {
    gStageShared.real[2 * k] = kStations[k].x;
    gStageShared.real[2 * k + 1] = kStations[k].y;
    gStageShared.flag[k] = kFirstCountDown[k];
    gStageShared.flag[kStationNumberFlag + k] = static_cast<int16_t>(k);
    e.aux32[k] = kFirstVariant[k];
  }
  e.aux32[kFrameCount] = 0;
  e.x = 0;
  e.y = 0;
}

void stepFormationDirector(EnemyRecord& e) {
  e.x = 0;
  e.y = 0;
  const int32_t d = stageDistance();
  if (d >= kFreedAt) {
    clearShared();
    e.state = kEnemyFree;
    return;
  }
  if (d < kSendsBefore) {
    for (int k = 0; k < kDirectorSlots; ++k) {
      int16_t& countDown = gStageShared.flag[k];
      if (countDown == 0) {
        spawnEnemy(kGunshipCode, 3 * e.aux32[k] + k, 0, 0, 0, 0, 0, 0, 0, 0, nullptr);
        countDown = kResend;
        e.aux32[k] = 1 - e.aux32[k];
      } else if (countDown > 0) {
        countDown -= 1;
      }
    }
  }
  e.aux32[kFrameCount] += 1;
  if (e.aux32[kFrameCount] % kRotateEvery == 0) rotateStations();
}

bool directorStation(int32_t cell, double& x, double& y) {
  if (cell < 0) return false;
  const int slot = cell % kDirectorSlots;
  const int16_t n = gStageShared.flag[kStationNumberFlag + slot];
  if (n < 0 || n >= kDirectorSlots) return false;
  // The station numbers travel with the stations, so slot k's station
  // stands at real[2k], real[2k + 1].
  x = gStageShared.real[2 * slot];
  y = gStageShared.real[2 * slot + 1];
  return true;
}

void startShadowSheet(EnemyRecord& e) {
  e.cell = kSheetCell;
  e.blendMode = kSheetBlend;
  e.blendAlpha = kSheetAlpha;
  e.drawMargin = kSheetDrawMargin;
  e.cullMargin = kSheetCullMargin;
  e.x += kSheetShift;
}

}  // namespace qx
