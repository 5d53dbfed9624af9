// Every music track decoded the way the game will play it.
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ostream>
#include <string>

#include "ogg_encoder.hpp"
#include "sequencer.hpp"
#include "songs.hpp"

namespace forge::audio {
namespace {

// An in-memory source for vorbisfile. It points at bytes it does not own, which must outlive the
// decode, and pos is the read cursor.
struct MemoryFile {
  const Bytes* bytes;
  size_t pos = 0;
};

// Copies as many bytes as remain, up to size*count, and returns whole elements. With size 1, count
// 4096 and 100 bytes left, it returns 100, and at the end it returns 0, which marks end of stream.
size_t readMem(void* dst, size_t size, size_t count, void* src) {
  auto* f = static_cast<MemoryFile*>(src);
  size_t n = std::min(size * count, f->bytes->size() - f->pos);
  std::memcpy(dst, f->bytes->data() + f->pos, n);
  f->pos += n;
  return size == 0 ? 0 : n / size;
}

// Resolves the target from whence, then refuses any position outside 0 through the buffer size
// with -1 and leaves pos unchanged.
int seekMem(void* src, ogg_int64_t offset, int whence) {
  auto* f = static_cast<MemoryFile*>(src);
  ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(f->pos)
                                                                 : static_cast<ogg_int64_t>(f->bytes->size());
  ogg_int64_t to = base + offset;
  if (to < 0 || to > static_cast<ogg_int64_t>(f->bytes->size())) return -1;
  f->pos = static_cast<size_t>(to);
  return 0;
}

long tellMem(void* src) { return static_cast<long>(static_cast<MemoryFile*>(src)->pos); }

struct Decoded {
  int channels = 0;
  long rate = 0;
  std::vector<float> left, right;
};

// Decodes the whole stream into per-channel float buffers. It returns false if opening or any read
// fails.
bool decode(const Bytes& ogg, Decoded& out) {
  MemoryFile file{&ogg};
  OggVorbis_File vf;
  // The callback order is read, seek, close, tell. No close is given because the buffer is not
  // owned here.
  ov_callbacks cb{readMem, seekMem, nullptr, tellMem};
  if (ov_open_callbacks(&file, &vf, nullptr, 0, cb) != 0) return false;
  vorbis_info* info = ov_info(&vf, -1);
  out.channels = info->channels;
  out.rate = info->rate;
  int section = 0;
  for (;;) {
    float** pcm = nullptr;
    // ov_read_float returns the number of frames read per channel, 0 at the end of the stream, or
    // a negative error code.
    long n = ov_read_float(&vf, &pcm, 4096, &section);
    if (n < 0) {
      ov_clear(&vf);
      return false;
    }
    if (n == 0) break;
    out.left.insert(out.left.end(), pcm[0], pcm[0] + n);
    // A mono stream is copied into both buffers, so the checks that follow can always compare left
    // and right.
    out.right.insert(out.right.end(), pcm[out.channels > 1 ? 1 : 0], pcm[out.channels > 1 ? 1 : 0] + n);
  }
  ov_clear(&vf);
  return true;
}

struct Expected {
  const char* path;
  bool loop;
  double minSeconds, maxSeconds;
};

// What the music sets ask for: loops for play, once for screens and jingles.
constexpr Expected kTracks[] = {
    {"data/music/titl.ogg", false, 25.0, 40.0},    {"data/music/stage01.ogg", true, 30.0, 60.0},
    {"data/music/stage02.ogg", true, 30.0, 60.0},  {"data/music/stage03.ogg", true, 30.0, 60.0},
    {"data/music/stage05.ogg", true, 30.0, 60.0},  {"data/music/stage06.ogg", true, 30.0, 60.0},
    {"data/music/stage07.ogg", true, 30.0, 60.0},  {"data/music/stage08.ogg", true, 30.0, 60.0},
    {"data/music/stage09.ogg", true, 30.0, 60.0},
    {"data/music/stage10.ogg", true, 30.0, 60.0},  {"data/music/bossfinal.ogg", true, 30.0, 60.0},
    {"data/music/lastboss.ogg", true, 30.0, 60.0},
    {"data/music/boss.ogg", true, 30.0, 60.0},
    {"data/music/boss_intro.ogg", false, 1.0, 6.0}, {"data/music/clear.ogg", false, 2.0, 8.0},
    {"data/music/ending.ogg", false, 30.0, 90.0},  {"data/music/gameover.ogg", false, 3.0, 15.0},
};

// Linear lookup by exact path. It returns nullptr when the song table has no such track.
const SongDef* findSong(const char* path) {
  for (const SongDef* s : songTable()) {
    if (std::string(s->path) == path) return s;
  }
  return nullptr;
}

void PrintTo(const Expected& e, std::ostream* os) { *os << e.path; }

class Track : public ::testing::TestWithParam<Expected> {};

TEST_P(Track, DecodesToStereoOfASensibleLengthThatJoinsOrEndsCleanly) {
  const Expected& want = GetParam();
  const SongDef* song = findSong(want.path);
  ASSERT_NE(song, nullptr) << want.path;
  EXPECT_EQ(song->loop, want.loop);

  Bytes ogg;
  std::string error;
  ASSERT_TRUE(encodeSong(*song, ogg, error)) << error;
  Decoded d;
  ASSERT_TRUE(decode(ogg, d));
  EXPECT_EQ(d.channels, 2);
  EXPECT_EQ(d.rate, 44100);
  // The duration comes from frames per channel. For example, 1,323,000 frames at 44100 Hz is
  // exactly 30 s.
  double seconds = static_cast<double>(d.left.size()) / 44100.0;
  EXPECT_GE(seconds, want.minSeconds);
  EXPECT_LE(seconds, want.maxSeconds);

  float peak = 0.0f;
  double energy = 0.0;
  for (size_t i = 0; i < d.left.size(); ++i) {
    peak = std::max({peak, std::fabs(d.left[i]), std::fabs(d.right[i])});
    energy += d.left[i] * d.left[i] + d.right[i] * d.right[i];
  }
  // Mean power over both channels, taken against a full scale of 1.0, so 0 dB would be a
  // full-scale signal.
  double rmsDb = 10.0 * std::log10(energy / (2.0 * d.left.size()));
  EXPECT_LT(peak, 1.0f) << "clips after decoding";
  EXPECT_GT(rmsDb, -30.0) << "too quiet";

  auto tailLevel = [&](size_t from, size_t to) {
    float m = 0.0f;
    for (size_t i = from; i < to; ++i) m = std::max({m, std::fabs(d.left[i]), std::fabs(d.right[i])});
    return m;
  };
  const size_t n = d.left.size();
  if (want.loop) {
    // Played again from the top, the first sample follows the last: the jump
    // there is no bigger than the music's own sample-to-sample movement.
    float largest = 0.0f;
    // The largest step on the left channel serves as the limit for the seam on both channels.
    for (size_t i = 1; i < n; ++i) largest = std::max(largest, std::fabs(d.left[i] - d.left[i - 1]));
    EXPECT_LE(std::fabs(d.left.front() - d.left.back()), largest);
    EXPECT_LE(std::fabs(d.right.front() - d.right.back()), largest);
  } else {
    // A one-shot track must fade out: its last 64 frames stay below 0.01 of full scale.
    EXPECT_LT(tailLevel(n - 64, n), 0.01f) << "ends on a cut instead of a release";
  }
}

INSTANTIATE_TEST_SUITE_P(All, Track, ::testing::ValuesIn(kTracks),
                         [](const ::testing::TestParamInfo<Expected>& info) {
                           // Test names must be identifiers, so characters that are not letters or
                           // digits become underscores. For example, "stage01.ogg" becomes
                           // "stage01_ogg".
                           std::string name = info.param.path + 11;  // past "data/music/"
                           for (char& c : name) {
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return name;
                         });

// Every pair of tracks is compared, so a duplicated path or a shared Ogg stream serial number
// fails, naming the pair.
TEST(SongTable, HoldsEachTrackOnceWithItsOwnStreamSerial) {
  auto songs = songTable();
  // The table must hold exactly the tracks listed above, with nothing extra.
  EXPECT_EQ(songs.size(), std::size(kTracks));
  for (size_t i = 0; i < songs.size(); ++i) {
    for (size_t j = i + 1; j < songs.size(); ++j) {
      EXPECT_STRNE(songs[i]->path, songs[j]->path);
      EXPECT_NE(songs[i]->serial, songs[j]->serial);
    }
  }
}

}  // namespace
}  // namespace forge::audio
