// Ready-made explosions: rings of decelerating puffs, a centre flash,
// optional fragments and flying debris, then the sound. The order and number
// of random draws here is part of every replay: each spawn draws its numbers
// even when its layer is full.
#include "core/angles.hpp"
#include "combat/bullets.hpp"
#include "core/random.hpp"
#include "media/audio.hpp"
#include "world/effects.hpp"

namespace qx {

namespace {

// One ring of puffs: count x kind (decelerating) in a layer. Per puff the
// draws are radius, direction, speed, rotation.
struct PuffRing {
  // Each puff takes four draws, so changing a count shifts every later random number.
  int count;
  // This is added to kDeceleratingKind, so kind 1 reaches spawnEffect as 101.
  int32_t kind;
  int32_t speedSpan, speedBase;  // speed = (draw mod span + base) / divisor x factor
  // With span 40, base 80 and divisor 10, speeds are 8.0 to 11.9. Divisor 20 halves that to 4.0 to
  // 5.95.
  double speedDivisor;
  int32_t radiusSpan;  // first ring: draw mod span; the second halves it
  // For example, kTinyRing1 gives 10 minus 0..2, that is 8 to 10. Halved, that becomes 4 to 5.
  int32_t radiusFrom;  // > 0: radius = radiusFrom - draw mod span
};

// Each fragment draws kind, rotation, direction, x offset, y offset and speed, in that order.
struct FragmentSet {
  int count;
  int32_t kindBase, kindSpan;
  int32_t speedSpan, speedBase;
  double speedDivisor;
  // For example, span 121 gives offsets from -60 to 60.
  int32_t xSpan, ySpan;  // offsets draw mod span - span / 2
};

// Halving truncates after the draw, so 15 becomes 7. The draw count is the same in both modes.
enum class RingRadius { Drawn, Halved };

constexpr double kPuffScale = 1.0;
constexpr int32_t kDebrisKind = 15;
// Blast puffs move at a quarter speed: (80..119) / 10 times 0.25 gives 2.0 to 2.975.
constexpr double kBlastSpeedFactor = 0.25;

// Each call uses up exactly one value from the shared generator. n must not be zero.
int32_t draw(int32_t n) { return nextRandom() % n; }

int32_t drawRadius(const PuffRing& ring, RingRadius mode) {
  // Exactly one draw on either path.
  int32_t r = ring.radiusFrom > 0 ? ring.radiusFrom - draw(ring.radiusSpan) : draw(ring.radiusSpan);
  if (mode == RingRadius::Halved) r /= 2;
  return r;
}

void spawnPuffs(const PuffRing& ring, RingRadius mode, double factor, double x, double y,
                int32_t layer) {
  for (int i = 0; i < ring.count; ++i) {
    const int32_t r = drawRadius(ring, mode);
    // The same direction both places the puff and moves it, so every puff flies outward from the
    // centre.
    const int32_t d = draw(1024);
    const double speed = (draw(ring.speedSpan) + ring.speedBase) / ring.speedDivisor * factor;
    const int32_t rot = draw(1024);
    // The slot spawnEffect returns is ignored. A full layer drops the puff but the four draws have
    // already happened.
    spawnEffect(kDeceleratingKind + ring.kind, x + r * CosineTable[d], y + r * SineTable[d], d,
                speed, layer, kPuffScale, rot);
  }
}

// The second ring has the first ring's formulas at half speed and half radius.
void spawnRings(const PuffRing& first, const PuffRing& second, double factor, double x, double y,
                int32_t layer) {
  // The first ring's draws all come before the second ring's.
  spawnPuffs(first, RingRadius::Drawn, factor, x, y, layer);
  spawnPuffs(second, RingRadius::Halved, factor, x, y, layer);
}

void spawnCentre(int32_t kind, double x, double y, int32_t layer, bool randomRotation) {
  // Without random rotation the centre makes no draw at all.
  const int32_t rot = randomRotation ? draw(1024) : 0;
  spawnEffect(kind, x, y, 0, 0.0, layer, kPuffScale, rot);
}

void spawnFragments(const FragmentSet& f, double x, double y, int32_t layer) {
  for (int i = 0; i < f.count; ++i) {
    // For example, base 5 and span 3 give kinds 5 to 7, sent as 105 to 107.
    const int32_t kind = f.kindBase + draw(f.kindSpan);
    const int32_t rot = draw(1024);
    const int32_t dir = draw(1024);
    const int32_t ox = draw(f.xSpan) - f.xSpan / 2;
    const int32_t oy = draw(f.ySpan) - f.ySpan / 2;
    const double speed = (draw(f.speedSpan) + f.speedBase) / f.speedDivisor;
    spawnEffect(kDeceleratingKind + kind, x + ox, y + oy, dir, speed, layer, kPuffScale, rot);
  }
}

// Debris is an enemy-bullet object that trails smoke into the layer it is
// told through its margin; a negative margin also skips the on-screen test.
void spawnDebris(double x, double y, int32_t layer, double speed, int32_t direction) {
  // Layer 2 becomes margin -3. Layer 0 and any negative layer both become -1.
  const int16_t margin = static_cast<int16_t>(-1 - (layer < 0 ? 0 : layer));
  spawnBullet(kDebrisKind, margin, x, y, speed, direction);
}

// --- the recipes' numbers -------------------------------------------------------
constexpr PuffRing kLargeRing1{6, 1, 40, 80, 10.0, 16, 0};
constexpr PuffRing kLargeRing2{4, 1, 40, 80, 20.0, 16, 0};
// Fragment speeds are (0..31 + 64) / 12, that is 5.33 to 7.92. Offsets are -60..60 across and
// -20..20 down.
constexpr FragmentSet kLargeFragments{10, 5, 3, 32, 64, 12.0, 121, 41};

constexpr PuffRing kMediumRing1{6, 2, 30, 60, 10.0, 12, 0};
constexpr PuffRing kMediumRing2{3, 1, 30, 60, 20.0, 12, 0};
constexpr FragmentSet kMediumFragments{8, 5, 3, 24, 48, 12.0, 81, 41};

constexpr PuffRing kSmokyRing1{6, 2, 24, 48, 10.0, 14, 0};
constexpr PuffRing kSmokyRing2{3, 2, 24, 48, 20.0, 14, 0};
constexpr FragmentSet kSmokyFragments{8, 6, 2, 18, 36, 24.0, 41, 41};

constexpr PuffRing kSmallRing1{3, 3, 18, 36, 10.0, 8, 0};
constexpr PuffRing kSmallRing2{2, 2, 18, 36, 20.0, 8, 0};
constexpr FragmentSet kSmallFragments{6, 6, 2, 18, 36, 12.0, 41, 41};

// Only the tiny rings use radiusFrom.
constexpr PuffRing kTinyRing1{3, 3, 16, 32, 10.0, 3, 10};
constexpr PuffRing kTinyRing2{2, 3, 16, 32, 20.0, 3, 10};

constexpr PuffRing kShipRing1{6, 3, 24, 48, 10.0, 14, 0};
constexpr PuffRing kShipRing2{3, 2, 24, 48, 20.0, 14, 0};
constexpr FragmentSet kShipFragments{8, 6, 2, 18, 36, 24.0, 41, 41};

// Both large-blast rings use kind 11, while the medium blast's first ring uses 12.
constexpr PuffRing kBlastLargeRing1{4, 11, 40, 80, 10.0, 12, 0};
constexpr PuffRing kBlastLargeRing2{3, 11, 40, 80, 20.0, 12, 0};
constexpr PuffRing kBlastMediumRing1{3, 12, 30, 60, 10.0, 8, 0};
constexpr PuffRing kBlastMediumRing2{2, 11, 30, 60, 20.0, 8, 0};

constexpr int kSoundLarge = 14;
constexpr int kSoundMedium = 15;
constexpr int kSoundSmall = 16;
constexpr int kSoundBlastLarge = 33;
constexpr int kSoundBlastMedium = 34;
constexpr int kSoundBlastSmall = 35;

constexpr int32_t kShipLayer = kEffectLayerTop;

}  // namespace

// Draws: 40 for the puffs, none for the centre, 60 with fragments, and 5 with debris.
void spawnExplosionLarge(double x, double y, int32_t layer, bool withFragments, bool withDebris) {
  spawnRings(kLargeRing1, kLargeRing2, 1.0, x, y, layer);
  spawnCentre(0, x, y, layer, false);
  if (withFragments) spawnFragments(kLargeFragments, x, y, layer);
  if (withDebris) {
    // Thrown backward when the explosion lies under everything else.
    const double speed = layer <= 0 ? -9.8 : 9.8;
    // Five directions about 204 apart. For i = 0 the range is -153 to -51.
    for (int i = 0; i < 5; ++i) spawnDebris(x, y, layer, speed, i * 204 - draw(103) - 51);
  }
  requestSound(kSoundLarge);
}

void spawnExplosionMedium(double x, double y, int32_t layer, bool withFragments, bool withDebris) {
  spawnRings(kMediumRing1, kMediumRing2, 1.0, x, y, layer);
  // The centre always goes to the mid layer, whatever the puffs' layer.
  spawnCentre(1, x, y, kEffectLayerMid, true);
  if (withFragments) spawnFragments(kMediumFragments, x, y, layer);
  if (withDebris) {
    constexpr double kSpeed = 9.2;
    // The four ranges are -192..-64, 64..192, 448..576 and 704..832.
    spawnDebris(x, y, layer, kSpeed, -draw(129) - 64);
    spawnDebris(x, y, layer, kSpeed, 192 - draw(129));
    spawnDebris(x, y, layer, kSpeed, draw(129) + 448);
    spawnDebris(x, y, layer, kSpeed, draw(129) + 704);
  }
  requestSound(kSoundMedium);
}

void spawnExplosionSmoky(double x, double y, int32_t layer, bool withDebris) {
  spawnRings(kSmokyRing1, kSmokyRing2, 1.0, x, y, layer);
  spawnCentre(2, x, y, kEffectLayerMid, true);
  // Fragments always spawn here; this recipe has no switch for them.
  spawnFragments(kSmokyFragments, x, y, layer);
  if (withDebris) {
    constexpr double kSpeed = 8.6;
    // The ranges are 86..256, 597..767 and -85..85.
    spawnDebris(x, y, layer, kSpeed, 256 - draw(171));
    spawnDebris(x, y, layer, kSpeed, draw(171) + 597);
    spawnDebris(x, y, layer, kSpeed, draw(171) - 85);
  }
  requestSound(kSoundSmall);
}

void spawnExplosionSmall(double x, double y, int32_t layer, bool withFragments, bool withDebris) {
  spawnRings(kSmallRing1, kSmallRing2, 1.0, x, y, layer);
  spawnCentre(2, x, y, kEffectLayerMid, true);
  if (withFragments) spawnFragments(kSmallFragments, x, y, layer);
  if (withDebris) {
    constexpr double kSpeed = 8.0;
    // The ranges are -384..-128 and 384..640.
    spawnDebris(x, y, layer, kSpeed, -draw(257) - 128);
    spawnDebris(x, y, layer, kSpeed, draw(257) + 384);
  }
  requestSound(kSoundSmall);
}

// No fragments or debris: 20 puff draws and 1 centre draw.
void spawnExplosionTiny(double x, double y, int32_t layer) {
  spawnRings(kTinyRing1, kTinyRing2, 1.0, x, y, layer);
  spawnCentre(3, x, y, layer, true);
  requestSound(kSoundSmall);
}

// Unlike the other recipes, this one requests no sound.
void spawnShipExplosion(double x, double y) {
  spawnRings(kShipRing1, kShipRing2, 1.0, x, y, kShipLayer);
  spawnCentre(1, x, y, kEffectLayerMid, true);
  spawnFragments(kShipFragments, x, y, kShipLayer);
  constexpr double kSpeed = 6.4;
  constexpr int32_t kOffsets[5] = {-51, 153, 357, 561, 765};
  constexpr int32_t kSigns[5] = {-1, -1, 1, 1, 1};
  for (int i = 0; i < 5; ++i) {
    const int32_t k = draw(103);
    // For i = 0 the range is -153..-51, and for i = 4 it is 765..867.
    spawnDebris(x, y, kShipLayer, kSpeed, kOffsets[i] + kSigns[i] * k);
  }
}

void spawnBlastLarge(double x, double y) {
  // Blast puffs always go to the low layer.
  spawnRings(kBlastLargeRing1, kBlastLargeRing2, kBlastSpeedFactor, x, y, kEffectLayerLow);
  spawnCentre(10, x, y, kEffectLayerMid, false);
  requestSound(kSoundBlastLarge);
}

void spawnBlastMedium(double x, double y) {
  spawnRings(kBlastMediumRing1, kBlastMediumRing2, kBlastSpeedFactor, x, y, kEffectLayerLow);
  spawnCentre(11, x, y, kEffectLayerLow, true);
  requestSound(kSoundBlastMedium);
}

// Only a centre, making one draw.
void spawnBlastSmall(double x, double y) {
  spawnCentre(12, x, y, kEffectLayerMid, true);
  requestSound(kSoundBlastSmall);
}

}  // namespace qx
