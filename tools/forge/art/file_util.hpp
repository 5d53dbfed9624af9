// Whole-or-nothing file writing for the forge's outputs.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

namespace forge::art {

// Writes through fill into a temporary file beside path and renames it over
// path only when fill and the close both succeed.
bool writeFileAtomically(const std::string& path, const std::function<bool(FILE*)>& fill);

struct Image;
bool readPng(FILE* f, Image& img);

}  // namespace forge::art
