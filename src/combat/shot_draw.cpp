// A shot's picture: its cell, a beam's stretched body and tip flare, and
// the muzzle flash that rides with the gun.
#include <cstdlib>

#include "core/angles.hpp"
#include "combat/shots.hpp"
#include "platform/platform.hpp"
#include "media/asset_tables.hpp"
#include "core/game_state.hpp"
#include "world/render.hpp"

namespace qx {

namespace {

constexpr int kShotRows = 12;
constexpr int kShotCells = 12;
constexpr int32_t kTipFlareFirst = 8;
constexpr double kTipFlareWidth = 24.0;
// A BLUE laser is drawn at half its width. At full width its bright core
// spread over some four times the strip that hits, and six of them at the
// top levels buried the enemy bullets behind them; at half width the core
// shows about where the laser hurts. Only the picture changes.
constexpr double kLaserShownWidth = 0.5;

int clampLevel(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }

// Record blend 1 is additive, 2 alpha-blended, anything else normal.
void applyBlend(int16_t mode, int32_t level) {
  Blend b = Blend::None;
  if (mode == 1) b = Blend::Add;
  if (mode == 2) b = Blend::Alpha;
  platform().setBlend(b, b == Blend::None ? 255 : clampLevel(level));
}

Handle cellOf(int32_t kind, int32_t cell) {
  if (kind < 0 || kind >= kShotRows || cell < 0 || cell >= kShotCells) return 0;
  return gImages.shot[kind][cell];
}

void drawBeamBody(int s) {
  const PlayerShotPool& p = gShots;
  int32_t strength = 2 * std::abs(static_cast<int32_t>(p.blendAlpha[s])) - 254;
  if (strength > 255) strength = 255;
  if (p.beamWidth[s] < 0 || strength <= 0) return;
  const double w = p.beamWidth[s] * (p.isLaser[s] ? kLaserShownWidth : 1.0);
  const double left = p.heading[s] + 256, right = p.heading[s] - 256;
  const double qlx = polarX(0.0, w, 0.0, left), qly = polarY(0.0, w, 0.0, left);
  const double qrx = polarX(0.0, w, 0.0, right), qry = polarY(0.0, w, 0.0, right);
  platform().setBlend(Blend::Add, strength);
  const double xs[4] = {p.tipX[s] + qlx, p.x[s] + qlx, p.x[s] + qrx, p.tipX[s] + qrx};
  const double ys[4] = {p.tipY[s] + qly, p.y[s] + qly, p.y[s] + qry, p.tipY[s] + qry};
  drawQuadAt(xs, ys, gImages.shotBeam[p.isLaser[s] ? 1 : 0]);
  platform().setBlend(Blend::Add, clampLevel(std::abs(static_cast<int32_t>(p.blendAlpha[s]))));
  if (p.anim[s] >= 0) {
    const int32_t cell = kTipFlareFirst + (gGame.stageFrame / 2) % 4;
    drawCentred(p.tipX[s], p.tipY[s], cellOf(p.kind[s], cell), w / kTipFlareWidth, p.heading[s]);
  }
  applyBlend(p.blendMode[s], p.blendAlpha[s]);
}

}  // namespace

void drawShot(int s) {
  if (s < 0 || s >= kShotSlots) return;
  const PlayerShotPool& p = gShots;
  if (p.state[s] < kShotActive) return;
  if (p.drawSize[s] >= 0.0 && isOutside(p.x[s], p.y[s], p.drawSize[s], p.drawSize[s])) return;
  const int32_t kind = p.kind[s];
  applyBlend(p.blendMode[s], p.blendAlpha[s]);
  if (p.anim[s] >= 0) drawCentred(p.x[s], p.y[s], cellOf(kind, p.anim[s]), p.scale[s] / 100.0, p.heading[s]);
  if (kind == kShotBeam || kind == kShotLaser) drawBeamBody(s);
  if (p.scaleTarget[s] > 0.0 && p.age[s] >= 0 && p.age[s] < 4) {
    drawCentred(shotSourceX(s) + p.offsetX[s], shotSourceY(s) + p.offsetY[s], cellOf(kind, p.age[s]),
                p.scaleTarget[s] / 100.0, normaliseAngle(p.sourceAngle[s]));
  }
  if (p.blendMode[s] == 1 || p.blendMode[s] == 2 || kind == kShotBeam || kind == kShotLaser)
    platform().setBlend(Blend::None, 255);
}

}  // namespace qx
