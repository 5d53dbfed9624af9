// Every sound effect as the game will load it: a plain 16-bit WAV that is
// audible, not clipped, short, and in the slot the game asks for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <set>
#include <string>

#include "effects.hpp"
#include "wav_reader.hpp"
#include "wav_writer.hpp"

namespace forge::audio {

// Names the effect in test output instead of dumping its bytes.
void PrintTo(const EffectDef& def, std::ostream* os) { *os << def.path; }

namespace {

// The game loads slot i of its common table from the i-th file here.
constexpr const char* kCommonSlots[36] = {
    "menu/cursor.wav", "menu/ok.wav", "menu/cancel.wav", "jiki/extend.wav", "jiki/powerup.wav",
    "jiki/bombitem.wav", "jiki/bonusitem.wav", "jiki/death.wav", "jiki/shot_red.wav", "jiki/shot_red_sub.wav",
    "jiki/shot_blue.wav", "jiki/shot_purple.wav", "jiki/bomb.wav", "hit.wav", "enemy_death0.wav",
    "enemy_death1.wav", "enemy_death2.wav", "boss_death.wav", "enemy_shot0.wav", "enemy_shot1.wav",
    "enemy_shot2.wav", "enemy_shot3.wav", "missile.wav", "rail.wav", "napalm_baku.wav",
    "enemy_charge.wav", "enemy_beam0.wav", "enemy_beam1.wav", "enemy_beam2.wav", "enemy_walk0.wav",
    "enemy_walk1.wav", "enemy_step0.wav", "enemy_step1.wav", "kabehoukai0.wav", "kabehoukai1.wav",
    "kabehoukai2.wav",
};

constexpr const char* kStageSounds[] = {
    "boss/trans.wav",          "boss/trans2.wav",  "stage01/jet.wav", "stage02/boss_walk.wav",
    "stage02/boss_step.wav",   "boss/engine_start.wav", "boss/engine.wav",
    "boss/_jet00_start.wav",   "boss/_jet00.wav",  "boss/_water00_in.wav", "boss/_water00.wav",
    "boss/_train01.wav",       "boss/_train00.wav",
    "stage06/hatch.wav",       "stage06/elevator.wav",
    "boss/_jet01.wav",         "boss/gattai.wav",  "stage07/jet.wav", "stage07/beam1.wav",
    "boss/_jet00_move.wav",
};

const char* kLaser = "data/se/jiki/shot_purple.wav";

TEST(EffectTable, HoldsEveryCommonSlotInOrderThenTheStageSounds) {
  auto table = effectTable();
  ASSERT_EQ(table.size(), 36u + std::size(kStageSounds));
  for (int slot = 0; slot < 36; ++slot) {
    EXPECT_EQ(std::string(table[slot].path), std::string("data/se/") + kCommonSlots[slot]) << "slot " << slot;
  }
  std::set<std::string> stage;
  for (size_t i = 36; i < table.size(); ++i) stage.insert(table[i].path);
  for (const char* s : kStageSounds) EXPECT_EQ(stage.count(std::string("data/se/") + s), 1u) << s;
}

class EffectFile : public ::testing::TestWithParam<EffectDef> {};

TEST_P(EffectFile, IsAnAudibleUnclippedShortMonoWav) {
  const EffectDef& def = GetParam();
  WavInfo wav;
  std::string why;
  ASSERT_TRUE(readWav(encodeWav(renderEffect(def)), wav, why)) << why;
  EXPECT_EQ(wav.format, 1);
  EXPECT_EQ(wav.channels, 1);
  EXPECT_EQ(wav.sampleRate, 44100);
  EXPECT_EQ(wav.bitsPerSample, 16);
  ASSERT_FALSE(wav.samples.empty());

  int peak = 0;
  double energy = 0.0;
  for (int16_t s : wav.samples) {
    peak = std::max(peak, std::abs(static_cast<int>(s)));
    energy += static_cast<double>(s) * s;
  }
  double rmsDb = 10.0 * std::log10(energy / wav.samples.size() / (32767.0 * 32767.0));
  double peakDb = 20.0 * std::log10(peak / 32767.0);
  EXPECT_LT(peakDb, -2.5) << "too hot: no headroom";
  EXPECT_GT(peakDb, -9.0) << "too quiet to hear over the music";
  EXPECT_GT(rmsDb, -35.0) << "mostly silence";
  EXPECT_LE(wav.samples.size(), 4u * 44100u) << "effects stay short";

  if (std::string(def.path) != kLaser) {
    // One-shots start and stop at rest, so starting or cutting them never clicks.
    EXPECT_LT(std::abs(wav.samples.front()), 600) << "starts on a step";
    EXPECT_LT(std::abs(wav.samples.back()), 600) << "ends on a step";
  }
}

// A sound that leaps at its start is heard as a click or a hiss, and the
// repeated ones (shots, hits) many times a second: over its onset no two
// neighbouring samples may lie more than a small fraction of full scale
// apart.
TEST_P(EffectFile, StartsWithoutAHarshJump) {
  constexpr double kStartSeconds = 0.0015;
  constexpr double kLargestStep = 0.1;  // of full scale
  WavInfo wav;
  std::string why;
  ASSERT_TRUE(readWav(encodeWav(renderEffect(GetParam())), wav, why)) << why;
  const auto& s = wav.samples;
  const size_t end = std::min(s.size(), static_cast<size_t>(kStartSeconds * wav.sampleRate));
  int largest = 0;
  size_t at = 0;
  for (size_t i = 1; i < end; ++i) {
    const int step = std::abs(s[i] - s[i - 1]);
    if (step > largest) largest = step, at = i;
  }
  EXPECT_LE(largest / 32767.0, kLargestStep) << "a jump of " << largest / 32767.0 << " at sample " << at;
}

std::string effectName(const ::testing::TestParamInfo<EffectDef>& info) {
  std::string name = info.param.path + 8;  // past "data/se/"
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(All, EffectFile, ::testing::ValuesIn(effectTable().begin(), effectTable().end()),
                         effectName);

TEST(LaserLoop, JoinsWithoutAClickWhenRepeated) {
  const EffectDef* laser = nullptr;
  for (const EffectDef& def : effectTable()) {
    if (std::string(def.path) == kLaser) laser = &def;
  }
  ASSERT_NE(laser, nullptr);
  WavInfo wav;
  std::string why;
  ASSERT_TRUE(readWav(encodeWav(renderEffect(*laser)), wav, why)) << why;
  const auto& s = wav.samples;
  ASSERT_EQ(s.size(), static_cast<size_t>(kLaserLoopSamples));
  int largestStep = 0;
  for (size_t i = 1; i < s.size(); ++i) largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
  // Playing it looped puts the first sample right after the last one: that
  // jump must look like any other step of the waveform, and the slope must
  // carry on (the sample after the seam continues the last two).
  int seam = std::abs(s.front() - s.back());
  EXPECT_LE(seam, largestStep);
  int predicted = 2 * s.back() - s[s.size() - 2];
  EXPECT_LT(std::abs(predicted - s.front()), std::max(64, largestStep / 8));
}

TEST(WavWriter, WritesAPlainHeaderAndClampsOutOfRangeSamples) {
  Buffer in = {0.0f, 0.5f, -0.5f, 1.5f, -1.5f};
  auto bytes = encodeWav(in);
  ASSERT_EQ(bytes.size(), 44u + 2u * in.size());
  WavInfo wav;
  std::string why;
  ASSERT_TRUE(readWav(bytes, wav, why)) << why;
  ASSERT_EQ(wav.samples.size(), in.size());
  EXPECT_EQ(wav.samples[0], 0);
  EXPECT_EQ(wav.samples[1], 16384);  // 0.5 * 32767 rounded
  EXPECT_EQ(wav.samples[2], -16384);
  EXPECT_EQ(wav.samples[3], 32767);
  EXPECT_EQ(wav.samples[4], -32767);
}

}  // namespace
}  // namespace forge::audio
