// The bomb: one release per press, the stock and the cooldown, and the
// blast's stages, radius and damage from release to the end.
#include <gtest/gtest.h>

#include <vector>

#include "core/angles.hpp"
#include "combat/bomb.hpp"
#include "core/random.hpp"
#include "combat/ship.hpp"
#include "combat/shots.hpp"
#include "persist/options.hpp"
#include "platform/headless/headless_platform.hpp"
#include "media/audio.hpp"
#include "core/game_state.hpp"
#include "shell/input.hpp"
#include "world/effects.hpp"
#include "world/scroll.hpp"

namespace qx {
namespace {

// Sound-effect index the tests read in gAudio.soundRequest to see whether a release asked for its
// sound; SetUp marks the same index as loaded.
constexpr int kReleaseSound = 12;

// Each test starts from default-constructed globals. ReleaseNeedsStockFreeSlotsAndASteeredShip
// calls SetUp again for every case, so one case's arrangement cannot leak into the next.
class BombTest : public ::testing::Test {
 protected:
  void SetUp() override {
    buildTrigTables();
    setPlatform(&kit);
    gGame = GameState{};
    gShip = PlayerShip{};
    gOptions = Options{};
    gOptions.seVolume = 50;
    gPadConfig = PadConfig{};
    gScroll = Scroll{};
    gAudio = AudioState{};
    gAudio.soundEffects[kReleaseSound] = 1;  // loaded, so requests show
    clearHeldCounters();
    resetShots();
    resetEffects();
    // A fixed seed makes the generator sequence the same on every run, which
    // BlastDrawsItsRotationAndItsThunderFromTheGenerator replays draw by draw.
    seedRandom(1);
    gGame.stage = 1;
    // Frame 100 is past the early-stage block that the TooEarly case triggers by setting
    // stageFrame to 20.
    gGame.stageFrame = 100;
    placeShipAtRestartPoint();
  }
  // Clearing the platform pointer keeps the global from pointing at this fixture's
  // HeadlessPlatform after the fixture is destroyed.
  void TearDown() override {
    gAudio = AudioState{};
    setPlatform(nullptr);
  }

  // PadHeld counts consecutive held frames, and releasing drops it to 0. A new press therefore
  // starts again at 1, so tests release the button with holdBomb(false) before pressing again.
  void holdBomb(bool on) {
    int32_t& c = PadHeld[gPadConfig.bomb];
    c = on ? c + 1 : 0;
  }
  // Requests and cooldowns are cleared before the update, so each check sees only what this frame
  // asked for. A bomb released inside updateShip is first advanced by updateShots on the next
  // call, as the rotation test relies on.
  void frame() {
    for (uint8_t& r : gAudio.soundRequest) r = 0;
    for (int16_t& c : gAudio.soundCooldown) c = 0;
    updateShots();
    updateShip();
    gGame.stageFrame += 1;
  }
  // The bomb counts as live for as long as its fixed slot is not free, which spans release, blast
  // and closing.
  bool bombLive() const { return !shotSlotFree(kBombSlot); }

  HeadlessPlatform kit;
};

TEST_F(BombTest, HoldingTheInputReleasesExactlyOneBomb) {
  int releases = 0;
  for (int f = 0; f < 150; ++f) {
    holdBomb(true);
    frame();
    // Right after the frame that released it, the slot shows kShotSpawned, so counting that state
    // counts releases. The 150 held frames must yield exactly one.
    if (gShots.state[kBombSlot] == kShotSpawned) ++releases;
  }
  EXPECT_EQ(releases, 1);
  EXPECT_EQ(gShip.bombs, 2);
}

TEST_F(BombTest, APressWithinTheCooldownOrDuringTheBlastDoesNothing) {
  holdBomb(true);
  frame();
  ASSERT_TRUE(bombLive());
  // A release sets a 64-frame cooldown and requests the release sound in the same frame.
  EXPECT_EQ(gShip.bombCooldown, 64);
  EXPECT_EQ(gAudio.soundRequest[kReleaseSound], 1);
  holdBomb(false);
  frame();
  holdBomb(true);
  // The bomb from the first press is still live here, so this fresh press must leave the stock at
  // 2.
  frame();
  EXPECT_EQ(gShip.bombs, 2) << "pressed again at once";
  int f = 0;
  // The 300-frame bound turns a blast that never ends into an ASSERT_LT failure instead of an
  // endless loop.
  while (bombLive() && f < 300) {
    holdBomb(false);
    frame();
    ++f;
  }
  ASSERT_LT(f, 300);
  holdBomb(true);
  frame();
  EXPECT_EQ(gShip.bombs, 1) << "a fresh press after the blast ended";
}

// Each row breaks one precondition of a release: stock, a free partner slot, enough stage frames,
// manual control, a live ship, or an expired cooldown.
TEST_F(BombTest, ReleaseNeedsStockFreeSlotsAndASteeredShip) {
  const struct {
    const char* name;
    void (*arrange)();
  } cases[] = {
      {"NoStock", [] { gShip.bombs = 0; }},
      {"PartnerSlotBusy", [] { gShots.state[kBombPartnerSlot] = kShotActive; }},
      {"TooEarly", [] { gGame.stageFrame = 20; }},
      {"Autopilot", [] { gGame.sceneMode = 1; }},
      {"Dying", [] { gShip.deathTimer = 3; }},
      {"Cooldown", [] { gShip.bombCooldown = 2; }},
  };
  for (const auto& c : cases) {
    SetUp();
    c.arrange();
    // The stock is read after arrange, so in the NoStock case 0 is compared with 0.
    const int16_t stock = gShip.bombs;
    holdBomb(true);
    frame();
    EXPECT_EQ(gShots.state[kBombSlot], kShotFree) << c.name;
    EXPECT_EQ(gShip.bombs, stock) << c.name;
    EXPECT_EQ(gAudio.soundRequest[kReleaseSound], 0) << c.name;
  }
}

TEST_F(BombTest, BlastOpensPulsesClosesAndDealsItsDamageEverySecondFrame) {
  // The ship is placed away from the origin so the check that the blast stays at x 40 is not met
  // by a default position.
  gShip.x = 40.0;
  gShip.y = -20.0;
  holdBomb(true);
  frame();
  holdBomb(false);
  struct Sample {
    int32_t anim, frame, damage;
    int16_t radius, counter;
  };
  std::vector<Sample> life;
  const PlayerShotPool& p = gShots;
  for (int f = 0; f < 300 && bombLive(); ++f) {
    // The shot's frame counter is read before the update, so each sample pairs the frame it was on
    // with the state the update produced. The damage check uses its parity.
    const int32_t frameSeen = p.frame[kBombSlot];
    frame();
    // The update that frees the slot is not sampled, so every entry describes a live blast.
    if (!bombLive()) break;
    life.push_back({p.anim[kBombSlot], frameSeen, p.damage[kBombSlot], p.circleRadius[kBombSlot][0],
                    p.counter[kBombSlot]});
    EXPECT_EQ(gGame.shakeActive, 1);
    EXPECT_EQ(gGame.shakeDuration, 8);
    EXPECT_EQ(p.x[kBombSlot], 40.0) << "the blast never moves";
  }
  ASSERT_FALSE(life.empty());
  EXPECT_EQ(p.testCircles[kBombSlot], 1);

  int maxAnim = 0, minAfterOpen = 99;
  bool opened = false;
  for (const Sample& s : life) {
    EXPECT_EQ(s.radius, bombRadiusFor(s.anim));
    // Damage lands only on odd frames: 1400 normally, halved to 700 at stage 10 and quartered to
    // 350 at stage 11. Even frames must show 0.
    int32_t expected = s.frame % 2 == 1 ? 1400 : 0;
    if (s.anim == 10) expected /= 2;
    if (s.anim == 11) expected /= 4;
    EXPECT_EQ(s.damage, expected) << "counter " << s.counter;
    if (s.anim >= 4) opened = true;
    // Stages seen after the blast first reaches stage 4 and before counter 80 give the lower bound
    // of the pulsing, which must be 3.
    if (opened && s.counter < 80) minAfterOpen = std::min(minAfterOpen, s.anim);
    if (s.counter < 80) maxAnim = std::max(maxAnim, s.anim);
  }
  EXPECT_EQ(life[0].anim, 0);
  EXPECT_EQ(life[0].radius, 40);
  // Samples 0, 1 and 3 show stages 0, 1 and 2, so the stage climbs by one every second frame from
  // the first.
  EXPECT_EQ(life[1].anim, 1) << "a new stage every second frame";
  EXPECT_EQ(life[3].anim, 2);
  EXPECT_EQ(maxAnim, 7) << "pulses no higher than stage 7 before frame 80";
  EXPECT_EQ(minAfterOpen, 3) << "and no lower than stage 3";
  EXPECT_EQ(life[7].radius, 224) << "fully open on its eighth frame";
  EXPECT_EQ(life.back().anim, 11);
  EXPECT_GT(life.back().counter, 80);
}

TEST_F(BombTest, BlastDrawsItsRotationAndItsThunderFromTheGenerator) {
  holdBomb(true);
  frame();
  uint32_t state = gRandomState;
  const auto draw = [&state] {
    // These are the same multiplier, increment and 15-bit extraction the generator uses. Starting
    // from the state left after the release frame, the next two draws are predicted exactly.
    state = state * 214013u + 2531011u;
    return static_cast<int32_t>((state >> 16) & 0x7FFF);
  };
  // Taking the value modulo 1024 keeps the heading in 0 to 1023, the angle range used throughout.
  const int32_t rotation = draw() % 1024;
  const int32_t thunder = draw() % 1024;  // frame 0 is a multiple of six
  updateShots();
  EXPECT_EQ(gShots.heading[kBombSlot], rotation);
  // Matching the predicted state proves that the first blast update made exactly these two draws
  // and no others.
  EXPECT_EQ(gRandomState, state);
  int found = -1;
  // Effect slots are scanned for a live kind-27 record, and the last match is kept.
  for (int s = 0; s < kEffectSlots; ++s)
    if (gEffects[s].state != 0 && gEffects[s].kind == 27) found = s;
  ASSERT_GE(found, 0);
  EXPECT_EQ(gEffects[found].rotation, thunder);
}

TEST(BombRadius, GrowsByStageAndStopsAtFull) {
  // The radius grows through 40, 90, 140 and 192 over stages 0 to 3 and stays at 224 from stage 4
  // to 11.
  const int16_t expected[] = {40, 90, 140, 192, 224, 224, 224, 224, 224, 224, 224, 224};
  for (int a = 0; a < 12; ++a) EXPECT_EQ(bombRadiusFor(a), expected[a]) << a;
}

}  // namespace
}  // namespace qx
