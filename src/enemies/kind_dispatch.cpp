// The kind switches. Each case calls the one procedure of its kind; a kind
// without a case has no behaviour (the pool still culls, ages and collides
// it). Kinds 5, 7 and 13 (and part kinds 3 and 5) have a second behaviour
// for the second standard enemy set.
#include "enemies/enemy_kinds.hpp"

#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "enemies/kinds_common.hpp"
#include "core/game_state.hpp"
#include "enemies/stage_cast.hpp"

namespace qx {

namespace {
bool secondSet() { return gGame.standardSet == 1; }
}  // namespace

void updateEnemyKind(EnemyRecord& e) {
  switch (e.kind) {
    case 0: updateDivingFighter(e); break;
    case 1: updateTank(e); break;
    case 2: updateGunEmplacement(e); break;
    case 3: updateBomber(e); break;
    case 4: updateInstallation(e); break;
    case 5: secondSet() ? updateHeavyBomberLarge(e) : updateHeavyBomber(e); break;
    case 6: updateGunCarrier(e); break;
    case 7: secondSet() ? updateHeavyCarrierSecond(e) : updateHeavyCarrier(e); break;
    case 8: updateFighter(e); break;
    case 9: updateDrone(e); break;
    case 10: updateCrawler(e); break;
    case 11: updateLargeCrawler(e); break;
    case 12: updateHunter(e); break;
    case 13: secondSet() ? updateSmallFighter(e) : updateRoadVehicle(e); break;
    case 14: updateGunship(e); break;
    case 15: updateSmallAttacker(e); break;
    case 22: updateWreck(e); break;
    case 23: updateMusicCue(e); break;
    default: updateStageEnemyKind(e); break;
  }
}

void updatePartKind(EnemyPartRecord& p) {
  // Every generic part kind hangs from a parent.
  if (p.parent == nullptr) return;
  switch (p.kind) {
    case 0:
    case 18: updateTankTurret(p); break;
    case 1: updateWingGun(p); break;
    case 2:
    case 17: updateInstallationGun(p); break;
    case 3: secondSet() ? updateBomberWingSecond(p) : updateBomberWing(p); break;
    case 4: updateCarrierGun(p); break;
    case 5: secondSet() ? updateHeavyCarrierGunSecond(p) : updateHeavyCarrierGun(p); break;
    case 6: updateCrawlerPart(p); break;
    case 7: updateLargeCrawlerPart(p); break;
    case 8: updateVehicleTurret(p); break;
    case 20: updateScrollJet(p); break;
    case 21: updateGlowOverlay(p); break;
    case 22: updateJet(p); break;
    case 23: updateTrack(p); break;
    default: updateStagePartKind(p); break;
  }
}

}  // namespace qx
