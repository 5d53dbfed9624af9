// What the generic enemy kinds and part kinds share: their update procedures
// (reached through the switches of kind_dispatch.cpp) and the few motion
// and set-up steps every family repeats.
#pragma once

#include <cstdint>

namespace qx {

struct EnemyRecord;
struct EnemyPartRecord;

// --- enemy kinds -------------------------------------------------------------
void updateDivingFighter(EnemyRecord& e);      // 0
void updateTank(EnemyRecord& e);               // 1
void updateGunEmplacement(EnemyRecord& e);     // 2
void updateBomber(EnemyRecord& e);             // 3
void updateInstallation(EnemyRecord& e);       // 4
void updateHeavyBomber(EnemyRecord& e);        // 5
void updateHeavyBomberLarge(EnemyRecord& e);   // 5, second set
void updateGunCarrier(EnemyRecord& e);         // 6
void updateHeavyCarrier(EnemyRecord& e);       // 7
void updateHeavyCarrierSecond(EnemyRecord& e); // 7, second set
void updateFighter(EnemyRecord& e);            // 8
void updateDrone(EnemyRecord& e);              // 9
void updateCrawler(EnemyRecord& e);            // 10
void updateLargeCrawler(EnemyRecord& e);       // 11
void updateHunter(EnemyRecord& e);             // 12
void updateRoadVehicle(EnemyRecord& e);        // 13
void updateSmallFighter(EnemyRecord& e);       // 13, second set
void updateGunship(EnemyRecord& e);            // 14
void updateSmallAttacker(EnemyRecord& e);      // 15
void updateWreck(EnemyRecord& e);              // 22
void updateMusicCue(EnemyRecord& e);           // 23

// --- part kinds --------------------------------------------------------------
void updateTankTurret(EnemyPartRecord& p);           // 0, 18
void updateWingGun(EnemyPartRecord& p);              // 1
void updateInstallationGun(EnemyPartRecord& p);      // 2, 17
void updateBomberWing(EnemyPartRecord& p);           // 3
void updateBomberWingSecond(EnemyPartRecord& p);     // 3, second set
void updateCarrierGun(EnemyPartRecord& p);           // 4
void updateHeavyCarrierGun(EnemyPartRecord& p);      // 5
void updateHeavyCarrierGunSecond(EnemyPartRecord& p);// 5, second set
void updateCrawlerPart(EnemyPartRecord& p);          // 6
void updateLargeCrawlerPart(EnemyPartRecord& p);     // 7
void updateVehicleTurret(EnemyPartRecord& p);        // 8
void updateScrollJet(EnemyPartRecord& p);            // 20
void updateGlowOverlay(EnemyPartRecord& p);          // 21
void updateJet(EnemyPartRecord& p);                  // 22
void updateTrack(EnemyPartRecord& p);                // 23

// --- shared steps --------------------------------------------------------------
// One hit circle: radius at (forward, sideways) in the record's own frame.
struct HitCircle {
  int16_t radius, forward, side;
};
void setHitCircles(EnemyRecord& e, const HitCircle* circles, int count);

// Aircraft: velocity from the truncated heading, then the move.
void moveByHeading(EnemyRecord& e);
// How a vehicle reads the road it is on (auxF[0], negative once off it).
enum class RoadMode { None, Copy, Steer };
// Vehicles: last frame's velocity plus the outside push, the new velocity,
// the road read and the scroll carry. Copy: the road direction becomes the
// heading at once; Steer: the heading turns toward it by at most 4. True
// when the road direction changed this frame.
bool moveOnGround(EnemyRecord& e, RoadMode road);

// A pair of jet flames (part kind 22) in the lower list at indices first and
// first + 1, at (forward, -side) and (forward, side). False when the part
// pool was full (the record has freed itself).
bool attachJetPair(EnemyRecord& e, int16_t first, double forward, double side, int32_t scale);

// Angle of a part or record held in a double, as the int16 drawn angle.
int16_t toAngle(double a);
// A 0..1023 angle from any int.
int32_t wrapAngle(int32_t a);
double distanceToShip(double x, double y);
int16_t aimAtShip(double x, double y);

// A part's muzzle: forward and sideways from it along angle.
double muzzleX(const EnemyPartRecord& p, double forward, double side, double angle);
double muzzleY(const EnemyPartRecord& p, double forward, double side, double angle);

// The usual gun gate: the aim within 64 of the base angle, not blocked, on
// screen by 8, and (withTerrain) not inside solid terrain.
bool gunGate(double aim, double baseAngle, double mx, double my, bool withTerrain);

// Enemy bullets fired by the kinds, with the usual spawn margin.
void fireBullet(int32_t kind, double x, double y, double speed, double angle);

}  // namespace qx
