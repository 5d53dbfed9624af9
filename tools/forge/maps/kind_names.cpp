#include "maps/kind_names.hpp"

#include <cstddef>
#include <span>

#define FORGE_STAGE(number, folder)            \
  namespace forge::folder {                    \
  std::span<const KindName> kindNames();      \
  }
#include "stages/stages.def"
#undef FORGE_STAGE

namespace forge {

namespace {

// Ground units live in enemy layer 2 (64 + kind), aircraft in layer 4
// (160 + kind), the way the proving ground places them.
constexpr KindName kGenericKinds[] = {
    {"fighter", 160, false},        // 0: dives, hovers and fires
    {"tank", 65, true},             // 1: follows roads; cell picks the variant
    {"emplacement", 66, true},      // 2: gun post, drops a bonus item
    {"bomber", 163, false},         // 3: weaving carrier, drops weapon/bomb items
    {"installation", 68, true},     // 4: turret block
    {"heavy-bomber", 165, false},   // 5: stops three times for fans
    {"gun-carrier", 70, true},      // 6: road vehicle with ring gun and hatch
    {"heavy-carrier", 71, true},    // 7: heavy road vehicle
    {"hover-fighter", 168, false},  // 8
    {"drone", 169, false},          // 9: circles and rams
    {"crawler", 74, true},          // 10: four legs on roads
    {"big-crawler", 75, true},      // 11: six legs on roads
    {"hunter", 172, false},         // 12: homes on the ship
    {"road-vehicle", 77, true},     // 13: three sizes by param
    {"volley-ship", 174, false},    // 14: stops, unfolds, backs away firing
    {"attacker", 175, false},       // 15: small, unfolds and turns back
    // 13 in the air: with the second standard set (stages 7 on) kind 13 is a
    // small fighter, not a road vehicle.
    {"small-fighter", 173, false},
    {"music", 87, false},           // 23: param = track (0 stage, 1 boss), 5 = stop
};

constexpr int kGenericBehaviourKinds[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 22, 23};

}  // namespace

std::span<const KindName> genericKinds() { return kGenericKinds; }

std::span<const KindName> stageKinds(int stage) {
  switch (stage) {
#define FORGE_STAGE(number, folder) \
  case number: return folder::kindNames();
#include "stages/stages.def"
#undef FORGE_STAGE
    default: return {};
  }
}

int stageNumberOfDir(const std::string& dir) {
  std::string d = dir;
  while (!d.empty() && d.back() == '/') d.pop_back();
  size_t slash = d.find_last_of('/');
  std::string name = slash == std::string::npos ? d : d.substr(slash + 1);
  if (name.size() != 7 || name.compare(0, 5, "stage") != 0) return 0;
  if (name[5] < '0' || name[5] > '9' || name[6] < '0' || name[6] > '9') return 0;
  return (name[5] - '0') * 10 + (name[6] - '0');
}

const KindName* findKindName(int stage, const std::string& name) {
  for (const KindName& s : stageKinds(stage))
    if (name == s.name) return &s;
  for (const KindName& g : kGenericKinds)
    if (name == g.name) return &g;
  return nullptr;
}

void decodeSpawnCode(int code, int* layer, int* kind) {
  if (code >= 1000) *layer = 6, *kind = code - 1000;
  else if (code >= 208) *layer = 5, *kind = code - 208;
  else if (code >= 160) *layer = 4, *kind = code - 160;
  else if (code >= 112) *layer = 3, *kind = code - 112;
  else if (code >= 64) *layer = 2, *kind = code - 64;
  else if (code < 32) *layer = 0, *kind = code + 24;
  else *layer = 1, *kind = code - 8;
}

namespace {

int kindOf(int code) {
  int layer, kind;
  decodeSpawnCode(code, &layer, &kind);
  return kind;
}

}  // namespace

bool codeHasBehaviour(int stage, int code) {
  int kind = kindOf(code);
  for (int k : kGenericBehaviourKinds)
    if (k == kind) return true;
  for (const KindName& s : stageKinds(stage))
    if (kindOf(s.code) == kind) return true;
  return false;
}

namespace {

// The entry naming this code exactly, else one naming the same kind.
const KindName* entryOfCode(int stage, int code) {
  const KindName* sameKind = nullptr;
  int kind = kindOf(code);
  auto consider = [&](const KindName& e) {
    if (e.code == code) return true;
    if (sameKind == nullptr && kindOf(e.code) == kind) sameKind = &e;
    return false;
  };
  for (const KindName& s : stageKinds(stage))
    if (consider(s)) return &s;
  if (kind < 24)
    for (const KindName& g : kGenericKinds)
      if (consider(g)) return &g;
  return sameKind;
}

}  // namespace

std::string kindLabel(int stage, int code) {
  const KindName* e = entryOfCode(stage, code);
  return e != nullptr ? e->name : "code " + std::to_string(code);
}

bool codeIsGround(int stage, int code) {
  const KindName* e = entryOfCode(stage, code);
  return e != nullptr && e->ground;
}

std::string kindNameList(int stage) {
  std::string s;
  for (const KindName& k : stageKinds(stage)) s += std::string(s.empty() ? "" : ", ") + k.name;
  for (const KindName& g : kGenericKinds) s += std::string(s.empty() ? "" : ", ") + g.name;
  return s;
}

}  // namespace forge
