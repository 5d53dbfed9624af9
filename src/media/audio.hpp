// Sound effects requested by number and started together at the end of a
// frame; music sets with intros and fades.
//
// The logical music state (current set, current track, intro flag, fade
// levels) moves the same way whatever the volume or the sound device does,
// because enemy logic reads it; only the device calls depend on the volume.
#pragma once

#include <cstdint>

#include "media/audio_tables.hpp"
#include "platform/platform.hpp"

namespace qx {

constexpr int kSoundSlots = 48;
constexpr int kCommonSoundSlots = 36;
constexpr int kMusicTracks = 5;

struct AudioState {
  Handle soundEffects[kSoundSlots] = {};
  uint8_t soundRequest[kSoundSlots] = {};
  int16_t soundCooldown[kSoundSlots] = {};
  uint8_t soundLooping[kSoundSlots] = {};
  Handle musicTrack[kMusicTracks] = {};
  int16_t musicPlayType[kMusicTracks] = {-1, -1, -1, -1, -1};
  int16_t musicIntro[kMusicTracks] = {-1, -1, -1, -1, -1};
  int16_t currentMusicSet = -1;
  int16_t currentTrack = -1;
  uint8_t introPlaying = 0;
  int16_t trackLevel[kMusicTracks] = {255, 255, 255, 255, 255};
  int16_t fadingTrack = -1;
};

extern AudioState gAudio;

// Called by initGameState: handles 0, no set, no track.
void resetAudioState();

void loadSoundEffects();
void loadStageSounds(SoundList list);
void releaseStageSounds();
void requestSound(int slot);
// A looping effect, asked for every frame it should sound: started at the
// end of the frame unless the slot already sounds, and stopped at the end
// of the first frame nobody asks for it (so a loop dies with whatever kept
// it, also when a restart clears the pools). The sim never branches on
// soundSlotPlaying except to decide which sound to ask for, so runs stay
// the same whatever the device does.
void requestSoundLoop(int slot);
bool soundSlotPlaying(int slot);
void stopSoundSlot(int slot);
void playQueuedSounds();
void stopAllSoundEffects();
void clearSoundRequests();
void applyEffectVolume(int firstSlot);
void loadMusicSet(int set);
void playTrack(int track);
void stopMusic();
void resetTrackLevels();
void fadeTrackStep(int track);
void applyMusicVolume();
void releaseAllSounds();
// Per-frame upkeep inside the stage step: start track 0 at stage frame 9,
// and follow an intro with its track.
void updateMusic();

}  // namespace qx
