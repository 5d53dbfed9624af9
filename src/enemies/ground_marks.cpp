/*
 * Keeps a pool of marks drawn on the scrolling ground. spawnGroundMark fills the first free slot
 * in state 1 with a small margin. On each update a mark is drawn first and then either started
 * (state 2, with the margin and angle of its type) or moved with the scroll, culled outside the
 * field and faded on one stage. Free slots are cleared on every update, and live ones are digested
 * by index.
 */
#include "enemies/ground_marks.hpp"

#include "core/random.hpp"
#include "platform/platform.hpp"
#include "media/asset_tables.hpp"
#include "core/digest.hpp"
#include "core/game_state.hpp"
#include "world/render.hpp"
#include "world/scroll.hpp"

namespace qx {

GroundMarkPool gGroundMarks;

namespace {

constexpr double kNewMarkMargin = 16.0;
constexpr int32_t kTimerWrap = 65535;
constexpr int16_t kMarkFrames = 4;
constexpr int32_t kFramePeriod = 8;
constexpr int16_t kFadeStep = 2;
constexpr int32_t kFadeAfter = 128;
constexpr int16_t kFadeStage = 10;

// What a mark becomes on its first update, by type: its margin (cull and
// drawn size) and whether it lands at a random angle.
struct MarkStart {
  double margin;
  bool randomAngle;
};
// Indexed by mark type. Type 8 gets margin 0, and startMark also forces its angle to 0.
constexpr MarkStart kMarkStarts[kGroundMarkTypes] = {
    {32.0, true}, {64.0, true}, {96.0, true}, {128.0, false}, {192.0, false},
    {32.0, false}, {32.0, true}, {64.0, true}, {0.0, false},
};

bool animated(int32_t type) { return type == 0 || type == 1; }

void drawMark(const GroundMark& g) {
  // Marks still in state 1 are not drawn, so a new mark first appears on its second update.
  if (g.state <= 1 || g.alpha <= 0) return;
  if (!onScreen(g.x, g.y, truncInt(g.margin))) return;
  if (g.type < 0 || g.type >= kGroundMarkTypes || g.frame < 0 || g.frame >= kMarkFrames) return;
  const Handle h = gImages.groundMark[g.type][g.frame];
  if (h == 0) return;
  PlatformLayer& kit = platform();
  const bool blended = g.alpha < 255;
  // Alpha blending is set only for partly faded marks and is put back to none afterwards.
  if (blended) kit.setBlend(Blend::Alpha, g.alpha);
  drawCentred(g.x, g.y, h, 1.0, g.angle);
  if (blended) kit.setBlend(Blend::None, 255);
}

void startMark(GroundMark& g) {
  g.state = 2;
  if (g.type >= 0 && g.type < kGroundMarkTypes) {
    const MarkStart& s = kMarkStarts[g.type];
    g.margin = s.margin;
    if (s.randomAngle) g.angle = static_cast<int16_t>(nextRandom() % 1024);
    if (g.type == 8) g.angle = 0;
  }
  g.timer = 0;
  g.alpha = 255;
}

// On stage 10, once the scroll has stopped and the mark is older than 128 frames, alpha drops by 2
// per update, so a full 255 reaches 0 and frees the mark after 128 more updates. Types 0 and 1
// step through their 4 frames once every 8 timer ticks.
void moveMark(GroundMark& g) {
  g.x += gScroll.speed;
  if (g.margin >= 0.0 && outsideField(g.x, g.y, g.margin, g.margin)) g.state = 0;
  if (gGame.stage == kFadeStage && gScroll.targetSpeed == 0.0 && g.timer > kFadeAfter) {
    g.alpha = static_cast<int16_t>(g.alpha - kFadeStep < 0 ? 0 : g.alpha - kFadeStep);
    if (g.alpha == 0) g.state = 0;
  }
  if (animated(g.type) && g.timer % kFramePeriod == 0) {
    g.frame += 1;
    if (g.frame >= kMarkFrames) g.frame = 0;
  }
}

}  // namespace

// Returns null when every slot is taken.
GroundMark* spawnGroundMark(int32_t type, double x, double y) {
  for (GroundMark& g : gGroundMarks.marks) {
    if (g.state != 0) continue;
    g.x = x;
    g.y = y;
    g.state = 1;
    g.alpha = 255;
    g.timer = 0;
    g.type = type;
    g.frame = 0;
    g.angle = 0;
    g.margin = kNewMarkMargin;
    return &g;
  }
  return nullptr;
}

void updateGroundMarks() {
  for (GroundMark& g : gGroundMarks.marks) {
    if (g.state == 0) {
      g = GroundMark{};
      continue;
    }
    drawMark(g);
    if (g.state == 1)
      startMark(g);
    else if (g.state == 2)
      moveMark(g);
    // The timer wraps to 0 at 65535.
    g.timer = (g.timer + 1) % kTimerWrap;
  }
}

void drawGroundMarks() {
  for (const GroundMark& g : gGroundMarks.marks) drawMark(g);
}

void resetGroundMarks() {
  for (GroundMark& g : gGroundMarks.marks) g = GroundMark{};
}

void digestGroundMarks(Digest& d) {
  for (int i = 0; i < kGroundMarkSlots; ++i) {
    const GroundMark& g = gGroundMarks.marks[i];
    if (g.state == 0) continue;
    d.value(i);
    d.value(g.x), d.value(g.y), d.value(g.state), d.value(g.alpha), d.value(g.timer);
    d.value(g.type), d.value(g.angle), d.value(g.margin), d.value(g.frame);
  }
}

}  // namespace qx
