// The ship's picture: pods, engine flame and hull.
#include <cmath>

#include "combat/ship.hpp"
#include "platform/platform.hpp"
#include "shell/asset_tables.hpp"
#include "shell/game_state.hpp"
#include "world/render.hpp"

namespace qx {

namespace {

// Flame offsets (behind, half-gap) by hull cell: the flames close in as the
// hull rolls away from level.
struct FlameOffset {
  double behind, halfGap;
};
constexpr FlameOffset kFlameOffset[9] = {{26, 2}, {26, 3}, {26, 4}, {26, 5}, {26, 6},
                                         {26, 5}, {26, 4}, {26, 3}, {26, 2}};

constexpr double kPodHiddenWithin = 1.6;
constexpr int32_t kPodTurn = 256;
constexpr int16_t kPodFlashFade = 5;
constexpr int16_t kWreckFrames = 64;
constexpr int16_t kStageWithoutPods = 11;

void drawPods() {
  PlayerShip& s = gShip;
  if (gGame.stage == kStageWithoutPods) return;
  const double restX = shipCentreX() - 8.0, restY = shipCentreY();
  const int cell = (gGame.stageFrame / 3) % 4;
  for (int i = 0; i < 2; ++i) {
    if (s.weaponLevel[i] == 0) continue;
    // A pod resting inside the hull is not shown.
    if (std::fabs(s.podX[i] - restX) < kPodHiddenWithin && std::fabs(s.podY[i] - restY) < kPodHiddenWithin)
      continue;
    const int kind = s.weaponKind[i];
    if (kind < 0 || kind > 2) continue;
    const Handle h = gImages.pod[kind][cell];
    const bool mirrored = i == 1;
    drawCentred(s.podX[i], s.podY[i], h, 1.0, kPodTurn, mirrored);
    if (s.podFlash[i] <= 0) continue;
    platform().setBlend(Blend::Add, s.podFlash[i]);
    drawCentred(s.podX[i], s.podY[i], h, 1.0, kPodTurn, mirrored);
    platform().setBlend(Blend::None, 255);
    // The paused picture must not move the simulation.
    if (!gGame.paused) s.podFlash[i] = s.podFlash[i] > kPodFlashFade ? s.podFlash[i] - kPodFlashFade : 0;
  }
}

}  // namespace

void drawShip() {
  const PlayerShip& s = gShip;
  if (gGame.sceneMode == 2) return;
  if (s.invincibleTimer > 0 && s.invincibleTimer % 2 == 1) return;
  drawPods();
  if (s.deathFrames >= kWreckFrames) return;
  int hullCell = s.roll / 5;
  if (hullCell < 0) hullCell = 0;
  if (hullCell > 8) hullCell = 8;
  if (s.jetFrame >= 0 && s.jetFrame < 12) {
    const FlameOffset& f = kFlameOffset[hullCell];
    const Handle flame = gImages.shipFlame[s.jetFrame];
    platform().setBlend(Blend::Add, s.jetAlpha);
    drawCentredPlain(s.x - f.behind, s.y - f.halfGap, flame);
    drawCentredPlain(s.x - f.behind, s.y + f.halfGap, flame);
    platform().setBlend(Blend::None, 255);
  }
  drawCentredPlain(s.x, s.y, gImages.ship[hullCell]);
}

}  // namespace qx
