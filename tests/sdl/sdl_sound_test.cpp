/*
 * Checks the SDL_mixer sound backend on the dummy audio driver. A generated WAV tone is loaded
 * through the kit, and Mix_Playing counts the busy channels. The tests cover the per-sound play
 * limit, stopping one sound, volume, missing files and a reset.
 */
#include <SDL_mixer.h>

#include <cmath>
#include <cstdio>

#include "sdl_fixture.hpp"

namespace qx::test {
namespace sdl_sound_test {

// A mono 16-bit WAV of a low tone, long enough to still be playing when the
// test looks.
std::string writeWav(const std::string& path, int seconds) {
  // At 22050 Hz for the 5 seconds SetUp asks for, this gives 110250 samples and 220500 data bytes.
  const int rate = 22050, samples = rate * seconds;
  const uint32_t dataBytes = static_cast<uint32_t>(samples) * 2;
  std::FILE* f = std::fopen(path.c_str(), "wb");
  auto u32 = [&](uint32_t v) { std::fwrite(&v, 4, 1, f); };
  auto u16 = [&](uint16_t v) { std::fwrite(&v, 2, 1, f); };
  std::fwrite("RIFF", 1, 4, f);
  // The RIFF size counts everything after its first 8 bytes: the 36 bytes of header that follow
  // it, plus the samples.
  u32(36 + dataBytes);
  std::fwrite("WAVEfmt ", 1, 8, f);
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  // Bytes per second is rate × 2 because each mono 16-bit sample takes 2 bytes, and the block
  // align that follows is 2.
  u32(rate * 2);
  u16(2);
  u16(16);
  std::fwrite("data", 1, 4, f);
  u32(dataBytes);
  // A 220 Hz sine wave with a peak of 8000, well inside the int16 range.
  for (int i = 0; i < samples; ++i) u16(static_cast<uint16_t>(static_cast<int16_t>(
                                        8000 * std::sin(i * 2 * 3.14159265 * 220 / rate))));
  std::fclose(f);
  return path;
}

class SoundTest : public SdlBackendTest {
 protected:
  void SetUp() override {
    SdlBackendTest::SetUp();
    ASSERT_TRUE(kit.audioAvailable()) << "the dummy audio driver opens";
    wav = writeWav(dir + "tone.wav", 5);
  }
  std::string wav;
};

TEST_F(SoundTest, PlaysAtMostMaxPlaysAtOnce) {
  const Handle h = kit.loadSound(wav, 3);
  ASSERT_NE(h, 0);
  EXPECT_FALSE(kit.soundPlaying(h));
  for (int i = 0; i < 5; ++i) kit.playSound(h, false);
  EXPECT_TRUE(kit.soundPlaying(h));
  // Five plays of a sound loaded with a limit of 3 occupy only 3 channels.
  EXPECT_EQ(Mix_Playing(-1), 3);
  kit.stopSound(h);
  EXPECT_FALSE(kit.soundPlaying(h));
  EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(SoundTest, StopTouchesOnlyItsOwnSound) {
  const Handle a = kit.loadSound(wav, 1);
  const Handle b = kit.loadSound(wav, 1);
  ASSERT_NE(a, 0);
  ASSERT_NE(b, a);
  kit.playSound(a, true);
  kit.playSound(b, false);
  kit.playSound(b, false);  // restarts: still one channel
  EXPECT_EQ(Mix_Playing(-1), 2);
  kit.stopSound(b);
  EXPECT_TRUE(kit.soundPlaying(a));
  EXPECT_FALSE(kit.soundPlaying(b));
  kit.setSoundVolume(a, 255);
  // The test expects a's looping play on channel 0. 255 maps to MIX_MAX_VOLUME, and 127 maps to
  // 127 × 128 / 255 = 63.
  EXPECT_EQ(Mix_VolumeChunk(Mix_GetChunk(0), -1), MIX_MAX_VOLUME);
  kit.setSoundVolume(a, 127);
  EXPECT_EQ(Mix_VolumeChunk(Mix_GetChunk(0), -1), 127 * MIX_MAX_VOLUME / 255);
  kit.deleteSound(a);
  EXPECT_FALSE(kit.soundPlaying(a));
  EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(SoundTest, MissingFilesAndResetGiveNothing) {
  EXPECT_EQ(kit.loadSound(dir + "nothing.wav", 3), 0);
  EXPECT_EQ(kit.loadSound(dir + "nothing.ogg", 3), 0);
  kit.playSound(0, false);
  EXPECT_FALSE(kit.soundPlaying(0));
  const Handle h = kit.loadSound(wav, 3);
  kit.playSound(h, true);
  kit.resetSoundSystem();
  EXPECT_EQ(Mix_Playing(-1), 0);
  EXPECT_FALSE(kit.soundPlaying(h));
  kit.playSound(h, false);
  // After the reset, the old handle plays nothing.
  EXPECT_EQ(Mix_Playing(-1), 0);
  // Handles are not handed out again, so a stale one never plays another
  // sound.
  const Handle next = kit.loadSound(wav, 3);
  EXPECT_NE(next, h);
  EXPECT_NE(next, 0);
}

}  // namespace sdl_sound_test
}  // namespace qx::test
