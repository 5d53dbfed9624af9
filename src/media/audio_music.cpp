#include "platform/paths.hpp"
#include "media/audio.hpp"
#include "media/audio_tables.hpp"
#include "core/game_state.hpp"

// The logical music state moves as if music were always on, because enemy
// logic reads the current track and its fade level; with the music volume
// at 0 the device is simply never asked to load or play anything. Stopping
// and muting stay allowed, so a track loaded before the volume went to 0
// cannot keep sounding.

namespace qx {

AudioState gAudio;

namespace {

constexpr int16_t kNone = -1;
constexpr int kFullLevel = 255;
constexpr int32_t kMusicStartFrame = 9;

// The set whose files the device holds; differs from currentMusicSet when
// the set was selected with the music volume at 0.
int16_t gDeviceSet = kNone;

bool musicOn() { return gOptions.musicVolume > 0; }
bool validTrack(int t) { return t >= 0 && t < kMusicTracks; }

void stopTrackIfPlaying(int t) {
  if (!validTrack(t)) return;
  const Handle h = gAudio.musicTrack[t];
  if (h != 0 && platform().soundPlaying(h)) platform().stopSound(h);
}

void stopCurrentAndIntro() {
  const int t = gAudio.currentTrack;
  if (!validTrack(t)) return;
  stopTrackIfPlaying(t);
  stopTrackIfPlaying(gAudio.musicIntro[t]);
}

void startOnDevice(int t) {
  if (!musicOn() || !validTrack(t)) return;
  const Handle h = gAudio.musicTrack[t];
  if (h != 0) platform().playSound(h, gAudio.musicPlayType[t] == kPlayLoop);
}

void releaseMusicHandles() {
  for (Handle& h : gAudio.musicTrack) {
    if (h == 0) continue;
    platform().stopSound(h);
    platform().deleteSound(h);
    h = 0;
  }
  gDeviceSet = kNone;
}

}  // namespace

void resetAudioState() {
  gAudio = AudioState{};
  gDeviceSet = kNone;
}

void loadMusicSet(int set) {
  const MusicSetSpec* entry = musicSet(set);
  if (entry == nullptr) return;
  if (set != gAudio.currentMusicSet) {
    releaseMusicHandles();
    for (int t = 0; t < kMusicTracks; ++t) {
      const MusicTrackSpec& track = entry->track[t];
      gAudio.musicPlayType[t] = track.path ? track.playType : kNone;
      gAudio.musicIntro[t] = track.path ? track.intro : kNone;
    }
    gAudio.currentMusicSet = static_cast<int16_t>(set);
    gAudio.currentTrack = kNone;
    gAudio.introPlaying = 0;
  }
  if (musicOn() && gDeviceSet != set) {
    releaseMusicHandles();
    for (int t = 0; t < kMusicTracks; ++t) {
      const char* path = entry->track[t].path;
      if (path) gAudio.musicTrack[t] = platform().loadSound(contentPath(path), 1);
    }
    applyMusicVolume();
    gDeviceSet = static_cast<int16_t>(set);
  }
}

void playTrack(int track) {
  if (!validTrack(track) || track == gAudio.currentTrack) return;
  stopCurrentAndIntro();
  gAudio.introPlaying = 0;
  if (gAudio.musicPlayType[track] != kNone) {
    const int intro = gAudio.musicIntro[track];
    if (validTrack(intro) && gAudio.musicPlayType[intro] != kNone) {
      gAudio.introPlaying = 1;
      startOnDevice(intro);
    } else {
      startOnDevice(track);
    }
  }
  gAudio.currentTrack = static_cast<int16_t>(track);
}

void stopMusic() {
  stopCurrentAndIntro();
  resetTrackLevels();
  gAudio.introPlaying = 0;
  gAudio.currentTrack = kNone;
}

void resetTrackLevels() {
  for (int16_t& level : gAudio.trackLevel) level = kFullLevel;
  applyMusicVolume();
  gAudio.fadingTrack = kNone;
}

void fadeTrackStep(int track) {
  if (!validTrack(track)) return;
  int16_t& level = gAudio.trackLevel[track];
  if (track == gAudio.fadingTrack) {
    if (level > 0) --level;
    else if (level < 0) ++level;
  } else {
    level = kFullLevel;
  }
  const Handle h = gAudio.musicTrack[track];
  if (h != 0) platform().setSoundVolume(h, kitVolume(gOptions.musicVolume) * level / kFullLevel);
}

void applyMusicVolume() {
  const int volume = kitVolume(gOptions.musicVolume);
  for (Handle h : gAudio.musicTrack)
    if (h != 0) platform().setSoundVolume(h, volume);
}

void releaseAllSounds() {
  for (Handle& h : gAudio.soundEffects) {
    if (h == 0) continue;
    platform().stopSound(h);
    platform().deleteSound(h);
    h = 0;
  }
  releaseMusicHandles();
  gAudio.currentTrack = kNone;
  gAudio.introPlaying = 0;
  platform().resetSoundSystem();
}

void updateMusic() {
  if (gGame.stageFrame == kMusicStartFrame && gAudio.currentTrack < 0) playTrack(0);
  if (!gAudio.introPlaying) return;
  const int t = gAudio.currentTrack;
  const int intro = validTrack(t) ? gAudio.musicIntro[t] : kNone;
  // With the music off the intro never sounded, so it is over at once.
  if (musicOn() && validTrack(intro) && gAudio.musicTrack[intro] != 0 &&
      platform().soundPlaying(gAudio.musicTrack[intro]))
    return;
  startOnDevice(t);
  gAudio.introPlaying = 0;
}

}  // namespace qx
