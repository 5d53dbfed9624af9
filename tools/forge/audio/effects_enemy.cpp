// Hits, explosions and everything enemies fire.
#include "effects.hpp"
#include "sfx_kit.hpp"

namespace forge::audio {

namespace {

Boom explosion(uint32_t seed, double length, double cut0, double tau, double subF0, double crackle) {
  Boom boom;
  boom.seed = seed;
  boom.length = length;
  boom.cut0 = cut0;
  boom.cut1 = 120.0;
  boom.tau = tau;
  boom.subF0 = subF0;
  boom.subF1 = subF0 * 0.3;
  boom.subGain = 0.7;
  boom.subTau = tau * 0.8;
  boom.crackle = crackle;
  return boom;
}

// A beam: an ignition crack, then a buzzing saw chord with a hiss,
// swelling in and dying out. detune spreads the chord (two close voices
// beat), hiss brightens it.
Buffer beam(double length, double baseHz, double detune, double hiss, uint32_t seed) {
  Buffer b = makeBuffer(length);
  Noise crack;
  crack.seed = seed + 7;
  crack.filter = NoiseFilter::High;
  crack.cut0 = 8000.0;
  crack.cut1 = 3000.0;
  crack.length = 0.05;
  crack.tau = 0.012;
  addNoise(b, 0.0, crack, 0.45f);
  for (int k = 0; k < 3; ++k) {
    double f = baseHz * (1.0 + detune * k);
    Tone t{Wave::Saw, f, f * 0.94, length, 0.02, length * 0.45};
    t.vibratoHz = 30.0 + 7.0 * k;
    t.vibratoSemis = 0.25;
    t.cutoff = 2500.0;
    addTone(b, 0.0, t, 0.25f);
  }
  Tone sub{Wave::Square, baseHz * 0.5, baseHz * 0.48, length, 0.02, length * 0.5};
  sub.cutoff = 600.0;
  addTone(b, 0.0, sub, 0.35f);
  Noise n;
  n.seed = seed;
  n.filter = NoiseFilter::Band;
  n.cut0 = 6000.0;
  n.cut1 = 2500.0;
  n.q = 0.8;
  n.length = length;
  n.attack = 0.005;
  n.tau = length * 0.4;
  addNoise(b, 0.0, n, static_cast<float>(hiss));
  return b;
}

}  // namespace

Buffer sfxHit() {
  Buffer b = makeBuffer(0.06);
  Noise n;
  n.seed = 1301;
  n.filter = NoiseFilter::High;
  n.cut0 = 5000.0;
  n.cut1 = 2500.0;
  n.length = 0.05;
  n.tau = 0.012;
  addNoise(b, 0.0, n, 0.7f);
  Tone ping{Wave::Square, 2600.0, 2000.0, 0.04, 0.0005, 0.012};
  ping.cutoff = 6000.0;
  addTone(b, 0.0, ping, 0.3f);
  return b;
}

// Slot 14 goes with the large explosion recipe, 15 with the medium one and
// 16 with the small, smoky and tiny ones, so the heaviest sound is 14.
Buffer sfxEnemyDeathSmall() {
  // Large blast: a sharp crack, a deep double thump, a rolling body and a
  // long tail of falling debris.
  Buffer b = makeBuffer(1.6);
  Noise crack;
  crack.seed = 1402;
  crack.filter = NoiseFilter::High;
  crack.cut0 = 7000.0;
  crack.cut1 = 2500.0;
  crack.length = 0.06;
  crack.tau = 0.015;
  addNoise(b, 0.0, crack, 0.6f);
  addBoom(b, 0.0, explosion(1401, 1.4, 5000.0, 0.32, 120.0, 0.8), 0.85f);
  addBoom(b, 0.12, explosion(1403, 1.3, 2500.0, 0.4, 70.0, 0.5), 0.6f);
  addThud(b, 0.0, 95.0, 32.0, 0.6, 0.7f);
  for (float& v : b) v = softClip(v * 1.4f);
  return b;
}

Buffer sfxEnemyDeathMedium() {
  Buffer b = makeBuffer(0.9);
  Noise crack;
  crack.seed = 1502;
  crack.filter = NoiseFilter::High;
  crack.cut0 = 6000.0;
  crack.cut1 = 2500.0;
  crack.length = 0.04;
  crack.tau = 0.012;
  addNoise(b, 0.0, crack, 0.5f);
  addBoom(b, 0.0, explosion(1501, 0.85, 4500.0, 0.2, 140.0, 0.6), 0.9f);
  addThud(b, 0.0, 120.0, 45.0, 0.35, 0.5f);
  for (float& v : b) v = softClip(v * 1.3f);
  return b;
}

Buffer sfxEnemyDeathLarge() {
  // Small blast: heard most often, so short and punchy.
  Buffer b = makeBuffer(0.45);
  addBoom(b, 0.0, explosion(1601, 0.42, 5000.0, 0.09, 170.0, 0.4), 0.9f);
  Tone pop{Wave::Square, 700.0, 140.0, 0.1, 0.001, 0.035};
  pop.cutoff = 3000.0;
  addTone(b, 0.0, pop, 0.25f);
  addThud(b, 0.0, 150.0, 60.0, 0.16, 0.5f);
  return b;
}

Buffer sfxBossDeath() {
  // A chain of blasts over a long rumble, with the machine's tone dying.
  Buffer b = makeBuffer(3.6);
  static constexpr double kTimes[] = {0.0, 0.22, 0.5, 0.7, 1.05, 1.4};
  for (int i = 0; i < 6; ++i) {
    addBoom(b, kTimes[i], explosion(1701 + i, 2.0, 5000.0 - 400.0 * i, 0.3 + 0.05 * i, 130.0 - 10.0 * i, 0.6), 0.6f);
  }
  Boom rumble = explosion(1710, 3.4, 900.0, 1.1, 60.0, 0.2);
  rumble.cut1 = 60.0;
  addBoom(b, 0.5, rumble, 0.7f);
  Tone dying{Wave::Saw, 300.0, 40.0, 2.2, 0.01, 0.8};
  dying.cutoff = 1200.0;
  dying.vibratoHz = 6.0;
  dying.vibratoSemis = 0.5;
  addTone(b, 0.0, dying, 0.2f);
  return b;
}

Buffer sfxEnemyShot0() {
  Buffer b = makeBuffer(0.12);
  Tone t{Wave::Triangle, 1100.0, 620.0, 0.11, 0.002, 0.05};
  addTone(b, 0.0, t, 0.7f);
  return b;
}

Buffer sfxEnemyShot1() {
  Buffer b = makeBuffer(0.1);
  Tone t{Wave::Pulse25, 760.0, 700.0, 0.09, 0.001, 0.04};
  t.cutoff = 3500.0;
  addTone(b, 0.0, t, 0.5f);
  Tone u{Wave::Pulse25, 1140.0, 1050.0, 0.09, 0.001, 0.03};
  u.cutoff = 3500.0;
  addTone(b, 0.0, u, 0.3f);
  return b;
}

Buffer sfxEnemyShot2() {
  // The homing shot warbles upward: it is coming for you.
  Buffer b = makeBuffer(0.24);
  Tone t{Wave::Square, 420.0, 1100.0, 0.22, 0.005, 0.12};
  t.vibratoHz = 28.0;
  t.vibratoSemis = 1.0;
  t.cutoff = 3000.0;
  addTone(b, 0.0, t, 0.5f);
  return b;
}

Buffer sfxEnemyShot3() {
  // A cannon: thump, crack and a short smoky tail.
  Buffer b = makeBuffer(0.35);
  addThud(b, 0.0, 180.0, 60.0, 0.25, 0.8f);
  Noise n;
  n.seed = 2101;
  n.cut0 = 3500.0;
  n.cut1 = 400.0;
  n.length = 0.33;
  n.tau = 0.07;
  n.hold = 1.5;
  addNoise(b, 0.0, n, 0.7f);
  return b;
}

Buffer sfxMissile() {
  // Ignition pop, then a hiss whose band climbs as the motor spools up.
  Buffer b = makeBuffer(0.7);
  addThud(b, 0.0, 140.0, 70.0, 0.1, 0.5f);
  Noise hiss;
  hiss.seed = 2201;
  hiss.filter = NoiseFilter::Band;
  hiss.cut0 = 700.0;
  hiss.cut1 = 4000.0;
  hiss.q = 1.5;
  hiss.length = 0.68;
  hiss.attack = 0.05;
  hiss.tau = 0.3;
  addNoise(b, 0.0, hiss, 0.9f);
  Noise roar = hiss;
  roar.seed = 2202;
  roar.filter = NoiseFilter::Low;
  roar.cut0 = 300.0;
  roar.cut1 = 900.0;
  roar.q = 0.7;
  addNoise(b, 0.0, roar, 0.5f);
  return b;
}

Buffer sfxRail() {
  // Rail gun: a hard crack and a bright ringing zing that falls.
  Buffer b = makeBuffer(0.55);
  Noise crack;
  crack.seed = 2301;
  crack.filter = NoiseFilter::High;
  crack.cut0 = 6000.0;
  crack.cut1 = 2000.0;
  crack.length = 0.08;
  crack.tau = 0.02;
  addNoise(b, 0.0, crack, 0.5f);
  // Sines rather than a saw: a bright saw this high folds back into hash.
  static constexpr double kZing[] = {1.0, 1.5, 2.02};
  for (int k = 0; k < 3; ++k) {
    Tone zing{Wave::Sine, 3600.0 * kZing[k], 700.0 * kZing[k], 0.5, 0.001, 0.16 / (1.0 + k)};
    zing.vibratoHz = 45.0;
    zing.vibratoSemis = 0.2;
    addTone(b, 0.0, zing, 0.45f / (1.0f + k));
  }
  addThud(b, 0.0, 120.0, 50.0, 0.2, 0.4f);
  return b;
}

Buffer sfxNapalm() {
  // Napalm: a soft whump and a long crackling roar of fire.
  Buffer b = makeBuffer(1.1);
  addThud(b, 0.0, 100.0, 40.0, 0.35, 0.6f);
  Noise fire;
  fire.seed = 2401;
  fire.cut0 = 2000.0;
  fire.cut1 = 500.0;
  fire.q = 0.9;
  fire.length = 1.08;
  fire.attack = 0.03;
  fire.tau = 0.35;
  fire.hold = 3.0;
  addNoise(b, 0.0, fire, 0.9f);
  Boom crackle = explosion(2402, 1.0, 1200.0, 0.35, 60.0, 1.2);
  crackle.subGain = 0.0;
  addBoom(b, 0.02, crackle, 0.4f);
  return b;
}

Buffer sfxEnemyCharge() {
  // Charging: a rising whine that flutters faster as it fills.
  Buffer b = makeBuffer(0.75);
  Tone t{Wave::Saw, 180.0, 1500.0, 0.72, 0.4, 10.0};
  t.vibratoHz = 22.0;
  t.vibratoSemis = 0.4;
  t.cutoff = 3500.0;
  addTone(b, 0.0, t, 0.4f);
  Tone s{Wave::Sine, 360.0, 3000.0, 0.72, 0.5, 10.0};
  addTone(b, 0.0, s, 0.3f);
  Noise air;
  air.seed = 2501;
  air.filter = NoiseFilter::Band;
  air.cut0 = 500.0;
  air.cut1 = 6000.0;
  air.q = 3.0;
  air.length = 0.72;
  air.attack = 0.6;
  air.tau = 10.0;
  addNoise(b, 0.0, air, 0.4f);
  return b;
}

// 26: the mid-boss's wide beam, low and heavy; 27: the twin beams, two
// voices beating against each other; 28: the hatch guns' thin beam, high.
Buffer sfxEnemyBeam0() { return beam(1.5, 95.0, 0.006, 0.45, 2601); }
Buffer sfxEnemyBeam1() { return beam(1.2, 190.0, 0.035, 0.55, 2701); }
Buffer sfxEnemyBeam2() { return beam(0.9, 340.0, 0.006, 0.8, 2801); }

}  // namespace forge::audio
