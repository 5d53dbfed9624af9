/*
 * Plays sounds through SDL2_mixer. A handle is an index into sounds_, and slot 0 is kept empty so
 * that 0 means no sound. Each Sound records the channels it started on, oldest first, up to
 * maxPlays; play halts the oldest when that limit is reached. prune drops finished or reassigned
 * channels before the count is used. Without a device, existing files get handles with no chunk,
 * and every call on them returns at once.
 */
#include "platform/sdl/sdl_sound.hpp"

#include <SDL.h>
#include <sys/stat.h>

namespace qx {

namespace {

bool fileExists(const std::string& path) {
  struct stat st;
  // Only regular files count; a directory path fails.
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

bool SdlSound::open() {
  if (open_) return true;
  // Slot 0 is made even when the device then fails, so handles always start at 1.
  if (sounds_.empty()) sounds_.emplace_back();  // handle 0 is nothing
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  Mix_Init(MIX_INIT_OGG);
  // Opens at 44100 Hz, stereo, with a 1024-sample buffer. On failure Mix_Init and the subsystem
  // are undone, so available() stays false.
  if (Mix_OpenAudio(kMixRate, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(kMixChannels);
  open_ = true;
  return true;
}

void SdlSound::close() {
  reset();
  // Emptying sounds_ makes every earlier handle unknown to find.
  sounds_.clear();
  if (!open_) return;
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  open_ = false;
}

SdlSound::Sound* SdlSound::find(Handle h) {
  if (h <= 0 || h >= static_cast<Handle>(sounds_.size()) || !sounds_[h].live) return nullptr;
  return &sounds_[h];
}

Handle SdlSound::load(const std::string& path, int maxPlays) {
  if (sounds_.empty()) sounds_.emplace_back();
  Sound s;
  if (open_) {
    s.chunk = Mix_LoadWAV(path.c_str());
    // A failed decode returns 0 and uses no slot.
    if (!s.chunk) return 0;
  } else if (!fileExists(path)) {
    // Without a device an existing file still gets a (silent) handle, so
    // the game's bookkeeping is the same with and without sound.
    return 0;
  }
  s.live = true;
  // The clamp keeps the count within ch: 0 becomes 1 and 20 becomes 8.
  s.maxPlays = maxPlays < 1 ? 1 : (maxPlays > kMaxPlaysPerSound ? kMaxPlaysPerSound : maxPlays);
  sounds_.push_back(s);
  return static_cast<Handle>(sounds_.size() - 1);
}

// Forgets channels that finished or were taken over by another sound.
void SdlSound::prune(Sound& s) {
  int kept = 0;
  for (int i = 0; i < s.count; ++i) {
    const int c = s.ch[i];
    // Without the chunk check, a channel reused by another sound would be halted on this sound's
    // behalf.
    if (Mix_Playing(c) && Mix_GetChunk(c) == s.chunk) s.ch[kept++] = c;
  }
  s.count = kept;
}

void SdlSound::remove(Handle h) {
  Sound* s = find(h);
  if (!s) return;
  stop(h);
  // The slot stays dead, because load always appends and never reuses slots.
  if (s->chunk) Mix_FreeChunk(s->chunk);
  *s = Sound{};
}

void SdlSound::play(Handle h, bool loop) {
  Sound* s = find(h);
  if (!s || !s->chunk) return;
  prune(*s);
  // For example, with maxPlays 2 and live channels {5, 9}, channel 5 is halted, the list becomes
  // {9}, and the new channel is appended.
  if (s->count >= s->maxPlays) {
    Mix_HaltChannel(s->ch[0]);
    for (int i = 1; i < s->count; ++i) s->ch[i - 1] = s->ch[i];
    --s->count;
  }
  // Channel -1 means any free channel, and loops -1 repeats forever. When no channel is free, c is
  // negative and nothing is recorded.
  const int c = Mix_PlayChannel(-1, s->chunk, loop ? -1 : 0);
  if (c >= 0) s->ch[s->count++] = c;
}

void SdlSound::stop(Handle h) {
  Sound* s = find(h);
  if (!s || !s->chunk) return;
  prune(*s);
  for (int i = 0; i < s->count; ++i) Mix_HaltChannel(s->ch[i]);
  s->count = 0;
}

bool SdlSound::playing(Handle h) {
  Sound* s = find(h);
  if (!s || !s->chunk) return false;
  prune(*s);
  return s->count > 0;
}

void SdlSound::setVolume(Handle h, int volume255) {
  Sound* s = find(h);
  if (!s || !s->chunk) return;
  const int v = volume255 < 0 ? 0 : (volume255 > 255 ? 255 : volume255);
  // The volume is per chunk, so it affects every channel playing this chunk. For example, 255
  // gives 128 and 128 gives 64.
  Mix_VolumeChunk(s->chunk, v * MIX_MAX_VOLUME / 255);
}

void SdlSound::reset() {
  // Every channel is halted before any chunk is freed. The slots remain but are dead.
  if (open_) Mix_HaltChannel(-1);
  for (Sound& s : sounds_) {
    if (s.chunk) Mix_FreeChunk(s.chunk);
    s = Sound{};
  }
}

}  // namespace qx
