// Enemy names a stage source may use instead of raw SpawnCodes: the generic
// kinds (every stage) and each stage's own cast. The same table labels the
// preview and tells the checks which codes have a behaviour in a stage.
#pragma once

#include <span>
#include <string>

namespace forge {

struct KindName {
  const char* name;
  int code;     // the SpawnCode the name places
  bool ground;  // stands on the ground: hidden when placed on solid terrain
};

// The names of a stage's own kinds, from its forge folder (stages.def);
// none for a stage without one.
std::span<const KindName> stageKinds(int stage);
// Every generic kind's name, usable on every stage.
std::span<const KindName> genericKinds();

// The stage number of a folder named stageNN (any path ending in it), else 0.
int stageNumberOfDir(const std::string& dir);

// The name's entry for this stage (its cast first, then the generic kinds),
// or null.
const KindName* findKindName(int stage, const std::string& name);

// Layer 0..6 and kind of a SpawnCode, decoded from its band.
void decodeSpawnCode(int code, int* layer, int* kind);

// True when the kind a code carries has a behaviour in the stage: generic
// kinds 0..15, 22, 23 everywhere, kinds 24 and up only in their stage's cast.
bool codeHasBehaviour(int stage, int code);

// A short label for the preview: the name placing exactly this code, else
// the name of the kind in any band, else "code N".
std::string kindLabel(int stage, int code);

// Is the code's kind one that stands on the ground (tanks, structures)?
bool codeIsGround(int stage, int code);

// Every name usable in a stage, for messages ("tank, fighter, ...").
std::string kindNameList(int stage);

}  // namespace forge
