/*
 * Holds the tables of sound and music file paths: effects every run needs, extra effects per
 * stage, and music sets of five track slots each. stageSoundList and musicSet are the lookups, and
 * each checks its index first, answering an empty list or nullptr when it is out of range. One
 * list serves both stages 3 and 8, and music sets 4 to 6 reuse the themes of sets 1 to 3. Each
 * stage set fills the same slots in the same order, so a slot index means the same role in every
 * stage.
 */
#include "shell/audio_tables.hpp"

namespace qx {

// The size is fixed at 36; an initializer with more paths fails to compile, and one with fewer
// leaves the remaining slots as null pointers.
const char* const kCommonSoundPaths[36] = {
    "data/se/menu/cursor.wav",      "data/se/menu/ok.wav",          "data/se/menu/cancel.wav",
    "data/se/jiki/extend.wav",      "data/se/jiki/powerup.wav",     "data/se/jiki/bombitem.wav",
    "data/se/jiki/bonusitem.wav",   "data/se/jiki/death.wav",       "data/se/jiki/shot_red.wav",
    "data/se/jiki/shot_red_sub.wav", "data/se/jiki/shot_blue.wav",  "data/se/jiki/shot_purple.wav",
    "data/se/jiki/bomb.wav",        "data/se/hit.wav",              "data/se/enemy_death0.wav",
    "data/se/enemy_death1.wav",     "data/se/enemy_death2.wav",     "data/se/boss_death.wav",
    "data/se/enemy_shot0.wav",      "data/se/enemy_shot1.wav",      "data/se/enemy_shot2.wav",
    "data/se/enemy_shot3.wav",      "data/se/missile.wav",          "data/se/rail.wav",
    "data/se/napalm_baku.wav",      "data/se/enemy_charge.wav",     "data/se/enemy_beam0.wav",
    "data/se/enemy_beam1.wav",      "data/se/enemy_beam2.wav",      "data/se/enemy_walk0.wav",
    "data/se/enemy_walk1.wav",      "data/se/enemy_step0.wav",      "data/se/enemy_step1.wav",
    "data/se/kabehoukai0.wav",      "data/se/kabehoukai1.wav",      "data/se/kabehoukai2.wav",
};

namespace {

// Loaded on top of the common effects for one stage. A path may sit in several stages' lists
// (trans.wav is in stages 1 and 4), and soundManifest keeps one copy of each.
const char* const kStage1Sounds[] = {"data/se/boss/trans.wav", "data/se/boss/trans2.wav",
                                     "data/se/stage01/jet.wav"};
const char* const kStage2Sounds[] = {"data/se/stage02/boss_walk.wav", "data/se/stage02/boss_step.wav"};
// Named for both stages because kStageSounds refers to it at index 3 and again at index 8.
const char* const kStage3And8Sounds[] = {"data/se/boss/engine_start.wav", "data/se/boss/engine.wav"};
const char* const kStage4Sounds[] = {"data/se/boss/_jet00_start.wav", "data/se/boss/_jet00.wav",
                                     "data/se/boss/_water00_in.wav", "data/se/boss/_water00.wav",
                                     "data/se/boss/trans.wav"};
const char* const kStage5Sounds[] = {"data/se/boss/_train01.wav", "data/se/boss/_train00.wav"};
const char* const kStage6Sounds[] = {"data/se/boss/_jet00_start.wav", "data/se/boss/_jet00.wav",
                                     "data/se/boss/trans2.wav", "data/se/stage06/hatch.wav",
                                     "data/se/stage06/elevator.wav"};
const char* const kStage7Sounds[] = {"data/se/boss/_jet00_start.wav", "data/se/boss/_jet01.wav",
                                     "data/se/boss/gattai.wav", "data/se/stage07/jet.wav",
                                     "data/se/stage07/beam1.wav"};
const char* const kStage9Sounds[] = {"data/se/boss/_jet00_start.wav", "data/se/boss/_jet01.wav"};
const char* const kStage10Sounds[] = {"data/se/boss/_jet00_move.wav", "data/se/boss/_jet01.wav",
                                      "data/se/boss/gattai.wav"};

// N is deduced from the array, so a count can never disagree with its list; the static_assert
// stops, at compile time, any list longer than kMaxStageSounds.
template <int N>
constexpr SoundList listOf(const char* const (&paths)[N]) {
  static_assert(N <= kMaxStageSounds);
  return SoundList{paths, N};
}

// Index = stage; stage 11 and anything else has none.
const SoundList kStageSounds[11] = {
    {nullptr, 0},           listOf(kStage1Sounds), listOf(kStage2Sounds),  listOf(kStage3And8Sounds),
    listOf(kStage4Sounds),  listOf(kStage5Sounds), listOf(kStage6Sounds),  listOf(kStage7Sounds),
    listOf(kStage3And8Sounds), listOf(kStage9Sounds), listOf(kStage10Sounds),
};

// An empty slot with a null path; soundManifest skips null paths.
constexpr MusicTrackSpec kNoTrack{nullptr, -1, -1};
constexpr MusicTrackSpec kBoss{"data/music/boss.ogg", kPlayLoop, 4};
constexpr MusicTrackSpec kClear{"data/music/clear.ogg", kPlayOnce, -1};
constexpr MusicTrackSpec kBossIntro{"data/music/boss_intro.ogg", kPlayOnce, -1};

// Slot order: the stage theme looping, the boss theme looping, an empty slot, the clear jingle
// once, the boss intro once.
constexpr MusicSetSpec stageSet(const char* theme) {
  return MusicSetSpec{{{theme, kPlayLoop, -1}, kBoss, kNoTrack, kClear, kBossIntro}};
}
// Only the first slot is used, played once; the other four are empty.
constexpr MusicSetSpec singleTrack(const char* path) {
  return MusicSetSpec{{{path, kPlayOnce, -1}, kNoTrack, kNoTrack, kNoTrack, kNoTrack}};
}

// Indexed by set number: 0 the title, 1 to 10 the stages, 11 the ending, 12 game over. Set 10 is
// the only one that fills the third slot.
const MusicSetSpec kMusicSetTable[kMusicSets] = {
    singleTrack("data/music/titl.ogg"),
    stageSet("data/music/stage01.ogg"),
    stageSet("data/music/stage02.ogg"),
    stageSet("data/music/stage03.ogg"),
    stageSet("data/music/stage01.ogg"),
    stageSet("data/music/stage02.ogg"),
    stageSet("data/music/stage03.ogg"),
    stageSet("data/music/stage07.ogg"),
    stageSet("data/music/stage08.ogg"),
    stageSet("data/music/stage09.ogg"),
    MusicSetSpec{{{"data/music/stage10.ogg", kPlayLoop, -1},
                  {"data/music/bossfinal.ogg", kPlayLoop, 4},
                  {"data/music/lastboss.ogg", kPlayLoop, 4},
                  kClear,
                  kBossIntro}},
    singleTrack("data/music/ending.ogg"),
    singleTrack("data/music/gameover.ogg"),
};

}  // namespace

// Stage 8, for example, passes the range check and returns the list shared with stage 3. Stage 0,
// 11 or anything else returns count 0, so a loop over the list does nothing.
SoundList stageSoundList(int stage) {
  if (stage < 1 || stage > 10) return SoundList{nullptr, 0};
  return kStageSounds[stage];
}

// Any set below 0 or from kMusicSets up gives nullptr rather than reading past the table.
const MusicSetSpec* musicSet(int set) {
  if (set < 0 || set >= kMusicSets) return nullptr;
  return &kMusicSetTable[set];
}

}  // namespace qx
