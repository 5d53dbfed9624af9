// A restored snapshot must be the game itself: the frames after a restore
// repeat exactly, and trial frames taken back leave no trace in the run.
#include <gtest/gtest.h>

#include <vector>

#include "combat/player_ship.hpp"
#include "pilot/lookahead.hpp"
#include "shell/snapshot.hpp"
#include "stage_run.hpp"

namespace qx {
namespace {

// Over the proving ground: fly, weave and fire, bomb twice, then sit still
// until the ship is lost and comes back.
struct Stretch {
  int frames;
  uint8_t bits;
};
constexpr uint8_t S = kInShot, B = kInBomb, U = kInUp, D = kInDown, L = kInLeft, R = kInRight;
const Stretch kPlay[] = {{100, 0},   {120, U | S}, {90, L | S},      {90, R | S}, {1, B},
                         {89, S},    {120, D | S}, {60, U | L | S},  {1, B},      {59, S},
                         {900, 0},   {300, U | S}};

uint8_t scripted(int frame) {
  for (const Stretch& s : kPlay) {
    if (frame < s.frames) return s.bits;
    frame -= s.frames;
  }
  return 0;
}

int firstBombFrame() {
  int at = 0;
  for (const Stretch& s : kPlay) {
    if (s.bits & B) return at;
    at += s.frames;
  }
  return -1;
}

RunStart provingGround() {
  RunStart start;
  start.difficulty = 1;
  start.stage = testing::kProvingGround;
  return start;
}

class SnapshotTest : public testing::StageRunTest {};

TEST_F(SnapshotTest, CopiesAFixedBufferOfTheWholeSimulation) {
  // The pools alone are far above a megabyte; the map grids stay out.
  EXPECT_GT(SimulationSnapshot::size(), size_t{1} << 20);
  EXPECT_LT(SimulationSnapshot::size(), size_t{8} << 20);
}

TEST_F(SnapshotTest, FramesAfterARestoreRepeatExactly) {
  // Where the ship is first lost, found by playing once.
  int deathFrame = -1;
  play(provingGround(), 2400, scripted, [&](int& frame) {
    if (deathFrame < 0 && gShip.deathTimer != 0) deathFrame = frame;
  });
  ASSERT_GT(deathFrame, 0) << "the script loses the ship";

  struct Moment {
    const char* what;
    int at;      // save after this frame
    int length;  // frames played, then played again
  };
  const Moment moments[] = {
      {"the stage opening", 5, 120},
      {"a bomb going off", firstBombFrame() - 1, 90},
      {"the ship lost and brought back", deathFrame - 3, 230},
  };
  for (const Moment& m : moments) {
    SCOPED_TRACE(m.what);
    SimulationSnapshot snapshot;
    bool again = false;
    const std::vector<uint64_t> d = play(provingGround(), m.at + 2 * m.length + 10, scripted, [&](int& frame) {
      if (frame == m.at && !again) snapshot.save();
      if (frame == m.at + m.length && !again) {
        snapshot.restore();
        frame = m.at;
        again = true;
      }
    });
    ASSERT_GE(d.size(), static_cast<size_t>(m.at + 2 * m.length));
    for (int i = 0; i < m.length; ++i)
      ASSERT_EQ(d[m.at + i], d[m.at + m.length + i]) << "frame " << m.at + i + 1 << " differs after the restore";
  }
}

// Trial frames with every kind of input, taken back every few frames all
// through the proving ground: the run must not notice. A record missing
// from the snapshot shows up here as a digest that parts from the plain run.
TEST_F(SnapshotTest, TrialsTakenBackLeaveNoTrace) {
  const std::vector<uint64_t> plain = play(provingGround(), 2400, scripted);
  ASSERT_GT(plain.size(), 1000u);

  const uint8_t kTrialInputs[] = {0, U | S, D | L | S, B | S, R, L | U | S | B, D | R};
  Lookahead ahead(kit);
  const std::vector<uint64_t> tried = play(provingGround(), 2400, scripted, [&](int& frame) {
    if (frame % 5 != 0) return;
    ahead.begin();
    for (int trial = 0; trial < 3; ++trial) {
      ahead.rewind();
      for (int f = 0; f < 40; ++f)
        ahead.step(kTrialInputs[(frame / 5 + trial * 3 + f / 7) % sizeof kTrialInputs]);
    }
    ahead.end();
  });
  ASSERT_EQ(tried.size(), plain.size());
  for (size_t i = 0; i < plain.size(); ++i) ASSERT_EQ(tried[i], plain[i]) << "frame " << i + 1;
}

}  // namespace
}  // namespace qx
