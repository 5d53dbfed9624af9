/*
 * Implements the headless backend. Files are only checked for existence, never decoded. Each
 * loaded image or sound takes a new slot in a vector whose index is its handle. Deleting only
 * marks the slot dead, so handles are never reused. Draws and sound calls go into the public logs
 * only while recording is on.
 */
#include "platform/headless/headless_platform.hpp"

#include "platform/paths.hpp"

#include <sys/stat.h>

#include <fstream>

namespace qx {

namespace {

// Headless loads never decode: a file that exists becomes a handle of the
// size a caller asked for, so tables fill exactly as they would on screen.
bool fileExists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

HeadlessPlatform::HeadlessPlatform() {
  // Slot 0 is filled here so the first real load returns 1, and a handle of 0 can only mean a
  // failed load.
  images_.emplace_back();  // handle 0 is nothing
  sounds_.emplace_back();
}

int HeadlessPlatform::start() {
  if (failStart) return -1;
  started = true;
  return 0;
}

bool HeadlessPlatform::setGraphicsMode(int w, int h, int, int) {
  width = w;
  height = h;
  return true;
}

void HeadlessPlatform::showPart(int x1, int y1, int x2, int y2) {
  shownParts.push_back(ShownPart{x1, y1, x2, y2});
  // A shown part also counts as a presented frame, so the swap count, the draw log and onSwap
  // behave as for a full swap.
  swapBuffers();
}

void HeadlessPlatform::swapBuffers() {
  ++swaps;
  if (recordDraws) {
    // Swapping hands the finished frame's calls to lastFrameDraws without a copy; draws then holds
    // the older frame and is cleared for the next one.
    lastFrameDraws.swap(draws);
    draws.clear();
  }
  // onSwap runs after the logs have turned over, so the callback sees the frame just presented in
  // lastFrameDraws.
  if (onSwap) onSwap(*this);
}

Handle HeadlessPlatform::newImage(int w, int h) {
  images_.push_back(Image{w, h, true});
  return static_cast<Handle>(images_.size() - 1);
}

Handle HeadlessPlatform::loadImage(const std::string& path) {
  if (!fileExists(path)) return 0;
  loadedImages.push_back(path);
  return newImage(0, 0);
}

bool HeadlessPlatform::loadImageCells(const std::string& path, int count, int, int, int cellW,
                                      int cellH, Handle* out) {
  bool ok = fileExists(path);
  if (ok) loadedImages.push_back(path);
  // Each cell gets its own handle of the asked cell size; for a missing file all count entries are
  // set to 0 and nothing is logged.
  for (int i = 0; i < count; ++i) out[i] = ok ? newImage(cellW, cellH) : 0;
  return ok;
}

Handle HeadlessPlatform::createSurface(int w, int h) { return newImage(w, h); }

void HeadlessPlatform::deleteImage(Handle h) {
  // Handles out of range, including 0, are ignored; the slot stays, so later handles keep their
  // numbers.
  if (h > 0 && h < static_cast<Handle>(images_.size())) images_[h].live = false;
}

bool HeadlessPlatform::imageSize(Handle h, int* w, int* hgt) {
  if (h <= 0 || h >= static_cast<Handle>(images_.size()) || !images_[h].live) return false;
  *w = images_[h].w;
  *hgt = images_[h].h;
  return true;
}

void HeadlessPlatform::setDrawTarget(Handle target) {
  drawTarget = target;
  record(DrawCall::Target, target, 0, 0);
}

bool HeadlessPlatform::saveBmp(int, int, int, int, const std::string& path) {
  savedBmps.push_back(path);
  // Like the real backend: a new file or nothing.
  if (writeBmpFiles) return writeNewFile(path, "BM");
  return true;
}

void HeadlessPlatform::readKeys(uint8_t down[256]) {
  for (int i = 0; i < 256; ++i) down[i] = keys[i];
}

void HeadlessPlatform::record(DrawCall::Kind kind, Handle h, double x, double y, double scale) {
  if (!recordDraws) return;
  draws.push_back(DrawCall{kind, h, drawTarget, static_cast<float>(x), static_cast<float>(y), blend_,
                           brightness_, static_cast<float>(scale)});
}

Handle HeadlessPlatform::loadSound(const std::string& path, int) {
  if (!fileExists(path)) return 0;
  sounds_.push_back(Sound{true, false, false});
  Handle h = static_cast<Handle>(sounds_.size() - 1);
  if (recordSounds) sounds.push_back(SoundCall{SoundCall::Load, h, 0});
  return h;
}

void HeadlessPlatform::deleteSound(Handle h) {
  if (h <= 0 || h >= static_cast<Handle>(sounds_.size())) return;
  // Resetting the slot makes later play calls on this handle do nothing, though stopSound still
  // accepts it.
  sounds_[h] = Sound{};
  if (recordSounds) sounds.push_back(SoundCall{SoundCall::Delete, h, 0});
}

void HeadlessPlatform::playSound(Handle h, bool loop) {
  if (h <= 0 || h >= static_cast<Handle>(sounds_.size()) || !sounds_[h].live) return;
  sounds_[h].playing = true;
  sounds_[h].loop = loop;
  if (recordSounds) sounds.push_back(SoundCall{SoundCall::Play, h, loop ? 1 : 0});
}

void HeadlessPlatform::stopSound(Handle h) {
  if (h <= 0 || h >= static_cast<Handle>(sounds_.size())) return;
  sounds_[h].playing = false;
  if (recordSounds) sounds.push_back(SoundCall{SoundCall::Stop, h, 0});
}

bool HeadlessPlatform::soundPlaying(Handle h) {
  return h > 0 && h < static_cast<Handle>(sounds_.size()) && sounds_[h].playing;
}

void HeadlessPlatform::setSoundVolume(Handle h, int v) {
  // Volume is logged for any handle, unlike play and stop, and no slot changes.
  if (recordSounds) sounds.push_back(SoundCall{SoundCall::Volume, h, v});
}

}  // namespace qx
