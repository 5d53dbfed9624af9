// Every sound effect of the pack: the table of files and the recipe that
// makes each one.
#include <cmath>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "effects.hpp"
#include "forge.hpp"
#include "out_file.hpp"
#include "wav_writer.hpp"

#define FORGE_STAGE(number, folder)                  \
  namespace forge::folder {                          \
  std::span<const audio::EffectDef> effects();      \
  }
#include "stages/stages.def"
#undef FORGE_STAGE

namespace forge::audio {

namespace {

// Repeated sounds (shots, hits, blips) sit lower so they never bury the rest.
constexpr double kLoud = -3.0;
constexpr double kMid = -5.0;
constexpr double kSoft = -8.0;

constexpr EffectDef kCommonEffects[] = {
    {"data/se/menu/cursor.wav", kMid, sfxCursor},
    {"data/se/menu/ok.wav", kLoud, sfxOk},
    {"data/se/menu/cancel.wav", kLoud, sfxCancel},
    {"data/se/jiki/extend.wav", kLoud, sfxExtend},
    {"data/se/jiki/powerup.wav", kLoud, sfxPowerUp},
    {"data/se/jiki/bombitem.wav", kLoud, sfxBombItem},
    {"data/se/jiki/bonusitem.wav", kMid, sfxBonusItem},
    {"data/se/jiki/death.wav", kLoud, sfxDeath},
    {"data/se/jiki/shot_red.wav", kSoft, sfxShotRed},
    {"data/se/jiki/shot_red_sub.wav", kSoft, sfxShotRedSub},
    {"data/se/jiki/shot_blue.wav", kSoft, sfxShotBlue},
    {"data/se/jiki/shot_purple.wav", kSoft, sfxShotPurple},
    {"data/se/jiki/bomb.wav", kLoud, sfxBomb},
    {"data/se/hit.wav", kSoft, sfxHit},
    {"data/se/enemy_death0.wav", kLoud, sfxEnemyDeathSmall},
    {"data/se/enemy_death1.wav", kLoud, sfxEnemyDeathMedium},
    {"data/se/enemy_death2.wav", kMid, sfxEnemyDeathLarge},
    {"data/se/boss_death.wav", kLoud, sfxBossDeath},
    {"data/se/enemy_shot0.wav", kSoft, sfxEnemyShot0},
    {"data/se/enemy_shot1.wav", kSoft, sfxEnemyShot1},
    {"data/se/enemy_shot2.wav", kMid, sfxEnemyShot2},
    {"data/se/enemy_shot3.wav", kMid, sfxEnemyShot3},
    {"data/se/missile.wav", kMid, sfxMissile},
    {"data/se/rail.wav", kMid, sfxRail},
    {"data/se/napalm_baku.wav", kLoud, sfxNapalm},
    {"data/se/enemy_charge.wav", kMid, sfxEnemyCharge},
    {"data/se/enemy_beam0.wav", kMid, sfxEnemyBeam0},
    {"data/se/enemy_beam1.wav", kMid, sfxEnemyBeam1},
    {"data/se/enemy_beam2.wav", kMid, sfxEnemyBeam2},
    {"data/se/enemy_walk0.wav", kMid, sfxEnemyWalk0},
    {"data/se/enemy_walk1.wav", kMid, sfxEnemyWalk1},
    {"data/se/enemy_step0.wav", kMid, sfxEnemyStep0},
    {"data/se/enemy_step1.wav", kMid, sfxEnemyStep1},
    {"data/se/kabehoukai0.wav", kLoud, sfxWallCollapse0},
    {"data/se/kabehoukai1.wav", kLoud, sfxWallCollapse1},
    {"data/se/kabehoukai2.wav", kLoud, sfxWallCollapse2},
};

// Every one-shot eases in over its first milliseconds: the onset of a
// square or a burst of noise would click, many times a second for the
// repeated ones. The looping laser joins itself end to start and is left
// whole.
constexpr double kOnsetSeconds = 0.005;

void easeIn(Buffer& b) {
  const int n = static_cast<int>(kOnsetSeconds * kSampleRate);
  for (int i = 0; i < n && i < static_cast<int>(b.size()); ++i)
    b[static_cast<size_t>(i)] *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * i / n));
}

}  // namespace

std::span<const EffectDef> effectTable() {
  static const std::vector<EffectDef> table = [] {
    std::vector<EffectDef> all(std::begin(kCommonEffects), std::end(kCommonEffects));
#define FORGE_STAGE(number, folder) \
  for (const EffectDef& def : folder::effects()) all.push_back(def);
#include "stages/stages.def"
#undef FORGE_STAGE
    return all;
  }();
  return table;
}

Buffer renderEffect(const EffectDef& def) {
  Buffer b = def.render();
  if (def.render != sfxShotPurple) easeIn(b);
  normalizePeak(b, def.peakDb);
  return b;
}

}  // namespace forge::audio

namespace forge {

bool buildSounds(const std::string& outRoot) {
  for (const audio::EffectDef& def : audio::effectTable()) {
    audio::Buffer samples = audio::renderEffect(def);
    if (!audio::writeWholeFile(outRoot + "/" + def.path, audio::encodeWav(samples))) return false;
  }
  return true;
}

}  // namespace forge
