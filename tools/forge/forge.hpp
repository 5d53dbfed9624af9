// The content forge: every picture, sound, track, text and map of the game,
// made from code. Each builder writes below outRoot (which holds data/ and
// data_noenc/) and returns false with a message on stderr when it fails.
#pragma once

#include <string>

namespace forge {

bool buildImages(const std::string& outRoot);                           // art/
bool buildSounds(const std::string& outRoot);                           // audio/
bool buildMusic(const std::string& outRoot);                            // audio/
bool buildTexts(const std::string& outRoot);                            // audio/texts.cpp
bool buildMaps(const std::string& stagesDir, const std::string& outRoot);  // maps/

int dumpMap(const std::string& fmfPath);                                  // maps/
int compileStage(const std::string& sourceDir, const std::string& outFmfDir);  // maps/
int previewStage(const std::string& stageDir, const std::string& outPng);      // maps/preview.cpp
int drawGallery(const std::string& contentRoot, const std::string& outPng);    // art/
// The same sheet limited to the pictures whose path contains filter.
int drawGalleryFiltered(const std::string& contentRoot, const std::string& outPng,
                        const std::string& filter);                        // art/

}  // namespace forge
