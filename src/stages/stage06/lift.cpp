// The lift station (kind 30), the lift (kind 31) and their pieces (part kind
// 32). The station is a shaft in the ground shut by two doors; as it comes
// into view it places the lift and, on it, the sky fortress. The fortress
// halts the scroll and rises; the station and the lift only read how far
// the rise has come: the doors part, the lift's clamps climb with the
// fortress, let go (with the hatch sound) and sink back once it lifts off.
#include <cstdint>

#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "media/audio.hpp"
#include "stages/families/stage_rules.hpp"
#include "stages/stage06/boss.hpp"
#include "stages/stage06/stage06.hpp"

namespace qx::stage06 {

namespace {

constexpr int32_t kBossCode = 88;   // layer 2, kind 24
constexpr int32_t kLiftCode = 143;  // layer 3, kind 31
constexpr int32_t kBossKind = 24, kLiftKind = 31;
constexpr double kBossAhead = 48;

constexpr double kStationPlaceX = 560, kStationShiftX = 240;
constexpr int16_t kStationDrawMargin = 240, kStationCullMargin = 244;
constexpr int16_t kLiftDrawMargin = 360, kLiftCullMargin = 400;

constexpr int32_t kPieceKind = 32;
// Cells: the two doors, the two clamps, a winch tower.
enum PieceCell : int32_t { kDoorUpper = 0, kDoorLower = 1, kClampUpper = 2, kClampLower = 3, kTower = 4 };
constexpr double kPieceMargin = 160;
// The doors meet over the shaft and slide this far apart.
constexpr double kDoorShut = 104, kDoorOpen = 300;
// The clamps grip the fortress's flanks; the towers stand at the rims.
constexpr double kClampAt = 120, kTowerAt = 328;
constexpr double kClampSwing = 44;
constexpr int32_t kClampSwingFrames = 22;
constexpr double kSinkStep = 0.6;

// The fortress on a lift, or null once it is gone.
EnemyRecord* bossOn(const EnemyRecord& lift) {
  EnemyRecord* b = lift.child;
  if (!b || b->parent != &lift || b->kind != kBossKind || b->state != kEnemyActive) return nullptr;
  return b;
}
EnemyRecord* liftOf(const EnemyRecord& station) {
  EnemyRecord* l = station.child;
  if (!l || l->parent != &station || l->kind != kLiftKind || l->state != kEnemyActive) return nullptr;
  return l;
}

// Phase and frames into it of the fortress a piece's owner carries; the
// phase is past the rise once the fortress has gone.
struct RiseSeen {
  int32_t phase, frame;
  double scale;
};
RiseSeen riseOf(const EnemyRecord* boss) {
  if (!boss) return {kSkyDeckGuns, kRiseLiftOff, 100.0};
  return {boss->aux32[kSkyPhaseSlot], boss->aux32[kSkyPhaseFrameSlot], boss->scale};
}

double doorGap(const RiseSeen& r) {
  if (r.phase == kSkyRiding) return kDoorShut;
  if (r.phase >= kSkyDeckGuns || r.frame >= kRiseDoorsOpen) return kDoorOpen;
  return kDoorShut + (kDoorOpen - kDoorShut) * r.frame / kRiseDoorsOpen;
}

void doorStep(EnemyPartRecord& p, const EnemyRecord* station) {
  const EnemyRecord* lift = station ? liftOf(*station) : nullptr;
  const double gap = doorGap(riseOf(lift ? bossOn(*lift) : nullptr));
  p.offsetY = p.cell == kDoorUpper ? -gap : gap;
}

// aux32[0]: frames since the clamps let go (0: still gripping). False
// while the clamp is not to be seen: down the shaft before the doors part,
// and back down once the fortress has gone.
bool clampStep(EnemyPartRecord& p, const EnemyRecord& lift) {
  const RiseSeen r = riseOf(bossOn(lift));
  const bool upper = p.cell == kClampUpper;
  if (r.phase == kSkyRiding || (r.phase == kSkyRising && r.frame < kRiseDoorsOpen)) return false;
  if (r.phase == kSkyRising) p.scale = r.scale;
  if (r.phase >= kSkyDeckGuns || r.frame >= kRiseClampsRelease) {
    if (p.aux32[0] == 0 && upper) requestSound(kSoundHatch);
    if (p.aux32[0] < kClampSwingFrames) p.aux32[0] += 1;
  }
  const double out = kClampAt + kClampSwing * p.aux32[0] / kClampSwingFrames;
  p.offsetY = upper ? -out : out;
  if (r.phase < kSkyDeckGuns) return true;
  if (p.scale > kRiseLowScale) p.scale -= kSinkStep;
  return p.scale > kRiseLowScale;
}

}  // namespace

void updateLiftStation(EnemyRecord& e) {
  if (e.state == kEnemyNew) {
    e.state = kEnemyActive;
    e.hitMode = kHitNone;
    e.shadowOffset = -1;
    e.drawMargin = kStationDrawMargin;
    e.cullMargin = kStationCullMargin;
    e.cell = -1;  // the doors are its picture
    e.angle = 0;  // the doors' offsets lie across the field, whatever its map facing
    placeOrShift(e, kStationPlaceX, kStationShiftX);
    attachUpperPart(0, kPieceKind, 0, &e, nullptr, kDoorUpper, 0, -kDoorShut);
    if (e.state != kEnemyActive) return;
    attachUpperPart(1, kPieceKind, 0, &e, nullptr, kDoorLower, 0, kDoorShut);
    if (e.state != kEnemyActive) return;
    EnemyRecord* lift = spawnEnemy(kLiftCode, 0, e.x, e.y, 0, 0, 0, 0, 0, 0, &e);
    if (lift) spawnEnemy(kBossCode, 0, e.x + kBossAhead, e.y, 512, 0, 0, 0, 0, 0, lift);
    return;
  }
  if (e.state == kEnemyActive) rideWithScroll(e);
}

void updateLift(EnemyRecord& e) {
  if (e.state == kEnemyNew) {
    e.state = kEnemyActive;
    e.hitMode = kHitNone;
    e.shadowOffset = -1;
    e.drawMargin = kLiftDrawMargin;
    e.cullMargin = kLiftCullMargin;
    e.cell = -1;
    e.angle = 0;
    constexpr struct {
      int32_t cell;
      double side;
    } kPieces[] = {{kClampUpper, -kClampAt}, {kClampLower, kClampAt}, {kTower, -kTowerAt}, {kTower, kTowerAt}};
    int16_t tag = 0;
    for (const auto& piece : kPieces) {
      attachUpperPart(tag++, kPieceKind, 0, &e, nullptr, piece.cell, 0, piece.side);
      if (e.state != kEnemyActive) return;
    }
    return;
  }
  if (e.state == kEnemyActive) rideWithScroll(e);
}

void updateLiftPiece(EnemyPartRecord& p) {
  if (p.state == 1) {
    p.state = 2;
    p.margin = kPieceMargin;
    p.hitMode = kHitNone;
    if (p.cell == kClampUpper || p.cell == kClampLower) p.scale = kRiseLowScale;
    return;
  }
  if (p.state != 2) return;
  if (!p.parent || p.parent->state != kEnemyActive) {
    p.state = 0;
    return;
  }
  if (p.cell == kDoorUpper || p.cell == kDoorLower) doorStep(p, p.parent);
  const bool shown = (p.cell != kClampUpper && p.cell != kClampLower) || clampStep(p, *p.parent);
  followParent(p);
  if (!shown) p.visible = 0;
}

}  // namespace qx::stage06
