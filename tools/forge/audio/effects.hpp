// The sound effects of the game: one recipe per file, and the table that
// names them.
#pragma once

#include <span>

#include "synth.hpp"

namespace forge::audio {

struct EffectDef {
  const char* path;  // below the pack root
  double peakDb;     // level the recipe is normalised to
  Buffer (*render)();
};

// Common slots 0..35 in slot order, then each stage folder's own sounds.
std::span<const EffectDef> effectTable();
// Renders and levels one effect.
Buffer renderEffect(const EffectDef& def);

// Samples in one loop of the purple laser; the game plays it looped, so the
// whole sound is a whole number of periods of every component.
constexpr int kLaserLoopSamples = 22050;

// Menu and ship.
Buffer sfxCursor();
Buffer sfxOk();
Buffer sfxCancel();
Buffer sfxExtend();
Buffer sfxPowerUp();
Buffer sfxBombItem();
Buffer sfxBonusItem();
Buffer sfxDeath();
Buffer sfxShotRed();
Buffer sfxShotRedSub();
Buffer sfxShotBlue();
Buffer sfxShotPurple();
Buffer sfxBomb();

// Hits, explosions and enemy fire.
Buffer sfxHit();
Buffer sfxEnemyDeathSmall();
Buffer sfxEnemyDeathMedium();
Buffer sfxEnemyDeathLarge();
Buffer sfxBossDeath();
Buffer sfxEnemyShot0();
Buffer sfxEnemyShot1();
Buffer sfxEnemyShot2();
Buffer sfxEnemyShot3();
Buffer sfxMissile();
Buffer sfxRail();
Buffer sfxNapalm();
Buffer sfxEnemyCharge();
Buffer sfxEnemyBeam0();
Buffer sfxEnemyBeam1();
Buffer sfxEnemyBeam2();

// Machines: walkers, walls and the stage bosses.
Buffer sfxEnemyWalk0();
Buffer sfxEnemyWalk1();
Buffer sfxEnemyStep0();
Buffer sfxEnemyStep1();
Buffer sfxWallCollapse0();
Buffer sfxWallCollapse1();
Buffer sfxWallCollapse2();
Buffer sfxTransform();
Buffer sfxTransform2();
Buffer sfxJet();
Buffer sfxBossWalk();
Buffer sfxBossStep();

}  // namespace forge::audio
