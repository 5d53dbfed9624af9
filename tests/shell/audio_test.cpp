#include "media/audio.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "persist/options.hpp"
#include "platform/headless/headless_platform.hpp"
#include "platform/paths.hpp"
#include "media/audio_tables.hpp"
#include "core/game_state.hpp"
#include "stages/stage_table.hpp"

namespace qx {
namespace {

namespace fs = std::filesystem;

// A content folder of one-byte placeholder files, so that headless loads
// succeed; any path listed in `missing` is left out.
class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("qx_audio_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    for (const char* p : kCommonSoundPaths) touch(p);
    for (int stage = 1; stage <= 10; ++stage) {
      const SoundList list = *stageRow(stage).sounds;
      for (int i = 0; i < list.count; ++i) touch(list.paths[i]);
    }
    for (int set = 0; set < kMusicSets; ++set)
      for (const MusicTrackSpec& t : musicSet(set)->track)
        if (t.path) touch(t.path);
    setContentDir(dir_.string());
    kit_.recordSounds = true;
    setPlatform(&kit_);
    gOptions.seVolume = 50;
    gOptions.musicVolume = 50;
    gGame = GameState{};
    resetAudioState();
  }
  void TearDown() override {
    setPlatform(nullptr);
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  void touch(const std::string& rel) {
    fs::path p = dir_ / rel;
    fs::create_directories(p.parent_path());
    std::ofstream(p) << 'x';
  }

  int count(SoundCall::Kind kind, Handle h) const {
    return static_cast<int>(std::count_if(kit_.sounds.begin(), kit_.sounds.end(), [&](const SoundCall& c) {
      return c.kind == kind && c.sound == h;
    }));
  }
  int countKind(SoundCall::Kind kind) const {
    return static_cast<int>(std::count_if(kit_.sounds.begin(), kit_.sounds.end(),
                                          [&](const SoundCall& c) { return c.kind == kind; }));
  }

  fs::path dir_;
  HeadlessPlatform kit_;
};

TEST_F(AudioTest, CommonAndStageEffectsLoadIntoTheirSlots) {
  loadSoundEffects();
  for (int slot = 0; slot < kCommonSoundSlots; ++slot) EXPECT_NE(gAudio.soundEffects[slot], 0) << slot;
  for (int slot = kCommonSoundSlots; slot < kSoundSlots; ++slot) EXPECT_EQ(gAudio.soundEffects[slot], 0);
  // The effect volume 50 reaches the kit as 50 x 255 / 100.
  EXPECT_EQ(count(SoundCall::Volume, gAudio.soundEffects[0]), 1);
  EXPECT_EQ(kit_.sounds.back().value, 127);

  struct Case {
    int stage, loaded;
  };
  const Case cases[] = {{1, 3}, {2, 2}, {3, 2}, {4, 5}, {8, 2}, {10, 3}, {11, 0}, {0, 0}, {-4, 0}, {99, 0}};
  for (const Case& c : cases) {
    const Handle common0 = gAudio.soundEffects[0];
    loadStageSounds(*stageRow(c.stage).sounds);
    int loaded = 0;
    for (int slot = kCommonSoundSlots; slot < kSoundSlots; ++slot) loaded += gAudio.soundEffects[slot] != 0;
    EXPECT_EQ(loaded, c.loaded) << "stage " << c.stage;
    for (int i = 0; i < c.loaded; ++i) EXPECT_NE(gAudio.soundEffects[kCommonSoundSlots + i], 0);
    EXPECT_EQ(gAudio.soundEffects[0], common0);
  }

  loadStageSounds(*stageRow(1).sounds);
  const Handle jet = gAudio.soundEffects[38];
  releaseStageSounds();
  EXPECT_EQ(count(SoundCall::Delete, jet), 1);
  for (int slot = kCommonSoundSlots; slot < kSoundSlots; ++slot) EXPECT_EQ(gAudio.soundEffects[slot], 0);
}

TEST_F(AudioTest, RetriggerGuardPlaysOnceAndAcceptsAgainAfterEightFrames) {
  loadSoundEffects();
  const Handle hit = gAudio.soundEffects[13];
  kit_.sounds.clear();
  for (int frame = 1; frame <= 8; ++frame) {
    requestSound(13);
    playQueuedSounds();
  }
  EXPECT_EQ(count(SoundCall::Play, hit), 1);
  requestSound(13);  // frame 9
  EXPECT_EQ(gAudio.soundRequest[13], 1);
  playQueuedSounds();
  EXPECT_EQ(count(SoundCall::Play, hit), 2);
  // Still sounding from the first start: restarted from the top.
  EXPECT_EQ(count(SoundCall::Stop, hit), 1);
  EXPECT_EQ(gAudio.soundRequest[13], 0);

  // Other slots are independent of that guard.
  requestSound(14);
  playQueuedSounds();
  EXPECT_EQ(count(SoundCall::Play, gAudio.soundEffects[14]), 1);

  clearSoundRequests();
  for (int slot = 0; slot < kSoundSlots; ++slot) EXPECT_EQ(gAudio.soundCooldown[slot], 0);
  requestSound(13);
  EXPECT_EQ(gAudio.soundRequest[13], 1);
}

// A loop asked for frame after frame starts once and is left alone while
// it sounds; a one-shot slot beside it keeps restarting from the top. The
// first frame nobody asks for the loop, it stops.
TEST_F(AudioTest, LoopSoundsWhileAskedForAndStopsTheFirstFrameItIsNot) {
  loadSoundEffects();
  const Handle loop = gAudio.soundEffects[20];
  const Handle once = gAudio.soundEffects[21];
  kit_.sounds.clear();
  EXPECT_FALSE(soundSlotPlaying(20));
  for (int frame = 0; frame < 20; ++frame) {
    requestSoundLoop(20);
    requestSound(21);
    playQueuedSounds();
    EXPECT_TRUE(soundSlotPlaying(20)) << frame;
  }
  ASSERT_EQ(count(SoundCall::Play, loop), 1);
  const auto started = std::find_if(kit_.sounds.begin(), kit_.sounds.end(),
                                    [&](const SoundCall& c) { return c.kind == SoundCall::Play && c.sound == loop; });
  EXPECT_EQ(started->value, 1);  // looped
  EXPECT_EQ(count(SoundCall::Stop, loop), 0);
  EXPECT_EQ(count(SoundCall::Play, once), 3);  // frames 0, 8 and 16
  EXPECT_EQ(count(SoundCall::Stop, once), 2);

  playQueuedSounds();  // nobody asked
  EXPECT_EQ(count(SoundCall::Stop, loop), 1);
  EXPECT_FALSE(soundSlotPlaying(20));
  playQueuedSounds();
  EXPECT_EQ(count(SoundCall::Stop, loop), 1);  // stopped once only

  // Asked for again: no retrigger guard holds a loop back.
  requestSoundLoop(20);
  playQueuedSounds();
  EXPECT_EQ(count(SoundCall::Play, loop), 2);
}

// A loop that the device has ended (or that a one-shot of its own slot has
// replaced) is started again by the next frame's request; stopping every
// effect forgets the loop, so nothing is stopped twice.
TEST_F(AudioTest, LoopRestartsWhenTheDeviceEndedItAndStopAllForgetsIt) {
  loadSoundEffects();
  const Handle loop = gAudio.soundEffects[20];
  requestSoundLoop(20);
  playQueuedSounds();
  kit_.stopSound(loop);  // the device let it end
  kit_.sounds.clear();
  requestSoundLoop(20);
  playQueuedSounds();
  EXPECT_EQ(count(SoundCall::Play, loop), 1);
  stopAllSoundEffects();
  kit_.sounds.clear();
  playQueuedSounds();
  EXPECT_EQ(count(SoundCall::Stop, loop), 0);
}

TEST_F(AudioTest, LoopRequestsAndQueriesOutsideTheSlotsOrSilencedDoNothing) {
  loadSoundEffects();
  kit_.sounds.clear();
  for (int slot : {-1, kSoundSlots, kCommonSoundSlots + 11}) {  // the last one holds no sound
    requestSoundLoop(slot);
    EXPECT_FALSE(soundSlotPlaying(slot)) << slot;
    stopSoundSlot(slot);
  }
  playQueuedSounds();
  gOptions.seVolume = 0;
  requestSoundLoop(20);
  playQueuedSounds();
  EXPECT_EQ(countKind(SoundCall::Play), 0);
  EXPECT_EQ(countKind(SoundCall::Stop), 0);
}

TEST_F(AudioTest, RequestsThatAreRefused) {
  fs::remove(dir_ / "data/se/hit.wav");
  loadSoundEffects();
  EXPECT_EQ(gAudio.soundEffects[13], 0);
  kit_.sounds.clear();

  requestSound(13);  // missing file
  requestSound(-1);
  requestSound(kSoundSlots);
  requestSound(40);  // no stage sounds loaded
  for (int slot = 0; slot < kSoundSlots; ++slot) EXPECT_EQ(gAudio.soundRequest[slot], 0);
  playQueuedSounds();
  EXPECT_EQ(countKind(SoundCall::Play), 0);

  gOptions.seVolume = 0;
  requestSound(0);
  EXPECT_EQ(gAudio.soundRequest[0], 0);
  EXPECT_EQ(gAudio.soundCooldown[0], 0);
  playQueuedSounds();
  EXPECT_EQ(countKind(SoundCall::Play), 0);

  // A request made before the volume went to 0 is dropped, its guard runs on.
  gOptions.seVolume = 50;
  requestSound(1);
  gOptions.seVolume = 0;
  playQueuedSounds();
  EXPECT_EQ(countKind(SoundCall::Play), 0);
  EXPECT_EQ(gAudio.soundCooldown[1], 7);
  EXPECT_EQ(gAudio.soundRequest[1], 0);
}

TEST_F(AudioTest, BossTrackPlaysItsIntroThenLoops) {
  loadMusicSet(1);
  const Handle boss = gAudio.musicTrack[1];
  const Handle intro = gAudio.musicTrack[4];
  ASSERT_NE(boss, 0);
  ASSERT_NE(intro, 0);
  playTrack(1);
  EXPECT_EQ(gAudio.currentTrack, 1);
  EXPECT_EQ(gAudio.introPlaying, 1);
  EXPECT_EQ(count(SoundCall::Play, intro), 1);
  EXPECT_EQ(kit_.sounds.back().value, 0);  // once
  EXPECT_EQ(count(SoundCall::Play, boss), 0);

  updateMusic();
  EXPECT_EQ(count(SoundCall::Play, boss), 0);
  kit_.stopSound(intro);  // the intro reaches its end
  updateMusic();
  EXPECT_EQ(count(SoundCall::Play, boss), 1);
  EXPECT_EQ(kit_.sounds.back().value, 1);  // looped
  EXPECT_EQ(gAudio.introPlaying, 0);
  updateMusic();
  EXPECT_EQ(count(SoundCall::Play, boss), 1);
}

TEST_F(AudioTest, LoadingTheLoadedSetKeepsTheTrackPlaying) {
  loadMusicSet(2);
  playTrack(0);
  const Handle theme = gAudio.musicTrack[0];
  kit_.sounds.clear();
  loadMusicSet(2);
  EXPECT_TRUE(kit_.sounds.empty());
  EXPECT_EQ(gAudio.currentTrack, 0);
  EXPECT_TRUE(kit_.soundPlaying(theme));
  // Playing the current track again does not restart it.
  playTrack(0);
  EXPECT_TRUE(kit_.sounds.empty());

  // Another set stops and deletes the old tracks.
  loadMusicSet(12);
  EXPECT_EQ(count(SoundCall::Delete, theme), 1);
  EXPECT_FALSE(kit_.soundPlaying(theme));
  EXPECT_EQ(gAudio.currentMusicSet, 12);
  EXPECT_EQ(gAudio.currentTrack, -1);
  EXPECT_EQ(gAudio.musicPlayType[0], kPlayOnce);
  EXPECT_EQ(gAudio.musicPlayType[1], -1);
  EXPECT_EQ(gAudio.musicTrack[1], 0);

  // Sets outside 0..12 change nothing.
  loadMusicSet(13);
  loadMusicSet(-1);
  EXPECT_EQ(gAudio.currentMusicSet, 12);
}

TEST_F(AudioTest, MusicVolumeZeroTouchesNoDeviceButTheLogicalStateMoves) {
  gOptions.musicVolume = 0;
  loadMusicSet(1);
  playTrack(1);
  EXPECT_EQ(countKind(SoundCall::Load), 0);
  EXPECT_EQ(countKind(SoundCall::Play), 0);
  EXPECT_EQ(gAudio.currentMusicSet, 1);
  EXPECT_EQ(gAudio.currentTrack, 1);
  EXPECT_EQ(gAudio.introPlaying, 1);
  updateMusic();  // the intro never sounded: it is over at once
  EXPECT_EQ(gAudio.introPlaying, 0);
  EXPECT_EQ(countKind(SoundCall::Play), 0);
  stopMusic();
  EXPECT_EQ(gAudio.currentTrack, -1);
}

// Enemy logic reads the current track and the fade levels, so a run must
// see the same values whatever the music volume.
TEST_F(AudioTest, LogicalStateIsTheSameAtEveryMusicVolume) {
  enum Op { Load, Play, Stop, Fade, Reset, Frame };
  struct Step {
    Op op;
    int arg;
  };
  const Step script[] = {{Load, 0},  {Play, 0},  {Load, 1},  {Frame, 8}, {Frame, 9}, {Frame, 10},
                         {Play, 1},  {Fade, 1},  {Fade, 1},  {Fade, 0},  {Play, 3},  {Load, 1},
                         {Reset, 0}, {Stop, 0},  {Frame, 9}, {Load, 10}, {Play, 2},  {Play, 7},
                         {Fade, 2},  {Load, 12}, {Play, 0},  {Play, 4}};
  struct Snapshot {
    int16_t set, track, fading, levels[kMusicTracks];
    bool operator==(const Snapshot&) const = default;
  };
  auto run = [&](int volume) {
    gOptions.musicVolume = static_cast<int16_t>(volume);
    resetAudioState();
    std::vector<Snapshot> out;
    for (const Step& s : script) {
      switch (s.op) {
        case Load: loadMusicSet(s.arg); break;
        case Play: playTrack(s.arg); break;
        case Stop: stopMusic(); break;
        case Fade:
          gAudio.fadingTrack = static_cast<int16_t>(s.arg);
          fadeTrackStep(s.arg);
          break;
        case Reset: resetTrackLevels(); break;
        case Frame:
          gGame.stageFrame = s.arg;
          updateMusic();
          break;
      }
      Snapshot snap{gAudio.currentMusicSet, gAudio.currentTrack, gAudio.fadingTrack, {}};
      std::copy(std::begin(gAudio.trackLevel), std::end(gAudio.trackLevel), snap.levels);
      out.push_back(snap);
    }
    releaseAllSounds();
    return out;
  };
  const std::vector<Snapshot> silent = run(0);
  const std::vector<Snapshot> loud = run(80);
  ASSERT_EQ(silent.size(), loud.size());
  for (size_t i = 0; i < silent.size(); ++i) EXPECT_TRUE(silent[i] == loud[i]) << "step " << i;
  EXPECT_EQ(silent[4].track, 0);   // frame 9 started the theme of the new set
  EXPECT_EQ(silent[9].levels[1], 253);
  EXPECT_EQ(silent[9].levels[0], 254);
}

TEST_F(AudioTest, UpdateMusicStartsTheThemeAtFrameNine) {
  loadMusicSet(1);
  for (int32_t frame : {0, 8, 10}) {
    gGame.stageFrame = frame;
    updateMusic();
    EXPECT_EQ(gAudio.currentTrack, -1) << frame;
  }
  gGame.stageFrame = 9;
  updateMusic();
  EXPECT_EQ(gAudio.currentTrack, 0);
  EXPECT_EQ(count(SoundCall::Play, gAudio.musicTrack[0]), 1);
  EXPECT_EQ(kit_.sounds.back().value, 1);
  // A current track is left alone.
  playTrack(3);
  updateMusic();
  EXPECT_EQ(gAudio.currentTrack, 3);
}

TEST_F(AudioTest, FadeStepArithmetic) {
  loadMusicSet(1);
  playTrack(0);
  const Handle theme = gAudio.musicTrack[0];
  struct Case {
    int volume, steps, level, kitVolume;
  };
  // kit volume = (v x 255 / 100) x level / 255, all integer divisions
  const Case cases[] = {{50, 1, 254, 126}, {50, 3, 252, 125}, {100, 1, 254, 254},
                        {100, 255, 0, 0},  {100, 300, 0, 0},  {7, 10, 245, 16}, {0, 1, 254, 0}};
  for (const Case& c : cases) {
    gOptions.musicVolume = static_cast<int16_t>(c.volume);
    resetTrackLevels();
    gAudio.fadingTrack = 0;
    for (int i = 0; i < c.steps; ++i) fadeTrackStep(0);
    EXPECT_EQ(gAudio.trackLevel[0], c.level);
    ASSERT_FALSE(kit_.sounds.empty());
    EXPECT_EQ(kit_.sounds.back().kind, SoundCall::Volume);
    EXPECT_EQ(kit_.sounds.back().sound, theme);
    EXPECT_EQ(kit_.sounds.back().value, c.kitVolume) << c.volume << " " << c.steps;
  }
  // A track that is not fading is back at full level.
  gOptions.musicVolume = 50;
  gAudio.trackLevel[1] = 17;
  fadeTrackStep(1);
  EXPECT_EQ(gAudio.trackLevel[1], 255);
  EXPECT_EQ(kit_.sounds.back().value, 127);
  fadeTrackStep(-1);
  fadeTrackStep(kMusicTracks);

  resetTrackLevels();
  EXPECT_EQ(gAudio.fadingTrack, -1);
  for (int16_t level : gAudio.trackLevel) EXPECT_EQ(level, 255);
}

TEST_F(AudioTest, StopAndReleaseEverything) {
  loadSoundEffects();
  loadStageSounds(*stageRow(2).sounds);
  loadMusicSet(1);
  playTrack(1);
  const Handle intro = gAudio.musicTrack[4];
  stopMusic();
  EXPECT_FALSE(kit_.soundPlaying(intro));
  EXPECT_EQ(gAudio.currentTrack, -1);
  EXPECT_EQ(gAudio.introPlaying, 0);

  requestSound(2);
  playQueuedSounds();
  EXPECT_TRUE(kit_.soundPlaying(gAudio.soundEffects[2]));
  stopAllSoundEffects();
  EXPECT_FALSE(kit_.soundPlaying(gAudio.soundEffects[2]));
  EXPECT_NE(gAudio.soundEffects[2], 0);

  playTrack(0);
  releaseAllSounds();
  for (Handle h : gAudio.soundEffects) EXPECT_EQ(h, 0);
  for (Handle h : gAudio.musicTrack) EXPECT_EQ(h, 0);
  EXPECT_EQ(gAudio.currentTrack, -1);
  EXPECT_EQ(countKind(SoundCall::Delete), kCommonSoundSlots + 2 + 4);

  // The next start loads the set again even though it is still selected.
  loadMusicSet(1);
  EXPECT_NE(gAudio.musicTrack[0], 0);
}

}  // namespace
}  // namespace qx
