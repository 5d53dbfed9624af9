// The music cue (kind 23): an invisible record that fades the playing track
// out and then starts its own track (or stops the music for a track outside
// 0..4). It reads the logical music state, never the sound device.
#include <cstdint>

#include "combat/player_ship.hpp"
#include "enemies/enemy_pool.hpp"
#include "enemies/kinds_common.hpp"
#include "media/audio.hpp"

namespace qx {

void updateMusicCue(EnemyRecord& e) {
  if (e.state == kEnemyNew) {
    e.state = kEnemyActive;
    e.hitMode = kHitNone;
    e.aux16a = e.cell;
    e.drawMargin = -1;
    e.cullMargin = -1;
    e.x = 0;
    e.y = 0;
    e.cell = -1;
    e.aux32[0] = gAudio.currentTrack;
    return;
  }
  if (e.state == kEnemyDestroyed) {
    resetTrackLevels();
    e.state = kEnemyFree;
    return;
  }
  if (e.state != kEnemyActive) return;

  const int32_t now = gAudio.currentTrack;
  const int32_t wanted = e.aux16a;
  const int32_t faded = e.aux32[0];
  bool start = true;
  bool overtaken = false;
  if (now >= 0 && now != wanted && faded >= 0 && faded < kMusicTracks) {
    // Another cue changed the music since: this one gives way.
    overtaken = faded != now;
    gAudio.fadingTrack = static_cast<int16_t>(faded);
    fadeTrackStep(faded);
    start = gAudio.trackLevel[faded] == 0;
  }
  if (start) {
    if (wanted >= 0 && wanted < kMusicTracks && gShip.alive == 1) {
      playTrack(wanted);
    } else {
      stopMusic();
    }
    e.state = kEnemyDestroyed;
  }
  if (overtaken) e.state = kEnemyFree;
}

}  // namespace qx
