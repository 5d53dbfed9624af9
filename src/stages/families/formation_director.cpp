/*
 * Runs the two stage-4 and stage-5 roles of kind 26 and hands every other marker cell to
 * updateConvoyMarker. The director keeps its station places, per-slot count-downs and station
 * numbers in gStageShared, so directorStation can read them from other records. Each frame it
 * sends a code-188 record from any slot whose count-down has reached zero, then rotates the
 * stations every 640 of its frames. The shadow sheet sets its look on its first frame and
 * afterwards only rides with the scroll.
 */
#include "stages/families/formation_director.hpp"

#include "enemies/enemy_pool.hpp"
#include "stages/families/convoy_marker.hpp"
#include "stages/families/stage_rules.hpp"
#include "stages/stage_shared.hpp"

namespace qx {

namespace {

// StageShared while a director runs: real[2s], real[2s + 1] station s;
// flag[k] slot k's count-down, flag[3 + k] its station number.
constexpr double kStations[3][2] = {{80, -250}, {240, 0}, {80, 250}};
// Slot 0 sends on the director's first frame, while slots 1 and 2 wait out 280 and 320 frames,
// which staggers the three slots.
constexpr int16_t kFirstCountDown[3] = {0, 280, 320};
// Each slot alternates between cells k and 3 + k. Slot 1 starts on its second cell, so slot 0
// sends cells 0, 3, 0, … and slot 1 sends 4, 1, 4, ….
constexpr int32_t kFirstPass[3] = {0, 1, 0};
constexpr int kSlots = 3;
constexpr int kStationFlag = 3;
constexpr int16_t kCountDown = 300;
constexpr int32_t kTurnEvery = 640;
// Sending stops once stageDistance reaches 2976. At 3680 the director clears the shared block and
// frees itself.
constexpr int32_t kSendBelowD = 2976, kEndAtD = 3680;
constexpr int32_t kDirectedCode = 188;  // layer 4, kind 28 of the stage
constexpr int kFrameSlot = 3;           // aux32[3] counts the director's frames

constexpr int16_t kSheetBlend = 2, kSheetAlpha = 128, kSheetDrawMargin = 32, kSheetCullMargin = 48;
constexpr double kSheetShift = 32;

void startDirector(EnemyRecord& e) {
  StageShared& s = gStageShared;
  for (int k = 0; k < kSlots; ++k) {
    s.real[2 * k] = kStations[k][0];
    s.real[2 * k + 1] = kStations[k][1];
    s.flag[k] = kFirstCountDown[k];
    s.flag[kStationFlag + k] = static_cast<int16_t>(k);
    e.aux32[k] = kFirstPass[k];
  }
  e.aux32[kFrameSlot] = 0;
}

void clearShared() {
  StageShared& s = gStageShared;
  // Setting the station numbers to -1 is what makes directorStation return false after the
  // director ends.
  for (int16_t& f : s.flag) f = -1;
  s.value = -1;
  for (double& r : s.real) r = 0.0;
}

// Slot 0 takes slot 1's station, slot 1 slot 2's, slot 2 slot 0's.
void turnStations() {
  StageShared& s = gStageShared;
  const double x0 = s.real[0], y0 = s.real[1];
  const int16_t n0 = s.flag[kStationFlag];
  for (int k = 0; k + 1 < kSlots; ++k) {
    s.real[2 * k] = s.real[2 * k + 2];
    s.real[2 * k + 1] = s.real[2 * k + 3];
    s.flag[kStationFlag + k] = s.flag[kStationFlag + k + 1];
  }
  s.real[2 * kSlots - 2] = x0;
  s.real[2 * kSlots - 1] = y0;
  s.flag[kStationFlag + kSlots - 1] = n0;
}

void direct(EnemyRecord& e) {
  e.x = 0.0;
  e.y = 0.0;
  const int32_t d = stageDistance();
  if (d >= kEndAtD) {
    clearShared();
    e.state = kEnemyFree;
    return;
  }
  StageShared& s = gStageShared;
  if (d < kSendBelowD) {
    for (int k = 0; k < kSlots; ++k) {
      if (s.flag[k] == 0) {
        // For example, slot 1 with aux32[1] = 1 sends cell 3 × 1 + 1 = 4 and then flips to 0, so
        // its next record gets cell 1.
        spawnEnemy(kDirectedCode, static_cast<int16_t>(3 * e.aux32[k] + k), 0.0, 0.0, 0, 0, 0, 0, 0, 0, nullptr);
        s.flag[k] = kCountDown;
        e.aux32[k] ^= 1;
      } else if (s.flag[k] > 0) {
        s.flag[k] -= 1;
      }
    }
  }
  e.aux32[kFrameSlot] += 1;
  // The frame count keeps running after sending stops, so turns come every 640 frames from the
  // first directing frame until the director ends.
  if (e.aux32[kFrameSlot] % kTurnEvery == 0) turnStations();
}

}  // namespace

bool directorStation(int slot, double& x, double& y) {
  if (slot < 0 || slot >= kSlots) return false;
  const int16_t n = gStageShared.flag[kStationFlag + slot];
  if (n < 0 || n >= kSlots) return false;
  // The station numbers travel with the stations, so slot k's station
  // stands at real[2k], real[2k + 1].
  x = gStageShared.real[2 * slot];
  y = gStageShared.real[2 * slot + 1];
  return true;
}

void updateConvoyOrDirector(EnemyRecord& e) {
  const int16_t role = e.state == kEnemyNew ? e.cell : e.aux16a;
  // On the first frame the role comes from the placed cell and on later frames from aux16a.
  if (role != kDirectorCell && role != kShadowSheetCell) {
    updateConvoyMarker(e);
    return;
  }
  if (e.state == kEnemyNew) {
    startMarker(e);
    if (role == kDirectorCell) {
      startDirector(e);
    } else {
      e.cell = kShadowSheetCell;
      e.blendMode = kSheetBlend;
      e.blendAlpha = kSheetAlpha;
      e.drawMargin = kSheetDrawMargin;
      e.cullMargin = kSheetCullMargin;
      e.x += kSheetShift;
    }
    return;
  }
  if (e.state != kEnemyActive) return;
  if (role == kDirectorCell)
    direct(e);
  else
    rideWithScroll(e);
}

}  // namespace qx
