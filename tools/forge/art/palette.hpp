// One palette per faction, so the whole pack reads as one world. Light comes
// from +x/-y (upper right on the canvas); shadows fall toward -x/+y.
#pragma once

namespace forge::art {

struct Col {
  double r, g, b;
  constexpr Col shade(double f) const { return {clamp(r * f), clamp(g * f), clamp(b * f)}; }
  constexpr Col mix(Col o, double t) const { return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t}; }
  static constexpr double clamp(double v) { return v < 0 ? 0 : v > 1 ? 1 : v; }
};

constexpr Col rgb(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0}; }

namespace pal {
// Player ship: bright, clean white and blue with cyan glass.
constexpr Col kShipHull = rgb(226, 232, 240);
constexpr Col kShipTrim = rgb(52, 110, 214);
constexpr Col kShipGlass = rgb(90, 230, 255);
constexpr Col kShipDark = rgb(70, 80, 104);
// Ground armour: earthy olive, khaki and rust.
constexpr Col kArmour = rgb(118, 116, 74);
constexpr Col kArmourDark = rgb(72, 70, 44);
constexpr Col kKhaki = rgb(160, 142, 96);
constexpr Col kRust = rgb(138, 84, 52);
constexpr Col kTrack = rgb(54, 52, 48);
// Aircraft: steel with red markings.
constexpr Col kSteel = rgb(150, 158, 170);
constexpr Col kSteelDark = rgb(86, 92, 104);
constexpr Col kRed = rgb(200, 40, 36);
constexpr Col kCanopy = rgb(255, 190, 60);
// Bosses: darker gunmetal with hot accents.
constexpr Col kGunmetal = rgb(92, 96, 102);
constexpr Col kBossAccent = rgb(230, 120, 30);
// Enemy bullets: hot, glowing, readable on any ground.
constexpr Col kBulletPink = rgb(255, 70, 170);
constexpr Col kBulletOrange = rgb(255, 140, 30);
constexpr Col kBulletViolet = rgb(180, 90, 255);
constexpr Col kBulletRed = rgb(255, 50, 50);
constexpr Col kWhite = rgb(255, 255, 255);
constexpr Col kBlack = rgb(0, 0, 0);
// Fire and smoke.
constexpr Col kFireCore = rgb(255, 250, 220);
constexpr Col kFire = rgb(255, 170, 40);
constexpr Col kFireDeep = rgb(210, 60, 10);
constexpr Col kSmoke = rgb(70, 66, 62);
// Weapons of the player by kind.
constexpr Col kWeaponRed = rgb(255, 80, 60);
constexpr Col kWeaponGreen = rgb(80, 255, 120);
constexpr Col kWeaponBlue = rgb(70, 150, 255);
}  // namespace pal

}  // namespace forge::art
