// Walkers, collapsing walls and the stage 1 and 2 bosses.
#include "effects.hpp"
#include "sfx_kit.hpp"
#include "synth.hpp"

namespace forge::audio {

namespace {

// Servo whine of a leg lifting, with a puff of hydraulics.
Buffer servo(double length, double f0, double f1, uint32_t seed, double hiss) {
  Buffer b = makeBuffer(length);
  Tone whine{Wave::Square, f0, f1, length, 0.03, length * 0.5};
  whine.cutoff = 1400.0;
  whine.vibratoHz = 40.0;
  whine.vibratoSemis = 0.15;
  addTone(b, 0.0, whine, 0.45f);
  Tone body{Wave::Saw, f0 * 0.5, f1 * 0.5, length, 0.03, length * 0.5};
  body.cutoff = 700.0;
  addTone(b, 0.0, body, 0.4f);
  Noise puff;
  puff.seed = seed;
  puff.filter = NoiseFilter::Band;
  puff.cut0 = 3000.0;
  puff.cut1 = 1500.0;
  puff.q = 1.0;
  puff.length = length;
  puff.attack = 0.01;
  puff.tau = length * 0.25;
  addNoise(b, 0.0, puff, static_cast<float>(hiss));
  return b;
}

// Crumbling masonry: a heavy fall, then debris trickling for a while.
Buffer collapse(double length, uint32_t seed, double subF0, int chunks) {
  Buffer b = makeBuffer(length);
  Boom fall;
  fall.seed = seed;
  fall.length = length;
  fall.cut0 = 2500.0;
  fall.cut1 = 100.0;
  fall.tau = length * 0.3;
  fall.subF0 = subF0;
  fall.subF1 = subF0 * 0.4;
  fall.subGain = 0.9;
  fall.subTau = 0.3;
  fall.crackle = 1.5;
  addBoom(b, 0.0, fall, 0.7f);
  Rng rng(seed + 99u);
  for (int i = 0; i < chunks; ++i) {
    double at = 0.1 + (length * 0.6) * rng.unit();
    addThud(b, at, 120.0 + 80.0 * rng.unit(), 50.0, 0.15, 0.35f * (1.0f - static_cast<float>(at / length)));
  }
  return b;
}

}  // namespace

Buffer sfxEnemyWalk0() { return servo(0.25, 240.0, 360.0, 2901, 0.25); }
Buffer sfxEnemyWalk1() { return servo(0.32, 150.0, 230.0, 3001, 0.35); }

Buffer sfxEnemyStep0() {
  Buffer b = makeBuffer(0.25);
  addThud(b, 0.0, 110.0, 45.0, 0.24, 0.9f);
  Noise scuff;
  scuff.seed = 3101;
  scuff.cut0 = 1800.0;
  scuff.cut1 = 300.0;
  scuff.length = 0.12;
  scuff.tau = 0.03;
  addNoise(b, 0.0, scuff, 0.5f);
  return b;
}

Buffer sfxEnemyStep1() {
  Buffer b = makeBuffer(0.45);
  addThud(b, 0.0, 90.0, 35.0, 0.4, 0.9f);
  addClank(b, 0.0, 620.0, 0.06, 3201, 0.5f);
  return b;
}

Buffer sfxWallCollapse0() { return collapse(1.2, 3301, 90.0, 4); }
Buffer sfxWallCollapse1() { return collapse(1.5, 3401, 75.0, 6); }
Buffer sfxWallCollapse2() { return collapse(2.0, 3501, 60.0, 9); }

Buffer sfxTransform() {
  // Armour swinging open: a hydraulic whine climbing under grinding gears.
  Buffer b = servo(1.3, 120.0, 260.0, 3601, 0.25);
  Noise grind;
  grind.seed = 3604;
  grind.filter = NoiseFilter::Band;
  grind.cut0 = 900.0;
  grind.cut1 = 1600.0;
  grind.q = 2.0;
  grind.length = 1.25;
  grind.attack = 0.1;
  grind.tau = 1.0;
  grind.hold = 4.0;
  Buffer g = makeBuffer(1.3);
  addNoise(g, 0.0, grind, 0.7f);
  for (size_t i = 0; i < g.size(); ++i) {
    // Gear teeth: the grinding comes in pulses that speed up.
    double t = timeAt(static_cast<int>(i));
    float teeth = 0.5f + 0.5f * sineOfPhase(18.0 * t + 6.0 * t * t);
    b[i] += g[i] * teeth;
  }
  addClank(b, 0.0, 520.0, 0.12, 3602, 0.5f);
  return b;
}

Buffer sfxTransform2() {
  // Armour locking home: a heavy slam, a deep boom, ringing steel, vented air.
  Buffer b = makeBuffer(1.2);
  addThud(b, 0.0, 80.0, 30.0, 0.5, 0.9f);
  addClank(b, 0.0, 380.0, 0.25, 3701, 0.8f);
  addClank(b, 0.09, 455.0, 0.12, 3702, 0.45f);
  Noise vent;
  vent.seed = 3703;
  vent.filter = NoiseFilter::High;
  vent.cut0 = 2500.0;
  vent.cut1 = 5000.0;
  vent.length = 0.8;
  vent.attack = 0.02;
  vent.tau = 0.3;
  addNoise(b, 0.3, vent, 0.45f);
  return b;
}

Buffer sfxJet() {
  // Catapult launch: the shuttle's release clunk, a blast of afterburner,
  // then the roar rushing away.
  Buffer b = makeBuffer(2.4);
  addThud(b, 0.0, 110.0, 40.0, 0.3, 0.8f);
  addClank(b, 0.0, 300.0, 0.08, 3802, 0.4f);
  Noise roar;
  roar.seed = 3801;
  roar.cut0 = 3500.0;
  roar.cut1 = 350.0;
  roar.q = 0.8;
  roar.length = 2.35;
  roar.attack = 0.04;
  roar.tau = 0.8;
  roar.hold = 1.3;
  addNoise(b, 0.03, roar, 1.0f);
  Tone whine{Wave::Saw, 2400.0, 700.0, 1.8, 0.03, 0.7};
  whine.cutoff = 4000.0;
  addTone(b, 0.03, whine, 0.12f);
  Tone whine2{Wave::Sine, 4800.0, 1400.0, 1.8, 0.03, 0.7};
  addTone(b, 0.03, whine2, 0.08f);
  addThud(b, 0.05, 60.0, 35.0, 1.2, 0.5f);
  return b;
}

Buffer sfxBossWalk() {
  // A walker leg lifting: a deep servo groan with a hiss of hydraulics.
  Buffer b = servo(0.6, 70.0, 130.0, 3901, 0.6);
  addClank(b, 0.0, 240.0, 0.05, 3902, 0.3f);
  return b;
}

Buffer sfxBossStep() {
  // The walker boss's foot: a huge low stomp, metal and shaken debris.
  Buffer b = makeBuffer(0.8);
  addThud(b, 0.0, 75.0, 28.0, 0.7, 1.0f);
  addClank(b, 0.0, 300.0, 0.1, 4001, 0.5f);
  Boom dust;
  dust.seed = 4002;
  dust.length = 0.75;
  dust.cut0 = 1500.0;
  dust.cut1 = 150.0;
  dust.tau = 0.15;
  dust.subGain = 0.0;
  dust.crackle = 1.0;
  addBoom(b, 0.01, dust, 0.5f);
  // The ground answers: a low rumble after the hit.
  addThud(b, 0.05, 45.0, 25.0, 0.7, 0.5f);
  return b;
}

}  // namespace forge::audio
