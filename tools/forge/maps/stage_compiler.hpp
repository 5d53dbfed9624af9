// Stage source folder in, FMF images out: the six map layers (back, shadow,
// terrain, enemy, code, spawn) and the optional far pattern.
#pragma once

#include <string>

#include "maps/stage_source.hpp"
#include "world/fmf_writer.hpp"

namespace forge {

struct CompiledStage {
  qx::FmfImage map;
  bool hasFar = false;
  qx::FmfImage far;
};

bool compileStageSource(const StageSource& src, CompiledStage* out, Diagnostics* diag);
bool compileStageDir(const std::string& dir, CompiledStage* out, Diagnostics* diag);

// Compiles dir and writes outDir/map.fmf (and mapbg.fmf when the source has
// a far pattern). Nothing is written unless the whole stage compiles.
bool compileStageToDir(const std::string& dir, const std::string& outDir, Diagnostics* diag);

}  // namespace forge
