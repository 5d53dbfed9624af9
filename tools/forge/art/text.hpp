// Lettering from the DejaVu faces, loaded from their files so the glyphs do
// not depend on the machine's font configuration.
#pragma once

#include <cairo.h>

#include <string>

namespace forge::art {

enum class Face { Sans, SansBold, Mono, MonoBold, SerifBold };

// Selects the face at the given pixel size with fixed, hinting-free options.
void useFace(cairo_t* cr, Face face, double size);
// Text centred on (x, y) (baseline adjusted to the ink box).
void centredText(cairo_t* cr, const std::string& s, double x, double y);
double textWidth(cairo_t* cr, const std::string& s);

}  // namespace forge::art
