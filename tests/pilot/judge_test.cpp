// A person reads the line that announces a beam: the judge counts a beam's
// whole path as danger, in the direction it points, for a pilot that reads
// warnings, and leaves the perfect pilot's judgement as it was.
#include <gtest/gtest.h>

#include "combat/bullet_kinds.hpp"
#include "combat/bullets.hpp"
#include "combat/missiles.hpp"
#include "combat/player_ship.hpp"
#include "core/angles.hpp"
#include "enemies/enemy_pool.hpp"
#include "pilot/judge.hpp"

namespace qx {
namespace {

class BeamWarningTest : public ::testing::Test {
 protected:
  void SetUp() override {
    buildTrigTables();
    for (BulletRecord& b : gBullets) b.state = kBulletFree;
    for (MissileRecord& m : gMissiles) m.state = kMissileFree;
    for (EnemyRecord& e : gEnemies.records) e.state = 0;
    gShip.x = -170.0;
    gShip.y = 0.0;
  }

  // A beam line rooted far from the ship, so only its path can come near.
  void placeBeam(double x, double y, int16_t heading, int16_t width) {
    BulletRecord& b = gBullets[0];
    b.state = kBulletActive;
    b.kind = kBulletBeam;
    b.hitsShip = 1;
    b.x = x;
    b.y = y;
    b.drawHeading = heading;
    b.beamWidth = width;
  }
};

TEST_F(BeamWarningTest, OnlyAPathThatCrossesTheShipCountsAndOnlyForAReader) {
  struct Case {
    const char* what;
    double x, y;
    int16_t heading;  // 1024 to the turn; 512 points back along -x
    bool threatens;
  };
  const Case cases[] = {
      {"pointing straight at the ship from ahead", 200.0, 0.0, 512, true},
      {"pointing away from the ship", 200.0, 0.0, 0, false},
      {"passing well to the side", 200.0, 200.0, 512, false},
      {"passing beside the ship within its reach", 200.0, 40.0, 512, true},
  };
  for (const Case& c : cases) {
    placeBeam(c.x, c.y, c.heading, 32);
    const double reader = placementValue(true);
    const double perfect = placementValue(false);
    gBullets[0].state = kBulletFree;
    const double empty = placementValue(false);
    EXPECT_EQ(perfect, empty) << c.what << ": the perfect pilot judges only the muzzle";
    if (c.threatens)
      EXPECT_LT(reader, perfect) << c.what;
    else
      EXPECT_EQ(reader, perfect) << c.what;
  }
}

}  // namespace
}  // namespace qx
