/*
 * Checks that the content directory named by the QX_CONTENT_DIR environment variable holds every
 * picture and sound the game refers to. Pictures are decoded through the art codec, and where a
 * spec gives a cell count the image's size must match its grid. Sounds are sorted by extension:
 * WAV files are read whole and walked chunk by chunk, and Ogg files are decoded to the end with
 * libvorbisfile. Every test asserts the directory is set, so an unset variable fails each test
 * instead of looking for paths under the filesystem root.
 */
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "art/codec.hpp"
#include "media/asset_tables.hpp"
#include "stages/stage_table.hpp"

namespace {

// An unset variable gives an empty string, which every test treats as a failure rather than a
// default location.
std::string contentDir() {
  const char* dir = std::getenv("QX_CONTENT_DIR");
  return dir ? dir : "";
}

// Pictures loaded outside the tables (title, logo, result, map sheets):
// they must decode, and the chip sheets must hold their 16 x 32 chips.
const qx::ImageSpec kScreenPictures[] = {
    {"data/titlelogo.png", 0, 1, 1, 0, 0},  {"data/titleback.bmp", 0, 1, 1, 0, 0},
    {"data/dialog_sav.png", 0, 1, 1, 0, 0}, {"data/demo/logo.bmp", 0, 1, 1, 0, 0},
    {"data/result.bmp", 0, 1, 1, 0, 0},
    {"data/map/stage01/haikei.bmp", 512, 16, 32, 32, 32},
    {"data/map/stage01/chikei.bmp", 512, 16, 32, 32, 32},
};

// SCOPED_TRACE tags each failure with the path, and ASSERT_TRUE returns from this helper only, so
// the caller's loop goes on to the next picture. A count of 0 means one picture with no grid to
// check. For the chip sheets, 16 and 32 cells of 32 pixels give sides of 512 and 1024, and a count
// of 512 fills every cell.
void checkPicture(const qx::ImageSpec& s) {
  SCOPED_TRACE(s.path);
  forge::art::Image img;
  ASSERT_TRUE(forge::art::readImage(contentDir() + "/" + s.path, img)) << "missing or undecodable";
  if (s.count == 0) return;
  EXPECT_EQ(img.w, s.cols * s.cellW);
  EXPECT_EQ(img.h, s.rows * s.cellH);
  EXPECT_LE(s.count, s.cols * s.rows);
}

// Both readers assume little-endian order, as RIFF stores it. The top byte is widened to uint32_t
// before the shift so that bit 31 stays unsigned. Callers must have bounds-checked the bytes
// first.
uint32_t le32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }
uint16_t le16(const unsigned char* p) { return uint16_t(p[0] | p[1] << 8); }

// A RIFF/WAVE file with a PCM fmt chunk and a data chunk that fits the file.
bool wavParses(const std::string& path, std::string& why) {
  // The whole file is read into memory in 64 KiB pieces so that each chunk size can be checked
  // against the real length.
  FILE* f = std::fopen(path.c_str(), "rb");
  // The comma expression sets the reason and returns false in one statement, and the same idiom
  // recurs below.
  if (!f) return why = "missing", false;
  std::vector<unsigned char> b;
  unsigned char buf[65536];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) b.insert(b.end(), buf, buf + n);
  std::fclose(f);
  // The 12-byte header is "RIFF", a size field that is not checked, and "WAVE"; chunks begin at
  // offset 12.
  if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
    return why = "not RIFF/WAVE", false;
  bool fmt = false;
  size_t pos = 12;
  // A chunk needs its 8-byte header, a 4-byte id and a little-endian size, before its size can be
  // read.
  while (pos + 8 <= b.size()) {
    uint32_t size = le32(&b[pos + 4]);
    // The size is compared with the bytes left rather than computing pos + 8 + size, so a huge
    // size cannot wrap around.
    if (size > b.size() - pos - 8) return why = "chunk runs past the end", false;
    if (std::memcmp(&b[pos], "fmt ", 4) == 0) {
      if (size < 16) return why = "short fmt", false;
      // The format tag sits at fmt body offset 0, channels at 2 and bits per sample at 14 (8 + 14
      // = 22 from the chunk start). Only format 1, mono or stereo, 8 or 16 bits passes.
      uint16_t format = le16(&b[pos + 8]), channels = le16(&b[pos + 10]), bits = le16(&b[pos + 22]);
      if (format != 1 || channels < 1 || channels > 2 || (bits != 8 && bits != 16)) return why = "not plain PCM", false;
      fmt = true;
    } else if (std::memcmp(&b[pos], "data", 4) == 0) {
      // The walk stops at the first data chunk, so any chunks after it are never examined.
      if (!fmt) return why = "data before fmt", false;
      return size > 0 ? true : (why = "empty data", false);
    }
    // Chunk bodies are padded to even length: a 7-byte chunk advances pos by 8 + 7 + 1 = 16.
    pos += 8 + size + (size & 1);
  }
  return why = "no data chunk", false;
}

bool oggDecodes(const std::string& path, std::string& why) {
  OggVorbis_File vf;
  // ov_fopen fails both for a missing file and for a non-Vorbis one, so the two share one reason.
  if (ov_fopen(path.c_str(), &vf) != 0) return why = "missing or not Ogg Vorbis", false;
  char pcm[16384];
  int section = 0;
  long total = 0, got;
  while ((got = ov_read(&vf, pcm, sizeof pcm, 0, 2, 1, &section)) > 0) total += got;
  ov_clear(&vf);
  if (got < 0) return why = "decode error", false;
  return total > 0 ? true : (why = "no samples", false);
}

// Only the file name side is lowered, so tail must be written in lower case; "X.WAV" then matches
// ".wav".
bool endsWith(const std::string& s, const char* tail) {
  size_t n = std::strlen(tail);
  if (s.size() < n) return false;
  for (size_t i = 0; i < n; ++i)
    if (std::tolower(static_cast<unsigned char>(s[s.size() - n + i])) != tail[i]) return false;
  return true;
}

}  // namespace

// This test names the cause once; the others assert it again so that each one fails fast on its
// own.
TEST(Content, DirectoryIsSet) { ASSERT_FALSE(contentDir().empty()) << "QX_CONTENT_DIR not set"; }

TEST(Content, EveryTablePictureIsThereWithItsGrid) {
  ASSERT_FALSE(contentDir().empty());
  std::vector<qx::ImageSpec> manifest = qx::imageManifest();
  ASSERT_FALSE(manifest.empty());
  for (const qx::ImageSpec& s : manifest) checkPicture(s);
}

TEST(Content, ScreenPicturesAndChipSheetsDecode) {
  ASSERT_FALSE(contentDir().empty());
  for (const qx::ImageSpec& s : kScreenPictures) checkPicture(s);
}

TEST(Content, EverySoundAndTrackDecodes) {
  ASSERT_FALSE(contentDir().empty());
  std::vector<const char*> sounds = qx::soundManifest();
  ASSERT_FALSE(sounds.empty());
  for (const char* rel : sounds) {
    SCOPED_TRACE(rel);
    std::string path = contentDir() + "/" + rel, why;
    // A sound with neither extension is reported as a failure rather than skipped.
    if (endsWith(path, ".wav")) {
      EXPECT_TRUE(wavParses(path, why)) << why;
    } else if (endsWith(path, ".ogg")) {
      EXPECT_TRUE(oggDecodes(path, why)) << why;
    } else {
      ADD_FAILURE() << "unknown sound format";
    }
  }
}
