// File formats of the pack: PNG through libpng, BMP by hand.
#pragma once

#include <string>

#include "art/image.hpp"

namespace forge::art {

// RGBA PNG when withAlpha, else RGB. No time or text chunks, so the bytes
// depend on the pixels only.
bool writePng(const std::string& path, const Image& img, bool withAlpha);
// 24-bit bottom-up BMP (what the colour-keyed loader expects).
bool writeBmp(const std::string& path, const Image& img);
// Reads either format (chosen by the file's magic bytes); BMP 24 and 32 bit.
bool readImage(const std::string& path, Image& img);

// Creates every missing folder of path's parent.
bool makeParentDirs(const std::string& path);

}  // namespace forge::art
