/*
 * Moves Image pixels to and from 8-bit PNG through libpng. writePng streams rows into a temporary
 * file through writeFileAtomically, so a failed encode leaves no partial file. readPng decodes any
 * PNG it accepts into RGBA. In both directions, libpng errors come back to the setjmp points
 * through longjmp.
 */
#include <cstdint>
#include <png.h>

#include <cstdio>
#include <vector>

#include "art/codec.hpp"
#include "art/file_util.hpp"

namespace forge::art {

namespace {

// Broken files are an expected outcome of a read: fail quietly.
void quietError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void quietWarning(png_structp, png_const_charp) {}

// Frees both read structs on every return, including the one taken after a longjmp back to setjmp.
struct PngReadGuard {
  png_structp png = nullptr;
  png_infop info = nullptr;
  ~PngReadGuard() { png_destroy_read_struct(&png, &info, nullptr); }
};

}  // namespace

bool writePng(const std::string& path, const Image& img, bool withAlpha) {
  if (img.w <= 0 || img.h <= 0) return false;
  return writeFileAtomically(path, [&](FILE* f) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    // Any later libpng error jumps back here with a nonzero value; the lambda then returns false
    // and the temporary file is removed.
    if (!info || setjmp(png_jmpbuf(png))) {
      png_destroy_write_struct(&png, &info);
      return false;
    }
    png_init_io(png, f);
    png_set_compression_level(png, 9);
    png_set_IHDR(png, info, png_uint_32(img.w), png_uint_32(img.h), 8,
                 withAlpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    int channels = withAlpha ? 4 : 3;
    // One packed row: with RGB, w=3 gives 9 bytes and pixel 2's green lands at 2*3+1=7; a fourth
    // channel of the image is dropped.
    std::vector<uint8_t> row(size_t(img.w) * size_t(channels));
    for (int y = 0; y < img.h; ++y) {
      for (int x = 0; x < img.w; ++x)
        for (int c = 0; c < channels; ++c) row[size_t(x * channels + c)] = img.at(x, y)[c];
      png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
  });
}

bool readPng(FILE* f, Image& img) {
  PngReadGuard g;
  g.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, quietError, quietWarning);
  if (!g.png) return false;
  g.info = png_create_info_struct(g.png);
  if (!g.info || setjmp(png_jmpbuf(g.png))) return false;
  png_init_io(g.png, f);
  png_read_info(g.png, g.info);
  png_uint_32 w = png_get_image_width(g.png, g.info), h = png_get_image_height(g.png, g.info);
  // The whole-pack gallery is a tall sheet; the cap is on its pixels, so a
  // damaged header cannot ask for more memory than a sheet of that size.
  constexpr uint64_t kMaxPixels = uint64_t(1) << 26;
  // The cap is 2^26 pixels: 16384 x 4096 just fits, while 16384 x 4097 is refused.
  if (w == 0 || h == 0 || w > 16384 || h > 65536 || uint64_t(w) * h > kMaxPixels) return false;
  // These four transforms turn palette, gray, 16-bit and alpha-less input into 8-bit RGBA. The
  // row-size check confirms that before rows are decoded straight into out.
  png_set_expand(g.png);
  png_set_strip_16(g.png);
  png_set_gray_to_rgb(g.png);
  png_set_add_alpha(g.png, 0xff, PNG_FILLER_AFTER);
  png_read_update_info(g.png, g.info);
  if (png_get_rowbytes(g.png, g.info) != size_t(w) * 4) return false;
  Image out{static_cast<int>(w), static_cast<int>(h)};
  std::vector<png_bytep> rows(h);
  for (png_uint_32 y = 0; y < h; ++y) rows[y] = out.at(0, int(y));
  png_read_image(g.png, rows.data());
  img = std::move(out);
  return true;
}

}  // namespace forge::art
