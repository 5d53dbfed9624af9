// The names a stage source may use: one meaning each on every stage, and
// every stage folder's names placing that stage's own kinds (24 and up).
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "maps/kind_names.hpp"

namespace forge {
namespace {

constexpr int kStages = 11;

TEST(KindNames, NoNameMeansTwoThingsOnAStage) {
  for (int stage = 1; stage <= kStages; ++stage) {
    std::set<std::string> seen;
    for (const KindName& k : genericKinds()) EXPECT_TRUE(seen.insert(k.name).second) << k.name;
    for (const KindName& k : stageKinds(stage))
      EXPECT_TRUE(seen.insert(k.name).second) << "stage " << stage << ": " << k.name << " is already a name";
  }
}

TEST(KindNames, AStageFolderNamesOnlyItsOwnKinds) {
  for (int stage = 1; stage <= kStages; ++stage) {
    for (const KindName& k : stageKinds(stage)) {
      int layer = 0, kind = 0;
      decodeSpawnCode(k.code, &layer, &kind);
      EXPECT_GE(kind, 24) << "stage " << stage << ": " << k.name;
      EXPECT_LE(kind, 34) << "stage " << stage << ": " << k.name;
      EXPECT_EQ(findKindName(stage, k.name), &k) << "stage " << stage << ": " << k.name;
      EXPECT_TRUE(codeHasBehaviour(stage, k.code)) << "stage " << stage << ": " << k.name;
    }
  }
  EXPECT_TRUE(stageKinds(0).empty());
  EXPECT_TRUE(stageKinds(kStages + 1).empty());
}

}  // namespace
}  // namespace forge
