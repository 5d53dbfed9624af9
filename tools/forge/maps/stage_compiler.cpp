/*
 * Turns a parsed stage source into FMF images and writes them out. compileStageSource builds the
 * cell model, runs the stage checks, autotiles and places codes in that order, stopping at the
 * first step that fails. It then copies the six chip layers into a map image sized from the
 * source, and copies any far pattern into a two-layer image. compileStageToDir encodes both images
 * before creating the folder or writing, so an encoding failure leaves the disk alone.
 */
#include "maps/stage_compiler.hpp"

#include <filesystem>
#include <system_error>
#include <vector>

#include "maps/autotile.hpp"
#include "maps/code_place.hpp"
#include "maps/stage_checks.hpp"
#include "maps/stage_model.hpp"
#include "world/fmf_map.hpp"

namespace forge {

namespace {

constexpr int kLayerCount = 6;
enum Layer { kBack = 0, kShadow = 1, kTerrain = 2, kEnemy = 3, kCode = 4, kSpawn = 5 };

// Chips are row-major, one row of img->width entries per row, so the vector must hold width times
// height values. kNoChip becomes the FMF empty chip and every other value is encoded.
void fillLayer(qx::FmfImage* img, int layer, const std::vector<int>& chips) {
  for (uint32_t r = 0; r < img->height; ++r)
    for (uint32_t c = 0; c < img->width; ++c) {
      int chip = chips[static_cast<size_t>(r) * img->width + c];
      img->at(layer, c, r) = chip == kNoChip ? qx::kFmfNoChip : qx::encodeFmfChip(chip);
    }
}

}  // namespace

bool compileStageSource(const StageSource& src, CompiledStage* out, Diagnostics* diag) {
  StageModel model;
  if (!buildStageModel(src, &model, diag)) return false;
  // checkStage returns false only for the stage-1 opening errors, so warnings alone never stop the
  // compile.
  if (!checkStage(src, model, diag)) return false;
  TiledLayers tiles;
  autotile(model, &tiles);
  CodeLayers codes;
  if (!placeCodes(src, tiles, &codes, diag)) return false;

  qx::FmfImage& map = out->map;
  // Resetting fills every layer with the empty chip before the layers are copied in.
  map.reset(static_cast<uint32_t>(src.width), static_cast<uint32_t>(src.height), kLayerCount, qx::kFmfNoChip);
  fillLayer(&map, kBack, tiles.back);
  fillLayer(&map, kShadow, tiles.shadow);
  fillLayer(&map, kTerrain, tiles.terrain);
  fillLayer(&map, kEnemy, codes.enemy);
  fillLayer(&map, kCode, codes.code);
  fillLayer(&map, kSpawn, codes.spawn);

  out->hasFar = src.hasFar;
  if (src.hasFar) {
    // Far cells are used raw as chip numbers; 65535 lies past every far
    // sheet and so draws nothing.
    const FarPattern& f = src.far;
    out->far.reset(static_cast<uint32_t>(f.width), static_cast<uint32_t>(f.height), 2, 0xFFFF);
    for (int r = 0; r < f.height; ++r)
      for (int c = 0; c < f.width; ++c) {
        size_t i = static_cast<size_t>(r) * f.width + c;
        // A negative far cell becomes 0xFFFF; any other value is stored as a 16-bit chip number.
        out->far.at(0, c, r) = f.layerA[i] < 0 ? 0xFFFF : static_cast<uint16_t>(f.layerA[i]);
        out->far.at(1, c, r) = f.layerB[i] < 0 ? 0xFFFF : static_cast<uint16_t>(f.layerB[i]);
      }
  }
  return true;
}

bool compileStageDir(const std::string& dir, CompiledStage* out, Diagnostics* diag) {
  StageSource src;
  if (!parseStageSource(dir, &src, diag)) return false;
  return compileStageSource(src, out, diag);
}

bool compileStageToDir(const std::string& dir, const std::string& outDir, Diagnostics* diag) {
  CompiledStage stage;
  if (!compileStageDir(dir, &stage, diag)) return false;
  std::vector<uint8_t> mapBytes, farBytes;
  // Both images are encoded before the folder is touched, so an oversized map writes nothing.
  if (!qx::encodeFmf(stage.map, &mapBytes) || (stage.hasFar && !qx::encodeFmf(stage.far, &farBytes))) {
    diag->errors.push_back(dir + ": the compiled map does not fit an FMF file");
    return false;
  }
  std::error_code ec;
  // The error_code overload reports failure through ec instead of throwing.
  std::filesystem::create_directories(outDir, ec);
  if (ec) {
    diag->errors.push_back(outDir + ": cannot create the folder: " + ec.message());
    return false;
  }
  if (!qx::writeFileWhole(outDir + "/map.fmf", mapBytes) ||
      (stage.hasFar && !qx::writeFileWhole(outDir + "/mapbg.fmf", farBytes))) {
    diag->errors.push_back(outDir + ": cannot write the map files");
    return false;
  }
  // A far pattern dropped from the source must not live on from a past build.
  if (!stage.hasFar) std::filesystem::remove(outDir + "/mapbg.fmf", ec);
  return true;
}

}  // namespace forge
