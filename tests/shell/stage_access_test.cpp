// Which stages PRACTICE offers and which stages exist for players at all.
#include "shell/stage_access.hpp"

#include <string>
#include <vector>

#include "game_fixture.hpp"

namespace qx::testing {
namespace {

// Stages beyond the run that exist in these cases: 3, 4 and 6 (a gap at 5).
bool threeFourSix(int stage) { return stage == 3 || stage == 4 || stage == 6; }
bool noneBeyond(int) { return false; }

struct ListCase {
  const char* name;
  int startRecord;
  bool unlocked;
  bool (*exists)(int);
  std::vector<int16_t> offered;
};

class PracticeListTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(PracticeListTest, OffersTheRunStagesReachedThenTheUnlockedOnes) {
  const ListCase& c = GetParam();
  const PracticeStages list = practiceStages(c.startRecord, c.unlocked, c.exists);
  EXPECT_EQ(std::vector<int16_t>(list.stage, list.stage + list.count), c.offered);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PracticeListTest,
    ::testing::Values(ListCase{"NothingReached", 0, false, threeFourSix, {1}},
                      ListCase{"StageTwoReached", 2, false, threeFourSix, {1, 2}},
                      ListCase{"DamagedRecordStopsAtTwo", 9, false, threeFourSix, {1, 2}},
                      ListCase{"NegativeRecord", -4, false, threeFourSix, {1}},
                      ListCase{"UnlockedAddsOnlyExistingStages", 2, true, threeFourSix, {1, 2, 3, 4, 6}},
                      ListCase{"UnlockedOnAnotherDifficulty", 0, true, threeFourSix, {1, 3, 4, 6}},
                      ListCase{"UnlockedButNothingBeyondExists", 2, true, noneBeyond, {1, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

struct IndexCase {
  const char* name;
  int startRecord;
  int index;
  int16_t stage;
};

class PracticeIndexTest : public ::testing::TestWithParam<IndexCase> {};

// An index can outlast its list: chosen on one difficulty, kept on another.
TEST_P(PracticeIndexTest, AnIndexNamesAStageOnTheList) {
  const IndexCase& c = GetParam();
  const PracticeStages list = practiceStages(c.startRecord, true, threeFourSix);
  EXPECT_EQ(practiceStageAt(list, c.index), c.stage);
}

INSTANTIATE_TEST_SUITE_P(Cases, PracticeIndexTest,
                         ::testing::Values(IndexCase{"First", 2, 0, 1}, IndexCase{"FirstBeyond", 2, 2, 3},
                                           IndexCase{"Last", 2, 4, 6}, IndexCase{"PastTheEnd", 2, 9, 6},
                                           IndexCase{"ShorterList", 0, 4, 6},
                                           IndexCase{"Negative", 2, -1, 6}),
                         [](const auto& info) { return std::string(info.param.name); });

// Within the run's stages an index past a short list keeps naming stage
// index + 1, as the menu always did.
TEST(PracticeIndex, StaleRunIndexStillNamesItsStage) {
  const PracticeStages list = practiceStages(1, false, noneBeyond);
  EXPECT_EQ(practiceStageAt(list, 1), 2);
}

class StageExistsTest : public GameFixture {};

// The run's stages exist without asking; the others need a built cast and
// their map; numbers outside the game never exist.
TEST_F(StageExistsTest, RunStagesAlwaysOthersNeedCastAndMap) {
  std::filesystem::remove(content_ / "data_noenc/map/stage02/map.fmf");
  EXPECT_TRUE(stageExists(1));
  EXPECT_TRUE(stageExists(2));
  for (int stage : {0, -1, 12, 99}) EXPECT_FALSE(stageExists(stage)) << stage;
  for (int stage = kLastRunStage + 1; stage <= kStageCount; ++stage) {
    char rel[48];
    std::snprintf(rel, sizeof rel, "data_noenc/map/stage%02d/map.fmf", stage);
    EXPECT_FALSE(stageExists(stage)) << "no map yet: " << stage;
    writeFile(content_ / rel, emptyStageMap());
    EXPECT_EQ(stageExists(stage), stageRow(stage).castBuilt) << stage;
  }
}

TEST_F(StageExistsTest, AFolderInPlaceOfTheMapIsNoMap) {
  std::filesystem::create_directories(content_ / "data_noenc/map/stage03/map.fmf");
  EXPECT_FALSE(stageMapPresent(3));
}

}  // namespace
}  // namespace qx::testing
