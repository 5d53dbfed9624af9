// How good a moment of play is for the pilot: what it has (score, stock),
// how close the danger is, how well it lines up with what it shoots and how
// near the nearest item lies. Higher is better; only differences matter.
#pragma once

namespace qx {

// The ship's worth that a trial can change: score and stock.
double holdingsValue();
// Where the ship stands: danger, aim, items and room to move.
double placementValue();

}  // namespace qx
