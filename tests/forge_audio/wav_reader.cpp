/*
 * Parses a RIFF/WAVE byte buffer into WavInfo, or returns false with a reason in why when any
 * header, size or chunk does not add up. Chunks are walked from offset 12: the "fmt " chunk fills
 * the format fields, the "data" chunk fills 16-bit little-endian samples, and any other chunk is
 * skipped. A data chunk is accepted only after a 16-bit format chunk. On a false return, out may
 * already be partly filled.
 */
#include "wav_reader.hpp"

#include <cstring>

namespace {

// Builds the value from little-endian bytes. The top byte is widened to uint32_t before the shift
// by 24, so a byte of 128 or more is not shifted into the sign bit of int.
uint32_t le32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

}  // namespace

bool readWav(const std::vector<uint8_t>& bytes, WavInfo& out, std::string& why) {
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
    why = "no RIFF/WAVE header";
    return false;
  }
  // The RIFF size field counts everything after its own first 8 bytes. A 44-byte file must
  // therefore declare 36.
  if (le32(bytes.data() + 4) + 8 != bytes.size()) {
    why = "RIFF size does not match the file size";
    return false;
  }
  bool haveFormat = false, haveData = false;
  size_t pos = 12;
  // A chunk needs a full 8-byte header (id and size). Fewer than 8 trailing bytes end the walk
  // without an error.
  while (pos + 8 <= bytes.size()) {
    const uint8_t* chunk = bytes.data() + pos;
    uint32_t size = le32(chunk + 4);
    if (pos + 8 + size > bytes.size()) {
      why = "chunk runs past the end";
      return false;
    }
    // A fmt chunk shorter than 16 bytes is skipped rather than refused. haveFormat then stays
    // false, and a later data chunk is rejected.
    if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
      out.format = le16(chunk + 8);
      out.channels = le16(chunk + 10);
      out.sampleRate = static_cast<int>(le32(chunk + 12));
      out.bitsPerSample = le16(chunk + 22);
      uint32_t byteRate = le32(chunk + 16);
      uint16_t align = le16(chunk + 20);
      // Block align must equal channels × bits / 8, and the byte rate must equal rate × align. For
      // example, stereo 16-bit at 44100 Hz needs align 4 and byte rate 176400.
      if (align != out.channels * out.bitsPerSample / 8 || byteRate != static_cast<uint32_t>(out.sampleRate) * align) {
        why = "inconsistent byte rate or block align";
        return false;
      }
      haveFormat = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (!haveFormat || out.bitsPerSample != 16) {
        why = "data before a 16-bit format chunk";
        return false;
      }
      // Two bytes per sample, so an odd last byte of the data chunk is dropped.
      out.samples.resize(size / 2);
      for (size_t i = 0; i < out.samples.size(); ++i) out.samples[i] = static_cast<int16_t>(le16(chunk + 8 + 2 * i));
      haveData = true;
    }
    // RIFF pads chunks to an even length, so an odd size skips one extra pad byte before the next
    // header.
    pos += 8 + size + (size & 1);
  }
  // Both chunks must have been seen, whatever their order otherwise.
  if (!haveFormat || !haveData) {
    why = "missing fmt or data chunk";
    return false;
  }
  return true;
}
