// The pilot plays the real game, and what it pressed is an ordinary replay
// of the same run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "combat/player_ship.hpp"
#include "enemies/spawn.hpp"
#include "pilot/pilot.hpp"
#include "stage_run.hpp"

namespace qx {
namespace {

class PilotTest : public testing::StageRunTest {};

TEST_F(PilotTest, PlaysTheProvingGroundAndItsRecordingPlaysBackTheSameRun) {
  constexpr int kFrames = 900;
  RunStart start;
  start.difficulty = 1;
  start.stage = testing::kProvingGround;
  Pilot pilot(kit);
  int32_t livesLeft = 0, score = 0;
  const std::vector<uint64_t> flown = play(start, kFrames, [&](int frame) -> uint8_t {
    livesLeft = gShip.lives;
    score = gGame.score;
    return frame == 0 ? 0 : pilot.nextInput();
  });
  ASSERT_EQ(flown.size(), static_cast<size_t>(kFrames));
  EXPECT_GT(score, 0) << "it shot enemies down";
  EXPECT_EQ(livesLeft, 3) << "it dodged everything the opening throws at it";
  EXPECT_GT(pilot.counts().decisions, 0);

  // The stream it left: difficulty first, then one byte per frame, all of
  // them with the shot held once the pilot took over.
  std::vector<uint8_t> stream(gReplayStream, gReplayStream + kReplayStreamSize);
  EXPECT_EQ(stream[0], 1);
  EXPECT_TRUE(std::all_of(stream.begin() + 2, stream.begin() + kFrames, [](uint8_t b) { return (b & kInShot) != 0; }));

  std::memcpy(gReplayStream, stream.data(), stream.size());
  start.playMode = kPlayReplay;
  const std::vector<uint64_t> replayed = play(start, kFrames, [](int) -> uint8_t { return 0; });
  ASSERT_EQ(replayed.size(), flown.size());
  for (size_t i = 0; i < flown.size(); ++i) ASSERT_EQ(replayed[i], flown[i]) << "frame " << i + 1;
}

// A pilot that plays like a person keeps its imperfections to itself: its
// own dice, its late reactions and the enemies it does not foresee never
// reach the run, which plays back from its recording frame for frame.
class SkilledPilotTest : public testing::StageRunTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(SkilledPilotTest, ItsRunPlaysBackTheSameFromItsRecording) {
  constexpr int kFrames = 600;
  PilotSkill skill;
  ASSERT_TRUE(pilotSkillByName(GetParam(), &skill));
  skill.seed = 7;
  RunStart start;
  start.difficulty = 3;
  start.stage = testing::kProvingGround;
  Pilot pilot(kit, skill);
  const std::vector<uint64_t> flown =
      play(start, kFrames, [&](int frame) -> uint8_t { return frame == 0 ? 0 : pilot.nextInput(); });
  ASSERT_EQ(flown.size(), static_cast<size_t>(kFrames));
  EXPECT_FALSE(gMapSpawnsHidden);

  std::vector<uint8_t> stream(gReplayStream, gReplayStream + kReplayStreamSize);
  std::memcpy(gReplayStream, stream.data(), stream.size());
  start.playMode = kPlayReplay;
  const std::vector<uint64_t> replayed = play(start, kFrames, [](int) -> uint8_t { return 0; });
  ASSERT_EQ(replayed.size(), flown.size());
  for (size_t i = 0; i < flown.size(); ++i) ASSERT_EQ(replayed[i], flown[i]) << "frame " << i + 1;
}

INSTANTIATE_TEST_SUITE_P(Skills, SkilledPilotTest, ::testing::Values("middling", "novice"));

TEST(PilotSkillNames, PerfectIsTheDefaultAndUnknownNamesAreRefused) {
  PilotSkill skill;
  skill.horizon = 3;
  ASSERT_TRUE(pilotSkillByName("perfect", &skill));
  const PilotSkill plain;
  EXPECT_EQ(skill.horizon, plain.horizon);
  EXPECT_EQ(skill.reactionFrames, 0);
  EXPECT_EQ(skill.lateDodgePercent, 0);
  EXPECT_TRUE(skill.foresight);
  EXPECT_FALSE(pilotSkillByName("godlike", &skill));
}

// Spelled-out settings: the panic count is optional, and anything out of
// range or with trailing text is refused rather than clamped into a
// different pilot.
TEST(PilotSkillNames, SpelledOutSettingsAreReadWholeOrRefused) {
  struct Case {
    const char* text;
    bool accepted;
    int16_t reaction, horizon, late;
    bool foresight;
    int16_t panic;
  };
  const Case cases[] = {
      {"3,20,5,1", true, 3, 20, 5, true, 0},
      {"8,14,12,0,4", true, 8, 14, 12, false, 4},
      {"0,4,0,1,27", true, 0, 4, 0, true, 27},
      {"0,4,0,1,28", false, 0, 0, 0, false, 0},
      {"3,20,5,1,-1", false, 0, 0, 0, false, 0},
      {"3,3,5,1", false, 0, 0, 0, false, 0},
      {"20,16,5,1", false, 0, 0, 0, false, 0},
      {"12,16,5,1", true, 12, 16, 5, true, 0},
      {"3,20,5,2", false, 0, 0, 0, false, 0},
      {"3,20,5,1,2x", false, 0, 0, 0, false, 0},
      {"3,20,5", false, 0, 0, 0, false, 0},
  };
  for (const Case& c : cases) {
    PilotSkill skill;
    skill.seed = 9;
    EXPECT_EQ(pilotSkillByName(c.text, &skill), c.accepted) << c.text;
    if (!c.accepted) continue;
    EXPECT_EQ(skill.reactionFrames, c.reaction) << c.text;
    EXPECT_EQ(skill.horizon, c.horizon) << c.text;
    EXPECT_EQ(skill.lateDodgePercent, c.late) << c.text;
    EXPECT_EQ(skill.foresight, c.foresight) << c.text;
    EXPECT_EQ(skill.panicSurvivors, c.panic) << c.text;
    EXPECT_EQ(skill.seed, 9u) << c.text << ": the seed is not part of the setting";
  }
}

}  // namespace
}  // namespace qx
