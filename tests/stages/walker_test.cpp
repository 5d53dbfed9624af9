// The stage-2 walker on the headless backend, driven through the real
// per-record step: how it is built, its legs and footprints, the hatches and
// their weapons, its phases, its walk-off and its only way to die.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <vector>

#include "stages/stage_fixture.hpp"
#include "stages/walker_layout.hpp"
#include "stages/stage_table.hpp"

namespace qx {
namespace walker_test {

// Footprints are layer-0 records of kind 28, counted by countFootprints() and spawned directly in
// the footprint test to check their own update.
constexpr int32_t kFootprintCode = 4;   // layer 0, kind 28
// Upper-list place of the turret: its hp below a third of maxHp forces phase 2, and its death
// alone brings the body down.
constexpr int kTurret = 16;
// Sound slots the walker's feet request while pacing; the step test expects both while the feet
// are marked and neither once they are not, and never the crawler slots 29 to 32.
constexpr int kLiftSound = 36, kLandSound = 37;

// The shared generator run on a copy of its state.
int32_t drawFrom(uint32_t& state) {
  // Advances the copy by the multiply-add the tests expect seedRandom's generator to use; unsigned
  // arithmetic wraps modulo 2^32, and the draw is bits 16 to 30, so it lies in 0..32767.
  state = state * 214013u + 2531011u;
  return static_cast<int32_t>((state >> 16) & 0x7FFFu);
}

// A seed whose first three draws, taken mod 2, are c, b and a.
uint32_t seedForDraws(int c, int b, int a) {
  // Tries seeds upward from 1 until the first draw's parity is c, the second's b and the third's
  // a; the && stops drawing at the first mismatch, which is harmless because st is thrown away.
  for (uint32_t s = 1;; ++s) {
    uint32_t st = s;
    if (drawFrom(st) % 2 == c && drawFrom(st) % 2 == b && drawFrom(st) % 2 == a) return s;
  }
}

// Runs stage 2's cast so kind 24 reaches the walker's procedures; the draw order is reset because
// building the walker sets backLayerFirst, and every sound is made audible so requests can be
// counted.
class WalkerTest : public StageFixture {
 protected:
  void SetUp() override {
    StageFixture::SetUp();
    playStage(2);
    gDrawOrder = DrawOrder{};
    hearEverySound();
  }

  EnemyRecord& spawnWalker() {
    // Cell 0 at x 400 facing 512; the first update moves the body to x 600, as the build test
    // checks.
    EnemyRecord* e = spawnEnemy(kWalkerCode, 0, 400, 0, 512, 0, 0, 0, 0, 0, nullptr);
    EXPECT_NE(e, nullptr);
    return *e;
  }

  // One frame of the walker alone, with the
  // sound requests of the frame collected and the guards cleared.
  void step(EnemyRecord& e) {
    // Only this record is updated, not whole layers as frame() does, so footprints and other
    // records it spawns stay where they were put.
    updateEnemy(e);
    gScroll.x += gScroll.speed;
    // Each request is logged and the slot's request and cooldown are cleared, so the same slot
    // asked for on the next frame is logged again.
    for (int s = 0; s < kSoundSlots; ++s) {
      if (gAudio.soundRequest[s]) sounds_.push_back(s);
      gAudio.soundRequest[s] = 0;
      gAudio.soundCooldown[s] = 0;
    }
  }
  void steps(EnemyRecord& e, int n) {
    for (int i = 0; i < n; ++i) step(e);
  }
  // Past the carry-in: the walker paces on its legs.
  EnemyRecord& walkingWalker() {
    EnemyRecord& e = spawnWalker();
    // The cap of 2000 steps turns a carry-in that never ends into a failed expectation instead of
    // a hang.
    for (int i = 0; i < 2000 && e.aux32[0] == 0; ++i) step(e);
    EXPECT_EQ(e.aux32[0], 1);
    return e;
  }

  static EnemyPartRecord& lower(const EnemyRecord& e, int place) { return partAt(e.lowerParts[place]); }
  // Damage equal to the part's full hp takes it to zero.
  static void kill(EnemyPartRecord& p) { damagePart(p, p.hp); }

  static int countEffects(int32_t kind) {
    int n = 0;
    for (const EffectRecord& r : gEffects)
      if (r.state != kEffectFree && r.kind == kind) ++n;
    return n;
  }
  static int countFootprints() { return count(0, 28); }
  static int countGroundMarks(int32_t type) {
    int n = 0;
    for (const GroundMark& m : gGroundMarks.marks)
      if (m.state != 0 && m.type == type) ++n;
    return n;
  }
  int heard(int slot) const {
    int n = 0;
    for (int s : sounds_) n += s == slot;
    return n;
  }

  std::vector<int> sounds_;
};

// --- build ------------------------------------------------------------------

TEST_F(WalkerTest, BuildsItsBodyAndAllFiftySixPartsOnItsFirstUpdate) {
  // One boss outstanding, so the walker's counting itself off can be seen below.
  gGame.bossesLeft = 1;
  EnemyRecord& e = spawnWalker();
  step(e);
  EXPECT_EQ(e.state, kEnemyActive);
  EXPECT_EQ(e.isBoss, 1);
  // The walk-off countdown, which the walk-off test sees reach 0 after 7200 more steps.
  EXPECT_EQ(e.aux32b, 7200);
  EXPECT_DOUBLE_EQ(e.x, 600.0);
  EXPECT_EQ(e.angle, 512);
  EXPECT_EQ(e.cullMargin, -1);
  EXPECT_EQ(e.hitRadius[0], -1) << "the body itself has no hit circles";
  EXPECT_EQ(gDrawOrder.backLayerFirst, 1);
  // Six legs of six parts each: place 6*leg is the foot, 6*leg+1 to +4 the segments and 6*leg+5
  // the hip.
  ASSERT_EQ(e.lowerPartCount, 36);
  ASSERT_EQ(e.upperPartCount, 20);
  struct Kind {
    int first, last;
    int32_t kind;
  };
  for (const Kind k : {Kind{0, 1, 25}, Kind{2, 2, 26}, Kind{3, 14, 27}, Kind{15, 19, 28}})
    for (int i = k.first; i <= k.last; ++i) EXPECT_EQ(upper(e, i).kind, k.kind) << "upper " << i;
  for (int i = 0; i < 36; ++i) EXPECT_EQ(lower(e, i).kind, 24) << "lower " << i;
}

TEST_F(WalkerTest, AWalkerThatCannotGetItsPartsStillCountsItselfOff) {
  // Fill the part pool but for a few slots.
  for (int i = 0; i < kPartSlots - 10; ++i) partAt(i).state = 2;
  gGame.bossesLeft = 1;
  EnemyRecord& e = spawnWalker();
  step(e);
  EXPECT_NE(e.kind, 24) << "its slot went free (and now holds the stage-clear music cue)";
  EXPECT_EQ(gGame.bossesLeft, 0);
  EXPECT_EQ(gGame.stageEndSeq, 1);
}

// --- legs -------------------------------------------------------------------

TEST_F(WalkerTest, LegsStartInTheirGaitPhasesWithTheWalkersReach) {
  EnemyRecord& e = spawnWalker();
  step(e);
  struct Leg {
    int leg;
    double phase;
    int32_t hipAngle;
  };
  // Each hip's baseAngle is its gait phase and aux32[0] its angle from the body; legs 2 and 3
  // share phase 512, and legs 0 and 5 share phase 0.
  for (const Leg l : {Leg{0, 0, 128}, Leg{1, 256, 256}, Leg{2, 512, 384}, Leg{3, 512, 896}, Leg{4, 768, 768},
                      Leg{5, 0, 640}}) {
    const EnemyPartRecord& hip = lower(e, 6 * l.leg + 5);
    EXPECT_DOUBLE_EQ(hip.baseAngle, l.phase) << "leg " << l.leg;
    EXPECT_EQ(hip.aux32[0], l.hipAngle) << "leg " << l.leg;
    for (int s = 1; s <= 4; ++s) {
      EXPECT_DOUBLE_EQ(lower(e, 6 * l.leg + s).offsetX, 150.0) << "leg " << l.leg << " segment " << s;
      EXPECT_EQ(lower(e, 6 * l.leg + s).anchor, &hip);
    }
    EXPECT_EQ(lower(e, 6 * l.leg).anchor, &lower(e, 6 * l.leg + 4)) << "the foot hangs from the outer segment";
    EXPECT_EQ(lower(e, 6 * l.leg).cell, 3);
  }
}

TEST_F(WalkerTest, OnlyTheMarkedFeetSoundTheWalkersSteps) {
  struct Case {
    bool marked;
    bool expectSteps;
  };
  for (const Case c : {Case{true, true}, Case{false, false}}) {
    SetUp();
    EnemyRecord& e = walkingWalker();
    // Setting aux32[3] to 3 on the feet of legs 0 and 3 silences every lift and landing, so those
    // two feet alone make the step sounds.
    if (!c.marked)
      for (int leg : {0, 3}) lower(e, 6 * leg).aux32[3] = 3;
    sounds_.clear();
    steps(e, 600);
    EXPECT_EQ(heard(kLiftSound) > 0, c.expectSteps) << "marked " << c.marked;
    EXPECT_EQ(heard(kLandSound) > 0, c.expectSteps) << "marked " << c.marked;
    EXPECT_EQ(heard(29) + heard(30) + heard(31) + heard(32), 0) << "the crawlers' step sounds are not the walker's";
  }
}

TEST_F(WalkerTest, FeetPressFootprintsWhenTheySettleAndWhenTheyLand) {
  EnemyRecord& e = spawnWalker();
  steps(e, 6);
  EXPECT_EQ(countFootprints(), 0);
  // The seventh update is the first in which the feet are old enough; each of the six feet presses
  // one footprint.
  step(e);  // the feet's age is 6 in this update
  EXPECT_EQ(countFootprints(), 6);
  for (int i = 0; i < 2000 && e.aux32[0] == 0; ++i) step(e);
  const int beforeWalking = countFootprints();
  steps(e, 300);
  EXPECT_GT(countFootprints(), beforeWalking) << "landing feet leave new footprints";
}

TEST_F(WalkerTest, AFootprintRaisesDustAndIsFreedOnlyPastTheLeftEdgeByItsMargin) {
  struct Case {
    double x;
    bool freed;
  };
  // The left edge plus the margin lies between -384 and -384.5: -384 is kept and -384.5 freed; 900
  // shows the right side never frees a footprint.
  for (const Case c : {Case{-383.0, false}, Case{-384.0, false}, Case{-384.5, true}, Case{900.0, false}}) {
    SetUp();
    // A still scroll keeps the footprint's x exactly at the case's value.
    gScroll.speed = 0.0;
    EnemyRecord* f = spawnEnemy(kFootprintCode, 0, c.x, 10, 512, 0, 0, 0, 0, 0, nullptr);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->kind, 28);
    updateEnemy(*f);
    // The first update raises four dust effects of kind 30 and stops the footprint from being hit.
    EXPECT_EQ(countEffects(30), 4);
    EXPECT_EQ(f->hitMode, kHitNone);
    updateEnemy(*f);
    EXPECT_EQ(f->state == kEnemyFree, c.freed) << "x " << c.x;
  }
}

// --- hatches ----------------------------------------------------------------

TEST_F(WalkerTest, HatchCellsComeFromThreeDrawsTheTwoOfAPairAlwaysDiffering) {
  struct Case {
    int c, b, a;
    int32_t cells[6];  // spawn cells of the hatches in list order 4, 6, ... 14
  };
  // The hatches pair as 4 with 10, 6 with 12 and 8 with 14: draw c swaps cells 4 and 8 within the
  // first pair, b swaps 12 and 16, a swaps 24 and 28. Cell 4 gives (4 + 1) * 60 = 300 frames.
  const Case cases[] = {
      {0, 0, 0, {4, 12, 24, 8, 16, 28}},
      {1, 0, 0, {8, 12, 24, 4, 16, 28}},
      {0, 1, 0, {4, 16, 24, 8, 12, 28}},
      {0, 0, 1, {4, 12, 28, 8, 16, 24}},
      {1, 1, 1, {8, 16, 28, 4, 12, 24}},
  };
  for (const Case& c : cases) {
    SetUp();
    const uint32_t seed = seedForDraws(c.c, c.b, c.a);
    seedRandom(seed);
    EnemyRecord& e = spawnWalker();
    step(e);
    // The hatch's first update turns its spawn cell into an opening delay.
    for (int i = 0; i < 6; ++i) {
      const EnemyPartRecord& h = upper(e, kHatches[i]);
      EXPECT_EQ(h.cell, 4);
      EXPECT_EQ(h.aux32[0], (c.cells[i] + 1) * 60) << "hatch " << kHatches[i] << " c" << c.c << " b" << c.b << " a" << c.a;
    }
    // The guns then draw their weapons, in list order.
    uint32_t st = seed;
    // Skips the three hatch draws; the guns at places 3, 5, ... 13 each take draw % 3, one of the
    // three hatch weapons.
    for (int i = 0; i < 3; ++i) drawFrom(st);
    for (int place = 3; place <= 13; place += 2)
      EXPECT_EQ(upper(e, place).cell, drawFrom(st) % 3) << "gun " << place << " seed " << seed;
  }
}

TEST_F(WalkerTest, HatchOpensOnTimeArmsItsGunAndFallsAfterItsThirdOpening) {
  seedRandom(seedForDraws(0, 0, 0));
  EnemyRecord& e = spawnWalker();
  step(e);
  EnemyPartRecord& hatch = upper(e, 4);  // first to open: 300 frames
  // Each hatch's gun is the place just before it in the upper list.
  EnemyPartRecord& gun = upper(e, 3);
  steps(e, 299);
  EXPECT_EQ(hatch.burst, 0);
  EXPECT_EQ(gun.hitMode, kHitNone);
  step(e);
  EXPECT_EQ(hatch.burst, 1) << "opens 300 frames after its first update";
  for (int opening = 1; opening <= 3; ++opening) {
    // Up to 64 steps for the hatch to reach its open cell 8 and the gun to become shootable.
    for (int i = 0; i < 64 && gun.hitMode == kHitNone; ++i) step(e);
    ASSERT_EQ(hatch.cell, 8);
    ASSERT_EQ(gun.hitMode, kHitShotsOnly) << "shootable once the hatch is fully open, opening " << opening;
    EXPECT_GT(gun.hp, 0);
    kill(gun);
    step(e);
    EXPECT_EQ(gun.state, kEnemyWreck);
    EXPECT_EQ(hatch.burst, 0) << "the falling gun shuts its hatch";
    if (opening < 3) {
      // Shut for 240 updates, counting the one in which it shut.
      steps(e, 238);
      EXPECT_EQ(hatch.burst, 0);
      step(e);
      EXPECT_EQ(hatch.burst, 1) << "open again 240 frames later";
      step(e);
      EXPECT_EQ(gun.state, 2) << "with a freshly chosen weapon";
      EXPECT_EQ(gun.hitMode, kHitNone);
    }
  }
  // After the third kill, two more steps turn the hatch into a wreck at cell 9.
  step(e);
  step(e);
  EXPECT_EQ(hatch.state, kEnemyWreck);
  EXPECT_EQ(hatch.cell, 9);
  steps(e, 300);
  EXPECT_EQ(gun.state, kEnemyWreck) << "its gun stays a wreck";
  EXPECT_EQ(hatch.burst, 0);
}

// --- phases -----------------------------------------------------------------

TEST_F(WalkerTest, PhaseFollowsTheFrontWeaponsTheStandingHatchesAndTheTurret) {
  struct Case {
    bool frontGone;
    int hatchesLost;
    bool turretWorn;
    int32_t phase;
  };
  // Phase 1 needs the front weapons (places 0 to 2) gone; phase 2 needs that and two or more
  // hatches lost, or the turret below a third of its hp. Losing all six hatches with the front
  // standing keeps phase 0.
  const Case cases[] = {
      {false, 0, false, 0}, {false, 6, false, 0}, {true, 0, false, 1},
      {true, 1, false, 1},  {true, 2, false, 2},  {false, 0, true, 2},
  };
  for (const Case& c : cases) {
    SetUp();
    EnemyRecord& e = spawnWalker();
    steps(e, 2);
    if (c.frontGone)
      for (int place : {0, 1, 2}) kill(upper(e, place));
    for (int i = 0; i < c.hatchesLost; ++i) upper(e, kHatches[i]).state = kEnemyDestroyed;
    // maxHp / 3 - 1 puts the turret just under the third.
    if (c.turretWorn) upper(e, kTurret).hp = upper(e, kTurret).maxHp / 3 - 1;
    steps(e, 3);
    EXPECT_EQ(e.aux32[2], c.phase) << "front gone " << c.frontGone << ", hatches lost " << c.hatchesLost
                                   << ", turret worn " << c.turretWorn;
    EXPECT_EQ(e.state, kEnemyActive);
  }
}

TEST_F(WalkerTest, PacesNearerTheShipOnceItsFrontWeaponsAreGone) {
  struct Case {
    int32_t phase;
    double front, back;
  };
  // Phase 0 paces x between 216 and 316; phases 1 and 2 pace between 100 and 200, 116 nearer the
  // ship at the back.
  for (const Case c : {Case{0, 316, 216}, Case{1, 200, 100}, Case{2, 200, 100}}) {
    SetUp();
    EnemyRecord& e = walkingWalker();
    e.aux32[2] = c.phase;  // the front weapons still stand, so the phase is kept
    // 400 steps let the walker settle into the new range before its x is sampled over 1200 frames.
    steps(e, 400);
    double lo = 1e9, hi = -1e9;
    for (int i = 0; i < 1200; ++i) {
      step(e);
      lo = std::min(lo, e.x);
      hi = std::max(hi, e.x);
    }
    EXPECT_NEAR(hi, c.front, 4.0) << "phase " << c.phase;
    EXPECT_NEAR(lo, c.back, 4.0) << "phase " << c.phase;
  }
}

TEST_F(WalkerTest, TurretWakesInTheHardPhaseByFirstFacingTheFront) {
  EnemyRecord& e = spawnWalker();
  steps(e, 2);
  EnemyPartRecord& turret = upper(e, kTurret);
  // aux32[0] 0 is asleep; phase 2 sets 1 on the next step, and it reaches 2 only once the turret
  // faces 512.
  EXPECT_EQ(turret.aux32[0], 0);
  e.aux32[2] = 2;
  step(e);
  EXPECT_EQ(turret.aux32[0], 1);
  for (int i = 0; i < 300 && turret.aux32[0] == 1; ++i) step(e);
  EXPECT_EQ(turret.aux32[0], 2);
  EXPECT_DOUBLE_EQ(turret.angle, 512.0);
}

// --- walk-off ---------------------------------------------------------------

TEST_F(WalkerTest, WalksOffAfter7200FramesAndTheStageEndsWhenItHasLeft) {
  gGame.bossesLeft = 1;
  EnemyRecord& e = spawnWalker();
  step(e);
  steps(e, 7200);
  EXPECT_LT(e.aux32[0], 100) << "still fighting after 7200 frames";
  EXPECT_EQ(e.aux32b, 0);
  step(e);
  EXPECT_EQ(e.aux32[0], 100) << "brakes on the next";
  int braking = 0;
  while (e.aux32[0] == 100 && braking < 100) {
    step(e);
    ++braking;
  }
  EXPECT_EQ(e.aux32[0], 101);
  // Braking loses 0.5 a frame, so a walking speed under 6 stops within 12 frames.
  EXPECT_LT(braking, 12) << "0.5 per frame from walking speed";
  int walked = 0;
  while (e.kind == 24 && e.state == kEnemyActive && walked < 3000) {
    step(e);
    ++walked;
    if (e.kind == 24 && e.state == kEnemyActive) {
      // The 4.01 tolerance allows the 4 a frame the walker may turn.
      EXPECT_NEAR(angleDeltaF(e.heading, 512), 0, 4.01) << "walks toward -x";
    }
  }
  EXPECT_NE(e.kind, 24) << "its slot went free (and now holds the stage-clear music cue)";
  EXPECT_EQ(gGame.bossesLeft, 0);
  EXPECT_EQ(gGame.stageEndSeq, 1);
}

// --- destruction --------------------------------------------------------------

TEST_F(WalkerTest, OnlyTheTurretDestroysTheWalker) {
  gGame.bossesLeft = 1;
  EnemyRecord& e = walkingWalker();
  for (int place : {0, 1, 2}) kill(upper(e, place));
  steps(e, 2);
  EXPECT_EQ(e.state, kEnemyActive) << "the front weapons fall alone";
  EXPECT_EQ(gGame.bossesLeft, 1);
  kill(upper(e, kTurret));
  // The turret's death reaches the body on the step after the kill, and the body falls on the step
  // after that.
  step(e);  // the turret passes its death to the body
  step(e);  // the body falls
  EXPECT_EQ(e.state, kEnemyLeaving);
  EXPECT_EQ(e.cell, 1);
  EXPECT_EQ(countEffects(4), 1) << "the large ring";
  EXPECT_EQ(gGame.bossesLeft, 0);
  EXPECT_EQ(gGame.stageEndSeq, 1);
  step(e);  // the legs fall off
  // Six legs times a foot and four segments make 30 marks; the six hips leave none.
  EXPECT_EQ(countGroundMarks(1), 30) << "a mark under every foot and segment, none under the hips";
  // The wreck settles from shadow 12 to 4 and raises eight dust clouds once.
  for (int i = 0; i < 60 && e.shadowOffset > 4; ++i) step(e);
  EXPECT_EQ(e.shadowOffset, 4);
  // Eight dust clouds appear once the shadow reaches 4, and twenty more steps add none.
  EXPECT_EQ(countEffects(30), 8);
  steps(e, 20);
  EXPECT_EQ(countEffects(30), 8);
}

// --- bullets ------------------------------------------------------------------

TEST_F(WalkerTest, EveryWeaponFiresOnlyItsOwnBulletKinds) {
  EnemyRecord& e = walkingWalker();
  // Phase 2 wakes the turret and its two fan guns and the rear gun, so their bullets join the log.
  e.aux32[2] = 2;  // wake the turret group too
  std::set<int32_t> kinds;
  for (int i = 0; i < 3000; ++i) {
    step(e);
    for (const BulletRecord& b : gBullets)
      if (b.state != kBulletFree) kinds.insert(b.kind);
    // Clearing every 50 frames keeps the bullet pool from filling and blocking later shots.
    if (i % 50 == 0) resetBullets();
    // Keep every hatch open so that all weapons take their turn.
    for (int place : kHatches)
      if (upper(e, place).aux32[1] > 1) upper(e, place).aux32[1] = 1;
  }
  // Kind 4 is the rear gun's, 9 the hatch beam's, 12 comes from the opening and fan guns, and 13
  // from the front gun and the hatch stream and fan.
  EXPECT_EQ(kinds, (std::set<int32_t>{4, 9, 12, 13}));
}

}  // namespace walker_test
}  // namespace qx
