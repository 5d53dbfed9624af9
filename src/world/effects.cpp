// The effect pool itself: spawning into a layer, the layer walks, drawing and
// the digest. What each kind does per frame is in effect_kinds.cpp.
#include "world/effects.hpp"

#include <cstring>

#include "core/angles.hpp"
#include "media/asset_tables.hpp"
#include "core/digest.hpp"
#include "core/game_state.hpp"
#include "world/effect_kinds.hpp"
#include "world/render.hpp"

namespace qx {

namespace {

// A contiguous block of effect slots owned by one layer.
struct LayerRange {
  int begin, end;  // end is one past the last slot
};

// 600 slots in four layers: three of 193 and a last of 21. spawnEffect searches only its own
// layer, so a full layer refuses new effects while others have room.
constexpr LayerRange kLayerRanges[kEffectLayers] = {{0, 193}, {193, 386}, {386, 579}, {579, 600}};

constexpr int16_t kSpawnMargin = 60;
constexpr int16_t kEffectFrames = 12;
constexpr double kDecelDivisor = 32.0;

bool validSlot(int slot) { return slot >= 0 && slot < kEffectSlots; }

}  // namespace

EffectRecord gEffects[kEffectSlots];

int effectLayerBegin(int layer) {
  return layer >= 0 && layer < kEffectLayers ? kLayerRanges[layer].begin : 0;
}

int effectLayerEnd(int layer) {
  return layer >= 0 && layer < kEffectLayers ? kLayerRanges[layer].end : 0;
}

// Takes the first free slot in the layer, or returns -1. A negative layer clamps to 0; a layer
// past the last fails. Kinds at or above kDeceleratingKind are reduced by it and marked
// decelerating, with decel speed / 32: speed 8 gives 0.25.
int spawnEffect(int32_t kind, double x, double y, int32_t direction, double speed, int32_t layer,
                double scale, int32_t rotation) {
  if (layer < 0) layer = 0;
  if (layer >= kEffectLayers) return -1;
  const LayerRange range = kLayerRanges[layer];
  int slot = -1;
  for (int i = range.begin; i < range.end; ++i) {
    if (gEffects[i].state == kEffectFree) {
      slot = i;
      break;
    }
  }
  if (slot < 0) return -1;

  const bool decelerating = kind >= kDeceleratingKind;
  if (decelerating) kind -= kDeceleratingKind;
  // Angles arrive as any 16-bit value.
  const int16_t dir = normaliseAngle(static_cast<int16_t>(direction));
  const int16_t rot = normaliseAngle(static_cast<int16_t>(rotation));

  EffectRecord& e = gEffects[slot];
  // The whole record is cleared, so no field keeps the previous effect's values.
  e = EffectRecord{};
  e.state = kEffectSpawned;
  e.age = 0;
  e.kind = kind;
  e.frame = 0;
  e.phase = 0;
  e.screenFixed = 0;
  e.rotation = rot;
  e.direction = dir;
  e.x = x;
  e.y = y;
  e.speed = speed;
  e.vx = speed * CosineTable[dir];
  e.vy = speed * SineTable[dir];
  e.blend = 0;
  e.alpha = 255;
  e.scale = scale;
  e.aux = 0.0;
  e.decelerating = decelerating ? 1 : 0;
  e.decel = decelerating ? speed / kDecelDivisor : 0.0;
  e.margin = kSpawnMargin;
  return slot;
}

// Always scale 1; screenFixed stops the scroll carry only for the kinds that call
// carryUnlessFixed.
int spawnScreenEffect(int32_t kind, double x, double y, int32_t direction, double speed,
                      int32_t layer, int32_t rotation) {
  const int slot = spawnEffect(kind, x, y, direction, speed, layer, 1.0, rotation);
  if (slot >= 0) gEffects[slot].screenFixed = 1;
  return slot;
}

void drawEffect(int slot) {
  if (!validSlot(slot)) return;
  const EffectRecord& e = gEffects[slot];
  if (e.state != kEffectRunning) return;
  // Only running records with a valid kind and frames 0 to 11 are drawn, and only within their
  // margin of the screen.
  if (e.kind < 0 || e.kind >= kEffectKinds || e.frame < 0 || e.frame >= kEffectFrames) return;
  if (!onScreen(e.x, e.y, e.margin)) return;
  const RecordStyle style{e.blend, e.alpha, 255};
  beginRecordStyle(style);
  drawCentred(e.x, e.y, gImages.effect[e.kind][e.frame], e.scale, e.rotation);
  endRecordStyle(style);
}

// Each record is drawn before it is aged and stepped, so a freshly spawned effect is first drawn
// on the frame after its set-up; records whose state is not above 0 are skipped.
void updateEffectLayer(int layer) {
  if (layer < 0 || layer >= kEffectLayers) return;
  const LayerRange range = kLayerRanges[layer];
  for (int i = range.begin; i < range.end; ++i) {
    EffectRecord& e = gEffects[i];
    if (e.state <= 0 || e.kind < 0 || e.kind >= kEffectKinds) continue;
    drawEffect(i);
    // Age wraps at kFrameWrap, and the per-kind period checks use the wrapped age.
    e.age = (e.age + 1) % kFrameWrap;
    stepEffect(i);
  }
}

void drawEffectLayer(int layer) {
  if (layer < 0 || layer >= kEffectLayers) return;
  const LayerRange range = kLayerRanges[layer];
  for (int i = range.begin; i < range.end; ++i) drawEffect(i);
}

// Zeroes every byte of every record.
void resetEffects() { std::memset(static_cast<void*>(gEffects), 0, sizeof gEffects); }

// Only non-free slots are written, each led by its index, with fields in a fixed order that the
// digest depends on.
void digestEffects(Digest& d) {
  for (int i = 0; i < kEffectSlots; ++i) {
    const EffectRecord& e = gEffects[i];
    if (e.state == kEffectFree) continue;
    d.value(static_cast<int32_t>(i));
    d.value(e.state);
    d.value(e.age);
    d.value(e.kind);
    d.value(e.frame);
    d.value(e.phase);
    d.value(e.screenFixed);
    d.value(e.rotation);
    d.value(e.direction);
    d.value(e.x);
    d.value(e.y);
    d.value(e.speed);
    d.value(e.vx);
    d.value(e.vy);
    d.value(e.blend);
    d.value(e.alpha);
    d.value(e.scale);
    d.value(e.aux);
    d.value(e.decel);
    d.value(e.decelerating);
    d.value(e.margin);
  }
}

}  // namespace qx
