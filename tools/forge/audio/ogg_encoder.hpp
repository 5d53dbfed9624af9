// Ogg Vorbis through libvorbisenc, for the music tracks.
#pragma once

#include "out_file.hpp"
#include "synth.hpp"

namespace forge::audio {

// Stereo at kSampleRate, VBR at the given quality (-0.1..1). The stream
// serial number is fixed by the caller so equal input gives equal bytes.
// Returns an empty result when the encoder refuses the settings.
Bytes encodeOgg(const Buffer& left, const Buffer& right, float quality, int serial);

}  // namespace forge::audio
