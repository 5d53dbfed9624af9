// Enemy parts: turrets, jets, tracks, leg segments, armour and glows that
// hang from an enemy (or from another part) and live and die with it.
//
// Parts are updated and drawn only through the enemy that lists them
// (updateEnemy runs updatePart for each listed slot). The behaviour of each
// part kind is reached through updatePartKind (enemies/enemy_kinds.hpp).
#pragma once

#include <cstdint>

namespace qx {

class Digest;
struct EnemyRecord;
struct BulletRecord;
struct HitShape;

constexpr int kPartSlots = 2048;
constexpr int kPartCircles = 6;
constexpr int kPartKinds = 35;

struct EnemyPartRecord {
  EnemyRecord* parent = nullptr;
  EnemyPartRecord* anchor = nullptr;  // null: hangs from the parent
  double prevX = 0.0, prevY = 0.0;
  double x = 0.0, y = 0.0;
  double offsetX = 0.0, offsetY = 0.0;
  int16_t jitterX = 0, jitterY = 0, jitterFrames = 0;
  double recoil = 0.0;
  int16_t overlayCell = -1;  // -1 or 16 and up: no overlay
  double overlayOffsetX = 0.0, overlayOffsetY = 0.0;
  double overlayRecoil = 0.0;
  int16_t hitRadius[kPartCircles] = {-1, -1, -1, -1, -1, -1};
  int16_t hitOffsetX[kPartCircles] = {};
  int16_t hitOffsetY[kPartCircles] = {};
  int16_t state = 0;
  uint8_t visible = 0;
  int16_t tag = 0;
  int32_t age = 0;
  int32_t rankAtSpawn = 0;  // resetPart copies GameState.rank
  int32_t phaseTimer = 0;
  int16_t wait = 0;
  int32_t hp = 0, maxHp = 0, score = 0;
  int32_t kind = 0;
  double baseAngle = 0.0;
  double angle = 0.0;
  uint8_t mirror = 0;
  int16_t blendMode = 0, blendAlpha = 255;
  double scale = 100.0;
  int32_t cell = 0;
  int16_t shadowOffset = -1;
  double shadowScale = 1.0;
  int32_t brightness = 255;
  double jointAngle = 0.0;
  int16_t burst = 0;
  int32_t aux32[4] = {};
  double auxF[4] = {};
  uint8_t onScreen = 0;
  int16_t hitMode = 0;
  int16_t ownDamage = 1;  // < 1: a hit area of the parent
  double margin = 0.0;
  int16_t flash = 0;
  int16_t slot = 0;  // own index; kept by resets
};

struct EnemyPartPool {
  EnemyPartRecord records[kPartSlots];
};
extern EnemyPartPool gParts;

inline EnemyPartRecord& partAt(int slot) { return gParts.records[slot]; }

// The first free slot of all 2048 (its slot index written), or null with
// slot -1.
EnemyPartRecord* findFreePart(int32_t& slot);
// Every default except the slot index.
void resetPart(EnemyPartRecord& p);
void resetPartPool();

// A new part hanging from parent (and anchor, when given); the slot or -1.
int32_t allocPart(int16_t tag, int32_t kind, double offsetX, double offsetY, int32_t angle,
                  EnemyRecord* parent, EnemyPartRecord* anchor, int32_t cell);
// allocPart into the parent's lower (drawn beneath) or upper list at index.
// A full part pool frees the parent instead (it vanishes without score);
// an index past the list does nothing. The slot or -1.
int32_t attachLowerPart(int16_t index, int32_t kind, int32_t angle, EnemyRecord* parent,
                        EnemyPartRecord* anchor, int32_t cell, double offsetX, double offsetY);
int32_t attachUpperPart(int16_t index, int32_t kind, int32_t angle, EnemyRecord* parent,
                        EnemyPartRecord* anchor, int32_t cell, double offsetX, double offsetY);

// One row of a many-part enemy's build table: which list and index, the
// part kind, the upper piece it hangs from (-1: the body), its place, angle
// and cell.
struct PartPlacement {
  int8_t list;  // 0 lower, 1 upper
  int16_t index;
  int32_t kind;
  int16_t anchor;
  double forward, side;
  int32_t angle;
  int32_t cell;
};
// Attaches the rows in order; false once a full part pool has freed the
// enemy.
bool attachPartTable(EnemyRecord& e, const PartPlacement* rows, int count);
template <int N>
bool attachPartTable(EnemyRecord& e, const PartPlacement (&rows)[N]) {
  return attachPartTable(e, rows, N);
}
// The live piece at this index of the enemy's upper list, or null when the
// index, the slot or the piece is not (or no longer) the enemy's.
EnemyPartRecord* upperPiece(const EnemyRecord& e, int16_t index);

// One part's frame; run only by updateEnemy of the enemy that lists it.
void updatePart(EnemyPartRecord& p);

// True when the part listed by lister is really its own (the parent is null
// or its slot is the lister's).
bool partBelongsTo(const EnemyPartRecord& p, const EnemyRecord& lister);

// Positioning: the part kinds call exactly one of these per frame.
// What every part kind does first each frame. The frame a part is made it
// turns active with its margin, and setUp adds the rest of its start; the
// frame it is destroyed, shutDown decides what is left of it (free, or a
// wreck in state 4). Either way its own step waits for the next frame: this
// is true only for an active part, whose own step runs now.
template <typename SetUp, typename ShutDown>
inline bool partIsActive(EnemyPartRecord& p, double margin, SetUp setUp, ShutDown shutDown) {
  if (p.state == 1) {
    p.state = 2;
    p.margin = margin;
    setUp(p);
    return false;
  }
  if (p.state == 3) {
    shutDown(p);
    return false;
  }
  return p.state == 2;
}
inline void noPartSetUp(EnemyPartRecord&) {}
inline void freePart(EnemyPartRecord& p) { p.state = 0; }

void followParent(EnemyPartRecord& p);
void followParentSmooth(EnemyPartRecord& p);
void followAnchor(EnemyPartRecord& p);
void applyRecoil(EnemyPartRecord& p);

// Support.
void setPartToughness(EnemyPartRecord& p, int32_t size, int32_t rank);
void damagePart(EnemyPartRecord& p, int32_t damage);
bool partFireTimer(EnemyPartRecord& p, int16_t period, int16_t phase, int32_t level,
                   int32_t rank);
void reportToParent(EnemyPartRecord& p);
// Ties a beam bullet to the part that emits it; a null bullet is ignored.
void attachBeam(BulletRecord* bullet, EnemyPartRecord* p, double dx, double dy, int16_t mode);
// Caterpillar tracks: also runs the part's states. Base cell in aux32[2].
void animateTracks(EnemyPartRecord& p, int16_t step, bool useAnchor, double scalePercent);
// Jointed legs: six parts per leg in the parent's lower list (tag % 6: 5
// hip, 1..4 segments, 0 foot).
void walkLeg(EnemyPartRecord& p, int16_t legs, int16_t swing, double pace, double follow);
void legPhaseStep(double& phase, double pace, double vx);

// Player shots against the part itself (own damage) or as a hit area of
// its parent: the shot step of updatePart.
void partShotContact(EnemyPartRecord& p);
// The part's circles as the collision tests see them, reporting hp.
void partHitShape(const EnemyPartRecord& p, int32_t hp, HitShape& out);

// Every live slot, field by field (links as slot numbers).
void digestParts(Digest& d);

}  // namespace qx
