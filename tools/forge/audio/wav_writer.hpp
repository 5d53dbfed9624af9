// 16-bit PCM RIFF/WAVE, the format the game's sound effects are loaded from.
#pragma once

#include "out_file.hpp"
#include "synth.hpp"

namespace forge::audio {

// Mono samples in -1..1 at kSampleRate; values beyond are clamped.
Bytes encodeWav(const Buffer& samples);

}  // namespace forge::audio
