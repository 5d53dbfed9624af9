// quillex-forge preview: the whole compiled stage on one picture, in strips
// of 100 columns at half scale, with every enemy, restart point, speed
// change, loop, boss cell and goal marked and labelled.
#pragma once

#include <string>

#include "art/image.hpp"
#include "maps/stage_compiler.hpp"

namespace forge {

// Draws the compiled stage; stage picks the names of its cast.
art::Image drawPreview(const CompiledStage& stage, int stageNumber, const std::string& title);

// Compiles stageDir (printing its warnings and errors) and writes the
// preview PNG; 0 on success.
int previewStage(const std::string& stageDir, const std::string& outPng);

}  // namespace forge
