/*
 * Encodes mono float samples as a 16-bit PCM WAVE: a 44-byte header of RIFF, fmt and data chunks
 * in little-endian order, then one clamped and rounded value per sample.
 */
#include "wav_writer.hpp"

#include <algorithm>
#include <cmath>

namespace forge::audio {

namespace {

void put16(Bytes& b, uint32_t v) {
  b.push_back(static_cast<uint8_t>(v & 0xff));
  b.push_back(static_cast<uint8_t>((v >> 8) & 0xff));
}

void put32(Bytes& b, uint32_t v) {
  put16(b, v & 0xffff);
  put16(b, v >> 16);
}

void putTag(Bytes& b, const char* tag) { b.insert(b.end(), tag, tag + 4); }

}  // namespace

Bytes encodeWav(const Buffer& samples) {
  const uint32_t channels = 1, bits = 16;
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size()) * channels * bits / 8;
  Bytes b;
  b.reserve(44 + dataBytes);
  putTag(b, "RIFF");
  // Counts everything after these eight bytes: WAVE tag, 24-byte fmt chunk, 8-byte data header and
  // the samples.
  put32(b, 36 + dataBytes);
  putTag(b, "WAVE");
  putTag(b, "fmt ");
  put32(b, 16);
  put16(b, 1);  // PCM
  put16(b, channels);
  put32(b, kSampleRate);
  put32(b, kSampleRate * channels * bits / 8);
  put16(b, channels * bits / 8);
  put16(b, bits);
  putTag(b, "data");
  put32(b, dataBytes);
  for (float s : samples) {
    // Scaling by 32767 maps -1 to -32767, so both extremes have equal magnitude.
    long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
    put16(b, static_cast<uint32_t>(static_cast<int16_t>(v)) & 0xffff);
  }
  return b;
}

}  // namespace forge::audio
