/*
 * Holds the constant file lists the audio code loads: 36 common sound-effect paths and a table of
 * 13 music sets, each with five track slots giving a path, a play type and the slot of an intro.
 * musicSet is the only way into the set table and bounds-checks the index. loadMusicSet copies
 * each slot's play type and intro from here, and a null path marks a slot the set lacks.
 */
#include "media/audio_tables.hpp"

namespace qx {

// The index is the sound's slot number; with the size fixed at 36, a list longer than that fails
// to compile.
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

// A null path makes loadMusicSet store -1 as the slot's play type and intro and load nothing for
// it.
constexpr MusicTrackSpec kNoTrack{nullptr, -1, -1};
// Loops, and names slot 4 as its intro: in a stage set, playTrack(1) first starts boss_intro.ogg,
// and updateMusic starts this loop once the intro stops sounding.
constexpr MusicTrackSpec kBoss{"data/music/boss.ogg", kPlayLoop, 4};
constexpr MusicTrackSpec kClear{"data/music/clear.ogg", kPlayOnce, -1};
constexpr MusicTrackSpec kBossIntro{"data/music/boss_intro.ogg", kPlayOnce, -1};

// Slot 0 loops the stage theme, slot 1 is the boss loop, slot 2 is empty, slot 3 the clear jingle
// and slot 4 the boss intro.
constexpr MusicSetSpec stageSet(const char* theme) {
  return MusicSetSpec{{{theme, kPlayLoop, -1}, kBoss, kNoTrack, kClear, kBossIntro}};
}
// Only slot 0 is filled, played once with no intro.
constexpr MusicSetSpec singleTrack(const char* path) {
  return MusicSetSpec{{{path, kPlayOnce, -1}, kNoTrack, kNoTrack, kNoTrack, kNoTrack}};
}

// Indexed by set number 0..12; entry 10 fills slots 1 and 2 with its own looping boss tracks, both
// led in by slot 4.
const MusicSetSpec kMusicSetTable[kMusicSets] = {
    singleTrack("data/music/titl.ogg"),
    stageSet("data/music/stage01.ogg"),
    stageSet("data/music/stage02.ogg"),
    stageSet("data/music/stage03.ogg"),
    stageSet("data/music/stage01.ogg"),
    stageSet("data/music/stage05.ogg"),
    stageSet("data/music/stage06.ogg"),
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


// For -1 or 13 this gives nullptr, and loadMusicSet then returns without touching the music state.
const MusicSetSpec* musicSet(int set) {
  if (set < 0 || set >= kMusicSets) return nullptr;
  return &kMusicSetTable[set];
}

}  // namespace qx
