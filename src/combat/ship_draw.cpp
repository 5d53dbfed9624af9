// The ship's picture: pods, engine flame and hull.
#include <cmath>

#include "combat/ship.hpp"
#include "platform/platform.hpp"
#include "media/asset_tables.hpp"
#include "core/game_state.hpp"
#include "world/backgrounds.hpp"
#include "world/render.hpp"
#include "world/scroll.hpp"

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

// The picture of pod i, or 0 when the pod is not shown: off, on the stage
// without pods, or resting inside the hull.
Handle podImage(int i) {
  const PlayerShip& s = gShip;
  if (gGame.stage == kStageWithoutPods || s.weaponLevel[i] == 0) return 0;
  const double restX = shipCentreX() - 8.0, restY = shipCentreY();
  if (std::fabs(s.podX[i] - restX) < kPodHiddenWithin && std::fabs(s.podY[i] - restY) < kPodHiddenWithin)
    return 0;
  const int kind = s.weaponKind[i];
  if (kind < 0 || kind > 2) return 0;
  return gImages.pod[kind][(gGame.stageFrame / 3) % 4];
}

int hullCell() {
  int cell = gShip.roll / 5;
  if (cell < 0) cell = 0;
  if (cell > 8) cell = 8;
  return cell;
}

// Hidden, or blinking on an odd frame.
bool shipHidden() {
  const PlayerShip& s = gShip;
  return gGame.sceneMode == 2 || (s.invincibleTimer > 0 && s.invincibleTimer % 2 == 1);
}

void drawPods() {
  PlayerShip& s = gShip;
  for (int i = 0; i < 2; ++i) {
    const Handle h = podImage(i);
    if (h == 0) continue;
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
  if (shipHidden()) return;
  drawPods();
  if (s.deathFrames >= kWreckFrames) return;
  const int cell = hullCell();
  if (s.jetFrame >= 0 && s.jetFrame < 12) {
    const FlameOffset& f = kFlameOffset[cell];
    const Handle flame = gImages.shipFlame[s.jetFrame];
    platform().setBlend(Blend::Add, s.jetAlpha);
    drawCentredPlain(s.x - f.behind, s.y - f.halfGap, flame);
    drawCentredPlain(s.x - f.behind, s.y + f.halfGap, flame);
    platform().setBlend(Blend::None, 255);
  }
  drawCentredPlain(s.x, s.y, gImages.ship[cell]);
}

void drawShipShadow() {
  const PlayerShip& s = gShip;
  if (shipHidden() || s.deathFrames >= kWreckFrames || s.shadowOffset < 0) return;
  const double h = s.shadowOffset;
  // A high flyer's shadow fades with the map's high-shadow switch.
  platform().setBlend(Blend::Alpha, gShadows.highAlpha);
  for (int i = 0; i < 2; ++i) {
    const Handle pod = podImage(i);
    if (pod != 0) drawCentred(s.podX[i] - h, s.podY[i] + h, pod, s.shadowScale, kPodTurn, i == 1);
  }
  drawCentred(s.x - h, s.y + h, gImages.ship[hullCell()], s.shadowScale, 0);
  platform().setBlend(Blend::Alpha, kShadowStrength);
}

}  // namespace qx
