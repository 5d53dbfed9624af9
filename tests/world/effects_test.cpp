/*
 * Exercises the effect pool, the explosion recipes, per-kind effect behaviour, debris bullets and
 * the state digest, using a headless platform that can record draw calls. Each test starts from
 * SetUp, which resets every global it touches and seeds the generator with kSeed. drawsFrom and
 * drawsSince let a test tie a record field to one particular generator draw and count how many
 * draws a call used. Effect layers are fixed index ranges of gEffects starting at 0, 193, 386 and
 * 579, and the slot numbers in the assertions depend on that layout. Most expectations also depend
 * on the exact order in which a recipe consumes random numbers.
 */
#include "world/effects.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/angles.hpp"
#include "combat/bullets.hpp"
#include "core/random.hpp"
#include "persist/options.hpp"
#include "platform/headless/headless_platform.hpp"
#include "media/asset_tables.hpp"
#include "media/audio.hpp"
#include "core/digest.hpp"
#include "core/game_state.hpp"
#include "world/scroll.hpp"

namespace qx {
namespace {

// Tests that reseed with this value line up with the draw indices they expect from
// drawsFrom(kSeed, ...).
constexpr uint32_t kSeed = 12345;

// The generator's values from a seed, so a test can say which draw went where.
std::vector<int32_t> drawsFrom(uint32_t seed, int count) {
  // The state is saved and restored at the end, so collecting draws leaves the sequence the test
  // is about to use untouched.
  const uint32_t saved = gRandomState;
  seedRandom(seed);
  std::vector<int32_t> out;
  for (int i = 0; i < count; ++i) out.push_back(nextRandom());
  gRandomState = saved;
  return out;
}

// Walks the recurrence s * 214013 + 2531011 forward from seed until it meets gRandomState, giving
// the number of draws made since seeding. It returns 0 when nothing was drawn and -1 when no match
// is found within 100000 steps.
int drawsSince(uint32_t seed) {
  uint32_t s = seed;
  for (int n = 0; n < 100000; ++n) {
    if (s == gRandomState) return n;
    // Unsigned arithmetic wraps modulo 2^32, so the walk stays well defined past overflow.
    s = s * 214013u + 2531011u;
  }
  return -1;
}

class EffectsTest : public ::testing::Test {
 protected:
  // Every global is rebuilt here, so results do not depend on the order in which tests run.
  void SetUp() override {
    // spawnEffect reads CosineTable and SineTable to set velocity, so the tables must exist before
    // any spawn.
    buildTrigTables();
    // Drawing goes to kit, which keeps a list of calls once recordDraws is set.
    setPlatform(&kit);
    gGame = GameState{};
    // Stage 1 matters because kind 30 dust only comes alive on stage 2, as the idle-kinds test
    // shows.
    gGame.stage = 1;
    gScroll = Scroll{};
    // With zero scroll speed, carried effects do not drift unless a test sets a speed.
    gScroll.speed = 0.0;
    gAudio = AudioState{};
    gOptions = Options{};
    gImages = ImageTables{};
    resetEffects();
    resetBullets();
    // Seeding comes last so that no reset step can consume draws before the test begins.
    seedRandom(kSeed);
  }

  // Kind 8 never leaves its slot (see the idle-kinds test). Asserting each returned index proves
  // the layer fills in ascending order with no gaps.
  void fillLayer(int layer) {
    for (int i = effectLayerBegin(layer); i < effectLayerEnd(layer); ++i)
      ASSERT_EQ(spawnEffect(8, 0, 0, 0, 0, layer, 1, 0), i);
  }

  // Counts slots in the layer whose state is non-zero and whose kind matches. Free slots have
  // state 0.
  int liveIn(int layer, int kind) const {
    int n = 0;
    for (int i = effectLayerBegin(layer); i < effectLayerEnd(layer); ++i)
      if (gEffects[i].state != 0 && gEffects[i].kind == kind) ++n;
    return n;
  }

  HeadlessPlatform kit;
};

// --- spawning -----------------------------------------------------------------

TEST_F(EffectsTest, SpawnTakesTheLowestFreeSlotOfItsLayer) {
  // A negative layer lands in layer 0, at slot 1 because slot 0 is already taken. Layer 4 and
  // above are refused with -1.
  struct Case {
    int32_t layer;
    int expected;
  };
  for (const Case c : {Case{0, 0}, Case{-7, 1}, Case{1, 193}, Case{2, 386}, Case{3, 579}, Case{4, -1},
                       Case{99, -1}}) {
    EXPECT_EQ(spawnEffect(0, 0, 0, 0, 0, c.layer, 1, 0), c.expected) << "layer " << c.layer;
  }
  // Freeing slot 0 makes it the lowest free slot again, so the next spawn reuses it rather than
  // taking slot 2.
  gEffects[0].state = 0;
  EXPECT_EQ(spawnEffect(0, 0, 0, 0, 0, 0, 1, 0), 0);
}

// Both spawn entry points refuse a full layer, while layers 0 and 2 still hand out their first
// slots.
TEST_F(EffectsTest, AFullLayerRefusesWhileOthersHaveRoom) {
  fillLayer(3);
  EXPECT_EQ(spawnEffect(1, 0, 0, 0, 0, 3, 1, 0), -1);
  EXPECT_EQ(spawnScreenEffect(1, 0, 0, 0, 0, 3, 0), -1);
  EXPECT_EQ(spawnEffect(1, 0, 0, 0, 0, 0, 1, 0), 0);
  EXPECT_EQ(spawnEffect(1, 0, 0, 0, 0, 2, 1, 0), 386);
  // A full low layer does not spill into the next one.
  fillLayer(1);
  EXPECT_EQ(spawnEffect(1, 0, 0, 0, 0, 1, 1, 0), -1);
}

// Both direction and rotation are reduced modulo 1024. For example, 1500 gives 476, -3000 gives
// -3000 + 3 * 1024 = 72, and 32767 = 31 * 1024 + 1023 gives 1023.
TEST_F(EffectsTest, AnglesAreReducedIntoOneTurn) {
  struct Case {
    int32_t in;
    int16_t out;
  };
  for (const Case c : {Case{-1, 1023}, Case{1024, 0}, Case{-1024, 0}, Case{1500, 476}, Case{-3000, 72},
                       Case{65535, 1023}, Case{32767, 1023}}) {
    resetEffects();
    const int slot = spawnEffect(0, 0, 0, c.in, 2.0, 0, 1, c.in);
    ASSERT_EQ(slot, 0);
    EXPECT_EQ(gEffects[slot].direction, c.out) << c.in;
    EXPECT_EQ(gEffects[slot].rotation, c.out) << c.in;
    // Velocity is the speed times the table entry at the reduced angle, not at the raw input.
    EXPECT_EQ(gEffects[slot].vx, 2.0 * CosineTable[c.out]);
    EXPECT_EQ(gEffects[slot].vy, 2.0 * SineTable[c.out]);
  }
}

// Kind 103 is stored as kind 3 with the decelerating flag set and decel equal to speed / 32, here
// 3.2 / 32. The plain record shows the defaults: margin 60, alpha 255, blend 0 and screenFixed 0.
TEST_F(EffectsTest, NewRecordFieldsAndTheDeceleratingVariant) {
  const int plain = spawnEffect(3, 10, 20, 256, 3.2, 0, 1.5, 7);
  const int slow = spawnEffect(103, 10, 20, 256, 3.2, 0, 1.5, 7);
  const EffectRecord& p = gEffects[plain];
  const EffectRecord& s = gEffects[slow];
  EXPECT_EQ(p.state, 1);
  EXPECT_EQ(p.kind, 3);
  EXPECT_EQ(s.kind, 3);
  EXPECT_EQ(p.decelerating, 0);
  EXPECT_EQ(p.decel, 0.0);
  EXPECT_EQ(s.decelerating, 1);
  EXPECT_EQ(s.decel, 3.2 / 32);
  EXPECT_EQ(p.margin, 60);
  EXPECT_EQ(p.alpha, 255);
  EXPECT_EQ(p.blend, 0);
  EXPECT_EQ(p.scale, 1.5);
  EXPECT_EQ(p.screenFixed, 0);

  // spawnScreenEffect takes no scale argument, so its record always has scale 1.0 and screenFixed
  // 1.
  const int fixed = spawnScreenEffect(5, 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(gEffects[fixed].screenFixed, 1);
  EXPECT_EQ(gEffects[fixed].scale, 1.0);
}

// --- recipes ----------------------------------------------------------------------

struct RecipeCase {
  const char* name;
  std::function<void()> run;
  int draws;
};

// The counts add up by flag. Large takes 40 draws, fragments add 60 (ten fragments of six draws
// each) and debris adds 5 (one heading per bullet), so large+both is 105. Medium adds 48 and 4,
// and small adds 36 and 2.
std::vector<RecipeCase> recipeCases() {
  return {
      {"large", [] { spawnExplosionLarge(0, 0, 1, false, false); }, 40},
      {"large+fragments", [] { spawnExplosionLarge(0, 0, 1, true, false); }, 100},
      {"large+debris", [] { spawnExplosionLarge(0, 0, 0, false, true); }, 45},
      {"large+both", [] { spawnExplosionLarge(0, 0, 2, true, true); }, 105},
      {"medium", [] { spawnExplosionMedium(0, 0, 1, false, false); }, 37},
      {"medium+fragments", [] { spawnExplosionMedium(0, 0, 1, true, false); }, 85},
      {"medium+debris", [] { spawnExplosionMedium(0, 0, 1, false, true); }, 41},
      {"medium+both", [] { spawnExplosionMedium(0, 0, 1, true, true); }, 89},
      {"smoky", [] { spawnExplosionSmoky(0, 0, 1, false); }, 85},
      {"smoky+debris", [] { spawnExplosionSmoky(0, 0, 1, true); }, 88},
      {"small", [] { spawnExplosionSmall(0, 0, 1, false, false); }, 21},
      {"small+fragments", [] { spawnExplosionSmall(0, 0, 1, true, false); }, 57},
      {"small+debris", [] { spawnExplosionSmall(0, 0, 1, false, true); }, 23},
      {"small+both", [] { spawnExplosionSmall(0, 0, 1, true, true); }, 59},
      {"tiny", [] { spawnExplosionTiny(0, 0, 1); }, 21},
      {"ship", [] { spawnShipExplosion(0, 0); }, 90},
      {"blast large", [] { spawnBlastLarge(0, 0); }, 28},
      {"blast medium", [] { spawnBlastMedium(0, 0); }, 21},
      {"blast small", [] { spawnBlastSmall(0, 0); }, 1},
  };
}

// Reseeding before each case means drawsSince counts only that recipe's draws.
TEST_F(EffectsTest, EachRecipeDrawsItsExactNumberOfRandomNumbers) {
  for (const RecipeCase& c : recipeCases()) {
    resetEffects();
    resetBullets();
    seedRandom(kSeed);
    c.run();
    EXPECT_EQ(drawsSince(kSeed), c.draws) << c.name;
  }
}

// Every effect layer and every bullet slot is filled first. The counts must still match, so a
// refused spawn consumes the same draws as a successful one.
TEST_F(EffectsTest, RecipesDrawTheSameWhenEveryPoolIsFull) {
  for (const RecipeCase& c : recipeCases()) {
    resetEffects();
    resetBullets();
    for (int layer = 0; layer < kEffectLayers; ++layer) fillLayer(layer);
    for (int i = 0; i < kBulletSlots; ++i) ASSERT_NE(spawnBullet(0, -1, 0, 0, 1, 0), nullptr);
    seedRandom(kSeed);
    c.run();
    EXPECT_EQ(drawsSince(kSeed), c.draws) << c.name;
  }
}

// The 105 draws match large+both. In the first ring, each of the six puffs from slot 193 takes
// four draws: radius (d % 16), direction, speed and rotation.
TEST_F(EffectsTest, LargePuffsTakeRadiusDirectionSpeedRotationInThatOrder) {
  const std::vector<int32_t> d = drawsFrom(kSeed, 105);
  spawnExplosionLarge(100, 50, 1, true, true);

  // First ring, first puff.
  const EffectRecord& p0 = gEffects[193];
  const int r0 = d[0] % 16;
  const int16_t dir0 = static_cast<int16_t>(d[1] % 1024);
  EXPECT_EQ(p0.kind, 1);
  EXPECT_EQ(p0.decelerating, 1);
  EXPECT_EQ(p0.direction, dir0);
  EXPECT_EQ(p0.x, 100 + r0 * CosineTable[dir0]);
  EXPECT_EQ(p0.y, 50 + r0 * SineTable[dir0]);
  // The first ring's speed is 80 to 119, divided by 10.
  EXPECT_EQ(p0.speed, (d[2] % 40 + 80) / 10.0);
  EXPECT_EQ(p0.rotation, d[3] % 1024);

  // Second ring, first puff: half radius (integer), speed over 20.
  const EffectRecord& q0 = gEffects[193 + 6];
  const int r1 = (d[24] % 16) / 2;
  const int16_t dir1 = static_cast<int16_t>(d[25] % 1024);
  EXPECT_EQ(q0.x, 100 + r1 * CosineTable[dir1]);
  EXPECT_EQ(q0.speed, (d[26] % 40 + 80) / 20.0);
  EXPECT_EQ(q0.rotation, d[27] % 1024);

  // Centre flash: kind 0, not decelerating, rotation 0.
  const EffectRecord& c = gEffects[193 + 10];
  EXPECT_EQ(c.kind, 0);
  EXPECT_EQ(c.decelerating, 0);
  EXPECT_EQ(c.rotation, 0);
  EXPECT_EQ(c.speed, 0.0);

  // First fragment: kind, rotation, direction, x offset, y offset, speed.
  const EffectRecord& f = gEffects[193 + 11];
  EXPECT_EQ(f.kind, 5 + d[40] % 3);
  EXPECT_EQ(f.decelerating, 1);
  EXPECT_EQ(f.rotation, d[41] % 1024);
  EXPECT_EQ(f.direction, d[42] % 1024);
  EXPECT_EQ(f.x, 100.0 + (d[43] % 121 - 60));
  EXPECT_EQ(f.y, 50.0 + (d[44] % 41 - 20));
  EXPECT_EQ(f.speed, ((d[45] % 32) + 64) / 12.0);

  // Debris: five kind-15 bullets told layer 1 through their margin.
  for (int i = 0; i < 5; ++i) {
    const BulletRecord& b = gBullets[i];
    EXPECT_EQ(b.kind, 15);
    // A margin of -1 - layer names the layer that receives the debris smoke, so -2 means layer 1.
    EXPECT_EQ(b.margin, -2);
    EXPECT_EQ(b.speed, 9.8);
    // Bullet i aims at i * 204, jittered by d % 103 - 51, that is by -51 to 51.
    EXPECT_EQ(b.heading, normaliseAngle(static_cast<int16_t>(i * 204 - d[100 + i] % 103 - 51)));
  }
}

TEST_F(EffectsTest, CentreFlashesGoWhereEachRecipeSays) {
  struct Case {
    const char* name;
    std::function<void()> run;
    int slot;  // where the flash lands (the rings fill their layer first)
    int32_t kind;
    int rotationDraw;  // index of the draw giving its rotation, -1 for 0
  };
  // Each recipe's flash takes its rotation from its last draw. Medium uses index 36 of its 37
  // draws, and small uses index 20 of its 21. Blast small's only draw is index 0.
  const std::vector<Case> cases = {
      {"medium", [] { spawnExplosionMedium(0, 0, 0, false, false); }, 193, 1, 36},
      {"smoky", [] { spawnExplosionSmoky(0, 0, 0, false); }, 193, 2, 36},
      {"small", [] { spawnExplosionSmall(0, 0, 0, false, false); }, 193, 2, 20},
      {"tiny", [] { spawnExplosionTiny(0, 0, 2); }, 386 + 5, 3, 20},
      {"ship", [] { spawnShipExplosion(0, 0); }, 193, 1, 36},
      {"blast large", [] { spawnBlastLarge(0, 0); }, 193, 10, -1},
      {"blast medium", [] { spawnBlastMedium(0, 0); }, 5, 11, 20},
      {"blast small", [] { spawnBlastSmall(0, 0); }, 193, 12, 0},
  };
  // Forty draws cover the highest index any case uses.
  const std::vector<int32_t> d = drawsFrom(kSeed, 40);
  for (const Case& c : cases) {
    resetEffects();
    seedRandom(kSeed);
    c.run();
    const EffectRecord& e = gEffects[c.slot];
    EXPECT_EQ(e.state, 1) << c.name;
    EXPECT_EQ(e.kind, c.kind) << c.name;
    EXPECT_EQ(e.decelerating, 0) << c.name;
    EXPECT_EQ(e.rotation, c.rotationDraw < 0 ? 0 : d[c.rotationDraw] % 1024) << c.name;
  }
}

// A sound request needs a non-zero volume and a non-zero handle, so both are set for every slot.
TEST_F(EffectsTest, RecipesRequestTheirSound) {
  gOptions.seVolume = 100;
  for (Handle& h : gAudio.soundEffects) h = 1;
  spawnExplosionLarge(0, 0, 1, false, false);
  spawnExplosionMedium(0, 0, 1, false, false);
  spawnExplosionSmall(0, 0, 1, false, false);
  spawnBlastLarge(0, 0);
  spawnBlastMedium(0, 0);
  spawnBlastSmall(0, 0);
  // Only the set of slots is checked, not which recipe requested which.
  for (int slot : {14, 15, 16, 33, 34, 35}) EXPECT_EQ(gAudio.soundRequest[slot], 1) << slot;
  // Audio is rebuilt so the ship explosion's requests are seen apart from the earlier ones.
  gAudio = AudioState{};
  for (Handle& h : gAudio.soundEffects) h = 1;
  spawnShipExplosion(0, 0);
  for (uint8_t r : gAudio.soundRequest) EXPECT_EQ(r, 0);
}

// --- behaviour ----------------------------------------------------------------------

TEST_F(EffectsTest, DeceleratingBurstStopsRestsThenDriftsBack) {
  // 4.0 / 32 is exact, so the stop lands on a known update.
  const int slot = spawnEffect(110, 0, 0, 0, 4.0, 0, 1, 0);
  const EffectRecord& e = gEffects[slot];
  std::vector<double> speeds, xs;
  for (int i = 0; i < 60; ++i) {
    updateEffectLayer(0);
    speeds.push_back(e.speed);
    xs.push_back(e.x);
  }
  // Each move uses the velocity set from the speed before the last change.
  EXPECT_EQ(xs[0], 4.0);
  EXPECT_EQ(xs[1], 8.0);
  EXPECT_EQ(xs[2], 8.0 + 3.875);
  EXPECT_EQ(speeds[30], 0.125);
  // The speed after update i is 4 - 0.125 * (i + 1), so it reaches 0.125 at index 30 and 0 at
  // index 31. It then rests, and decel halves to 0.0625 before the speed goes negative.
  for (int i = 31; i <= 54; ++i) EXPECT_EQ(speeds[i], 0.0) << i;  // 24 updates at rest
  EXPECT_EQ(e.decel, 0.0625);
  EXPECT_EQ(speeds[55], -0.0625);
  EXPECT_EQ(speeds[56], -0.125);
}

TEST_F(EffectsTest, BurstFadesOverItsLastFramesAndEnds) {
  const int slot = spawnEffect(2, 0, 0, 0, 0, 0, 1, 0);
  const EffectRecord& e = gEffects[slot];
  // Kind 2 shows each frame for four updates. Near its end, alpha drops from 255, to 239 at frame
  // 10.
  for (int i = 0; i < 40; ++i) updateEffectLayer(0);  // age 40: frame 10
  EXPECT_EQ(e.frame, 10);
  EXPECT_EQ(e.alpha, 255 - 16);
  for (int i = 0; i < 4; ++i) updateEffectLayer(0);  // frame 11
  EXPECT_EQ(e.frame, 11);
  // The record's state is 2 while it is showing and drops to 0 once it is freed after frame 11.
  EXPECT_EQ(e.state, 2);
  for (int i = 0; i < 4; ++i) updateEffectLayer(0);
  EXPECT_EQ(e.state, 0);
}

TEST_F(EffectsTest, KindThreeBlendsByTheParityOfItsSlot) {
  spawnEffect(3, 0, 0, 0, 0, 0, 1, 0);
  spawnEffect(3, 0, 0, 0, 0, 0, 1, 0);
  updateEffectLayer(0);
  // The even slot gets blend 1 and the odd slot gets blend 2.
  EXPECT_EQ(gEffects[0].blend, 1);
  EXPECT_EQ(gEffects[1].blend, 2);
}

TEST_F(EffectsTest, FlashPicksItsHalfOfTheSheetBySpeed) {
  struct Case {
    double speed;
    int16_t first, last;
  };
  // A moving flash shows frames 6 to 11, and a still one shows frames 0 to 5. In both cases x
  // stays 0, so the speed picks frames without moving the flash.
  for (const Case c : {Case{1.0, 6, 11}, Case{0.0, 0, 5}}) {
    resetEffects();
    const int slot = spawnEffect(25, 0, 0, 0, c.speed, 0, 1, 0);
    const EffectRecord& e = gEffects[slot];
    std::vector<int16_t> shown;
    // The cap of 100 stops the loop if the effect never frees its slot.
    while (e.state != 0 && shown.size() < 100) {
      updateEffectLayer(0);
      if (e.state != 0) shown.push_back(e.frame);
    }
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), c.first) << c.speed;
    EXPECT_EQ(shown.back(), c.last) << c.speed;
    EXPECT_EQ(e.x, 0.0);
  }
}

TEST_F(EffectsTest, SparkMirrorsAndFadesByFrame) {
  // A spark aimed at 512, half a turn, starts on frame 1 with rotation 512. One aimed at 0 starts
  // on frame 0 at full alpha.
  const int left = spawnEffect(9, 0, 0, 512, 1.0, 0, 1, 0);
  const int right = spawnEffect(9, 0, 0, 0, 1.0, 0, 1, 0);
  updateEffectLayer(0);
  EXPECT_EQ(gEffects[left].frame, 1);
  EXPECT_EQ(gEffects[left].rotation, 512);
  EXPECT_EQ(gEffects[right].frame, 0);
  EXPECT_EQ(gEffects[right].alpha, 255);
  for (int i = 0; i < 11; ++i) updateEffectLayer(0);  // age 12: three steps of 2
  EXPECT_EQ(gEffects[right].frame, 6);
  EXPECT_EQ(gEffects[right].alpha, 3 * 48);
}

TEST_F(EffectsTest, CarriedEffectsFollowTheScrollAndScreenEffectsDoNot) {
  // Each update moves carried effects by the scroll speed, here -2.0.
  gScroll.speed = -2.0;
  const int carried = spawnEffect(5, 0, 0, 0, 0, 0, 1, 0);
  const int fixed = spawnScreenEffect(5, 0, 0, 0, 0, 0, 0);
  // Kind 16 follows the scroll even when spawned as a screen effect.
  const int step = spawnScreenEffect(16, 0, 0, 0, 0, 0, 0);  // always carried
  updateEffectLayer(0);
  EXPECT_EQ(gEffects[carried].x, -2.0);
  EXPECT_EQ(gEffects[fixed].x, 0.0);
  EXPECT_EQ(gEffects[step].x, -2.0);
}

TEST_F(EffectsTest, KindsWithoutBehaviourAndForeignDustStayInTheirSlotUndrawn) {
  kit.recordDraws = true;
  for (int k = 0; k < kEffectKinds; ++k)
    for (int f = 0; f < 12; ++f) gImages.effect[k][f] = 1000 + k;
  gGame.stage = 1;
  for (int32_t kind : {8, 18, 22, 30, 31}) spawnEffect(kind, 0, 0, 0, 0, 0, 1, 0);
  for (int i = 0; i < 50; ++i) updateEffectLayer(0);
  // These kinds stay in state 1 through 50 updates: never set up, never freed and never drawn.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(gEffects[i].state, 1) << i;
  EXPECT_TRUE(kit.draws.empty());

  resetEffects();
  gGame.stage = 2;
  gGame.viewY = -320.0;  // on screen, or the dust drops itself
  spawnEffect(30, 0, 0, 0, 0, 0, 1, 0);
  // The first update only sets the dust up and the second draws it, which gives one draw after two
  // updates.
  updateEffectLayer(0);
  updateEffectLayer(0);
  EXPECT_EQ(gEffects[0].state, 2);
  EXPECT_EQ(kit.draws.size(), 1u);
}

TEST_F(EffectsTest, RingSpawnsRaysAndStartsTheShake) {
  // Sound slot 17 gets a handle and a volume so the ring's sound request can register.
  gOptions.seVolume = 100;
  gAudio.soundEffects[17] = 1;
  const int ring = spawnEffect(4, 30, 40, 0, 0, 0, 1.0, 0);
  ASSERT_EQ(ring, 0);
  updateEffectLayer(0);
  EXPECT_EQ(gGame.shakeActive, 1);
  EXPECT_EQ(gGame.shakeDuration, 64);
  EXPECT_EQ(gAudio.soundRequest[17], 1);
  // After its first update, the ring starts a 64-update shake, requests sound 17 and sets aux to
  // 2.0.
  EXPECT_EQ(gEffects[ring].aux, 2.0);
  EXPECT_EQ(gEffects[ring].margin, 12);  // 0.1 x 128, before this update's growth

  for (int i = 0; i < 2; ++i) updateEffectLayer(0);
  EXPECT_EQ(liveIn(1, 21), 0);
  // The four draws captured here are exactly those used by the next ring update (d[0], the ray's
  // angle) and by the ray's set-up (d[1] to d[3]).
  const std::vector<int32_t> d = drawsFrom(gRandomState, 4);
  updateEffectLayer(0);  // age 4: the first ray
  ASSERT_EQ(liveIn(1, 21), 1);
  const EffectRecord& ray = gEffects[193];
  EXPECT_EQ(ray.direction, d[0] % 1024);
  EXPECT_EQ(ray.rotation, d[0] % 1024);

  updateEffectLayer(1);  // the ray sets itself up: scale, turn, halving
  // Scale is 1 or 2. The turn is +4 or -4, halved when d[3] is even.
  const double scale = 1 + d[1] % 2;
  double turn = d[2] % 2 == 1 ? 4.0 : -4.0;
  if (d[3] % 2 == 0) turn /= 2;
  EXPECT_EQ(ray.scale, scale);
  EXPECT_EQ(ray.aux, turn);
  // vx and vy hold the ring's spawn point (30, 40) rather than a velocity. The ray's x is placed
  // at radius 440 * scale from that point.
  EXPECT_EQ(ray.vx, 30.0);
  EXPECT_EQ(ray.vy, 40.0);
  const int16_t rot = static_cast<int16_t>(d[0] % 1024);
  EXPECT_EQ(ray.x, polarX(30.0, 440.0 * scale, 0.0, rot));
  EXPECT_EQ(ray.margin, static_cast<int16_t>(scale * 480));

  // Rays come every fourth update until the ring, past 1.2 x its size,
  // has faded to 216: ages 4 to 36. Layer 1 is not walked, so every ray
  // spawned stays in its slot to be counted.
  for (int i = 0; i < 200 && gEffects[ring].state != 0; ++i) updateEffectLayer(0);
  EXPECT_EQ(gEffects[ring].state, 0);
  EXPECT_EQ(liveIn(1, 21), 9);
}

TEST_F(EffectsTest, AnEffectSpawnedLaterInTheWalkIsSetUpButDrawnNextFrame) {
  kit.recordDraws = true;
  gGame.viewY = -320.0;
  gImages.effect[4][0] = 7;
  gImages.effect[21][0] = 9;
  // Ring in layer 1 slot 193: its rays land in later slots of the same layer.
  spawnEffect(4, 0, 0, 0, 0, 1, 1.0, 0);
  // On the fourth walk the ring reaches age 4. Its first ray lands in slot 194, later in the same
  // walk, so it is set up in that walk but not yet drawn.
  for (int i = 0; i < 4; ++i) updateEffectLayer(1);
  EXPECT_EQ(gEffects[194].state, 2);
  for (const DrawCall& c : kit.draws) EXPECT_NE(c.image, 9);
  kit.draws.clear();
  updateEffectLayer(1);
  bool rayDrawn = false;
  for (const DrawCall& c : kit.draws) rayDrawn |= c.image == 9;
  EXPECT_TRUE(rayDrawn);
}

TEST_F(EffectsTest, DrawCullsByMarginAndRestoresTheBlend) {
  kit.recordDraws = true;
  gImages.effect[1][0] = 11;
  struct Case {
    double x, y;
    bool drawn;
  };
  // Margin 64 for kind 1: screen x = x + 320, screen y = y + 560 + viewY.
  gGame.viewY = -320.0;
  for (const Case c : {Case{0, 0, true}, Case{-384, 0, true}, Case{-385, 0, false}, Case{384, 0, true},
                       Case{385, 0, false}, Case{0, -304, true}, Case{0, -305, false}}) {
    resetEffects();
    kit.draws.clear();
    spawnEffect(1, c.x, c.y, 0, 0, 0, 1, 0);
    updateEffectLayer(0);  // set up
    drawEffectLayer(0);
    EXPECT_EQ(kit.draws.size(), c.drawn ? 1u : 0u) << c.x << "," << c.y;
    if (c.drawn) {
      EXPECT_EQ(kit.draws[0].blend, Blend::Alpha);
    }
  }
  // Normal blending is back after a blended draw.
  kit.fillRect(0, 0, 1, 1, 0);
  EXPECT_EQ(kit.draws.back().blend, Blend::None);
}

TEST_F(EffectsTest, PausedDrawingDoesNotAge) {
  spawnEffect(0, 0, 0, 0, 0, 0, 1, 0);
  updateEffectLayer(0);
  const int32_t age = gEffects[0].age;
  // drawEffectLayer leaves age alone; only updateEffectLayer advances it.
  for (int i = 0; i < 10; ++i) drawEffectLayer(0);
  EXPECT_EQ(gEffects[0].age, age);
}

// --- debris ------------------------------------------------------------------------

TEST_F(EffectsTest, DebrisTrailsSmokeIntoItsLayerUntilItStops) {
  struct Case {
    double speed;
    int smokeKind, period, countBase, countSpan;
  };
  // Each speed picks a smoke kind, a period and a lifetime. For example, at 8.0 the smoke is kind
  // 3 every 4 updates, for 15 plus 0 to 5 updates. A negative speed is stored as its absolute
  // value.
  for (const Case c : {Case{8.0, 3, 4, 15, 6}, Case{9.2, 2, 6, 25, 8}, Case{-9.8, 1, 8, 35, 10}}) {
    resetEffects();
    resetBullets();
    // The margin -1 - 2 = -3 sends the smoke to layer 2. After set-up the margin reads -1.
    BulletRecord* b = spawnBullet(15, -1 - 2, 0, 0, c.speed, 0);
    ASSERT_NE(b, nullptr);
    const uint32_t seed = gRandomState;
    // The lifetime is predicted from the set-up's single draw without consuming it, because
    // drawsFrom restores the state.
    const int32_t n = c.countBase + drawsFrom(seed, 1)[0] % c.countSpan;
    updateBullets();  // set-up: one draw
    EXPECT_EQ(drawsSince(seed), 1);
    EXPECT_EQ(b->speed, std::fabs(c.speed));
    EXPECT_EQ(b->margin, -1);
    EXPECT_EQ(b->hitsShip, 0);
    int frames = 0, smokes = 0;
    while (b->state != 0 && frames < 1000) {
      const int before = liveIn(2, c.smokeKind);
      updateBullets();
      smokes += liveIn(2, c.smokeKind) - before;
      ++frames;
    }
    // Frames are allowed to differ by one from the predicted lifetime, and the smoke count must
    // equal whole periods elapsed.
    EXPECT_NEAR(frames, n, 1) << c.speed;
    EXPECT_EQ(smokes, frames / c.period) << c.speed;
    EXPECT_EQ(liveIn(0, c.smokeKind), 0);
  }
}

TEST_F(EffectsTest, DebrisOutsideTheReachIsDroppedWithoutDrawing) {
  BulletRecord* b = spawnBullet(15, -1, 449, 0, 8.0, 0);
  ASSERT_NE(b, nullptr);
  const uint32_t seed = gRandomState;
  updateBullets();
  // The debris at x 449 is freed on its first update before its set-up draw, so no number is
  // consumed.
  EXPECT_EQ(b->state, 0);
  EXPECT_EQ(drawsSince(seed), 0);
}

TEST_F(EffectsTest, BulletPoolReusesTheLowestFreeSlot) {
  // Filling every slot makes the next spawn return nullptr.
  for (int i = 0; i < kBulletSlots; ++i) ASSERT_NE(spawnBullet(0, -1, 0, 0, 1, 0), nullptr);
  EXPECT_EQ(spawnBullet(0, -1, 0, 0, 1, 0), nullptr);
  // Freeing slot 5 makes it the slot the next spawn returns, and the bullet records its own index.
  gBullets[5].state = 0;
  EXPECT_EQ(spawnBullet(0, -1, 0, 0, 1, 0), &gBullets[5]);
  EXPECT_EQ(gBullets[5].slotIndex, 5);
  // A non-negative margin refuses a point outside the widened screen.
  resetBullets();
  gGame.viewY = -320.0;
  EXPECT_EQ(spawnBullet(0, 0, 321, 0, 1, 0), nullptr);
  EXPECT_NE(spawnBullet(0, -1, 321, 0, 1, 0), nullptr);
}

// --- digest ------------------------------------------------------------------------

TEST_F(EffectsTest, DigestCoversLiveSlotsOnly) {
  // Effects and bullets are folded into one digest, so any change in either changes the result.
  auto digest = [] {
    Digest d;
    digestEffects(d);
    digestBullets(d);
    return d.result();
  };
  const uint64_t empty = digest();
  spawnEffect(2, 1, 2, 3, 4, 0, 1, 5);
  spawnBullet(15, -1, 0, 0, 8.0, 0);
  const uint64_t live = digest();
  EXPECT_NE(live, empty);
  // Changing aux changes the digest, so aux is part of a live slot's contribution.
  gEffects[0].aux = 0.5;
  EXPECT_NE(digest(), live);
  gEffects[0].aux = 0.0;
  gEffects[7].x = 99.0;  // a free slot's leftovers do not count
  EXPECT_EQ(digest(), live);
}

}  // namespace
}  // namespace qx
