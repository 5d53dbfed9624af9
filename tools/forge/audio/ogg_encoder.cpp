/*
 * Encodes a stereo float signal into an Ogg Vorbis stream held in memory. encodeOgg sets up the
 * libvorbis encoder and writes the three header packets on pages of their own. It then feeds the
 * samples in chunks, and after each chunk drainBlocks pulls every ready block through analysis and
 * bitrate management into Ogg packets. appendPage copies each finished page into the output.
 */
#include "ogg_encoder.hpp"

#include <vorbis/vorbisenc.h>

#include <algorithm>

namespace forge::audio {

namespace {

// An Ogg page is stored as its header bytes followed by its body bytes.
void appendPage(Bytes& out, const ogg_page& page) {
  out.insert(out.end(), page.header, page.header + page.header_len);
  out.insert(out.end(), page.body, page.body + page.body_len);
}

void drainBlocks(vorbis_dsp_state& dsp, vorbis_block& block, ogg_stream_state& os, Bytes& out) {
  ogg_packet packet;
  ogg_page page;
  while (vorbis_analysis_blockout(&dsp, &block) == 1) {
    vorbis_analysis(&block, nullptr);
    vorbis_bitrate_addblock(&block);
    while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
      ogg_stream_packetin(&os, &packet);
      while (ogg_stream_pageout(&os, &page) != 0) appendPage(out, page);
    }
  }
}

}  // namespace

Bytes encodeOgg(const Buffer& left, const Buffer& right, float quality, int serial) {
  Bytes out;
  vorbis_info info;
  vorbis_info_init(&info);
  // A refused quality, channel or rate setting yields an empty result, which encodeSong reports as
  // an error.
  if (vorbis_encode_init_vbr(&info, 2, kSampleRate, quality) != 0) {
    vorbis_info_clear(&info);
    return out;
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_comment_add_tag(&comment, "TITLE", "QUILLEX");
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state os;
  ogg_stream_init(&os, serial);

  ogg_packet header, headerComment, headerCode;
  vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
  ogg_stream_packetin(&os, &header);
  ogg_stream_packetin(&os, &headerComment);
  ogg_stream_packetin(&os, &headerCode);
  ogg_page page;
  // Audio starts on a fresh page, as decoders expect.
  while (ogg_stream_flush(&os, &page) != 0) appendPage(out, page);

  // The shorter channel sets the length, so unequal buffers are never read past their end.
  const size_t total = std::min(left.size(), right.size());
  const size_t chunk = 4096;
  // Feeds at most 4096 frames per call; for example, 10000 frames go in as 4096, 4096 and 1808.
  for (size_t pos = 0; pos < total; pos += chunk) {
    size_t n = std::min(chunk, total - pos);
    float** buf = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
    std::copy_n(left.begin() + static_cast<long>(pos), n, buf[0]);
    std::copy_n(right.begin() + static_cast<long>(pos), n, buf[1]);
    vorbis_analysis_wrote(&dsp, static_cast<int>(n));
    drainBlocks(dsp, block, os, out);
  }
  // Writing zero samples marks the end of the stream, so the last drain emits the final blocks and
  // the closing flush writes any partial page.
  vorbis_analysis_wrote(&dsp, 0);
  drainBlocks(dsp, block, os, out);
  while (ogg_stream_flush(&os, &page) != 0) appendPage(out, page);

  // Released in the reverse order of their initialisation.
  ogg_stream_clear(&os);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return out;
}

}  // namespace forge::audio
