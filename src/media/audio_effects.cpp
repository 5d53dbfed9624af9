/*
 * Keeps sound effects in 48 slots: the first 36 are loaded once from kCommonSoundPaths, and the
 * rest hold a stage's list, replaced on each stage load. During a frame, game code files one-shot
 * or looped requests per slot. At the end of the frame playQueuedSounds starts them, stops loops
 * nobody asked for this frame, ticks the cooldowns and clears every request. A request is refused
 * when effect volume is 0, the slot's handle is 0, or a one-shot is still in its cooldown.
 */
#include <algorithm>

#include "core/game_state.hpp"
#include "platform/paths.hpp"
#include "media/audio.hpp"
#include "media/audio_tables.hpp"

namespace qx {

namespace {

constexpr int kFirstStageSlot = kCommonSoundSlots;
// Frames a slot stays locked after a request, so one effect cannot be
// restarted every frame.
constexpr int16_t kRetriggerGuard = 8;
constexpr int kOverlappingPlays = 3;
// soundRequest values.
constexpr uint8_t kRequestOnce = 1, kRequestLooped = 2;

// A handle of 0 marks an empty slot, which every request and playback path checks.
void releaseSlot(int slot) {
  Handle& h = gAudio.soundEffects[slot];
  if (h == 0) return;
  platform().stopSound(h);
  platform().deleteSound(h);
  h = 0;
}

}  // namespace

void loadSoundEffects() {
  for (int slot = 0; slot < kCommonSoundSlots; ++slot) {
    releaseSlot(slot);
    gAudio.soundEffects[slot] = platform().loadSound(contentPath(kCommonSoundPaths[slot]), kOverlappingPlays);
  }
  applyEffectVolume(0);
}

void releaseStageSounds() {
  for (int slot = kFirstStageSlot; slot < kSoundSlots; ++slot) releaseSlot(slot);
}

void loadStageSounds(SoundList list) {
  releaseStageSounds();
  // Lists longer than the stage slots are cut; for example 15 paths load only the first 12.
  const int count = std::min(list.count, kSoundSlots - kFirstStageSlot);
  for (int i = 0; i < count; ++i)
    gAudio.soundEffects[kFirstStageSlot + i] = platform().loadSound(contentPath(list.paths[i]), kOverlappingPlays);
  // Only stage slots get their volume set here, since the common slots already have theirs.
  applyEffectVolume(kFirstStageSlot);
}

namespace {

void queueRequest(int slot, uint8_t how) {
  if (gOptions.seVolume == 0 || slot < 0 || slot >= kSoundSlots) return;
  // Accepting a request sets the cooldown to 8, and playQueuedSounds drops it to 7 the same frame,
  // so a request made on frame N blocks repeats until frame N + 8.
  if (gAudio.soundEffects[slot] == 0 || gAudio.soundCooldown[slot] != 0) return;
  gAudio.soundRequest[slot] = how;
  gAudio.soundCooldown[slot] = kRetriggerGuard;
}

}  // namespace

void requestSound(int slot) { queueRequest(slot, kRequestOnce); }

void requestSoundLoop(int slot) {
  if (gOptions.seVolume == 0 || slot < 0 || slot >= kSoundSlots || gAudio.soundEffects[slot] == 0) return;
  // Loops skip the cooldown and never replace a one-shot already requested this frame.
  if (gAudio.soundRequest[slot] == 0) gAudio.soundRequest[slot] = kRequestLooped;
}

bool soundSlotPlaying(int slot) {
  if (slot < 0 || slot >= kSoundSlots) return false;
  const Handle h = gAudio.soundEffects[slot];
  return h != 0 && platform().soundPlaying(h);
}

void stopSoundSlot(int slot) {
  if (slot < 0 || slot >= kSoundSlots) return;
  const Handle h = gAudio.soundEffects[slot];
  if (h != 0) platform().stopSound(h);
  gAudio.soundLooping[slot] = 0;
}

void playQueuedSounds() {
  const bool on = gOptions.seVolume > 0;
  PlatformLayer& kit = platform();
  for (int slot = 0; slot < kSoundSlots; ++slot) {
    const Handle h = gAudio.soundEffects[slot];
    if (gAudio.soundRequest[slot] == kRequestOnce && on) {
      // A one-shot that is still sounding restarts from the beginning, and clears any loop mark on
      // the slot.
      if (kit.soundPlaying(h)) kit.stopSound(h);
      kit.playSound(h, false);
      gAudio.soundLooping[slot] = 0;
    } else if (gAudio.soundRequest[slot] == kRequestLooped && on) {
      // A loop that is already sounding is left running, and the mark lets a later frame without a
      // request stop it.
      if (!kit.soundPlaying(h)) kit.playSound(h, true);
      gAudio.soundLooping[slot] = 1;
    } else if (gAudio.soundLooping[slot]) {
      if (h != 0) kit.stopSound(h);
      gAudio.soundLooping[slot] = 0;
    }
    // Cooldown and request update on every slot every frame, whether anything played or not.
    if (gAudio.soundCooldown[slot] > 0) --gAudio.soundCooldown[slot];
    gAudio.soundRequest[slot] = 0;
  }
}

// Requests and cooldowns are left alone here; clearSoundRequests resets them.
void stopAllSoundEffects() {
  for (int slot = 0; slot < kSoundSlots; ++slot) {
    gAudio.soundLooping[slot] = 0;
    const Handle h = gAudio.soundEffects[slot];
    if (h != 0) platform().stopSound(h);
  }
}

void clearSoundRequests() {
  for (int slot = 0; slot < kSoundSlots; ++slot) {
    gAudio.soundRequest[slot] = 0;
    gAudio.soundCooldown[slot] = 0;
  }
}

void applyEffectVolume(int firstSlot) {
  const int volume = kitVolume(gOptions.seVolume);
  // A negative first slot counts from 0, and empty slots are skipped.
  for (int slot = std::max(firstSlot, 0); slot < kSoundSlots; ++slot) {
    const Handle h = gAudio.soundEffects[slot];
    if (h != 0) platform().setSoundVolume(h, volume);
  }
}

}  // namespace qx
