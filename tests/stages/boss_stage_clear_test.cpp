// A whole stage 1 on the headless backend whose two boss tanks are destroyed:
// the stage-end sequence runs to its tally, then the run saves to the AUTO
// slot and goes on to stage 2 (or, in practice, ends with GAME END).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemies/enemy_pool.hpp"
#include "media/audio.hpp"
#include "shell/game_fixture.hpp"

namespace qx::testing {
namespace boss_stage_clear_test {

constexpr int32_t kBossCode = 88;  // layer 2, kind 24
constexpr int32_t kBossMarker = 81;
constexpr int32_t kRestartPointOne = 84;
constexpr int kClearJingle = 3;

// Stage 1 with two boss markers and nothing else.
std::string twoBossStageMap() {
  constexpr uint32_t kCodeLayer = 4;
  FmfImage img;
  img.reset(60, 35, 6, kFmfNoChip);
  img.at(kCodeLayer, 0, 5) = encodeFmfChip(kRestartPointOne);
  img.at(kCodeLayer, 40, 2) = encodeFmfChip(kBossMarker);
  img.at(kCodeLayer, 41, 2) = encodeFmfChip(kBossMarker);
  std::vector<uint8_t> bytes;
  encodeFmf(img, &bytes);
  return std::string(bytes.begin(), bytes.end());
}

// What the run showed on its way through the stage end.
struct Seen {
  int16_t bossesAtStart = -1;
  bool bossesBuilt = false;
  bool musicCue = false;
  bool jingle = false;
  bool tally = false;
  bool cleared = false;       // stageEndCounter reached 100000
  bool autoSaveBeforeTwo = false;
  bool stageTwo = false;
  int32_t endReason = kEndNone;
};

class BossStageClearTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    writeFile(content_ / "data_noenc/map/stage01/map.fmf", twoBossStageMap());
  }

  static bool liveBossTanks(int* count) {
    *count = 0;
    for (int i = kEnemyLayerStart[2]; i < kEnemyLayerStart[3]; ++i) {
      const EnemyRecord& e = gEnemies.records[i];
      if (e.kind == 24 && e.state == kEnemyActive) ++*count;
    }
    return *count > 0;
  }

  bool autoSlotExists() const { return fileExists(user_ / "Option/sav/save00.dat"); }

  Seen play(bool practice) {
    Seen seen;
    int tankFrames = 0;
    everyPresent([&](int64_t n) {
      if (gGame.stage == 1 && gGame.stageAssetsLoaded) {
        if (seen.bossesAtStart < 0) {
          seen.bossesAtStart = gGame.bossesLeft;
          if (practice) gGame.practice = 1;
          // A leader above the middle, a follower below, as the map would
          // place them.
          spawnEnemy(kBossCode, 0, 448.0, -200.0, 512, 0, 0, 0, 0, 0, nullptr);
          spawnEnemy(kBossCode, 0, 448.0, 200.0, 512, 0, 0, 0, 0, 0, nullptr);
        }
        int live = 0;
        if (liveBossTanks(&live) && live == 2) seen.bossesBuilt = true;
        // Destroyed before their guns have woken, as if shot down.
        if (live > 0 && ++tankFrames == 4) {
          for (int i = kEnemyLayerStart[2]; i < kEnemyLayerStart[3]; ++i) {
            EnemyRecord& e = gEnemies.records[i];
            if (e.kind == 24 && e.state == kEnemyActive) {
              e.hp = 0;
              e.state = kEnemyDestroyed;
            }
          }
        }
        for (int i = kEnemyLayerStart[2]; i < kEnemyLayerStart[3]; ++i) {
          const EnemyRecord& e = gEnemies.records[i];
          // The cue keeps its track number in aux16a; 5 names no track.
          if (e.kind == kKindMusicCue && e.state != kEnemyFree && e.aux16a == 5) seen.musicCue = true;
        }
        if (gGame.stageEndSeq >= 340 && gAudio.currentTrack == kClearJingle) seen.jingle = true;
        if (gGame.stageEndCounter > 200 && gGame.stageEndCounter < 100000) seen.tally = true;
        if (gGame.stageEndCounter >= 100000) seen.cleared = true;
      }
      if (gGame.stage == 2 && gGame.stageAssetsLoaded && !seen.stageTwo) {
        seen.stageTwo = true;
        seen.autoSaveBeforeTwo = autoSlotExists();
        kit.windowClosed = true;
      }
      if (gGame.leaveStage && gGame.endReason != kEndNone) seen.endReason = gGame.endReason;
      // GAME END waits for a choice: leave it.
      if (seen.endReason == kEndRunComplete && n % 10 == 0) tapKey(kKeyEscape);
      if (n > 6000 && !kit.windowClosed) {
        ADD_FAILURE() << "the stage never ended";
        kit.windowClosed = true;
      }
    });
    EXPECT_EQ(runSingleRun(RunStart{}), 0);
    return seen;
  }
};

struct Expected {
  bool autoSave, stageTwo;
  int32_t endReason;
};

void expectStageEnd(const Seen& seen, const Expected& want, bool autoSlotNow) {
  EXPECT_EQ(seen.bossesAtStart, 2) << "one count per boss marker";
  EXPECT_TRUE(seen.bossesBuilt);
  EXPECT_TRUE(seen.musicCue) << "the last boss stops the music";
  EXPECT_TRUE(seen.jingle);
  EXPECT_TRUE(seen.tally);
  EXPECT_TRUE(seen.cleared);
  EXPECT_EQ(seen.stageTwo, want.stageTwo);
  EXPECT_EQ(seen.autoSaveBeforeTwo, want.autoSave);
  EXPECT_EQ(autoSlotNow, want.autoSave);
  EXPECT_EQ(seen.endReason, want.endReason);
}

TEST_F(BossStageClearTest, ANewGameSavesToTheAutoSlotAndGoesOnToStageTwo) {
  const Seen seen = play(false);
  expectStageEnd(seen, {true, true, kEndNone}, autoSlotExists());
}

TEST_F(BossStageClearTest, APracticeRunEndsWithGameEndAndNoSave) {
  const Seen seen = play(true);
  expectStageEnd(seen, {false, false, kEndRunComplete}, autoSlotExists());
}

}  // namespace boss_stage_clear_test
}  // namespace qx::testing
