#include "media/asset_tables.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "persist/options.hpp"
#include "platform/headless/headless_platform.hpp"
#include "platform/paths.hpp"
#include "media/asset_tables_rows.hpp"
#include "media/audio.hpp"
#include "core/game_state.hpp"
#include "stages/stage_table.hpp"

namespace qx {
namespace {

namespace fs = std::filesystem;

constexpr size_t kHandleCount = sizeof(ImageTables) / sizeof(Handle);

const Handle* allHandles() { return reinterpret_cast<const Handle*>(&gImages); }

bool allZero() {
  return std::all_of(allHandles(), allHandles() + kHandleCount, [](Handle h) { return h == 0; });
}

// A content folder holding a placeholder for every file any image list
// names, including standard set 1, which no run of stages 1 and 2 needs.
class AssetTablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("qx_assets_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    for (const ImageLoadList& list : allLists())
      for (int i = 0; i < list.count; ++i) touch(list.rows[i].entry.path);
    setContentDir(dir_.string());
    setPlatform(&kit_);
    gGame = GameState{};
    unloadStageGraphics();
    unloadStandardSet();
    unloadCommonGraphics();
    gImages = ImageTables{};
  }
  void TearDown() override {
    unloadStageGraphics();
    unloadStandardSet();
    unloadCommonGraphics();
    setPlatform(nullptr);
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  static std::vector<ImageLoadList> allLists() {
    return {commonSetLoads(), standardSharedLoads(), standardSetLoads(0), standardSetLoads(1),
            *stageRow(1).pictures, *stageRow(2).pictures};
  }

  void touch(const std::string& rel) {
    fs::path p = dir_ / rel;
    fs::create_directories(p.parent_path());
    std::ofstream(p) << 'x';
  }

  bool live(Handle h) {
    int w, hgt;
    return kit_.imageSize(h, &w, &hgt);
  }

  fs::path dir_;
  HeadlessPlatform kit_;
};

// Rows must stay inside the tables and never write a handle twice within
// what is loaded together, or an unload would miss a picture.
TEST_F(AssetTablesTest, RowsStayInsideTheTablesAndNeverOverlap) {
  const Handle* first = allHandles();
  const Handle* last = first + kHandleCount;
  const std::vector<std::vector<ImageLoadList>> together = {
      {commonSetLoads()},
      {standardSharedLoads(), standardSetLoads(0)},
      {standardSharedLoads(), standardSetLoads(1)},
      {*stageRow(1).pictures},
      {*stageRow(2).pictures},
  };
  for (size_t g = 0; g < together.size(); ++g) {
    std::vector<int> writes(kHandleCount, 0);
    for (const ImageLoadList& list : together[g]) {
      for (int i = 0; i < list.count; ++i) {
        const ImageLoad& row = list.rows[i];
        const int n = cellsOf(row.entry);
        ASSERT_GE(row.target, first) << row.entry.path;
        ASSERT_LE(row.target + n, last) << row.entry.path;
        for (int c = 0; c < n; ++c) ++writes[row.target - first + c];
      }
    }
    for (size_t i = 0; i < kHandleCount; ++i) EXPECT_LE(writes[i], 1) << "group " << g << " handle " << i;
  }
}

TEST_F(AssetTablesTest, CommonSetFillsItsTablesAndUnloadZeroesThem) {
  loadCommonGraphics();
  EXPECT_NE(gImages.ship[8], 0);
  EXPECT_NE(gImages.font[3][95], 0);
  EXPECT_NE(gImages.shadowSheet[255], 0);
  EXPECT_NE(gImages.effect[25][11], 0);  // the second flash sheet
  EXPECT_NE(gImages.effect[8][3], 0);
  EXPECT_EQ(gImages.effect[8][4], 0);
  EXPECT_EQ(gImages.effect[30][0], 0);  // dust comes with the stage
  EXPECT_NE(gImages.shot[0][11], 0);
  EXPECT_EQ(gImages.shot[6][4], 0);
  EXPECT_NE(gImages.item[9][3], 0);
  EXPECT_NE(gImages.infoPlate[6][1], 0);
  EXPECT_NE(gImages.groundMark[7][0], 0);
  EXPECT_NE(gImages.sidePanel, 0);
  EXPECT_EQ(gImages.enemy[0][0], 0);

  const std::vector<Handle> before(allHandles(), allHandles() + kHandleCount);
  unloadCommonGraphics();
  EXPECT_TRUE(allZero());
  for (Handle h : before) {
    if (h != 0) {
      EXPECT_FALSE(live(h)) << h;
    }
  }
}

TEST_F(AssetTablesTest, AMissingFileLeavesOnlyItsOwnHandlesEmpty) {
  fs::remove(dir_ / "data/jiki/jiki_jet.bmp");
  fs::remove(dir_ / "data/cursor.bmp");
  loadCommonGraphics();
  for (Handle h : gImages.shipFlame) EXPECT_EQ(h, 0);
  EXPECT_EQ(gImages.cursor, 0);
  EXPECT_NE(gImages.ship[0], 0);
  EXPECT_NE(gImages.livesIcon, 0);
  EXPECT_NE(gImages.shadowSheet[0], 0);
}

TEST_F(AssetTablesTest, StandardSetChangesOnlyBetweenStagesSixAndSeven) {
  loadStandardSet(1);
  EXPECT_EQ(gGame.standardSet, 0);
  const Handle shared = gImages.enemy[0][0];
  const Handle set0Bomber = gImages.enemy[5][0];
  EXPECT_NE(shared, 0);
  EXPECT_NE(set0Bomber, 0);
  EXPECT_NE(gImages.part[8][2], 0);  // set 0 only
  EXPECT_EQ(gImages.part[3][2], 0);  // set 1 only
  EXPECT_NE(gImages.bullet[13][11], 0);
  EXPECT_NE(gImages.bullet[7][14], 0);
  EXPECT_NE(gImages.bulletBeam[1], 0);
  EXPECT_NE(gImages.missile[1][7], 0);

  const size_t loads = kit_.loadedImages.size();
  for (int stage : {2, 3, 6, 0}) {
    loadStandardSet(stage);
    EXPECT_EQ(kit_.loadedImages.size(), loads) << stage;
    EXPECT_EQ(gImages.enemy[5][0], set0Bomber);
  }

  loadStandardSet(7);
  EXPECT_EQ(gGame.standardSet, 1);
  EXPECT_FALSE(live(set0Bomber));
  EXPECT_NE(gImages.enemy[5][0], 0);
  EXPECT_NE(gImages.enemy[5][0], set0Bomber);
  EXPECT_EQ(gImages.part[8][0], 0);
  EXPECT_NE(gImages.part[3][5], 0);
  EXPECT_EQ(gImages.enemy[13][1], 0);
  EXPECT_EQ(gImages.enemy[0][0], shared);  // the shared pictures stay
  EXPECT_NE(std::find(kit_.loadedImages.begin(), kit_.loadedImages.end(),
                      contentPath("data/enemy/standard2/teki05.bmp")),
            kit_.loadedImages.end());
  const size_t afterSwitch = kit_.loadedImages.size();
  loadStandardSet(11);
  EXPECT_EQ(kit_.loadedImages.size(), afterSwitch);

  unloadStandardSet();
  EXPECT_EQ(gGame.standardSet, -1);
  EXPECT_TRUE(allZero());
  EXPECT_FALSE(live(shared));
  // The next first load brings the shared pictures back.
  loadStandardSet(8);
  EXPECT_NE(gImages.enemy[0][0], 0);
  EXPECT_NE(gImages.part[3][5], 0);
}

TEST_F(AssetTablesTest, StageSetFlagAndReplacement) {
  EXPECT_FALSE(stageGraphicsLoaded());
  unloadStageGraphics();  // nothing to do
  loadStageGraphics(1, *stageRow(1).pictures);
  EXPECT_TRUE(stageGraphicsLoaded());
  const Handle boss = gImages.enemy[24][0];
  EXPECT_NE(boss, 0);
  EXPECT_NE(gImages.part[30][13], 0);
  EXPECT_NE(gImages.bullet[16][11], 0);
  EXPECT_EQ(gImages.effect[30][0], 0);

  // The same stage again (a restart) loads nothing and keeps the handles.
  const size_t loads = kit_.loadedImages.size();
  loadStageGraphics(1, *stageRow(1).pictures);
  EXPECT_EQ(kit_.loadedImages.size(), loads);
  EXPECT_EQ(gImages.enemy[24][0], boss);

  // Another stage replaces the set: rows it does not load are empty again.
  loadStageGraphics(2, *stageRow(2).pictures);
  EXPECT_FALSE(live(boss));
  EXPECT_NE(gImages.enemy[24][0], 0);
  EXPECT_EQ(gImages.enemy[30][0], 0);
  EXPECT_EQ(gImages.part[30][0], 0);
  EXPECT_EQ(gImages.bullet[16][0], 0);
  EXPECT_NE(gImages.effect[30][5], 0);
  EXPECT_NE(gImages.part[28][9], 0);

  unloadStageGraphics();
  EXPECT_FALSE(stageGraphicsLoaded());
  EXPECT_TRUE(allZero());

  // Stages without a list are harmless: nothing is loaded, the flag is set.
  for (int stage : {10, 11, 0, 99}) {
    const size_t before = kit_.loadedImages.size();
    loadStageGraphics(stage, *stageRow(stage).pictures);
    EXPECT_TRUE(stageGraphicsLoaded());
    EXPECT_EQ(kit_.loadedImages.size(), before);
    unloadStageGraphics();
  }
  EXPECT_TRUE(allZero());
}

TEST_F(AssetTablesTest, ImageManifestIsCompleteUniqueAndConsistent) {
  const std::vector<ImageSpec> manifest = imageManifest();
  std::set<std::string> paths;
  for (const ImageSpec& s : manifest) {
    EXPECT_TRUE(paths.insert(s.path).second) << "duplicate " << s.path;
    EXPECT_EQ(std::strncmp(s.path, "data/", 5), 0) << s.path;
    if (s.count == 0) {
      EXPECT_EQ(s.cols | s.rows | s.cellW | s.cellH, 0) << s.path;
    } else {
      EXPECT_GT(s.cols, 0) << s.path;
      EXPECT_GT(s.rows, 0) << s.path;
      EXPECT_GT(s.cellW, 0) << s.path;
      EXPECT_GT(s.cellH, 0) << s.path;
      EXPECT_LE(s.count, s.cols * s.rows) << s.path;
    }
  }
  // A sheet cut twice is listed with the larger cut.
  const auto homing = std::find_if(manifest.begin(), manifest.end(), [](const ImageSpec& s) {
    return std::strcmp(s.path, "data/weapon/homing.png") == 0;
  });
  ASSERT_NE(homing, manifest.end());
  EXPECT_EQ(homing->cellW, 48);
  // Stages 7 and 8 are built, so the second standard set is in the pack.
  EXPECT_EQ(paths.count("data/enemy/standard2/teki05.bmp"), 1u);

  // Exactly the files the run's stages and the built stages beyond it load:
  // a pack made from the manifest alone fills every handle those loads write.
  fs::remove_all(dir_);
  for (const ImageSpec& s : manifest) touch(s.path);
  loadCommonGraphics();
  loadStandardSet(1);
  std::set<std::string> loaded(kit_.loadedImages.begin(), kit_.loadedImages.end());
  // Stage 10 loads another list on each difficulty.
  for (int stage : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}) {
    for (int16_t difficulty = 0; difficulty < 4; ++difficulty) {
      gGame.difficulty = difficulty;
      const ImageLoadList list = stagePictures(stage, difficulty);
      loadStageGraphics(stage, list);
      loaded.insert(kit_.loadedImages.begin(), kit_.loadedImages.end());
      for (int i = 0; i < list.count; ++i)
        for (int c = 0; c < cellsOf(list.rows[i].entry); ++c)
          EXPECT_NE(list.rows[i].target[c], 0) << list.rows[i].entry.path;
    }
  }
  for (const ImageLoadList& list : {commonSetLoads(), standardSharedLoads(), standardSetLoads(0)})
    for (int i = 0; i < list.count; ++i)
      for (int c = 0; c < cellsOf(list.rows[i].entry); ++c)
        EXPECT_NE(list.rows[i].target[c], 0) << list.rows[i].entry.path;
  loadStandardSet(7);
  loaded.insert(kit_.loadedImages.begin(), kit_.loadedImages.end());
  const ImageLoadList second = standardSetLoads(1);
  for (int i = 0; i < second.count; ++i)
    for (int c = 0; c < cellsOf(second.rows[i].entry); ++c)
      EXPECT_NE(second.rows[i].target[c], 0) << second.rows[i].entry.path;
  std::set<std::string> expected;
  for (const std::string& p : paths) expected.insert(contentPath(p));
  EXPECT_EQ(loaded, expected);
}

TEST_F(AssetTablesTest, SoundManifestListsEveryFileOnce) {
  const std::vector<const char*> manifest = soundManifest();
  std::set<std::string> paths(manifest.begin(), manifest.end());
  EXPECT_EQ(paths.size(), manifest.size());
  // 36 common effects, 3 + 2 + 2 + 4 + 2 + 2 + 4 + 1 stage effects (stage 4
  // shares stage 1's trans.wav and plays its music; stage 6 shares stage
  // 4's jets and stage 1's trans2.wav; stage 7 stage 4's _jet00_start.wav;
  // stage 8 stage 3's engine sounds; stage 9 the jets of stages 4 and 7;
  // stage 10 one of its own and stage 7's _jet01.wav and gattai.wav), 17
  // music files.
  EXPECT_EQ(manifest.size(), 36u + 20u + 17u);
  for (const char* p : {"data/se/menu/cursor.wav", "data/se/kabehoukai2.wav", "data/se/stage01/jet.wav",
                        "data/se/stage02/boss_step.wav", "data/music/titl.ogg", "data/music/boss_intro.ogg",
                        "data/music/stage02.ogg", "data/music/ending.ogg", "data/music/gameover.ogg",
                        "data/se/boss/engine_start.wav", "data/music/stage03.ogg", "data/se/boss/_water00.wav",
                        "data/se/boss/_train00.wav", "data/music/stage05.ogg", "data/se/stage06/elevator.wav",
                        "data/music/stage06.ogg", "data/se/stage07/beam1.wav", "data/music/stage07.ogg",
                        "data/music/stage08.ogg", "data/music/stage09.ogg", "data/music/stage10.ogg",
                        "data/music/lastboss.ogg"})
    EXPECT_EQ(paths.count(p), 1u) << p;

  // A pack made from it satisfies every sound load of the run.
  fs::remove_all(dir_);
  for (const char* p : manifest) touch(p);
  gOptions.musicVolume = 50;
  resetAudioState();
  loadSoundEffects();
  for (int slot = 0; slot < kCommonSoundSlots; ++slot) EXPECT_NE(gAudio.soundEffects[slot], 0) << slot;
  for (int stage : {1, 2, 3}) {
    loadStageSounds(*stageRow(stage).sounds);
    EXPECT_NE(gAudio.soundEffects[37], 0);
  }
  for (int set : {0, 1, 2, 3, 11, 12}) {
    loadMusicSet(set);
    for (int t = 0; t < kMusicTracks; ++t)
      EXPECT_EQ(gAudio.musicTrack[t] != 0, gAudio.musicPlayType[t] != -1) << set << " " << t;
  }
  releaseAllSounds();
}

}  // namespace
}  // namespace qx
