/*
 * Pool of enemy parts, records tied to a body (parent) and optionally to another part (anchor).
 * Each frame a part is placed at a scaled, rotated offset from its owner. allocPart takes the
 * first slot whose state is 0, and the attach helpers record that slot in the parent's lower or
 * upper list; a failed allocation frees the whole parent. updatePart runs once per part and frame:
 * the kind switch moves it, then counters age, terrain may hide it, shots are tested and the
 * owners' state changes are copied down. The walking-leg routines drive legs of six parts each
 * (foot, four segments, hip) from a phase that the hip advances and the others copy.
 */
#include "enemies/enemy_parts.hpp"

#include <cmath>

#include "core/angles.hpp"
#include "combat/balance.hpp"
#include "combat/bullets.hpp"
#include "combat/collision.hpp"
#include "core/random.hpp"
#include "combat/score.hpp"
#include "combat/shots.hpp"
#include "combat/weapons.hpp"
#include "enemies/enemy_helpers.hpp"
#include "enemies/enemy_kinds.hpp"
#include "enemies/enemy_pool.hpp"
#include "media/audio.hpp"
#include "core/digest.hpp"
#include "core/game_state.hpp"
#include "world/render.hpp"
#include "world/scroll.hpp"

namespace qx {

EnemyPartPool gParts;

namespace {

// Default off-screen margin given to every new part.
constexpr double kPartMargin = 32.0;
// Recoil distance recovered per frame.
constexpr double kRecoilStep = 0.5;
// Wait set while hidden, so a part cannot fire at once after coming out of terrain.
constexpr int16_t kHiddenWait = 48;
constexpr int kPartHitSound = 13;

// Walking legs: six parts a leg, by tag % 6.
constexpr int kLegParts = 6;
// Leg positions by tag % 6: 0 is the foot, 5 the hip, 1 to 4 the segments between them.
constexpr int kLegFoot = 0;
constexpr int kLegHip = 5;
// For its first frames a leg part only follows rigidly.
constexpr int kLegSettleFrames = 6;
// A phase of 512 or more, the second half of the turn, is the lifted half of a step.
constexpr double kLegLifted = 512.0;
// Shadow offset of a leg on the ground.
constexpr int16_t kLegGroundShadow = 4;
// A cell above this value marks a leg that plays step sounds; walkLegStart keeps the marked value
// in aux32[3] and strips the mark from the cell.
constexpr int32_t kStepSoundMark = 100;
// Start phase of each leg, by leg count.
constexpr int16_t kFourLegPhase[4] = {0, 512, 512, 0};
constexpr int16_t kSixLegPhase[6] = {0, 256, 512, 512, 768, 0};
// Step sounds by swing: below 64, below 96, from 96.
constexpr int kLiftSound[3] = {29, 30, 36};
constexpr int kLandSound[3] = {31, 32, 37};

int swingBand(int16_t swing) { return swing < 64 ? 0 : (swing < 96 ? 1 : 2); }

// Counters run from 0 to kFrameWrap - 1 and then start again.
int32_t wrapCounter(int32_t v) { return (v + 1) % kFrameWrap; }

// Negative recoil is left unchanged; positive recoil shrinks toward 0 without going below it.
double shrinkRecoil(double r) {
  if (r <= 0.0) return r;
  return r - kRecoilStep < 0.0 ? 0.0 : r - kRecoilStep;
}

// A parent's scale is in percent.
double parentScale(const EnemyPartRecord& p) { return p.parent ? p.parent->scale / 100.0 : 1.0; }

double wrapTurn(double a) {
  while (a < 0.0) a += 1024.0;
  while (a >= 1024.0) a -= 1024.0;
  return a;
}

// The angle is brought into 0 to 1023, so -10 becomes 1014. The count grows to the highest index
// plus one, so lower indices may stay unset. A failed allocation frees the whole parent.
int32_t attachPart(int16_t index, int limit, int16_t* list, int16_t& count, int32_t kind,
                   int32_t angle, EnemyRecord* parent, EnemyPartRecord* anchor, int32_t cell,
                   double offsetX, double offsetY) {
  if (index < 0 || index >= limit || !parent) return -1;
  angle %= 1024;
  if (angle < 0) angle += 1024;
  const int32_t slot = allocPart(index, kind, offsetX, offsetY, angle, parent, anchor, cell);
  if (slot < 0) {
    parent->state = kEnemyFree;
    return -1;
  }
  list[index] = static_cast<int16_t>(slot);
  if (count < index + 1) count = static_cast<int16_t>(index + 1);
  return slot;
}

bool shootable(int16_t mode) { return mode == kHitBoth || mode == kHitShotsOnly; }

// Missiles steer toward offered targets; they are the shots that seek
// parts which are only hit areas of their parent.
bool seeksParts(int s) { return gShots.kind[s] == kShotMissile; }

// A part offers itself while it is on screen, has hit points, and either takes its own damage or
// has a parent with hit points left.
bool offersTarget(const EnemyPartRecord& p) {
  if (!onScreen(p.x, p.y, truncInt(p.margin)) || p.hp <= 0) return false;
  return p.ownDamage >= 1 || (p.parent && p.parent->hp > 0);
}

// Shots against a part that takes its own damage: its own circles and hit
// points; an immune part stops shots but takes nothing.
struct PartTarget {
  EnemyPartRecord& p;
  int shapeCount() const { return 1; }
  // One shape, locked as type 1 with the part's slot, so missiles can home on this part.
  bool shape(int, HitShape* out, int16_t* lockType, int16_t* lockIndex) const {
    partHitShape(p, p.hp, *out);
    *lockType = 1;
    *lockIndex = p.slot;
    return true;
  }
  bool offerPoint(double* x, double* y) const {
    if (!offersTarget(p)) return false;
    *x = p.x;
    *y = p.y;
    return true;
  }
  void takeDamage(int32_t damage) {
    if (p.hp >= 0) damagePart(p, damage);
  }
};

// The terrain test runs only when the parent heeds terrain and both hit modes are at least
// kHitShotsOnly. A hidden parent or anchor then hides the part too. Hiding resets the phase timer
// and holds the wait.
void hideUnderTerrain(EnemyPartRecord& p) {
  const EnemyRecord* e = p.parent;
  if (e && e->ignoreTerrain == 0 && e->hitMode >= kHitShotsOnly && p.hitMode >= kHitShotsOnly)
    p.hitMode = isInTerrain(p.x, p.y) ? kHitHidden : kHitShotsOnly;
  if (p.hitMode == kHitShotsOnly && e && e->hitMode == kHitHidden) p.hitMode = kHitHidden;
  if (p.hitMode == kHitShotsOnly && p.anchor && p.anchor->hitMode == kHitHidden)
    p.hitMode = kHitHidden;
  if (p.hitMode == kHitHidden) {
    p.phaseTimer = 0;
    p.wait = kHiddenWait;
  }
}

// A missing owner counts as active. A freed owner frees the part; an owner at state 3 or above
// moves a part in state 1 or 2 to state 3.
void followOwners(EnemyPartRecord& p) {
  const int16_t parentState = p.parent ? p.parent->state : int16_t{kEnemyActive};
  const int16_t anchorState = p.anchor ? p.anchor->state : int16_t{kEnemyActive};
  if (p.state != 0 && ((p.parent && parentState == 0) || (p.anchor && anchorState == 0)))
    p.state = 0;
  if ((p.state == 1 || p.state == 2) && (parentState >= 3 || anchorState >= 3)) p.state = 3;
}

// The leg part at position k of this part's leg, or null.
EnemyPartRecord* legPart(const EnemyPartRecord& p, int k) {
  if (!p.parent) return nullptr;
  const int index = (p.tag / kLegParts) * kLegParts + k;
  if (index < 0 || index >= kLowerPartSlots) return nullptr;
  const int16_t slot = p.parent->lowerParts[index];
  return slot >= 0 && slot < kPartSlots ? &partAt(slot) : nullptr;
}

// aux32 holds [0] the rest angle, [1] the signed swing, [2] a reached-target flag and [3] the
// original cell; auxF holds the end point. Leg counts other than 4 or 6 free the part. A lifted
// leg, other than a hip, takes the parent's shadow offset.
void walkLegStart(EnemyPartRecord& p, int16_t legs, int16_t swing) {
  const int k = p.tag % kLegParts;
  const int leg = p.tag / kLegParts;
  p.aux32[3] = p.cell;
  if (p.cell > kStepSoundMark) p.cell -= kStepSoundMark;
  p.state = 2;
  p.aux32[0] = truncInt(p.angle);
  p.aux32[1] = leg < legs / 2 ? -swing : swing;
  p.auxF[0] = p.x;
  p.auxF[1] = p.y;
  if (k == kLegFoot) p.angle = 0.0;
  if (legs == 4 && leg >= 0 && leg < 4) {
    p.baseAngle = kFourLegPhase[leg];
  } else if (legs == 6 && leg >= 0 && leg < 6) {
    p.baseAngle = kSixLegPhase[leg];
  } else {
    p.state = 0;
    return;
  }
  p.jointAngle = p.angle;
  const bool lifted = p.parent && p.parent->vx != 0.0 && p.baseAngle >= kLegLifted;
  p.shadowOffset = (k != kLegHip && lifted && p.parent) ? p.parent->shadowOffset : kLegGroundShadow;
}

// While lifted, the joint swings around the rest angle by swing x cos(phase); on the first frame
// (burst 0) the hip's own angle snaps to it.
void walkHip(EnemyPartRecord& p, double pace, double vx) {
  followParent(p);
  legPhaseStep(p.baseAngle, pace, vx);
  if (p.baseAngle >= kLegLifted)
    p.jointAngle = wrapTurn(p.aux32[1] * CosineTable[truncInt(p.baseAngle) & 1023] + p.aux32[0]);
  if (p.burst == 0) {
    p.angle = p.jointAngle;
    p.burst = 1;
  }
}

// Segment k sits k/4 of the way from the hip to an end point. While lifted, the end point closes
// on the hip's rotated offset by follow x |vx| per frame, adding the scroll; once it arrives,
// aux32[2] keeps it exactly on target. Each segment also writes its direction into the hip's
// angle.
void walkSegment(EnemyPartRecord& p, double follow, double vx, int k) {
  EnemyPartRecord* hip = p.anchor;
  if (!hip) return;
  p.baseAngle = hip->baseAngle;
  double ex, ey;
  if (p.baseAngle >= kLegLifted && hip->state == 2) {
    p.visible = 1;
    const double s = parentScale(p);
    const double tx = polarX(hip->x, p.offsetX * s, p.offsetY * s, hip->jointAngle);
    const double ty = polarY(hip->y, p.offsetX * s, p.offsetY * s, hip->jointAngle);
    if (p.aux32[2] != 1) {
      const double step = follow * std::fabs(vx);
      ex = approachF(p.x + gScroll.speed, step, tx);
      ey = approachF(p.y, step, ty);
      if (ex == tx && ey == ty) p.aux32[2] = 1;
    } else {
      ex = tx;
      ey = ty;
    }
  } else {
    p.aux32[2] = 0;
    ex = p.x;
    ey = p.y;
  }
  p.auxF[0] = ex;
  p.auxF[1] = ey;
  p.x = hip->x + (ex - hip->x) * k / 4.0;
  p.y = hip->y + (ey - hip->y) * k / 4.0;
  const int16_t a = directionTo(hip->x, hip->y, p.x, p.y);
  p.angle = a;
  hip->angle = a;
}

// A grounded foot stays put on the ground by moving with the scroll from its previous position. A
// lifted one closes on its anchor's point. The foot's position is then copied to segments 1 to 4.
void walkFoot(EnemyPartRecord& p, double follow, double vx) {
  if (p.anchor) p.baseAngle = p.anchor->baseAngle;
  const double fromX = p.prevX + gScroll.speed, fromY = p.prevY;
  if (vx != 0.0 && p.baseAngle >= kLegLifted) {
    followAnchor(p);
    if (p.aux32[2] != 1) {
      const double tx = p.x, ty = p.y;
      const double step = follow * std::fabs(vx);
      p.x = approachF(fromX, step, tx);
      p.y = approachF(fromY, step, ty);
      if (p.x == tx && p.y == ty) p.aux32[2] = 1;
    }
  } else {
    p.aux32[2] = 0;
    p.x = fromX;
    p.y = fromY;
  }
  for (int k = 1; k <= 4; ++k) {
    EnemyPartRecord* seg = legPart(p, k);
    if (!seg) continue;
    seg->x = p.x;
    seg->y = p.y;
  }
}

// Only marked legs sound. The lift sound plays while the shadow is still at ground level, and the
// shadow rises by 1 per frame. On the ground it falls by 3 per frame, with the land sound on the
// frame it arrives.
void liftOrLand(EnemyPartRecord& p, int16_t swing, double vx) {
  const bool marked = p.aux32[3] >= kStepSoundMark;
  if (vx != 0.0 && p.baseAngle >= kLegLifted) {
    if (p.shadowOffset == kLegGroundShadow && marked) requestSound(kLiftSound[swingBand(swing)]);
    const int16_t target = p.parent ? p.parent->shadowOffset : kLegGroundShadow;
    p.shadowOffset = approachShort(p.shadowOffset, 1, target);
  } else {
    const int16_t before = p.shadowOffset;
    p.shadowOffset = approachShort(p.shadowOffset, 3, kLegGroundShadow);
    if (before > kLegGroundShadow && p.shadowOffset == kLegGroundShadow && marked)
      requestSound(kLandSound[swingBand(swing)]);
  }
}

}  // namespace

// The found record's slot field is set to its index.
EnemyPartRecord* findFreePart(int32_t& slot) {
  for (int i = 0; i < kPartSlots; ++i) {
    if (gParts.records[i].state != 0) continue;
    gParts.records[i].slot = static_cast<int16_t>(i);
    slot = i;
    return &gParts.records[i];
  }
  slot = -1;
  return nullptr;
}

// Everything is cleared except the slot; the current rank is stamped in.
void resetPart(EnemyPartRecord& p) {
  const int16_t slot = p.slot;
  p = EnemyPartRecord{};
  p.slot = slot;
  p.rankAtSpawn = gGame.rank;
}

void resetPartPool() {
  for (int i = 0; i < kPartSlots; ++i) {
    gParts.records[i].slot = static_cast<int16_t>(i);
    resetPart(gParts.records[i]);
  }
}

// A new part starts at its parent's position and shadow, in state 1 with both angles equal to the
// given angle.
int32_t allocPart(int16_t tag, int32_t kind, double offsetX, double offsetY, int32_t angle,
                  EnemyRecord* parent, EnemyPartRecord* anchor, int32_t cell) {
  int32_t slot = -1;
  EnemyPartRecord* p = findFreePart(slot);
  if (!p) return -1;
  resetPart(*p);
  p->state = 1;
  p->kind = kind;
  if (parent) {
    p->x = parent->x;
    p->y = parent->y;
    p->shadowOffset = parent->shadowOffset;
    p->shadowScale = parent->shadowScale;
  }
  p->anchor = anchor;
  p->tag = tag;
  p->cell = cell;
  p->parent = parent;
  p->offsetX = offsetX;
  p->offsetY = offsetY;
  p->baseAngle = angle;
  p->angle = angle;
  p->margin = kPartMargin;
  return slot;
}

int32_t attachLowerPart(int16_t index, int32_t kind, int32_t angle, EnemyRecord* parent,
                        EnemyPartRecord* anchor, int32_t cell, double offsetX, double offsetY) {
  if (!parent) return -1;
  return attachPart(index, kLowerPartSlots, parent->lowerParts, parent->lowerPartCount, kind, angle,
                    parent, anchor, cell, offsetX, offsetY);
}

int32_t attachUpperPart(int16_t index, int32_t kind, int32_t angle, EnemyRecord* parent,
                        EnemyPartRecord* anchor, int32_t cell, double offsetX, double offsetY) {
  if (!parent) return -1;
  return attachPart(index, kUpperPartSlots, parent->upperParts, parent->upperPartCount, kind, angle,
                    parent, anchor, cell, offsetX, offsetY);
}

// A part with no parent counts as belonging to every lister; otherwise the parent's slot must
// match the lister's.
bool partBelongsTo(const EnemyPartRecord& p, const EnemyRecord& lister) {
  return p.parent == nullptr || p.parent->slot == lister.slot;
}

// Anchors are looked up among upper pieces already attached, so a row must come after the row of
// its anchor. The table stops at the first failure, since that frees the body.
bool attachPartTable(EnemyRecord& e, const PartPlacement* rows, int count) {
  for (int i = 0; i < count; ++i) {
    const PartPlacement& r = rows[i];
    EnemyPartRecord* anchor = r.anchor >= 0 ? upperPiece(e, r.anchor) : nullptr;
    if (r.list == 0)
      attachLowerPart(r.index, r.kind, r.angle, &e, anchor, r.cell, r.forward, r.side);
    else
      attachUpperPart(r.index, r.kind, r.angle, &e, anchor, r.cell, r.forward, r.side);
    if (e.state == kEnemyFree) return false;
  }
  return true;
}

// Null for an index out of range, an unset slot, or a part that is free, foreign or parentless.
EnemyPartRecord* upperPiece(const EnemyRecord& e, int16_t index) {
  if (index < 0 || index >= e.upperPartCount || index >= kUpperPartSlots) return nullptr;
  const int16_t slot = e.upperParts[index];
  if (slot < 0 || slot >= kPartSlots) return nullptr;
  EnemyPartRecord& p = partAt(slot);
  if (p.state == 0 || !partBelongsTo(p, e) || p.parent == nullptr) return nullptr;
  return &p;
}

void partHitShape(const EnemyPartRecord& p, int32_t hp, HitShape& out) {
  out.x = p.x;
  out.y = p.y;
  out.angle = p.angle;
  out.hp = hp;
  out.radius = p.hitRadius;
  out.forward = p.hitOffsetX;
  out.side = p.hitOffsetY;
  out.count = kPartCircles;
}

// Shots are tested only for a part in play whose parent is at full scale (100), and which is
// shootable, visible and on screen.
void partShotContact(EnemyPartRecord& p) {
  if (p.state != 2 || !p.parent || p.parent->scale != 100.0) return;
  if (!shootable(p.hitMode) || p.visible != 1 || p.onScreen != 1) return;
  if (p.ownDamage >= 1) {
    PartTarget target{p};
    shotsAgainst(target, SparkRule::WhenTargetSurvives);
    return;
  }
  // A hit area only offers itself to the shots that seek parts; hits on it
  // are its parent's to take.
  PlayerShotPool& sp = gShots;
  for (int s = 0; s < kShotSlots; ++s) {
    if (sp.state[s] != kShotActive || sp.testCircles[s] != 1) continue;
    if (!seeksParts(s) || sp.isBeam[s] == 1) continue;
    for (int j = 0; j < kShotCircles && sp.circleRadius[s][j] != 0; ++j)
      if (offersTarget(p)) offerTarget(s, p.x, p.y);
  }
}

// Free parts are reset every frame. In-play parts wait while their parent is still new. The
// previous position is saved before the kind moves the part; hiding and shot tests come before the
// owner-state copy.
void updatePart(EnemyPartRecord& p) {
  if (p.state == 0) {
    resetPart(p);
    return;
  }
  if (p.parent && p.parent->state == kEnemyNew && p.state == 2) return;
  p.prevX = p.x;
  p.prevY = p.y;
  updatePartKind(p);

  p.age = wrapCounter(p.age);
  p.recoil = shrinkRecoil(p.recoil);
  p.overlayRecoil = shrinkRecoil(p.overlayRecoil);
  p.phaseTimer = wrapCounter(p.phaseTimer);
  if (p.wait > 0) p.wait -= 1;

  hideUnderTerrain(p);
  partShotContact(p);
  followOwners(p);
}

// While jitterFrames runs, each axis shakes by -2 to 2 pixels.
void followParent(EnemyPartRecord& p) {
  if (p.jitterFrames > 0) {
    p.jitterFrames -= 1;
    p.jitterX = static_cast<int16_t>(nextRandom() % 5 - 2);
    p.jitterY = static_cast<int16_t>(nextRandom() % 5 - 2);
  } else {
    p.jitterX = 0;
    p.jitterY = 0;
  }
  p.visible = 1;
  if (!p.parent) return;
  const double s = p.parent->scale / 100.0;
  const EnemyRecord& e = *p.parent;
  p.x = polarX(e.x, p.offsetX * s, p.offsetY * s, e.angle) + p.jitterX;
  p.y = polarY(e.y, p.offsetX * s, p.offsetY * s, e.angle) + p.jitterY;
}

// After the first frames the part moves only halfway to the new point: old x 10 and target 20 give
// 15.
void followParentSmooth(EnemyPartRecord& p) {
  const double ox = p.x, oy = p.y;
  followParent(p);
  if (p.phaseTimer > 1) {
    p.x = (ox + p.x) / 2.0;
    p.y = (oy + p.y) / 2.0;
  }
}

// A mirrored anchor flips the forward offset. Nothing moves while the anchor is missing or not yet
// in play.
void followAnchor(EnemyPartRecord& p) {
  const EnemyPartRecord* a = p.anchor;
  if (!a || a->state < 2) return;
  p.visible = 1;
  const double s = parentScale(p);
  const double f = a->mirror ? -1.0 : 1.0;
  p.x = polarX(a->x, f * p.offsetX * s, p.offsetY * s, a->angle);
  p.y = polarY(a->y, f * p.offsetX * s, p.offsetY * s, a->angle);
  p.jitterX = a->jitterX;
  p.jitterY = a->jitterY;
}

// The part is pushed back from its base angle by the recoil distance.
void applyRecoil(EnemyPartRecord& p) {
  const int16_t a = angleIndexOf(p.baseAngle);
  p.x -= p.recoil * CosineTable[a];
  p.y -= p.recoil * SineTable[a];
}

// Same formula as setToughness: size 9 gives 600 points.
void setPartToughness(EnemyPartRecord& p, int32_t size, int32_t rank) {
  p.hp = p.maxHp = enemyHitPoints(size, static_cast<int16_t>(rank));
  if (size >= 0) {
    const int32_t root = static_cast<int32_t>(std::sqrt(static_cast<double>(size)));
    p.score = 200 * (root > 1 ? root : 1);
  }
}

// A surviving part flashes at 128. At 0 hit points or below, it goes to state 3 and its score is
// added.
void damagePart(EnemyPartRecord& p, int32_t damage) {
  p.hp -= damage;
  requestSound(kPartHitSound);
  if (p.hp > 0) {
    p.flash = 128;
  } else {
    p.state = 3;
    addScore(p.score, true);
  }
}

// Unlike fireTimer, a pending wait longer than the scaled period is cut to that period, and the
// period-2 phase adjustment is not made.
bool partFireTimer(EnemyPartRecord& p, int16_t period, int16_t phase, int32_t level,
                   int32_t rank) {
  const int32_t pr = fireInterval(period, static_cast<int16_t>(level), static_cast<int16_t>(rank));
  if (p.wait > 0) {
    if (p.wait > pr) p.wait = static_cast<int16_t>(pr);
    return false;
  }
  const int32_t o = fireInterval(phase, static_cast<int16_t>(level), static_cast<int16_t>(rank));
  if (pr <= 0 || p.phaseTimer % pr != o) return false;
  p.wait = static_cast<int16_t>(pr - 1);
  return true;
}

// The part's state is copied into a parent that has not yet been destroyed.
void reportToParent(EnemyPartRecord& p) {
  if (p.parent && p.parent->state < kEnemyDestroyed) p.parent->state = p.state;
}

// The part's kind is stored as the serial; a null part stores -1 in both id fields.
void attachBeam(BulletRecord* bullet, EnemyPartRecord* p, double dx, double dy, int16_t mode) {
  if (!bullet) return;
  bullet->parent = p;
  bullet->parentId = p ? p->slot : static_cast<int16_t>(-1);
  bullet->parentSerial = p ? p->kind : -1;
  bullet->muzzleForward = dx;
  bullet->muzzleSide = dy;
  bullet->a = mode;  // the beam kinds read their mode (width, flash) from a
}

// aux32[0] is the tread position from 0 to 255, and the cell is aux32[0] / 64 plus the base in
// aux32[2]. aux32[1] becomes the distance moved times step, negative when the motion is more than
// a quarter turn from the part's angle: moving 2 with step 3 gives 6. Nothing is taken from the
// first frame's move.
void animateTracks(EnemyPartRecord& p, int16_t step, bool useAnchor, double scalePercent) {
  if (p.state == 1) {
    p.state = 2;
    p.score = 0;
    p.cell = 0;
    p.age = 0;
    p.aux32[0] = 0;
    p.aux32[1] = 0;
    p.aux32[3] = 0;
    p.scale = scalePercent;
    return;
  }
  if (p.state == 2) {
    if (p.parent) p.shadowScale = p.parent->shadowScale * p.scale / 100.0;
    p.aux32[0] += p.aux32[1];
    if (p.aux32[0] > 255) p.aux32[0] -= 255;
    if (p.aux32[0] < 0) {
      p.aux32[0] += 255;
      if (p.aux32[0] < 0) p.aux32[0] = 0;
    }
    p.x += gScroll.speed;
    p.cell = p.aux32[0] / 64 + p.aux32[2];
    const double px = p.x, py = p.y;
    if (useAnchor) {
      if (p.anchor) p.angle = p.anchor->angle;
      followAnchor(p);
    } else {
      if (p.parent) p.angle = p.parent->angle;
      followParent(p);
    }
    const double dx = p.x - px, dy = p.y - py;
    const double d = std::sqrt(dx * dx + dy * dy);
    if (d == 0.0 || p.aux32[3] == 0) {
      p.aux32[1] = 0;
    } else {
      const int16_t t = directionTo(px, py, p.x, p.y);
      const int32_t v = truncInt(step * d);
      const int16_t delta = angleDelta(t, static_cast<int16_t>(truncInt(p.angle)));
      p.aux32[1] = (delta < 256 && delta > -256) ? v : -v;
    }
    p.aux32[3] += 1;
    return;
  }
  if (p.state == 3) p.state = 4;
  if (p.state == 4) {
    p.x += gScroll.speed;
    p.cell = p.aux32[0] / 64 + p.aux32[2];
  }
}

// With vx 3 and pace 20, the phase advances by 3/3 x 9 x 1 + 1 = 10 a frame, backward when vx is
// negative.
void legPhaseStep(double& phase, double pace, double vx) {
  if (vx == 0.0) return;
  const double d = std::fabs(vx) / 3.0 * 9.0 * (20.0 / pace) + 1.0;
  phase += vx > 0.0 ? d : -d;
  phase = wrapTurn(phase);
}

// New legs are set up, ending legs (state 3) lower their shadow and free themselves, settling legs
// follow rigidly, and then each position takes its own step.
void walkLeg(EnemyPartRecord& p, int16_t legs, int16_t swing, double pace, double follow) {
  const int k = p.tag % kLegParts;
  if (p.state == 1) {
    walkLegStart(p, legs, swing);
    return;
  }
  if (p.state == 3) {
    p.shadowOffset = approachShort(p.shadowOffset, 3, kLegGroundShadow);
    p.shadowOffset = approachShort(p.shadowOffset, 3, kLegGroundShadow);
    p.state = 0;
    return;
  }
  if (p.state != 2) return;
  if (p.age < kLegSettleFrames) {
    if (k == kLegHip)
      followParent(p);
    else
      followAnchor(p);
    return;
  }
  const double vx = p.parent ? p.parent->vx : 0.0;
  if (k == kLegHip) {
    walkHip(p, pace, vx);
    return;
  }
  if (k == kLegFoot)
    walkFoot(p, follow, vx);
  else
    walkSegment(p, follow, vx, k);
  liftOrLand(p, swing, vx);
}

// Slots in use are hashed in slot order with a fixed field order; free slots add nothing.
void digestParts(Digest& d) {
  for (int i = 0; i < kPartSlots; ++i) {
    const EnemyPartRecord& p = gParts.records[i];
    if (p.state == 0) continue;
    d.value(i);
    d.value(static_cast<int16_t>(p.parent ? p.parent->slot : -1));
    d.value(static_cast<int16_t>(p.anchor ? p.anchor->slot : -1));
    d.value(p.prevX), d.value(p.prevY), d.value(p.x), d.value(p.y);
    d.value(p.offsetX), d.value(p.offsetY), d.value(p.jitterX), d.value(p.jitterY);
    d.value(p.jitterFrames), d.value(p.recoil), d.value(p.overlayCell);
    d.value(p.overlayOffsetX), d.value(p.overlayOffsetY), d.value(p.overlayRecoil);
    d.bytes(p.hitRadius, sizeof p.hitRadius), d.bytes(p.hitOffsetX, sizeof p.hitOffsetX);
    d.bytes(p.hitOffsetY, sizeof p.hitOffsetY);
    d.value(p.state), d.value(p.visible), d.value(p.tag), d.value(p.age), d.value(p.rankAtSpawn);
    d.value(p.phaseTimer), d.value(p.wait), d.value(p.hp), d.value(p.maxHp), d.value(p.score);
    d.value(p.kind), d.value(p.baseAngle), d.value(p.angle), d.value(p.mirror);
    d.value(p.blendMode), d.value(p.blendAlpha), d.value(p.scale), d.value(p.cell);
    d.value(p.shadowOffset), d.value(p.shadowScale), d.value(p.brightness), d.value(p.jointAngle);
    d.value(p.burst), d.bytes(p.aux32, sizeof p.aux32), d.bytes(p.auxF, sizeof p.auxF);
    d.value(p.onScreen), d.value(p.hitMode), d.value(p.ownDamage), d.value(p.margin);
    d.value(p.flash), d.value(p.slot);
  }
}

}  // namespace qx
