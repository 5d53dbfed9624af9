// How each effect kind animates, moves and ends. Every kind's first frame
// sets it up (state 1 -> 2) and then runs the rest of that frame as usual.
#include <cmath>

#include "core/angles.hpp"
#include "core/random.hpp"
#include "media/audio.hpp"
#include "core/game_state.hpp"
#include "world/effect_kinds.hpp"
#include "world/effects.hpp"
#include "world/render.hpp"
#include "world/scroll.hpp"
#include "world/shake.hpp"

namespace qx {

namespace {

// Selects which set-up and step functions stepEffect runs; kinds with kNone are never stepped.
enum Behaviour : uint8_t {
  kNone,
  kBurst,
  kRing,
  kSmoke,
  kSpark,
  kStep,
  kRay,
  kFlash,
  kTrail,
  kBolt,
  kHitFlash,
  kDust,
};

// Stored in a record's blend and passed to drawing through its record style.
enum BlendId : int16_t { kNormal = 0, kAdditive = 1, kAlphaBlend = 2 };

// Per-kind constants: period is read only by burst and step kinds, margin is copied into the
// record for on-screen culling, and blend and alpha are the starting values.
struct KindLook {
  Behaviour behaviour;
  int16_t period;  // frames per animation step
  int16_t margin;
  int16_t blend;
  int16_t alpha;
};

// Indexed by kind number, so row order must match the kinds; setUp overrides the blend of kind 3
// by slot parity.
constexpr KindLook kKinds[kEffectKinds] = {
    {kBurst, 5, 100, kAlphaBlend, 255},   // 0
    {kBurst, 5, 64, kAlphaBlend, 255},    // 1
    {kBurst, 4, 40, kAlphaBlend, 255},    // 2
    {kBurst, 4, 24, kAlphaBlend, 255},    // 3: additive in even slots
    {kRing, 4, 128, kAdditive, 255},      // 4
    {kSmoke, 4, 19, kAlphaBlend, 255},    // 5
    {kSmoke, 4, 12, kAlphaBlend, 255},    // 6
    {kSmoke, 4, 12, kAlphaBlend, 255},    // 7
    {kNone, 0, 0, kNormal, 255},          // 8
    {kSpark, 4, 60, kAdditive, 255},      // 9
    {kBurst, 6, 48, kAlphaBlend, 192},    // 10
    {kBurst, 6, 32, kAlphaBlend, 192},    // 11
    {kBurst, 6, 24, kAlphaBlend, 192},    // 12
    {kSmoke, 4, 48, kAlphaBlend, 255},    // 13
    {kSmoke, 4, 32, kAlphaBlend, 255},    // 14
    {kSmoke, 4, 24, kAlphaBlend, 255},    // 15
    {kStep, 4, 12, kNormal, 255},         // 16
    {kStep, 4, 12, kNormal, 255},         // 17
    {kNone, 0, 0, kNormal, 255},          // 18
    {kStep, 5, 32, kNormal, 255},         // 19
    {kStep, 4, 24, kNormal, 255},         // 20
    {kRay, 3, 480, kAdditive, 255},       // 21
    {kNone, 0, 0, kNormal, 255},          // 22
    {kNone, 0, 0, kNormal, 255},          // 23
    {kNone, 0, 0, kNormal, 255},          // 24
    {kFlash, 2, 32, kAdditive, 255},      // 25
    {kTrail, 4, 16, kNormal, 255},        // 26
    {kBolt, 2, 480, kAdditive, 0},        // 27
    {kHitFlash, 3, 24, kAdditive, 128},   // 28
    {kHitFlash, 3, 24, kAdditive, 128},   // 29
    {kDust, 9, 32, kNormal, 255},         // 30
    {kNone, 0, 0, kNormal, 255},          // 31
    {kNone, 0, 0, kNormal, 255},          // 32
};

// Step-style kinds free once their frame passes 5, showing frames 0 to 5.
constexpr int16_t kLastStepFrame = 5;
constexpr int16_t kBurstFrames = 12;
constexpr int16_t kSmokeFrames = 6;
// A burst eases alpha toward 160 by 16 on frame 10 and toward 64 on frame 11, and is freed on
// reaching frame 12.
constexpr int16_t kBurstLateFrame = 10;  // the burst thins out over its last two frames
constexpr int16_t kBurstLateAlpha = 160;
constexpr int16_t kBurstLastAlpha = 64;
constexpr int16_t kBurstFadeStep = 16;
constexpr int16_t kDriftBackPhase = 25;
// Smoke starts fading after age 16 at 3 alpha per frame, so from 255 it is gone about 85 frames
// later.
constexpr int32_t kSmokeFadeAge = 16;
constexpr int16_t kSmokeFadeStep = 3;
constexpr double kDriftDecay = 0.03;
// Spark alpha is (6 - frame / 2) * 48: frame 0 gives 288, capped to 255; frame 4 gives 192; frame
// 10 gives 48.
constexpr int16_t kSparkAlphaStep = 48;
// A flash with speed runs frames 6 to 11; one without runs frames 0 to 5.
constexpr int32_t kFlashLastFrameHigh = 12;
constexpr int32_t kFlashLastFrameLow = 6;
constexpr int kRingSound = 17;
constexpr int32_t kRingShakeFrames = 64;
constexpr int16_t kRingRayAlpha = 216;
constexpr int16_t kRingFadeStep = 5;
constexpr double kRingMarginPerScale = 128.0;
constexpr double kOrbitRadius = 440.0;
constexpr double kRayMarginPerScale = 480.0;
constexpr double kOrbitTurn = 4.0;
// Bolt alpha rises by 32 per frame before age 16, holds, then drops by 16 per frame from age 24.
constexpr int32_t kBoltRiseUntil = 16;
constexpr int32_t kBoltFallFrom = 24;
constexpr int16_t kBoltRise = 32;
constexpr int16_t kBoltFall = 16;
constexpr int16_t kBoltFrames = 4;
constexpr int16_t kDustMargin = 32;
// The one stage whose big rings and rays stay put while the map scrolls.
constexpr int16_t kUncarriedStage = 6;

// The map scroll of this frame; effects lying on the map move with it.
double scrollSpeed() { return gScroll.speed; }

// Only the state changes; the rest of this frame's step still runs, and other fields stay until
// spawnEffect overwrites them.
void freeSlot(EffectRecord& e) { e.state = kEffectFree; }

// Truncates, narrows to 16 bits, then normalises the angle.
int16_t wrapAngle(double a) { return normaliseAngle(static_cast<int16_t>(truncInt(a))); }

// Copies the kind's look into the record and restarts the frame; the kind-specific set-up that
// follows may change the frame again.
void setUp(EffectRecord& e, int slot) {
  const KindLook& look = kKinds[e.kind];
  e.state = kEffectRunning;
  e.margin = look.margin;
  e.blend = look.blend;
  e.alpha = look.alpha;
  e.frame = 0;
  // Kind 3 alternates additive and alpha blending by slot index.
  if (e.kind == 3) e.blend = slot % 2 == 0 ? kAdditive : kAlphaBlend;
}

void carryUnlessFixed(EffectRecord& e) {
  if (!e.screenFixed) e.x += scrollSpeed();
}

// Velocity along the heading at the current speed, then the speed drifts to 0.
void driftAndDecay(EffectRecord& e) {
  // Position moves by the previous frame's velocity before the velocity is recomputed from the
  // current speed, then approachF brings the speed toward 0 by kDriftDecay.
  e.x += e.vx;
  e.y += e.vy;
  e.vx = e.speed * CosineTable[normaliseAngle(e.direction)];
  e.vy = e.speed * SineTable[normaliseAngle(e.direction)];
  e.speed = approachF(e.speed, kDriftDecay, 0.0);
}

// Age is incremented before each step, so period 5 advances the frame at ages 5, 10 and so on, and
// the burst is freed at age 60.
void stepBurst(EffectRecord& e, int16_t period) {
  if (e.age % period == 0) e.frame += 1;
  if (e.frame == kBurstLateFrame) e.alpha = approachShort(e.alpha, kBurstFadeStep, kBurstLateAlpha);
  if (e.frame == kBurstLateFrame + 1) e.alpha = approachShort(e.alpha, kBurstFadeStep, kBurstLastAlpha);
  if (e.frame >= kBurstFrames) freeSlot(e);
  e.x += e.vx;
  e.y += e.vy;
  // A decelerating burst loses decel (speed / 32 at spawn) per frame, reaching 0 in 32 frames;
  // decel then halves, and from phase 25 the speed goes negative, so the velocity points back
  // along the heading.
  if (e.decelerating) {
    e.vx = e.speed * CosineTable[normaliseAngle(e.direction)];
    e.vy = e.speed * SineTable[normaliseAngle(e.direction)];
    if (e.phase == 0) {
      e.speed -= e.decel;
      if (e.speed <= 0.0) {
        e.speed = 0.0;
        e.phase = 1;
        e.decel *= 0.5;
      }
    } else {
      // A short rest, then the puff drifts slowly back.
      e.phase += 1;
      if (e.phase >= kDriftBackPhase) e.speed -= e.decel;
    }
  }
  carryUnlessFixed(e);
}

// Smoke frames loop 0 to 5 every 4 frames; only the fade ends it.
void stepSmoke(EffectRecord& e) {
  if (e.age % 4 == 0) {
    e.frame += 1;
    if (e.frame >= kSmokeFrames) e.frame = 0;
  }
  if (e.age > kSmokeFadeAge) {
    e.alpha -= kSmokeFadeStep;
    if (e.alpha <= 0) freeSlot(e);
  }
  driftAndDecay(e);
  carryUnlessFixed(e);
}

// Step kinds always ride the scroll, screen-fixed or not.
void stepStep(EffectRecord& e, int16_t period) {
  if (e.age % period == 0) e.frame += 1;
  if (e.frame > kLastStepFrame) freeSlot(e);
  e.y += e.vy;
  e.x += e.vx + scrollSpeed();
}

// Frames then advance by 2, so a mirrored spark stays on odd frames.
void setUpSpark(EffectRecord& e) {
  e.rotation = e.direction;
  // The sheet's second column holds the mirrored spark.
  e.frame = e.direction > 256 && e.direction < 768 ? 1 : 0;
}

void stepSpark(EffectRecord& e) {
  if (e.age % 4 == 0) e.frame += 2;
  const int32_t alpha = (6 - e.frame / 2) * kSparkAlphaStep;
  e.alpha = static_cast<int16_t>(alpha > 255 ? 255 : alpha);
  // Freed once alpha reaches 0 or the frame passes 11.
  if (e.alpha <= 0 || e.frame > 11) freeSlot(e);
  driftAndDecay(e);
  e.x += scrollSpeed();
}

void setUpFlash(EffectRecord& e) {
  // Speed only selects the frame range; velocity is zeroed, so a flash never moves.
  e.frame = e.speed > 0.0 ? kSmokeFrames : 0;
  e.vx = 0.0;
  e.vy = 0.0;
}

void stepFlash(EffectRecord& e) {
  if (e.age % 2 == 0) e.frame += 1;
  const int32_t last = e.speed > 0.0 ? kFlashLastFrameHigh : kFlashLastFrameLow;
  if (e.frame >= last) freeSlot(e);
}

// The velocity was already computed from the direction at spawn, before it is cleared here.
void setUpTrail(EffectRecord& e) {
  // The spawner's direction says whether the trail rides the map (1).
  e.phase = e.direction;
  e.direction = 0;
}

void stepTrail(EffectRecord& e) {
  if (e.age % 4 == 0) e.frame += 1;
  if (e.frame > kLastStepFrame) freeSlot(e);
  if (e.phase == 1) {
    e.y += e.vy;
    e.x += e.vx + scrollSpeed();
  } else {
    e.x += e.vx;
    e.y += e.vy;
  }
}

// Centre in (vx, vy), turn rate in aux.
void setUpOrbit(EffectRecord& e) {
  e.vx = e.x;
  e.vy = e.y;
  e.aux = nextRandom() % 2 == 1 ? kOrbitTurn : -kOrbitTurn;
}

// Scale 10 starts the ring at 1, grows it by a rate rising 0.025 per frame until it reaches 20,
// and starts fading it past 12; set-up also plays the ring sound and starts a 64-frame shake.
void setUpRing(EffectRecord& e) {
  const double s = e.scale;
  e.scale = s / 10;
  e.aux = 2 * s;       // growth limit
  e.decel = 1.2 * s;   // fade threshold
  e.vx = s / 10 / 40;  // growth acceleration
  e.vy = 0.0;          // growth rate
  requestSound(kRingSound);
  startShake(kRingShakeFrames);
}

void stepRing(EffectRecord& e) {
  e.margin = static_cast<int16_t>(truncInt(e.scale * kRingMarginPerScale));
  if (e.scale < e.aux) {
    e.vy += e.vx;
  } else {
    // Past the growth limit the rate eases back toward 0 by the size of the acceleration.
    e.vy = approachF(e.vy, std::fabs(e.vx), 0.0);
  }
  e.scale += e.vy;
  if (e.scale > e.decel) {
    e.alpha -= kRingFadeStep;
    if (e.alpha <= 0) {
      e.alpha = 0;
      freeSlot(e);
    }
  }
  // While alpha is still above 216, every fourth frame spawns a kind-21 ray at the ring's centre
  // in the mid layer with a random direction and rotation; the ray's set-up makes that point its
  // orbit centre.
  if (e.age % 4 == 0 && e.alpha > kRingRayAlpha) {
    const int32_t r = nextRandom() % 1024;
    spawnEffect(21, e.x, e.y, r, 0.0, kEffectLayerMid, 1.0, r);
  }
  if (gGame.stage != kUncarriedStage) e.x += scrollSpeed();
}

void setUpRay(EffectRecord& e) {
  // Scale 1 or 2, and half the turn rate on a random half of rays.
  e.scale = 1 + nextRandom() % 2;
  setUpOrbit(e);
  if (nextRandom() % 2 == 0) e.aux /= 2;
}

void stepRay(EffectRecord& e) {
  e.margin = static_cast<int16_t>(truncInt(e.scale * kRayMarginPerScale));
  // The ray sits on a circle of radius 440 times its scale around the centre in (vx, vy), at angle
  // rotation, which advances by aux each frame.
  const double r = kOrbitRadius * e.scale;
  e.x = polarX(e.vx, r, 0.0, e.rotation);
  e.y = polarY(e.vy, r, 0.0, e.rotation);
  e.rotation = wrapAngle(e.rotation + e.aux);
  if (e.age % 3 == 0) e.frame += 1;
  if (e.frame > kLastStepFrame) freeSlot(e);
  // x is recomputed from the fixed centre on every step, so this carry shifts only the position
  // drawn on the next frame.
  if (gGame.stage != kUncarriedStage) e.x += scrollSpeed();
}

void stepBolt(EffectRecord& e) {
  // A bolt orbits at a fixed 440 radius; its kind starts it at alpha 0, so it fades in.
  e.x = polarX(e.vx, kOrbitRadius, 0.0, e.rotation);
  e.y = polarY(e.vy, kOrbitRadius, 0.0, e.rotation);
  e.rotation = wrapAngle(e.rotation + e.aux);
  if (e.age % 2 == 0) {
    e.frame += 1;
    if (e.frame >= kBoltFrames) e.frame = 0;
  }
  if (e.age < kBoltRiseUntil) e.alpha = approachShort(e.alpha, kBoltRise, 255);
  if (e.age >= kBoltFallFrom) {
    e.alpha -= kBoltFall;
    if (e.alpha <= 0) {
      e.alpha = 0;
      freeSlot(e);
    }
  }
}

void stepHitFlash(EffectRecord& e) {
  if (e.age % 3 == 0) e.frame += 1;
  if (e.frame > kLastStepFrame) freeSlot(e);
}

bool dustStage() { return gGame.stage == 2 || gGame.stage == 3; }

// Dust is also freed on leaving the screen by more than 32 pixels.
void stepDust(EffectRecord& e) {
  if (e.age % 9 == 0) e.frame += 1;
  if (e.frame > kLastStepFrame) freeSlot(e);
  if (!onScreen(e.x, e.y, kDustMargin)) freeSlot(e);
  e.x += scrollSpeed();
}

}  // namespace

// Ignores bad slots and kinds; a spawned record is set up and then stepped in the same call.
void stepEffect(int slot) {
  if (slot < 0 || slot >= kEffectSlots) return;
  EffectRecord& e = gEffects[slot];
  if (e.kind < 0 || e.kind >= kEffectKinds) return;
  const KindLook& look = kKinds[e.kind];
  // Kinds without behaviour keep their slot, never drawn, until the pool is
  // reset; so does dust outside the stages that have it.
  if (look.behaviour == kNone) return;
  if (look.behaviour == kDust && !dustStage()) return;

  if (e.state == kEffectSpawned) {
    setUp(e, slot);
    switch (look.behaviour) {
      case kSpark: setUpSpark(e); break;
      case kFlash: setUpFlash(e); break;
      case kTrail: setUpTrail(e); break;
      case kRing: setUpRing(e); break;
      case kRay: setUpRay(e); break;
      case kBolt: setUpOrbit(e); break;
      default: break;
    }
  }

  switch (look.behaviour) {
    case kBurst: stepBurst(e, look.period); break;
    case kRing: stepRing(e); break;
    case kSmoke: stepSmoke(e); break;
    case kSpark: stepSpark(e); break;
    case kStep: stepStep(e, look.period); break;
    case kRay: stepRay(e); break;
    case kFlash: stepFlash(e); break;
    case kTrail: stepTrail(e); break;
    case kBolt: stepBolt(e); break;
    case kHitFlash: stepHitFlash(e); break;
    case kDust: stepDust(e); break;
    case kNone: break;
  }
}

}  // namespace qx
