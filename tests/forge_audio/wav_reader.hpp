// A strict reader for the WAV files the forge writes, so the tests check the
// bytes a player would load rather than the samples before encoding.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct WavInfo {
  int format = 0;
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;
  std::vector<int16_t> samples;
};

// False with a reason when the bytes are not a plain PCM RIFF/WAVE file.
bool readWav(const std::vector<uint8_t>& bytes, WavInfo& out, std::string& why);
